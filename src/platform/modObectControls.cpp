#include "platform/modObectControls.h"

#include <algorithm>

#include "platform/ErrorReport.h"
#include "platform/Forms.h"
#include "platform/Utf8.h"
#include "platform/VbConvert.h"
#include "platform/VbError.h"

namespace brv::modObectControls {

namespace {

const char* const kModule = "modObectControls";

// Number of characters of a UTF-8 text.
size_t CharCount(const std::string& text) {
    size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// The first `count` characters of a UTF-8 text.
std::string LeftChars(const std::string& text, size_t count) {
    size_t n = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && n++ == count) return text.substr(0, i);
    }
    return text;
}

// A tagged value joined to text as VB's "&" does: Null joins as nothing.
std::string JoinText(const Variant& v) { return v.IsNull() ? std::string() : CStr(v); }

}  // namespace

bool TextBoxState::WholeTextSelected() const {
    return SelLength >= 0 && static_cast<size_t>(SelLength) == CharCount(Text);
}

int16_t ValidaNumero(int16_t KeyAscii, const TextBoxState& box, bool negativesAllowed, bool decimalsAllowed) {
    int16_t result = KeyAscii;  // after an error the key is let through
    TrapForm(kModule, "ValidaNumero", [&] {
        auto once = [&](bool allowed, char c) {
            return allowed && (box.WholeTextSelected() || box.Text.find(c) == std::string::npos);
        };
        if (KeyAscii == 8 || (KeyAscii >= '0' && KeyAscii <= '9'))
            result = KeyAscii;
        else if (KeyAscii == '-')
            result = once(negativesAllowed, '-') ? KeyAscii : 0;
        else if (KeyAscii == '.')
            result = once(decimalsAllowed, '.') ? KeyAscii : 0;
        else
            result = 0;
    });
    return result;
}

namespace {
// Byte offset in UTF-8 text of a position counted in UTF-16 units (the selection of a Qt text box).
size_t Utf8Offset(const std::string& text, int32_t units) {
    size_t at = 0;
    for (int32_t n = 0; n < units && at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        n += length == 4 ? 2 : 1;  // characters beyond 16 bits take two units
        at = std::min(text.size(), at + length);
    }
    return at;
}
}  // namespace

std::string NumericPasteRefusal(const TextBoxState& box, const std::string& text, bool negativesAllowed,
                                bool decimalsAllowed) {
    const char* blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return kNoPastedText;
    const std::string pasted = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    // The box's characters before and after the selection; typed characters go between them.
    const size_t start = Utf8Offset(box.Text, std::max(0, box.SelStart));
    const size_t end = std::max(start, Utf8Offset(box.Text, std::max(0, box.SelStart) + std::max(0, box.SelLength)));
    const std::string before = box.Text.substr(0, start), after = box.Text.substr(end);
    const int32_t beforeUnits = std::max(0, box.SelStart);
    TextBoxState state = box;
    std::string typed;
    for (const char c : pasted) {
        // Only printable ASCII can pass the filter; Backspace and other control characters are no text.
        // The first character the keys could not type says why the text is refused: a minus sign the
        // box takes none of, a decimal point in a box of whole numbers, else no number the box takes.
        const bool typable =
            c >= 32 && c <= 126 && ValidaNumero(static_cast<int16_t>(c), state, negativesAllowed, decimalsAllowed) != 0;
        if (!typable) {
            if (c == '-' && !negativesAllowed && typed.empty()) return "it must not be below 0";
            if (c == '.' && !decimalsAllowed) return "it must be a whole number";
            return "it is not a number";
        }
        typed += c;
        state.Text = before + typed + after;
        state.SelStart = beforeUnits + static_cast<int32_t>(typed.size());
        state.SelLength = 0;
    }
    return "";
}

std::string SetToZero(const std::string& text) {
    std::string result = text;
    TrapForm(kModule, "SetToZero", [&] {
        if (text.empty() || text == ".") result = "0";
    });
    return result;
}

WindowBox CenterChild(WindowBox window, double screenWidth, double screenHeight) {
    TrapForm(kModule, "CenterChild", [&] {
        window.Left = VbIntDiv(screenWidth - window.Width, 2);
        window.Top = VbIntDiv(screenHeight - window.Height, 2);
    });
    return window;
}

