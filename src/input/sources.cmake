list(APPEND CORE_SOURCES
  src/input/building/SectionRules.cpp
  src/input/site/HeightListRules.cpp
  src/input/site/SiteRules.cpp
  src/input/structures/StructureRules.cpp
)
list(APPEND UI_SOURCES
  src/input/structures/StructureWindow.cpp
  src/input/building/RoofGridTitles.cpp
  src/input/building/frmBldgFactors.cpp
  src/input/building/frmCommonRoof.cpp
  src/input/building/frmEnclosType.cpp
  src/input/building/frmSection.cpp
  src/input/building/frmSectionList.cpp
  src/input/site/frmHghtIncrmnt.cpp
  src/input/site/frmLocalInput.cpp
  src/input/structures/frmChimTank.cpp
  src/input/structures/frmDomed.cpp
  src/input/structures/frmSigns.cpp
  src/input/structures/frmTrussedTowers.cpp
)
