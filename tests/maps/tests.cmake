list(APPEND TEST_SOURCES
  ${dir}/MapCalculationsTest.cpp
  ${dir}/MapLookupTest.cpp
  ${dir}/WindMapPictureTest.cpp
  ${dir}/VelMapPickTest.cpp
)
