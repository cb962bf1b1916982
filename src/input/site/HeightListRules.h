#pragma once
// Hand edits of a user-defined height list: each marks the list as edited (ListEditFlag), so that
// the list is kept, not rebuilt, until the user chooses another method or clears it.
#include <cstdint>
#include <string>

namespace brv {
class claDataLocal;

namespace input {

// A height typed into list row `row` (1 and up), in the display unit. Text that is not a number
// stores nothing. The row after the last lengthens the list; a list already at its largest refuses
// that with a message. Returns true when the height was stored.
bool StoreHeightRow(claDataLocal& local, int16_t row, const std::string& text);

// Delete on a list row: its height becomes 0 (the next sort merges it with the ground level).
void ClearHeightRow(claDataLocal& local, int16_t row);

}  // namespace input
}  // namespace brv
