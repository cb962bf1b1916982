list(APPEND TEST_SOURCES
  ${dir}/SiteRulesTest.cpp
  ${dir}/StructureRulesTest.cpp
)
