list(APPEND TEST_SOURCES
  ${dir}/SectCalcTableTest.cpp
  ${dir}/SectCalcRowsTest.cpp
  ${dir}/SectRoofGeometryTest.cpp
  ${dir}/HipWindwardPlaneTest.cpp
  ${dir}/LowSectCalcTest.cpp
  ${dir}/MultiSectCalcTest.cpp
  ${dir}/MultiSectHeightsTest.cpp
  ${dir}/MultiSectFacesTest.cpp
  ${dir}/OverflowingInputTest.cpp
  ${dir}/ParapetTopTest.cpp
  ${dir}/MinimumLoadTest.cpp
  ${dir}/LoadCasesTest.cpp
  ${dir}/LoadCaseLevelsTest.cpp
)
