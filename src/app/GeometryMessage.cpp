#include "app/GeometryMessage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "building/BuildingPlan.h"
#include "building/SectionSizes.h"
#include "building/claDataMainBdg.h"
#include "model/Codes.h"
#include "model/LengthBound.h"
#include "model/RecordChanges.h"
#include "model/Units.h"
#include "model/claDataContainer.h"
#include "model/claDataFactors.h"
#include "model/claDataSatBdg.h"
#include "model/claDataStructure.h"
#include "model/modGlobalVariables.h"
#include "platform/MessageText.h"
#include "platform/VbConvert.h"

namespace brv {

namespace {

// First-slope labels by roof shape: of the main section and the common roof, of an attached section;
// second-slope labels.
constexpr std::array<const char*, 8> kFirstMain = {
    "slope for roof A",      "slope for roof A",        "slope for roofs A & B ", "slope for roofs A & B",
    "slope for roofs A & B", "slope for roofs Ai & Bi", "slope for roofs Ai",     "rise"};
constexpr std::array<const char*, 8> kFirstAttached = {
    "slope for roof A", "slope for roof A", "slope for roofs A & B ", "slope for roofs A & B", "rise", "", "", ""};
constexpr std::array<const char*, 8> kSecond = {"", "", "", "slope for roofs C & D", "rise", "spans", "spans", ""};

const char* ByShape(const std::array<const char*, 8>& labels, int16_t shape) {
    return shape >= 0 && shape < 8 ? labels[size_t(shape)] : "";
}

bool Negative(const Variant& v) { return IsNumeric(v) && CDbl(v) < 0; }

// "a", "a and b", "a, b and c".
std::string Listed(const std::vector<std::string>& items) {
    std::string text;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
        text += items[i];
    }
    return text;
}

// The sizes of one part of a structure that are not above 0.
class MissingSizes {
public:
    explicit MissingSizes(std::string part) : part_(std::move(part)) {}
    void Need(const char* name, double value) {
        if (value > 0) return;
        names_.emplace_back(name);
        negative_ = negative_ || value < 0;
    }
    void Need(const char* name, const Variant& value) { Need(name, CDbl(value)); }
    bool Empty() const { return names_.empty(); }
    bool Negative() const { return negative_; }
    std::string Text() const { return Listed(names_) + " of the " + part_; }

private:
    std::string part_;
    std::vector<std::string> names_;
    bool negative_ = false;
};

// A part of a structure whose area the wind acts on, or whose top, is beyond what the program can
// hold: every band's area is a part of the area, every band's height lies below the top.
class TooLargeSizes {
public:
    // The area of `part`, the product of the sizes named (a count first, not named).
    void Area(const std::string& part, std::vector<std::string> names, double product) {
        if (!Holds(product)) found_.push_back("The area of the " + part + " (" + Joined(names, " times ") + ")");
    }
    // The top of `part`, the sum of the heights named.
    void Top(const std::string& part, std::vector<std::string> names, double sum) {
        if (!Holds(sum)) found_.push_back("The top of the " + part + " (" + Joined(names, " plus ") + ")");
    }
    std::string Message() const {
        if (found_.empty()) return "";
        return found_.front() + " is too large to compute: you must enter smaller values,\r" +
               "before the design calculations can be performed.";
    }

private:
    static bool Holds(double v) { return FitsSingle(v); }
    static std::string Joined(const std::vector<std::string>& names, const char* between) {
        std::string text;
        for (size_t i = 0; i < names.size(); ++i) text += (i > 0 ? between : "") + names[i];
        return text;
    }
    std::vector<std::string> found_;
};

// The areas and tops of a structure whose sizes are all given.
std::string StructureTooLarge(claDataStructure& s, int16_t kind) {
    const bool round = s.StructureShapeIndex() == kRoundShape;
    const std::string width = round ? "the diameter" : "the minimum width";
    const double H = CDbl(s.StructureHeight(1)), W = CDbl(s.StructureWidth(1));
    const double supportH = CDbl(s.SupportHeight(1)), supportW = CDbl(s.SupportWidth(1));
    TooLargeSizes t;
    switch (kind) {
        case kChimneyTank: {
            // Wind along a square section's diagonal meets the diagonal, the wider face.
            double across = 0;
            for (int16_t d : {mwfrs::kNormalToFace, mwfrs::kDiagonal}) across = std::max(across, double(s.B(1, d)));
            t.Area("structure", {width, "the height"}, across * H);
            break;
        }
        case kSign:
            if (s.NumSupports() > 0)
                t.Area("supports", {width, "the height"}, double(s.NumSupports()) * supportW * supportH);
            t.Area("sign", {"the width", "the height"}, W * H);
            t.Top("sign", {"the height of the sign", "the height of the supports"}, H + supportH);
            break;
        case kTrussedTower:  // the solid part of the face
            t.Area("tower", {"the solidity ratio", "the width", "the height"}, double(s.Epsilon(1)) * W * H);
            break;
        case kDomedStructure:
            t.Area("dome's drum", {"the diameter", "the eave height"}, double(s.NumSupports()) * supportW * supportH);
            t.Top("dome", {"the eave height", "the roof rise"}, supportH + H);
            break;
        default: break;
    }
    return t.Message();
}

// The first section, then the common roof when it covers them, whose sizes cannot be computed
// (sectionsizes), named by the input that makes them so, as the windows name it.
std::string SizesMessage(claDataMainBdg& Building) {
    std::vector<std::pair<claDataSatBdg*, std::string>> places;
    for (long n = 1; n <= Building.SatCollection.Count(); ++n) {
        claDataSatBdg& s = *Building.SatCollection.Item(n);
        places.emplace_back(&s, "section " + InQuotes(s.SectionName()));
    }
    claDataFactors& factors = DataContainer().FactorData();
    if (factors.CommonRoofFlag() != 0) places.emplace_back(&factors.CommonRoof(), "the Common Roof");
    for (const auto& [s, place] : places) {
        const sectionsizes::Inputs in = sectionsizes::Of(*s);
        const sectionsizes::Verdict v = sectionsizes::Check(in);
        if (v.Computable()) continue;
        std::string label;
        switch (v.What) {
            case sectionsizes::Input::Eave: label = "the eave height"; break;
            case sectionsizes::Input::Row1:
                label = ByShape(s->ISMainFlag ? kFirstMain : kFirstAttached, in.RoofShape);
                break;
            case sectionsizes::Input::Row2: label = ByShape(kSecond, in.RoofShape); break;
            default: label = in.Walls[0] >= in.Walls[1] ? "walls 1 & 3" : "walls 2 & 4"; break;
        }
        return "You must enter a smaller value for " + label + " on " + place + ": " + v.Why + ",\r" +
               "before the design calculations can be performed.";
    }
    return "";
}

}  // namespace

