list(APPEND TEST_SOURCES
  ${dir}/IniFileControlTest.cpp
  ${dir}/RegControlTest.cpp
  ${dir}/MathFunctionsTest.cpp
  ${dir}/ContainerTest.cpp
  ${dir}/KindSwitchTest.cpp
  ${dir}/SiteRecordTest.cpp
  ${dir}/HeightListTest.cpp
  ${dir}/FactorsRecordTest.cpp
  ${dir}/CalcDetailsTest.cpp
  ${dir}/FormControlTest.cpp
  ${dir}/SectionRecordTest.cpp
  ${dir}/StructureRecordTest.cpp
  ${dir}/GridEditTest.cpp
  ${dir}/RefusedValuesTest.cpp
  ${dir}/UnitsTest.cpp
  ${dir}/CodesTest.cpp
)