void CenterChild(Form* form, double screenWidth, double screenHeight) {
    TrapForm(kModule, "CenterChild", [&] {
        if (!form) Raise(vbErrObjectNotSet);
        form->SetLeft(VbIntDiv(screenWidth - form->Width(), 2));
        form->SetTop(VbIntDiv(screenHeight - form->Height(), 2));
    });
}

std::string Columnize(int16_t width, const Variant& text, int16_t column) {
    return TrapForm(kModule, "Columnize", [&]() -> std::string {
        std::string result;
        int16_t n = CheckedInt16(static_cast<double>(width) - column);
        if (n > 5)
            result = JoinText(text) + std::string(static_cast<size_t>(n), ' ');
        else
            result = LeftChars(JoinText(text), 20) + "...   ";
        return result;
    });
}

std::string TruncStr(const std::string& text) {
    return TrapForm(kModule, "TruncStr", [&]() -> std::string { return text.substr(0, text.find('\0')); });
}

namespace {

constexpr int16_t kTab = 9, kEnter = 13, kEsc = 27, kUp = 38, kDown = 40;

bool PassedOver(const GridCursor& g, int32_t row) {
    return row >= 0 && static_cast<size_t>(row) < g.PassedRows.size() && g.PassedRows[static_cast<size_t>(row)];
}

EditKeyAction EditKey(const GridCursor& g, int16_t key, int16_t mode, bool listEditor) {
    EditKeyAction a;
    a.Row = g.Row;
    a.Col = g.Col;
    if (mode != kKeyModeColumn && mode != kKeyModeRow) return a;
    if (key == kEsc) {
        a.Acts = a.HideEditor = a.FocusGrid = true;
        return a;
    }
    const bool next = key == kTab || key == kEnter;
    const bool arrow = key == kUp || key == kDown;
    if (!next && !arrow) return a;
    if (arrow && listEditor && mode == kKeyModeRow) return a;  // the list box moves its own choice
    a.Acts = a.FocusGrid = true;
    a.ProcessEvents = arrow;
    if (mode == kKeyModeColumn) {
        a.Row = StepRow(g, key == kUp ? -1 : 1);
    } else if (key == kUp) {
        if (g.Col > g.FixedCols) a.Col = g.Col - 1;
    } else if (key == kDown) {
        if (g.Col < g.Cols - 1) a.Col = g.Col + 1;
    } else if (g.Col < g.Cols - 1) {
        a.Col = g.Col + 1;
    } else if (g.Col == g.Cols - 1) {
        // On to the first editable cell of the next row; on the last row, back to its first one.
        a.Col = g.FixedCols;
        a.Row = StepRow(g, 1);
    }
    return a;
}

}  // namespace

int32_t StepRow(const GridCursor& grid, int32_t step) {
    if (step == 0) return grid.Row;
    for (int32_t row = grid.Row + step; row >= grid.FixedRows && row < grid.Rows; row += step)
        if (!PassedOver(grid, row)) return row;
    return grid.Row;
}

EditKeyAction EditKeyCode(const GridCursor& grid, int16_t KeyCode, int16_t /*Shift*/, int16_t KeyMode) {
    return TrapForm(kModule, "EditKeyCode", [&]() -> EditKeyAction { return EditKey(grid, KeyCode, KeyMode, false); });
}

EditKeyAction cboEditKeyCode(const GridCursor& grid, int16_t KeyCode, int16_t /*Shift*/, int16_t KeyMode) {
    return TrapForm(kModule, "EditKeyCode", [&]() -> EditKeyAction { return EditKey(grid, KeyCode, KeyMode, true); });
}

EditorStart MSFlexGridEditStart(const std::string& cellText, int16_t KeyCode) {
    return TrapForm(kModule, "MSFlexGridEdit", [&]() -> EditorStart {
        EditorStart result;
        if (KeyCode >= 0 && KeyCode <= 32) {
            result.Text = cellText;
            result.SelStart = static_cast<int32_t>(CharCount(cellText));
        } else {
            if (KeyCode < 0) Raise(vbErrInvalidCall);
            AppendUtf8(result.Text, static_cast<char32_t>(KeyCode));
            result.SelStart = 1;
        }
        return result;
    });
}

int32_t Fgi(int32_t Cols, int32_t Row, int32_t Col) {
    return TrapForm(kModule, "Fgi", [&]() -> int32_t { return CheckedInt32(static_cast<double>(Row) * Cols + Col); });
}

void ReportError(int32_t number, const std::string& description, const std::string& source, const std::string& name) {
    brv::ReportError(number, description, source, name);
}

}  // namespace brv::modObectControls
