list(APPEND TEST_SOURCES
  ${dir}/CompCladRowsTest.cpp
  ${dir}/CompCladDriverTest.cpp
  ${dir}/CompCladParapetTopTest.cpp
  ${dir}/CompCladRoofFiguresTest.cpp
  ${dir}/MinimumPressureTest.cpp
)
