list(APPEND TEST_SOURCES
  ${dir}/HeightListRulesTest.cpp
  ${dir}/SectionRulesTest.cpp
  ${dir}/SiteRulesTest.cpp
  ${dir}/StructureRulesTest.cpp
)