std::string GeometryMessage(claDataMainBdg& Building) {
    const std::string info = Building.ValidInfo();
    if (info == "0") {
        if (claDataSatBdg* apart = buildingplan::SectionApart(Building)) {
            // The bounds as the section's window shows the walls, in the units in force.
            const int16_t wall = apart->MainConnWallIndex();
            claDataSatBdg& parent = *apart->SectConnTo();
            return "Section " + InQuotes(apart->SectionName()) + " does not touch section " +
                   InQuotes(parent.SectionName()) + ": its position on W" + std::to_string(wall + 1) +
                   " must lie between -" + apart->WallDimen(0, 1, int16_t(OppositeWall(wall) + 1)) + " and " +
                   parent.WallDimen(0, 1, int16_t(wall + 1)) + " " + units::Name(units::Length) +
                   ",\rbefore the design calculations can be performed.";
        }
        if (buildingplan::FitsPlan(Building)) return SizesMessage(Building);
        return "The sections of this building are too large to be placed together: from the main section "
               "out, their sides, overhangs and offsets must add up to no more than " +
               bounds::ReachInBothSystems() + ",\rbefore the design calculations can be performed.";
    }
    const char code = info.empty() ? ' ' : info.back();
    claDataSatBdg* sect = nullptr;
    std::string place;
    bool attached = false;
    if (info.size() == 1) {
        sect = &DataContainer().FactorData().CommonRoof();
        place = "the Common Roof";
    } else if (info.size() > 1) {
        const long n = static_cast<long>(Val(info.substr(0, info.size() - 1)));
        sect = Building.SatCollection.Item(n).get();
        place = "section " + InQuotes(sect->SectionName());
        attached = n != 1;
    }
    std::string label;
    bool negative = false;
    if (sect) {
        const int16_t shape = sect->RoofShapeIndex();
        switch (code) {
            case '1':
                label = "walls 1 & 3";
                negative = Negative(Variant(sect->WallDimen(1, 1, 1)));
                break;
            case '2':
                label = "walls 2 & 4";
                negative = Negative(Variant(sect->WallDimen(1, 1, 2)));
                break;
            case '3':
                label = "the eave height";
                negative = sect->WallHeight(1) < 0;
                break;
            case '4':
                label = ByShape(attached ? kFirstAttached : kFirstMain, shape);
                negative = Negative(sect->RoofSlope(1, 1));
                break;
            case '5':
                label = ByShape(kSecond, shape);
                negative = Negative(sect->RoofSlope(1, 2));
                break;
            case '6': label = "the overhangs"; break;
            case '7': label = "the parapet height"; break;
            default: break;
        }
    }
    // The common roof's walls follow the plan: only its eave and roof rows are named.
    if (info.size() == 1 && (code == '1' || code == '2')) label.clear();
    const std::string what = code == '6' || code == '7' ? "a value of 0 or more"
                             : negative                 ? "a positive value"
                                                        : "a non zero value";
    return "You must enter " + what + " for " + label + " on " + place + ",\r" +
           "before the design calculations can be performed.";
}

