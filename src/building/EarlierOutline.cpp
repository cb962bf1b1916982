#include "building/EarlierOutline.h"

#include <algorithm>

#include "building/PlanLines.h"
#include "building/claDataPointList.h"
#include "building/claDataWallList.h"

namespace brv::enclosure {

std::vector<EarlierWall> EarlierWalls(claDataMainBdg& Building) {
    claDataPointList().BuildPointList(2, 0, 0, 0, 0);
    claDataWallList().BuildEarlierWallList();
    std::vector<EarlierWall> earlier;
    for (EnclosureWall& w : ReadWalls(Building)) earlier.push_back({std::move(w), -1, {}});
    claDataWallList().BuildWallList(2);
    const std::vector<EnclosureWall> now = ReadWalls(Building);
    const std::vector<EnclosureWall> inside = ReadSharedWalls(Building);
    // How far a wall of now lies over an earlier one: on the same section's side and line, ft, as the
    // plan has them, in whole feet (the earlier walls are the outline's, a wall where two sections meet
    // is taken from the sections themselves, which may stand at a fraction of a foot).
    auto over = [](const EnclosureWall& e, const EnclosureWall& n) {
        if (!n.Key.OnSection(e.Key.Section) || n.Code != e.Code || n.AlongX != e.AlongX ||
            !planlines::OnOneLine(n.At, e.At))
            return 0.0f;
        return static_cast<float>(std::max(0.0, planlines::SharedOnOutline(n.From, n.To, e.From, e.To)));
    };
    for (EarlierWall& e : earlier) {
        if (e.Wall.Key.Section.expired()) continue;
        float most = 0;
        for (size_t k = 0; k < now.size(); ++k)
            if (const float o = over(e.Wall, now[k]); o > most) most = o, e.Now = int16_t(k);
        for (const EnclosureWall& n : inside)
            if (const float o = over(e.Wall, n); n.Key.Segment == 1 && o > most) most = o, e.Now = -1, e.Inside = n.Key;
    }
    return earlier;
}

}  // namespace brv::enclosure
