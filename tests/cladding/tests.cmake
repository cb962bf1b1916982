list(APPEND TEST_SOURCES
  ${dir}/CompCladRowsTest.cpp
)
