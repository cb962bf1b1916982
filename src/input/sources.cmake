list(APPEND CORE_SOURCES
  src/input/building/SectionRules.cpp
  src/input/site/HeightListRules.cpp
  src/input/site/SiteRules.cpp
  src/input/structures/StructureRules.cpp
)
