list(APPEND CORE_SOURCES
  src/model/claIniFileControl.cpp
  src/model/claRegControl.cpp
  src/model/claMathFunctions.cpp
  src/model/Units.cpp
  src/model/RecordChanges.cpp
  src/model/claDataSatBdg.cpp
  src/model/claDataStructure.cpp
  src/model/claDataContainer.cpp
  src/model/claDataLocal.cpp
  src/model/claDataFactors.cpp
  src/model/claDataCalcDetails.cpp
  src/model/claFormControl.cpp
  src/model/modGlobalVariables.cpp
  src/model/modInterfaceStuff.cpp
  src/model/modASCE.cpp
  src/model/ClaGridControl.cpp
)
