list(APPEND CORE_SOURCES
  src/input/building/SectionRules.cpp
  src/input/site/HeightListRules.cpp
  src/input/site/SiteRules.cpp
  src/input/site/TopoSketch.cpp
  src/input/structures/StructureRules.cpp
)
# The input windows: every frm*.cpp of the three input folders, one window each.
file(GLOB INPUT_WINDOW_SOURCES RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/src/input/*/frm*.cpp)
list(APPEND UI_SOURCES ${INPUT_WINDOW_SOURCES})
