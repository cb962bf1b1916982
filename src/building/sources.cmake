list(APPEND CORE_SOURCES
  src/building/claDataMainBdg.cpp
  src/building/claDataPointList.cpp
  src/building/claDataWallList.cpp
  src/building/modBuildingPlan.cpp
  src/building/modEnclosure.cpp
  src/building/modRoofAreas.cpp
  src/building/RoofSurfaces.cpp
)
