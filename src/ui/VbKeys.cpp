#include "ui/VbKeys.h"

#include <QKeyEvent>

namespace brv {

int16_t VbKeyCode(const QKeyEvent* event) {
    const int key = event->key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<int16_t>('A' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        // The keypad digits have their own codes (vbKeyNumpad0 96 ...).
        if (event->modifiers() & Qt::KeypadModifier) return static_cast<int16_t>(96 + (key - Qt::Key_0));
        return static_cast<int16_t>('0' + (key - Qt::Key_0));
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F16) return static_cast<int16_t>(vbKeyF1 + (key - Qt::Key_F1));
    switch (key) {
        case Qt::Key_Backspace: return vbKeyBack;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return vbKeyTab;
        case Qt::Key_Return:
        case Qt::Key_Enter: return vbKeyReturn;
        case Qt::Key_Shift: return vbKeyShift;
        case Qt::Key_Control: return vbKeyControl;
        case Qt::Key_Alt: return vbKeyMenu;
        case Qt::Key_Escape: return vbKeyEscape;
        case Qt::Key_Space: return vbKeySpace;
        case Qt::Key_PageUp: return vbKeyPageUp;
        case Qt::Key_PageDown: return vbKeyPageDown;
        case Qt::Key_End: return vbKeyEnd;
        case Qt::Key_Home: return vbKeyHome;
        case Qt::Key_Left: return vbKeyLeft;
        case Qt::Key_Up: return vbKeyUp;
        case Qt::Key_Right: return vbKeyRight;
        case Qt::Key_Down: return vbKeyDown;
        case Qt::Key_Insert: return vbKeyInsert;
        case Qt::Key_Delete: return vbKeyDelete;
        case Qt::Key_Minus: return (event->modifiers() & Qt::KeypadModifier) ? 109 : 189;
        case Qt::Key_Period: return (event->modifiers() & Qt::KeypadModifier) ? 110 : 190;
        default: return 0;
    }
}

int16_t VbKeyAscii(const QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Backspace: return vbKeyBack;
        case Qt::Key_Tab: return vbKeyTab;
        case Qt::Key_Return:
        case Qt::Key_Enter: return vbKeyReturn;
        case Qt::Key_Escape: return vbKeyEscape;
        default: break;
    }
    const QString text = event->text();
    if (text.size() != 1) return 0;
    const char16_t c = text.at(0).unicode();
    // A character beyond the 16-bit signed range is handed on as "?" (no filter lets it through).
    return c < 0x8000 ? static_cast<int16_t>(c) : static_cast<int16_t>('?');
}

int16_t VbShift(const QKeyEvent* event) {
    int16_t s = 0;
    const auto m = event->modifiers();
    if (m & Qt::ShiftModifier) s |= vbShiftMask;
    if (m & Qt::ControlModifier) s |= vbCtrlMask;
    if (m & Qt::AltModifier) s |= vbAltMask;
    return s;
}

}  // namespace brv
