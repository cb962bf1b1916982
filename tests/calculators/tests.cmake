list(APPEND TEST_SOURCES
  ${dir}/OpenCalculatorTest.cpp
  ${dir}/CalculatorsReferenceTest.cpp
  ${dir}/ControlObjectsTest.cpp
  ${dir}/ExternPresReferenceTest.cpp
  ${dir}/ExternPresControlTest.cpp
  ${dir}/ExternPresLayoutsTest.cpp
  ${dir}/ExternPresSweepTest.cpp
  ${dir}/PressureCalculatorsTest.cpp
  ${dir}/PressureCalculatorSweepTest.cpp
  ${dir}/PressureCalcLayoutsTest.cpp
  ${dir}/FactorCalcLayoutsTest.cpp
)