std::string StructureGeometryMessage(claDataStructure& Structure, int16_t Kind) {
    claDataStructure& s = Structure;
    const bool round = s.StructureShapeIndex() == kRoundShape;
    std::vector<MissingSizes> parts;
    switch (Kind) {
        case kChimneyTank: {
            // ASCE 7 Figure 6-19 divides by the width (h/D); the areas are width times height.
            MissingSizes& m = parts.emplace_back("structure");
            m.Need(round ? "the diameter" : "the minimum width", s.StructureWidth(1));
            m.Need("the height", s.StructureHeight(1));
            break;
        }
        case kSign: {
            MissingSizes& face = parts.emplace_back("sign");
            face.Need("the width", s.StructureWidth(1));
            face.Need("the height", s.StructureHeight(1));
            // Figure 6-22 takes the solid part of an open sign; none is no sign.
            face.Need("the solidity ratio", s.Epsilon(1));
            // Supports are computed as chimneys (Figure 6-19) up to the sign's clearance.
            if (s.NumSupports() > 0) {
                MissingSizes& supports = parts.emplace_back("supports");
                supports.Need(round ? "the diameter" : "the minimum width", s.SupportWidth(1));
                supports.Need("the height", s.SupportHeight(1));
            }
            break;
        }
        case kTrussedTower: {
            // Figure 6-23: the force acts on the solid area, the solidity ratio times the face.
            MissingSizes& m = parts.emplace_back("tower");
            m.Need("the width", s.StructureWidth(1));
            m.Need("the height", s.StructureHeight(1));
            m.Need("the solidity ratio", s.Epsilon(1));
            break;
        }
        case kDomedStructure: {
            // Figure 6-7 gives the roof's pressures by the rise over the diameter; the drum below
            // has the dome's diameter. An eave height of 0 is a dome standing on the ground.
            MissingSizes& m = parts.emplace_back("dome");
            m.Need("the diameter", std::min(CDbl(s.StructureWidth(1)), CDbl(s.SupportWidth(1))));
            m.Need("the roof rise", s.StructureHeight(1));
            break;
        }
        default: break;
    }
    std::vector<std::string> named;
    bool negative = false;
    for (const MissingSizes& m : parts) {
        if (m.Empty()) continue;
        named.push_back(m.Text());
        negative = negative || m.Negative();
    }
    if (named.empty()) return StructureTooLarge(s, Kind);
    return "You must enter " + std::string(negative ? "a positive value" : "a non zero value") + " for " +
           Listed(named) + ",\r" + "before the design calculations can be performed.";
}

}  // namespace brv
