#pragma once
// The openings table of a building read by its walls: which wall each row shows, named by its section
// and side (and the section it meets, for a wall off the outline), so that a test sees an area stay
// with its wall when the rows move. Used by the building
// record's, the design file's and the openings window's tests.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "building/claDataMainBdg.h"
#include "model/claDataSatBdg.h"
#include "platform/VbConvert.h"

namespace brv::test {

// The name of each exterior wall of the type-2 wall list, by its index: "<section> W<side>", and a
// letter after it where the side has more than one exterior wall ("Main Section W3a", "... W3b"), in
// the order of the list.
inline std::vector<std::string> WallNames(claDataMainBdg& b) {
    const int16_t count = b.WallListCount(2);
    std::map<std::pair<int16_t, int16_t>, int> total, seen;
    for (int16_t i = 0; i < count; ++i) ++total[{b.WallList(2, i, 1), b.WallList(2, i, 0)}];
    std::vector<std::string> names;
    for (int16_t i = 0; i < count; ++i) {
        const std::pair<int16_t, int16_t> side{b.WallList(2, i, 1), b.WallList(2, i, 0)};
        std::string name = b.SatCollection.Item(side.first)->SectionName() + " W" + std::to_string(side.second + 1);
        if (total[side] > 1) name += static_cast<char>('a' + seen[side]++);
        names.push_back(name);
    }
    return names;
}

// The name of the wall of a wall row of the table as last rebuilt: an exterior wall by its number, as
// WallNames names it; a wall where its section meets another by the two sections, "<section> W<side>
// above <lower section>" for the part above the other's roof, "... behind <section>" for the part under
// it (which only a section marked open leaves in the table).
inline std::string RowWallName(claDataMainBdg& b, int16_t row, const std::vector<std::string>& names) {
    const claDataMainBdg::Openings held = b.HeldOpenings();
    const enclosure::WallKey& key = held.RowKeys.at(size_t(row));
    if (key.Shared()) {
        const auto section = key.Section.lock();
        const auto against = key.Against.lock();
        return section->SectionName() + " W" + std::to_string(key.Code + 1) +
               (key.Segment == 0 ? " above " : " behind ") + against->SectionName();
    }
    const int16_t wall = b.WallCheckListIndexConv(static_cast<int16_t>(CInt(b.EnclosureTable(1, row, 1)) - 1));
    return names.at(size_t(wall));
}

// The table rebuilt as the openings window rebuilds it, a line per row: "<wall>: <Ao> <Ag>" (sq ft),
// "-" for a separator row.
inline std::vector<std::string> OpeningsByWall(claDataMainBdg& b) {
    b.GetBuildingEnclosureClass();
    const std::vector<std::string> names = WallNames(b);
    std::vector<std::string> rows;
    for (int16_t r = 0; r < b.EnclosureTableCount; ++r) {
        if (!b.EnclosureTable(1, r, 0).IsNumber()) {
            rows.push_back("-");
            continue;
        }
        rows.push_back(RowWallName(b, r, names) + ": " + CStr(b.EnclosureTable(1, r, 2)) + " " +
                       CStr(b.EnclosureTable(1, r, 3)));
    }
    return rows;
}

// The table row of a wall named as OpeningsByWall names it, in the table as last rebuilt; -1 when it
// shows none.
inline int16_t RowOfWall(claDataMainBdg& b, const std::string& wall) {
    const std::vector<std::string> names = WallNames(b);
    for (int16_t r = 0; r < b.EnclosureTableCount; ++r)
        if (b.EnclosureTable(1, r, 0).IsNumber() && RowWallName(b, r, names) == wall) return r;
    return -1;
}

}  // namespace brv::test
