list(APPEND CORE_SOURCES
  src/results/ResultGrids.cpp
  src/results/DrillDown.cpp
  src/results/ComponentListEditor.cpp
)
