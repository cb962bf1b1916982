list(APPEND CORE_SOURCES
  src/input/site/SiteRules.cpp
  src/input/structures/StructureRules.cpp
)
