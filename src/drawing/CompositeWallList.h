#pragma once
// The rules of the composite sketch window: the wall list with which the user takes exterior walls
// out of the loads, and the layout of the window's sketch, list and frame. The window calls these
// and keeps no rule of its own.
#include <cstdint>
#include <string>
#include <vector>

namespace brv {

class claDataMainBdg;

namespace compositewalls {

// The wall list is offered for a building of three or more sections.
bool ShowsWallList(claDataMainBdg& Building);

// One entry per exterior wall, in outline order: its number among the included walls ("" for an
// excluded wall) and its check mark.
struct WallEntry {
    std::string Text;
    bool Checked = true;
};
std::vector<WallEntry> WallEntries(claDataMainBdg& Building);

// Rebuilds the building's exterior walls (plan in ft) and brings the exclusions in line with them
// before the list is shown: with fewer than three
// sections every wall takes part; when the number of exterior walls differs from the number the
// exclusions were made for, the indexes name other walls now, so every wall is put back into the
// loads and the user is told. Returns true when a wall was put back.
bool SyncWallChecks(claDataMainBdg& Building);

// Stores the user's check marks (entry i for wall i) and the wall count they refer to. A change marks
// the design changed (the building's setter does).
void StoreWallChecks(claDataMainBdg& Building, const std::vector<bool>& Checked);

// Placement of the window's parts for a window of W by H twips (outer size).
struct Layout {
    int32_t BoxWidth, BoxHeight;      // the plan's box; centred on half its own size
    int32_t FrameWidth, FrameHeight;  // the sketch frame
    int32_t ListLeft, ListHeight;     // the wall list at the right edge
};
Layout WindowLayout(int32_t W, int32_t H, int32_t ListWidth);

// The window's size after a resize: not smaller than 7425 x 6390 twips while the main window is
// normal and larger than that, or maximised; unchanged while the main window is minimised.
struct Size {
    int32_t Width, Height;
};
Size ResizedWindow(int16_t MainState, Size Main, Size Window);

inline constexpr int32_t kDefaultWidth = 7425;
inline constexpr int32_t kDefaultHeight = 6390;

}  // namespace compositewalls
}  // namespace brv
