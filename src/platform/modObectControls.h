#pragma once
// Window utilities shared by the windows: the key filter of the numeric text boxes, the repair of
// a box left empty, centring a window on the screen, padding list texts to a column, cutting a text
// at its first NUL, and the window and module error reporter. Each procedure reports its own
// errors under the module name "modObectControls".
#include <cstdint>
#include <string>
#include <vector>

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

// Why text put in place of the box's selection is not taken, "" when it is: it is taken when it passes
// ValidaNumero character by character, each typed in turn (surrounding blanks, tabs and line ends of the
// text are ignored: a number copied from a table ends in a line end). The first character the keys
// could not type says why: "it must not be below 0" (a leading minus sign in a box that takes none),
// "it must be a whole number" (a decimal point in a box of whole numbers), else "it is not a number"
// (letters, an exponent, a second point, anything but printable ASCII). A text of nothing but blanks
// is kNoPastedText.
inline constexpr const char* kNoPastedText = "there is no text";
std::string NumericPasteRefusal(const TextBoxState& box, const std::string& text, bool negativesAllowed,
                                bool decimalsAllowed);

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

// ---- in-place grid editing ----------------------------------------------------------------------
// A grid carries no editor of its own: a hidden text box (or list box) is moved over the current cell
// while the user types. These rules say where the current cell goes when the editor sees a key.

// What the navigation needs of a grid: its current cell, its size and its fixed header rows/columns.
struct GridCursor {
    int32_t Row = 0;
    int32_t Col = 0;
    int32_t Rows = 0;
    int32_t Cols = 0;
    int32_t FixedRows = 0;
    int32_t FixedCols = 0;
    // The rows the cursor passes over, by row: a spacer between groups of rows (the openings table's
    // blank row after each wind direction) that belongs to no record and takes no key. Rows beyond
    // the list are not passed over.
    std::vector<bool> PassedRows;
};

// The row `step` rows on from the current one (+1 down, -1 up) among the body rows the cursor does not
// pass over; the current row when there is none. Every move of the cursor by rows, the editor's keys
// and the grid's own arrows, takes its row from here.
int32_t StepRow(const GridCursor& grid, int32_t step);

// What the window does with a key typed into the editor, in this order: hide the editor without
// copying its text into the cell (Esc); give the grid the focus, which copies the editor's text into
// the cell and hides it; deliver the events that focus change queued (arrows); move the current
// cell to Row, Col.
struct EditKeyAction {
    bool Acts = false;  // the key is one the editor handles; the others do nothing
    bool HideEditor = false;
    bool FocusGrid = false;
    bool ProcessEvents = false;
    int32_t Row = 0;
    int32_t Col = 0;
};

// Key modes: 0 moves down the column (heights, wall dimensions, roof slopes, openings, exposures),
// 1 along the row and then on to the next row (the component list).
enum GridKeyMode : int16_t { kKeyModeColumn = 0, kKeyModeRow = 1 };

// The text editor: Tab and Enter move on, Esc cancels, Up and Down move back and on (within the
// column in mode 0, within the row in mode 1); a row moved to is never one the cursor passes over. Shift is not looked
// at. Errors are reported with the source "EditKeyCode" and then nothing acts.
EditKeyAction EditKeyCode(const GridCursor& grid, int16_t KeyCode, int16_t Shift, int16_t KeyMode);
// The list editor: as EditKeyCode, but in mode 1 the arrow keys are left to the list box.
EditKeyAction cboEditKeyCode(const GridCursor& grid, int16_t KeyCode, int16_t Shift, int16_t KeyMode);

// What the editor shows when editing starts: a blank or control character (a click passes 32) opens
// the cell's own text with the caret at its end; a typed character replaces the text. (The grid's
// editor opened by a click selects the whole text instead: GridCellEditor.)
struct EditorStart {
    std::string Text;
    int32_t SelStart = 0;
};
EditorStart MSFlexGridEditStart(const std::string& cellText, int16_t KeyCode);

// Index of a cell in the grid's flat cell array (row by row). 32-bit: result grids of large designs
// hold more than 32767 cells, and a 16-bit index would send those cells to cell 0.
int32_t Fgi(int32_t Cols, int32_t Row, int32_t Col);

// The error box of windows and modules ("Form:  " name ...; empty title).
void ReportError(int32_t number, const std::string& description, const std::string& source, const std::string& name);

}  // namespace brv::modObectControls
