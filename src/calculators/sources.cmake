# One folder per calculator: its control object (claDetail*), rules, window (frmDetails*) and detail
# report (claPrint_DetailReports_*); the base window, the layouts' shared vocabulary and the helpers stay here.
list(APPEND CORE_SOURCES
  src/calculators/CalculatorSupport.cpp
  src/calculators/PressureCalcSupport.cpp
  # Velocity pressure
  src/calculators/velpres/claDetailVelPres.cpp
  src/calculators/velpres/VelPresLayout.cpp
  src/calculators/velpres/claPrint_DetailReports_VelPres.cpp
  # Gust effect factor and the eccentricity of flexible structures (the same terms)
  src/calculators/gust/claDetailGustControl.cpp
  src/calculators/gust/claDetailEccenControl.cpp
  src/calculators/gust/GustLayouts.cpp
  src/calculators/gust/claPrint_DetailReports_Gust.cpp
  # External pressure and force coefficients
  src/calculators/externpres/claDetailExternPresControl.cpp
  src/calculators/externpres/ExternPresRules.cpp
  src/calculators/externpres/ExternPresLayouts.cpp
  src/calculators/externpres/claPrint_DetailReports_ExternPres.cpp
  # MWFRS pressure
  src/calculators/windpres/claDetailWindPres.cpp
  src/calculators/windpres/MWFRSPresLayout.cpp
  src/calculators/windpres/claPrint_DetailReports_WindPres.cpp
  # Internal pressure coefficient
  src/calculators/internpres/claDetailInternPresControl.cpp
  src/calculators/internpres/InternPresLayout.cpp
  src/calculators/internpres/claPrint_DetailReports_InternPres.cpp
  # C&C external pressure coefficient
  src/calculators/compclad/claDetailCompClad.cpp
  src/calculators/compclad/claDetailCompCladRules.cpp
  src/calculators/compclad/CompCladLayout.cpp
  src/calculators/compclad/claPrint_DetailReports_CompClad.cpp
  # C&C pressure
  src/calculators/compcladpres/claDetailCompCladPres.cpp
  src/calculators/compcladpres/CompCladPresLayout.cpp
  src/calculators/compcladpres/claPrint_DetailReports_CompCladPres.cpp
)
list(APPEND UI_SOURCES
  src/calculators/CalculatorForm.cpp
  src/calculators/frmPressureCalc.cpp
  src/calculators/velpres/frmDetailsVelPres.cpp
  src/calculators/gust/GustTermsPanel.cpp
  src/calculators/gust/frmDetailsGust.cpp
  src/calculators/gust/frmDetailsEccentricity.cpp
  src/calculators/externpres/frmDetailsExternPres.cpp
  src/calculators/windpres/frmDetailsMWFRS.cpp
  src/calculators/internpres/frmDetailsInternPres.cpp
  src/calculators/compclad/frmDetailsCompClad.cpp
  src/calculators/compcladpres/frmDetailsCompCladPres.cpp
)
