#include "app/GeometryMessage.h"

#include <array>

#include "building/BuildingPlan.h"
#include "building/claDataMainBdg.h"
#include "model/claDataContainer.h"
#include "model/claDataFactors.h"
#include "model/claDataSatBdg.h"
#include "model/modGlobalVariables.h"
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

}  // namespace

std::string GeometryMessage(claDataMainBdg& Building) {
    const std::string info = Building.ValidInfo();
    if (info == "0") {
        if (buildingplan::FitsPlan(Building)) return "";
        return "The sections of this building are too large to be placed together: from the main section "
               "out, their sides, overhangs and offsets must add up to no more than 16,000 ft (4,876 m),\r"
               "before the design calculations can be performed.";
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
        place = "section " + sect->SectionName();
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

}  // namespace brv
