list(APPEND TEST_SOURCES
  ${dir}/SectCalcTableTest.cpp
  ${dir}/SectCalcRowsTest.cpp
  ${dir}/SectRoofGeometryTest.cpp
  ${dir}/LowSectCalcTest.cpp
  ${dir}/MultiSectCalcTest.cpp
  ${dir}/MultiSectHeightsTest.cpp
  ${dir}/MultiSectFacesTest.cpp
  ${dir}/OverflowingInputTest.cpp
  ${dir}/MinimumLoadTest.cpp
)
