list(APPEND CORE_SOURCES
  src/maps/claMap_Calculations.cpp
  src/maps/MapTablesUS.cpp
  src/maps/MapTablesAlaska.cpp
  src/maps/claMap_VUDA798_US.cpp
  src/maps/claMap_VUDA798_Alaska.cpp
  src/maps/StateOutline.cpp
  src/maps/modWindMapPicture.cpp
  src/maps/modVelMapPick.cpp
)
list(APPEND UI_SOURCES
  src/maps/frmMsgBox.cpp
  src/maps/frmVelMap.cpp
)
