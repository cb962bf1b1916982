#pragma once
// The VB key codes a window's handlers expect, taken from a Qt key event: the key code of KeyDown/KeyUp
// (vbKeyReturn 13, vbKeyUp 38 ...), the character code of KeyPress (0 when the key types no character)
// and the shift state (1 Shift, 2 Ctrl, 4 Alt).
#include <cstdint>

class QKeyEvent;

namespace brv {

enum VbKeyCodeConstants : int16_t {
    vbKeyBack = 8,
    vbKeyTab = 9,
    vbKeyReturn = 13,
    vbKeyShift = 16,
    vbKeyControl = 17,
    vbKeyMenu = 18,
    vbKeyEscape = 27,
    vbKeySpace = 32,
    vbKeyPageUp = 33,
    vbKeyPageDown = 34,
    vbKeyEnd = 35,
    vbKeyHome = 36,
    vbKeyLeft = 37,
    vbKeyUp = 38,
    vbKeyRight = 39,
    vbKeyDown = 40,
    vbKeyInsert = 45,
    vbKeyDelete = 46,
    vbKeyF1 = 112,
};

enum VbShiftConstants : int16_t { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

int16_t VbKeyCode(const QKeyEvent* event);
int16_t VbKeyAscii(const QKeyEvent* event);
int16_t VbShift(const QKeyEvent* event);

}  // namespace brv
