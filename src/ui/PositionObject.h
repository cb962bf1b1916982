#pragma once
// The calculator windows' placement of a control by their layouts (the VB windows' PositionObject):
// a position or size of 0 and an empty caption leave that property as it is; while the window is
// minimized nothing is placed, and the window keeps its arrangement.
#include <QWidget>
#include <cstdint>
#include <string>

namespace brv {

// Shows or hides a control and moves it (twips; 0 keeps the current value).
void Place(QWidget* form, QWidget* control, bool visible, int32_t left = 0, int32_t top = 0, int32_t width = 0,
           int32_t height = 0);
// The same with a caption (a label, a check box or a button); "" keeps the caption.
void Place(QWidget* form, QWidget* control, bool visible, const std::string& caption, int32_t left = 0, int32_t top = 0,
           int32_t width = 0, int32_t height = 0);

}  // namespace brv
