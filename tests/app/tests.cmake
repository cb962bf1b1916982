list(APPEND TEST_SOURCES
  ${dir}/MainCommandsTest.cpp
)
