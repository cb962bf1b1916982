list(APPEND UI_SOURCES
  src/ui/QtMsgBox.cpp
)
