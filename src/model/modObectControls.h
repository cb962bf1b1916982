#pragma once
// Window utilities shared by the windows: the key filter of the numeric text boxes, the repair of
// a box left empty, centring a window on the screen, padding list texts to a column, cutting a text
// at its first NUL, and the window and module error reporter. Each procedure reports its own
// errors under the module name "modObectControls".
#include <cstdint>
#include <string>

#include "platform/Variant.h"

namespace brv {
class Form;
}  // namespace brv

namespace brv::modObectControls {

// What the key filter needs to know of a text box: its text and its selection (in characters).
struct TextBoxState {
    std::string Text;
    int32_t SelStart = 0;
    int32_t SelLength = 0;

    // The selection covers the whole text (also true for an empty box).
    bool WholeTextSelected() const;
};

// The key code to let through, or 0 to swallow the key: Backspace and digits always pass; "-" and
// "." pass when allowed and either the whole text is selected or the text holds none yet.
int16_t ValidaNumero(int16_t KeyAscii, const TextBoxState& box, bool negativesAllowed, bool decimalsAllowed);

// The text of a box after it lost the focus: "0" for an empty text or a lone ".", else unchanged.
std::string SetToZero(const std::string& text);

// Window position in twips.
struct WindowBox {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
};

// The window moved to the centre of the screen (sizes in twips): Left = (screen width - window
// width) \ 2, Top likewise. After an error the box keeps the edges moved so far.
WindowBox CenterChild(WindowBox window, double screenWidth, double screenHeight);
// Moves a loaded window to the centre of the screen (its left edge first, then its top edge).
void CenterChild(Form* form, double screenWidth, double screenHeight);

// The text padded with (width - column) blanks when that is more than 5, else its first 20
// characters followed by "...   "; "" after an error (overflow when width - column is beyond 16 bits).
std::string Columnize(int16_t width, const Variant& text, int16_t column);

// The characters before the first NUL character; the whole text when it holds none.
std::string TruncStr(const std::string& text);

// The error box of windows and modules ("Form:  " name ...; empty title).
void ReportError(int32_t number, const std::string& description, const std::string& source, const std::string& name);

}  // namespace brv::modObectControls
