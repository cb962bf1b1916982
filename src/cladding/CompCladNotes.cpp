#include "cladding/CompCladNotes.h"

#include "building/claDataMainBdg.h"
#include "factors/LoadRules.h"
#include "model/Codes.h"
#include "model/Units.h"
#include "model/claCurrentStruct.h"
#include "model/claDataContainer.h"
#include "model/claDataFactors.h"
#include "model/claDataSatBdg.h"
#include "model/modGlobalVariables.h"
#include "platform/VbConvert.h"

#include <algorithm>
#include <optional>

namespace brv::cladding {

bool TakesFlatTop(claDataSatBdg& sect, const Variant& flatTopCell) {
    return sect.RoofShapeIndex() == kMansardRoof && sect.ISMainFlag && IsNumeric(flatTopCell) && CDbl(flatTopCell) == 1;
}

namespace {

// A number a result cell shows; none for an empty or other text.
std::optional<double> Shown(const Variant& cell) {
    if (!IsNumeric(cell)) return std::nullopt;
    return CDbl(cell);
}

// The surface of a row as far as the minimum is concerned: a parapet's front or back (its rows name
// the face and the load case, "Front (A)"), else the component's one surface (its roof and the
// overhang of its roof zone alike).
std::string Face(const std::string& surface) {
    for (const char* face : {"Front", "Back"})
        if (surface.rfind(std::string(face) + " (", 0) == 0) return face;
    return "";
}

}  // namespace

std::vector<std::string> MinimumPressureNotes(claCurrentStruct& s, int16_t sysofUnits) {
    if (!s.AsBuilding()) return {};
    const units::DisplayUnits& u = units::DisplayUnits::ForSystem(sysofUnits);
    const double least = factors::MinimumPressure(sysofUnits);
    auto signedText = [&](double p) { return (p > 0 ? "+" : "") + Format(p, u.PressurePattern); };
    const std::string unit = sysofUnits == kSIUnits ? " kPa" : " psf";

    // One group of rows: a face and zone, and for the pressure toward the surface a height of q too.
    struct Group {
        std::string face, zone, z;
        bool inward;
        std::optional<double> largest;  // the net pressure of the rows farthest in the group's direction
        std::string surface;            // the surface the line names
    };
    std::vector<std::string> lines;
    std::vector<Group> groups;
    std::string desc;
    auto close = [&] {
        // A parapet's rows name its faces, not the wall it stands on.
        const std::string on = groups.empty() || !groups.front().face.empty() ? "" : " on " + groups.front().surface;
        // A zone whose rows give q at one height needs no height in its words.
        auto heights = [&](const Group& g) {
            return std::count_if(groups.begin(), groups.end(),
                                 [&](const Group& o) { return o.inward && o.face == g.face && o.zone == g.zone; });
        };
        // One line a zone, short enough for the printed table: its two directions read as one.
        std::string line, lastLabel;
        for (const Group& g : groups) {
            if (g.largest && !factors::UnderMinimum(*g.largest, g.inward, sysofUnits)) continue;
            std::string label = (g.face.empty() ? "" : g.face + " ") + "zone " + g.zone;
            if (g.inward && heights(g) > 1) label += " at z " + g.z;
            std::string part = signedText(g.inward ? least : -least) + unit + (g.inward ? " inward" : " outward");
            part += g.largest && (g.inward ? *g.largest > 0 : *g.largest < 0)
                        ? " for " + signedText(*g.largest)
                        : std::string(" (no row gives a pressure that way)");
            if (label == lastLabel) {
                line += ", " + part;
                continue;
            }
            if (!line.empty()) lines.push_back(line);
            line = "\"" + desc + "\"" + on + ", " + label + ": " + part;
            lastLabel = label;
        }
        if (!line.empty()) lines.push_back(line);
        groups.clear();
    };
    for (int32_t r = 0; r < s.CompCladCurrOutputCount; ++r) {
        auto cell = [&](int16_t col) { return s.CompCladTable(col, r); };
        const std::optional<double> q = Shown(cell(kCCq));
        if (!q) {
            // The empty row closing a component (a row naming why a component has no values has no q).
            if (CStr(cell(kCCDescription)).empty()) close();
            continue;
        }
        desc = CStr(cell(kCCDescription));
        std::vector<double> nets;
        for (int16_t col : {kCCNetPos, kCCNetNeg})
            if (const std::optional<double> p = Shown(cell(col))) nets.push_back(*p);
        // An overhang's row holds its external pressure alone: no internal pressure acts on it.
        if (nets.empty())
            if (const std::optional<double> p = Shown(cell(kCCExt))) nets.push_back(*p);
        if (nets.empty()) continue;
        const std::string surface = CStr(cell(kCCSurface));
        const std::string face = Face(surface), zone = CStr(cell(kCCZone)), z = CStr(cell(kCCz));
        for (bool inward : {true, false}) {
            auto g = std::find_if(groups.begin(), groups.end(), [&](const Group& o) {
                return o.inward == inward && o.face == face && o.zone == zone && (!inward || o.z == z);
            });
            if (g == groups.end()) {
                groups.push_back({face, zone, z, inward, std::nullopt, surface});
                g = groups.end() - 1;
            }
            const double far =
                inward ? *std::max_element(nets.begin(), nets.end()) : *std::min_element(nets.begin(), nets.end());
            if (!g->largest || (inward ? far > *g->largest : far < *g->largest)) g->largest = far;
        }
    }
    close();
    if (lines.empty()) return {};
    const std::string minimum = Format(least, u.PressurePattern) + unit;
    lines.insert(lines.begin(), "ASCE 7 6.1.4.2: every component takes at least a net " + minimum +
                                    " each way; the minimum governs here:");
    return lines;
}

std::vector<std::string> CompCladNotes(claCurrentStruct& s) {
    std::vector<std::string> notes = FlatTopNotes(s);
    std::vector<std::string> minimum = MinimumPressureNotes(s, DataContainer().SysofUnits());
    notes.insert(notes.end(), minimum.begin(), minimum.end());
    return notes;
}

std::vector<std::string> FlatTopNotes(claCurrentStruct& s) {
    claDataMainBdg* b = s.AsBuilding();
    if (!b) return {};
    claDataFactors& f = DataContainer().FactorData();
    // A component's rows run up to the empty row after them; its rows that take the flat top's GCp
    // make one line: "Deck" on A: zone 2 GCp -1.80, zone 3 GCp -2.80.
    std::vector<std::string> lines;
    std::string line;
    auto close = [&] {
        if (!line.empty()) lines.push_back(line);
        line.clear();
    };
    for (int32_t r = 0; r < s.CompCladCurrOutputCount; ++r) {
        auto cell = [&](int16_t col) { return s.CompCladTable(col, r); };
        const Variant section = cell(kCCSection);
        if (!IsNumeric(section)) {
            if (CStr(cell(kCCDescription)).empty()) close();  // the empty row closing a component
            continue;
        }
        const double n = CDbl(section);
        if (n != kCommonRoofSection && (n < 1 || n > b->SatCollection.Count())) continue;
        claDataSatBdg& sect = n == kCommonRoofSection ? f.CommonRoof() : *b->SatCollection.Item(static_cast<long>(n));
        if (!TakesFlatTop(sect, cell(kCCFlatTop))) continue;
        const std::string zone = "zone " + CStr(cell(kCCZone)) + " GCp " + CStr(cell(kCCGCp));
        if (line.empty())
            line = "\"" + CStr(cell(kCCDescription)) + "\" on " + CStr(cell(kCCSurface)) + ": " + zone;
        else
            line += ", " + zone;
    }
    close();
    if (lines.empty()) return {};
    lines.insert(
        lines.begin(),
        "These rows take the GCp of the mansard's flat top (0 degrees), which governs over that of its faces:");
    return lines;
}

}  // namespace brv::cladding
