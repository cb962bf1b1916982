list(APPEND CORE_SOURCES
  src/app/MenuToolbarState.cpp
  src/app/MainCommands.cpp
  src/app/modDesignFile.cpp
  src/app/claFileHandler.cpp
  src/app/GeometryMessage.cpp
  src/app/modResultsCommands.cpp
)
list(APPEND UI_SOURCES
  src/app/mdiVUDA798.cpp
)
