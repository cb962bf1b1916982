list(APPEND TEST_SOURCES
  ${dir}/StructurePictureTest.cpp
)
