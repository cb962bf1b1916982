list(APPEND TEST_SOURCES
  ${dir}/CompCladRowsTest.cpp
  ${dir}/CompCladDriverTest.cpp
  ${dir}/MinimumPressureTest.cpp
)
