#pragma once
// A numeric text box of an input window, made in one call like MakeControl (objectName, place in
// twips): its typed keys and pasted text pass NumericFilter with the box's own flags, and its whole text
// is selected when it takes the focus, so typing replaces the value. The selection is made once the
// focus event is done, so the mouse press that gave the focus does not clear it again. A box is made as
// wide as the widest number it shows (model/BoxWidths.h); a text wider still (typed with more decimals)
// shows its beginning while the box is not being edited.
//
//     auto* txtEaveHeight = MakeNumericBox(this, "txtEaveHeight", 1560, 360, 900, 285, NoNegatives, Decimals);
#include <QLineEdit>
#include <cstdint>

#include "ui/NumericFilter.h"

namespace brv {

inline constexpr bool NoNegatives = false;
inline constexpr bool Negatives = true;
inline constexpr bool NoDecimals = false;
inline constexpr bool Decimals = true;

QLineEdit* MakeNumericBox(QWidget* parent, const char* name, int32_t left, int32_t top, int32_t width, int32_t height,
                          bool negativesAllowed, bool decimalsAllowed);
// An element of a control array ("name_N").
QLineEdit* MakeNumericBox(QWidget* parent, const char* name, int index, int32_t left, int32_t top, int32_t width,
                          int32_t height, bool negativesAllowed, bool decimalsAllowed);

// Selects the whole text of a box each time it takes the focus (used by MakeNumericBox).
void SelectAllOnFocus(QLineEdit* box);
// Shows the beginning of a text too wide for the box (its sign and leading digits) while the box is not
// being edited: when the user leaves it and when the program writes it (used by MakeNumericBox).
void ShowLeadingDigits(QLineEdit* box);

// The filter of a box made by MakeNumericBox, to change its flags later.
NumericFilter* FilterOf(QLineEdit* box);

// The name a message gives a box (a paste refused): the name given to it (NameInput: a grid's editor
// names the cell it edits), else the caption its window shows for it, read as the user reads it: the
// labels on the box's line left of it, else those straight above it (a symbol and its subscript, set
// as two labels, read as one: "Lh"), else the box's object name.
QString InputName(const QLineEdit* box);
void NameInput(QLineEdit* box, const QString& name);

}  // namespace brv
