#include "drawing/CompositeWallList.h"

#include "building/claDataMainBdg.h"
#include "building/claDataPointList.h"
#include "building/claDataWallList.h"
#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/VbConvert.h"

namespace brv::compositewalls {

bool ShowsWallList(claDataMainBdg& Building) { return Building.SatCollection.Count() >= 3; }

std::vector<WallEntry> WallEntries(claDataMainBdg& Building) {
    std::vector<WallEntry> entries;
    const int16_t count = Building.WallListCount(2);
    for (int16_t i = 0; i < count; ++i)
        entries.push_back({CStr(Building.WallCheckList(i, 2)), CBool(Building.WallCheckList(i, 1))});
    return entries;
}

namespace {

bool AnyExcluded(claDataMainBdg& Building, int16_t upTo) {
    for (int16_t i = 0; i <= upTo; ++i)
        if (!CBool(Building.WallCheckList(i, 1))) return true;
    return false;
}

void IncludeAll(claDataMainBdg& Building) {
    for (int16_t i = 0; i <= 100; ++i)
        if (!CBool(Building.WallCheckList(i, 1))) Building.SetWallCheckList(i, 1, Variant(true));
}

}  // namespace

bool SyncWallChecks(claDataMainBdg& Building) {
    // The building's walls as they stand now (an incomplete building keeps the walls it had).
    claDataPointList().BuildPointList(2, 0, 0, 0, 0);
    claDataWallList().BuildWallList(2);
    const int16_t count = Building.WallListCount(2);
    if (!ShowsWallList(Building)) {
        const bool any = AnyExcluded(Building, 100);
        IncludeAll(Building);
        Building.WallCheckWallCount = 0;
        return any;
    }
    if (!AnyExcluded(Building, 100)) {
        Building.WallCheckWallCount = 0;
        return false;
    }
    // Exclusions read from a design file were made for the walls the file describes.
    if (Building.WallCheckWallCount == 0) {
        Building.WallCheckWallCount = count;
        return false;
    }
    if (Building.WallCheckWallCount == count) return false;
    IncludeAll(Building);
    Building.WallCheckWallCount = 0;
    MsgBox(
        "The exterior walls of the building have changed."
        "\r"
        "Every wall is included in the loads again; uncheck the walls to remove once more.",
        vbOKOnly + vbInformation, "Composite Building Sketch");
    return true;
}

void StoreWallChecks(claDataMainBdg& Building, const std::vector<bool>& Checked) {
    for (size_t i = 0; i < Checked.size() && i <= 100; ++i)
        Building.SetWallCheckList(int16_t(i), 1, Variant(Checked[i]));
    Building.WallCheckWallCount = Building.WallListCount(2);
}

Layout WindowLayout(int32_t W, int32_t H, int32_t ListWidth) {
    return {W - 1050, H - 700, W - 1100, H - 750, W - (ListWidth + 150), H - 600};
}

Size ResizedWindow(int16_t MainState, Size Main, Size Window) {
    Size s = Window;
    if (MainState == vbNormal) {
        if (Main.Height > kDefaultHeight && s.Height < kDefaultHeight) s.Height = kDefaultHeight;
        if (Main.Width > kDefaultWidth && s.Width < kDefaultWidth) s.Width = kDefaultWidth;
    } else if (MainState == vbMaximized) {
        if (s.Height < kDefaultHeight) s.Height = kDefaultHeight;
        if (s.Width < kDefaultWidth) s.Width = kDefaultWidth;
    }
    return s;
}

}  // namespace brv::compositewalls
