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

// The most intervals an automatic list may have: the list (the intervals and the ground row), the
// mean roof and ridge heights of the current structure merged in behind it, and the row read after
// the list must all stay within the 800 rows of the list.
int16_t MaxIntervals();

// The number of intervals typed into the count box: text that is not a number stores 0. A count
// beyond MaxIntervals, or one whose list would reach beyond what can be held, is refused with a
// message and stores nothing. Returns true when stored.
bool StoreIntervalCount(claDataLocal& local, const std::string& text);
// The interval typed into its box, in the display unit: text that is not a number stores 0, a number
// too large for the record stores nothing. An interval whose list would reach beyond what can be held
// (claDataLocal::AutoListFits) is refused with a message and stores nothing. Returns true when stored.
bool StoreIncrementInterval(claDataLocal& local, const std::string& text);

// The user's choice of a list method. A list edited by hand is kept until the user chooses another
// method or clears the list; every other choice loads the list of its method (0 the standard list,
// 1 equal steps) and counts it as not edited.
// Standard: the standard list.
void ChooseStandardList(claDataLocal& local);
// User Defined: the list of the user method in force, unless the list was edited by hand.
void ChooseUserList(claDataLocal& local);
// A user method while User Defined is in force: its list, unless it is the method in force and the
// list was edited by hand. Under Standard nothing changes: returns false.
bool ChooseUserMethod(claDataLocal& local, int16_t method);
// Clear List: the blank list.
void ClearHeightList(claDataLocal& local);

// The user left row `row` of the list holding `text`: an emptied row or a lone point stores 0 (the
// next sort merges it with the ground level); the list counts as edited.
void EndHeightRowEdit(claDataLocal& local, int16_t row, const std::string& text);

// SortList before the list is shown: the structure's roof heights merged in, sorted. (A sort that
// leaves the list as it was marks nothing, so showing the list again never asks for a save.)
void SortListForShowing(claDataLocal& local);

}  // namespace input
}  // namespace brv
