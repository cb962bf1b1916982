list(APPEND CORE_SOURCES
  src/drawing/claDrawStructure.cpp
  src/drawing/claDrawSectionView.cpp
  src/drawing/claDrawComposite.cpp
  src/drawing/CompositeWallList.cpp
  src/drawing/LabelLayout.cpp
  src/drawing/TopoSketch.cpp
)
list(APPEND UI_SOURCES
  src/drawing/frmCompDraw.cpp
)
