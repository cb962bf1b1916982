list(APPEND CORE_SOURCES
  src/app/MenuToolbarState.cpp
  src/app/MainCommands.cpp
  src/app/modDesignFile.cpp
  src/app/DesignFields.cpp
  src/app/claFileHandler.cpp
  src/app/GeometryMessage.cpp
  src/app/modResultsCommands.cpp
  src/app/modCalculators.cpp
)
list(APPEND UI_SOURCES
  src/app/mdiVUDA798.cpp
  src/app/frmSplash.cpp
  src/app/frmCopyright.cpp
  src/app/frmDesignStartup.cpp
  src/app/frmProjInfo.cpp
  src/app/frmAboutInfo.cpp
  src/app/frmDesignMethod.cpp
  src/app/frmWarningHeight.cpp
  src/app/frmUserGuide.cpp
  src/app/ToolbarIcons.cpp
  src/app/MainMenus.cpp
  src/app/QtMainWindowHost.cpp
  src/app/ProgramStart.cpp
)
