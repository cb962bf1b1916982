#include "mwfrs/MinimumLoad.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "factors/LoadRules.h"
#include "model/Codes.h"
#include "model/Units.h"
#include "model/claCurrentStruct.h"
#include "platform/VbConvert.h"

namespace brv::mwfrs {

namespace {

std::optional<double> Shown(const Variant& cell) {
    if (!IsNumeric(cell)) return std::nullopt;
    return CDbl(cell);
}

// "windward 6.3 + leeward 1.6 = 7.9 psf", the words of the note for one sum.
struct Sum {
    std::string Case;  // the load case of a low-rise table ("Transverse: "), else ""
    double Windward = 0, Leeward = 0;
};

}  // namespace

bool IsMinimumLoadNote(const std::string& text) { return text.rfind(factors::kMinimumLoadNote, 0) == 0; }

void WriteMinimumLoad(MWFRSTableWriter& writer, claCurrentStruct& table, int16_t windDir, bool lowRise,
                      int16_t sysofUnits) {
    const units::DisplayUnits& u = units::DisplayUnits::ForSystem(sysofUnits);
    const std::string unit = sysofUnits == kSIUnits ? " kPa" : " psf";
    auto cell = [&](int16_t col, int16_t row) { return table.MWFRSTable(windDir, col, row); };
    std::vector<Sum> sums;
    if (lowRise) {
        // Each load case begins with its header row. Its wall rows (wall numbers 1 to 4) of the zones away
        // from the corners: the wind strikes the wall of the positive GCpf (zone 1, or zone 5 along the
        // building under ASCE 7-98 case B) and leaves the wall opposite it.
        struct WallRow {
            int wall;
            double p;
        };
        std::vector<WallRow> walls;
        std::string name;
        auto close = [&] {
            auto windward = std::max_element(walls.begin(), walls.end(),
                                             [](const WallRow& a, const WallRow& b) { return a.p < b.p; });
            if (windward != walls.end() && windward->p > 0) {
                const int opposite = (windward->wall + 1) % 4 + 1;
                for (const WallRow& w : walls)
                    if (w.wall == opposite) {
                        sums.push_back({name + ": ", windward->p, -w.p});
                        break;
                    }
            }
            walls.clear();
        };
        for (int16_t r = 0; r < writer.Index(); ++r) {
            const std::string header = CStr(cell(kLowHeader, r));
            if (!header.empty()) {
                close();
                name = header;
                continue;
            }
            const std::string wall = CStr(cell(kLowSurface, r)), zone = CStr(cell(kLowZone, r));
            const std::optional<double> p = Shown(cell(kLowExt, r));
            if (wall.size() != 1 || wall[0] < '1' || wall[0] > '4' || zone.size() != 1 || !p) continue;
            walls.push_back({wall[0] - '0', *p});
        }
        close();
    } else {
        // Each windward face's pressure averaged over its height (a run of windward rows), and each
        // leeward row. A building of one section has one of each. Of several faces the least windward
        // mean and the least leeward suction are summed: the load over the whole projected area is a mean
        // of the faces' loads, never under that sum, so the note is never missed where it governs.
        std::vector<double> windwardMeans, leewards;
        double windward = 0, height = 0;
        double below = 0;  // the top of the band under the next windward row of the same face
        bool inWall = false;
        auto closeFace = [&] {
            if (height > 0) windwardMeans.push_back(windward / height);
            windward = height = 0;
            below = 0;
            inWall = false;
        };
        for (int16_t r = 0; r < writer.Index(); ++r) {
            const Variant kind = cell(RowKind, r);
            const double k = IsNumeric(kind) ? CDbl(kind) : 0;
            const std::optional<double> p = Shown(cell(ExtPresText, r));
            const std::optional<double> z = Shown(cell(HeightText, r));
            if (k == double{kKindWindwardWall} && p && z) {
                if (*z > below) {
                    windward += *p * (*z - below);
                    height += *z - below;
                }
                below = *z;
                inWall = true;
                continue;
            }
            if (inWall) closeFace();
            if (k == double{kKindLeewardWall} && p) leewards.push_back(-*p);
        }
        closeFace();
        if (!windwardMeans.empty() && !leewards.empty())
            sums.push_back({"", *std::min_element(windwardMeans.begin(), windwardMeans.end()),
                            *std::min_element(leewards.begin(), leewards.end())});
    }
    const double least = factors::MinimumPressure(sysofUnits);
    bool governs = false;
    for (const Sum& s : sums) {
        // The sum as the note writes it: the two pressures shown, and their sum.
        const std::string w = Format(s.Windward, u.PressurePattern), l = Format(s.Leeward, u.PressurePattern);
        const double total = ParseNumber(w) + ParseNumber(l);
        if (!(total < least)) continue;
        writer.Note(std::string(factors::kMinimumLoadNote) + s.Case + "walls windward " + w + " + leeward " + l +
                    " = " + Format(total, u.PressurePattern) + unit + ", under " +
                    factors::MinimumPressureText(sysofUnits) + ".");
        governs = true;
    }
    if (governs)
        writer.Note(std::string(factors::kMinimumLoadNote) + "design also for " +
                    factors::MinimumPressureText(sysofUnits) + " on the projected area, a load case of its own.");
}

}  // namespace brv::mwfrs
