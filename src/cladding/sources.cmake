list(APPEND CORE_SOURCES
  src/cladding/claCompClad_MultiSectCalc.cpp
  src/cladding/CompCladNotes.cpp
  src/cladding/ComponentListRules.cpp
  src/cladding/ComponentListTexts.cpp
)
