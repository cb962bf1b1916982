list(APPEND CORE_SOURCES
  src/calculators/CalculatorSupport.cpp
  src/calculators/claDetailVelPres.cpp
  src/calculators/claDetailGustControl.cpp
  src/calculators/claDetailEccenControl.cpp
  # External pressure coefficient calculator
  src/calculators/claDetailExternPresControl.cpp
  src/calculators/ExternPresRules.cpp
  src/calculators/ExternPresLayouts.cpp
  # Pressure calculators
  src/calculators/PressureCalcSupport.cpp
  src/calculators/claDetailWindPres.cpp
  src/calculators/claDetailInternPresControl.cpp
  src/calculators/claDetailCompClad.cpp
  src/calculators/claDetailCompCladRules.cpp
  src/calculators/claDetailCompCladPres.cpp
  src/calculators/PressureCalcLayouts.cpp
  # Velocity pressure, gust effect factor and eccentricity calculators
  src/calculators/FactorCalcLayouts.cpp
)
list(APPEND UI_SOURCES
  src/calculators/CalculatorForm.cpp
  src/calculators/GustTermsPanel.cpp
  src/calculators/frmDetailsVelPres.cpp
  src/calculators/frmDetailsGust.cpp
  src/calculators/frmDetailsEccentricity.cpp
  src/calculators/frmDetailsExternPres.cpp
  src/calculators/frmPressureCalc.cpp
  src/calculators/frmDetailsMWFRS.cpp
  src/calculators/frmDetailsInternPres.cpp
  src/calculators/frmDetailsCompClad.cpp
  src/calculators/frmDetailsCompCladPres.cpp
)
