list(APPEND TEST_SOURCES
  ${dir}/PlanOutlineTest.cpp
  ${dir}/ExteriorWallsTest.cpp
  ${dir}/EnclosureTest.cpp
  ${dir}/RoofAreaTest.cpp
  ${dir}/BuildingRecordTest.cpp
  ${dir}/ResultTablesTest.cpp
  ${dir}/ComponentListTest.cpp
  ${dir}/RoofSurfacesTest.cpp
  ${dir}/SectionSizesTest.cpp
  ${dir}/WallFacesTest.cpp
  ${dir}/SharedStretchTest.cpp
)
