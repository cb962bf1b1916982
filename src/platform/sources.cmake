list(APPEND CORE_SOURCES
  src/platform/modObectControls.cpp
  src/platform/VbError.cpp
  src/platform/ErrorReport.cpp
  src/platform/MsgBox.cpp
  src/platform/Services.cpp
  src/platform/Forms.cpp
  src/platform/Variant.cpp
  src/platform/VbConvert.cpp
  src/platform/NumberText.cpp
  src/platform/GlobalReset.cpp
  src/platform/ProfileDocument.cpp
  src/platform/Windows1252.cpp
  src/platform/SettingsStore.cpp
  src/platform/Surface.cpp
  src/platform/SymbolFont.cpp
  src/platform/RecordingSurface.cpp
)
