list(APPEND UI_SOURCES
  src/ui/QtMsgBox.cpp
  src/ui/RoofGridTitles.cpp
  src/ui/Twips.cpp
  src/ui/VbKeys.cpp
  src/ui/QtForm.cpp
  src/ui/QtDialogForm.cpp
  src/ui/QtStatus.cpp
  src/ui/QtClipboard.cpp
  src/ui/QtDialogs.cpp
  src/ui/NumericFilter.cpp
  src/ui/FlexGrid.cpp
  src/ui/QtPainterSurface.cpp
  src/ui/ImageSurface.cpp
  src/ui/SurfaceCanvas.cpp
  src/ui/QtPrinterSurface.cpp
)
