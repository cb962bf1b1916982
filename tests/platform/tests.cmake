list(APPEND TEST_SOURCES
  ${dir}/ErrorReportTest.cpp
)
