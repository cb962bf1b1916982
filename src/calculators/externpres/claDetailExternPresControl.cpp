#include "calculators/externpres/claDetailExternPresControl.h"

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "calculators/CalculatorSupport.h"
#include "calculators/externpres/ExternPresRules.h"
#include "factors/FactorSupport.h"
#include "factors/claMWFRS_Factors.h"
#include "factors/claMWFRS_StructureCalc.h"
#include "model/Codes.h"
#include "model/RecordChanges.h"
#include "model/RoofSlope.h"
#include "model/Units.h"
#include "model/claDataContainer.h"
#include "model/modGlobalVariables.h"
#include "mwfrs/MWFRSCalcSupport.h"
#include "platform/ErrorReport.h"
#include "platform/VbConvert.h"
#include "platform/VbError.h"

namespace brv {

namespace {
const char* const kClass = "claDetailExternPresControl";
const double kAreaFactor = units::kSqFtToSqMSingle;  // 0.3048 squared, as a single
const double kQzFactor = units::kPsfToKPaShortq;     // psf to kPa of the calculators

bool SI() { return units::SIInForce(); }
bool Degrees() { return DataContainer().SlopeFormat() == kSlopeDegrees; }
bool ASCE98() { return DataContainer().StandardType() == kASCE7_98; }

// What an input holds, by structure type, sub-type and index.
using Kind = calculators::InputKind;
constexpr auto KindOf = calculators::InputKindOf;

// Types whose every index is an input: an index outside 0..4 is a subscript error there.
bool EveryIndexUsed(int16_t type, int16_t sub) {
    return (type == 0 && sub == 1) || type == 2 || type == 3 || type == 7;
}

// The entry at `index` of a list; outside it a subscript error.
std::string Entry(const std::vector<std::string>& list, int16_t index) {
    CheckIndex(index, 0, static_cast<long>(list.size()) - 1);
    return list[static_cast<size_t>(index)];
}

std::string Text(const char* source, const std::vector<std::string>& list, int16_t index) {
    return TrapClass(kClass, source, [&] { return Entry(list, index); });
}

const std::vector<std::string> kBlank12(12, "");

// A coefficient as the window shows it: two decimals, and never a negative zero. One that is no finite
// number is refused (calculators::FiniteResult).
float Shown2(float value) { return units::Shown(calculators::FiniteResult(value), "#0.00") + 0.0f; }

// A ratio of two inputs; callers have ruled out b = 0. One beyond a single is an overflow.
float Ratio(float a, float b) { return calculators::FiniteResult(static_cast<double>(a) / b); }
}  // namespace

// ---------------------------------------------------------------------------------------- texts

std::string claDetailExternPresControl::StructureTypeLabel() const {
    static const std::vector<std::string> list = {"Buildings of All Heights - Walls",
                                                  "Buildings of All Heights - Roofs",
                                                  "Low Rise Buildings",
                                                  "Buildings - Parapets",
                                                  "Buildings - Overhangs",
                                                  "Chimneys,Tanks, and Similar Structures",
                                                  "Signs",
                                                  "Trussed Towers",
                                                  "Domed Structures"};
    return Text("StructureTypeLabel", list, structureType_);
}

std::string claDetailExternPresControl::StructureTypeDetailLabel() const {
    return TrapClass(kClass, "StructureTypeDetailLabel", [&] {
        static const std::vector<std::string> lists[9] = {{"Windward", "Leeward", "Side"},
                                                          {"Sloped", "Arched", ""},
                                                          {"", "", ""},
                                                          {"", "", ""},
                                                          {"", "", ""},
                                                          {"Square", "Hexagon or Octagon", "Round"},
                                                          {"Square", "Octagon and Hexagon", "Round"},
                                                          {"Square", "Triangle", ""},
                                                          {"", "", ""}};
        CheckIndex(structureType_, 0, 8);
        return Entry(lists[structureType_], StructureTypeDetailIndex);
    });
}

std::string claDetailExternPresControl::ComboList1() const {
    return TrapClass(kClass, "ComboList1", [&] {
        static const std::vector<std::string> lists[9] = {{"", ""},
                                                          {"Normal to ridge", "Parallel to ridge"},
                                                          {"Normal to ridge", "Parallel to ridge"},
                                                          {"Windward", "Leeward"},
                                                          {"", ""},
                                                          {"Normal to face", "Diagonal to face"},
                                                          {"", ""},
                                                          {"Normal to face", "Diagonal to face"},
                                                          {"A", "B"}};
        CheckIndex(structureType_, 0, 8);
        return Entry(lists[structureType_], Combo1Index);
    });
}

std::string claDetailExternPresControl::ComboList2() const {
    return TrapClass(kClass, "ComboList2", [&] {
        CheckIndex(structureType_, 0, 8);
        switch (structureType_) {
            case 1: {
                if (Combo1Index != 0) {
                    // The distance band from the windward edge as the list offers it
                    // (calculators::OfferedDistanceBands); a band the roof does not reach has no text
                    // (NoValueReason says so).
                    CheckIndex(Combo2Index, 0, 3);
                    const std::vector<std::string> bands = DistanceBandNames();
                    return Combo2Index < static_cast<int16_t>(bands.size()) ? bands[size_t(Combo2Index)]
                                                                            : std::string();
                }
                if (StructureTypeDetailIndex == 0) return Entry({"Windward", "Leeward", "", ""}, Combo2Index);
                if (StructureTypeDetailIndex == 1) return Entry({"Windward", "Center", "Leeward", ""}, Combo2Index);
                return Entry(kBlank12, Combo2Index);
            }
            case 2: return Entry({"A", "B"}, Combo2Index);
            case 5: return Entry({"Moderately Smooth", "Rough", "Very Rough", "", ""}, Combo2Index);
            default: return Entry(kBlank12, Combo2Index);
        }
    });
}

std::string claDetailExternPresControl::ComboList3() const {
    return TrapClass(kClass, "ComboList3", [&] {
        if (structureType_ != 2) return Entry(kBlank12, Combo3Index);
        if (!ASCE98()) return Entry({"1", "2", "3", "4", "5", "6", "1E", "2E", "3E", "4E"}, Combo3Index);
        if (Combo2Index == 0) return Entry({"1", "2", "3", "4", "1E", "2E", "3E", "4E", "", "", "", ""}, Combo3Index);
        if (Combo2Index == 1)
            return Entry({"1", "2", "3", "4", "5", "6", "1E", "2E", "3E", "4E", "5E", "6E"}, Combo3Index);
        Raise(vbErrSubscript);  // no surface list for that load case
    });
}

std::string claDetailExternPresControl::CheckBoxList1() const {
    std::vector<std::string> list = {"", ""};
    if (structureType_ == 1 && StructureTypeDetailIndex == 0) list = {"", "Structure is open"};
    if (structureType_ == 1 && StructureTypeDetailIndex == 1) list = {"", "Structure springs from the ground"};
    if (structureType_ == 6) list = {"Sign springs from the ground", "Sign is above ground level"};
    return Text("CheckBoxList1", list, CheckBox1Value);
}

std::string claDetailExternPresControl::CheckBoxList2() const {
    std::vector<std::string> list = {"", ""};
    if (structureType_ == 6 || structureType_ == 7) list = {"Members are flat", "Members are round"};
    return Text("CheckBoxList2", list, CheckBox2Value);
}

// ---------------------------------------------------------------------------------------- inputs

void claDetailExternPresControl::SetStructureTypeIndex(int16_t Value) {
    if (Value == structureType_) return;
    structureType_ = Value;
    for (float& v : DimensionValues) v = 0;
}

namespace {
// The stored form of a value typed for an input of a kind, in the display units in force.
double StoredForm(Kind kind, float Value) {
    const double v = Value;
    switch (kind) {
        case Kind::Length: return SI() ? v / units::kFtToM : v;
        case Kind::Area: return SI() ? v / kAreaFactor : v;
        case Kind::Qz: return SI() ? v / kQzFactor : v;
        case Kind::RoofAngle: return Degrees() ? roofslope::RiseOfDegrees(v) : v;
        case Kind::Percent: return v / 100;
        case Kind::DomeAngle: return Value > 180 ? 180 : v;
        case Kind::None: break;
    }
    return v;
}
}  // namespace

std::string claDetailExternPresControl::DimensionRefusal(int16_t Index, float Value) const {
    if (Index < 0 || Index > 4) return "";
    const Kind kind = KindOf(structureType_, StructureTypeDetailIndex, Index);
    if (kind == Kind::None) return "";
    if (kind == Kind::RoofAngle) {
        // The angle shows in the box with its decimals: the first that shows as 90 is refused.
        const std::string refusal = roofslope::Enter(Value, Degrees(), calculators::kDegreeDecimals).Refusal;
        if (!refusal.empty()) return refusal;
    }
    const double stored = std::isfinite(Value) ? StoredForm(kind, Value) : Value;
    const units::Quantity quantity = kind == Kind::Length ? units::Length
                                     : kind == Kind::Area ? units::Area
                                     : kind == Kind::Qz   ? units::Pressure
                                                          : units::Plain;
    return calculators::UnheldNumberRefusal(Value, stored, quantity);
}

std::string claDetailExternPresControl::ShownRangeRefusal() const {
    // ASCE 7 Table 6-22: Cf = 4.0 e^2 - 5.9 e + 4.0 (square), 3.4 e^2 - 4.7 e + 3.4 (triangle) grows
    // with the square of the solidity ratio typed.
    if (structureType_ != 7) return "";
    constexpr calculators::ShownRange kPlace = calculators::Characters(6, 2);
    if (std::string why = calculators::ShownRangeRefusal("Cf", "", TrussedTowerCf(), kPlace); !why.empty()) return why;
    // The window's choices (the cross section, the wind direction, round members) are taken without a
    // trial, so none may carry the coefficient past its place: the solidity ratio is judged by the
    // largest Cf they give, a square tower's with flat members and the wind diagonal to a face (the
    // factor 1 + 0.75 e, at most 1.2; round members only lower it).
    const float largest = Shown2(claMWFRS_Factors().TrussedTowerCf(0, DimensionValues[2], false, true));
    return calculators::ShownRangeRefusal("Cf of a square tower with the wind diagonal to a face", "", largest, kPlace);
}

bool claDetailExternPresControl::SetDimension(int16_t /*Convert*/, int16_t Index, float Value) {
    bool stored = false;
    TrapClass(kClass, "Dimension", [&] {
        if (Index < 0 || Index > 4) {
            if (EveryIndexUsed(structureType_, StructureTypeDetailIndex)) Raise(vbErrSubscript);
            return;
        }
        const Kind kind = KindOf(structureType_, StructureTypeDetailIndex, Index);
        if (kind == Kind::None || !DimensionRefusal(Index, Value).empty()) return;
        DimensionValues[Index] = static_cast<float>(StoredForm(kind, Value));
        stored = true;
    });
    return stored;
}

float claDetailExternPresControl::Dimension(int16_t Convert, int16_t Index) const {
    return TrapClass(kClass, "Dimension", [&]() -> float {
        if (Index < 0 || Index > 4) {
            if (EveryIndexUsed(structureType_, StructureTypeDetailIndex)) Raise(vbErrSubscript);
            return 0;
        }
        const Kind kind = KindOf(structureType_, StructureTypeDetailIndex, Index);
        if (kind == Kind::None) return 0;
        const float stored = DimensionValues[Index];
        if (Convert != 0) return stored;
        constexpr int kLength = calculators::kLengthDecimals, kPressure = calculators::kPressureDecimals;
        switch (kind) {
            // As a box shows it (calculators::InputShown).
            case Kind::Length: return calculators::InputShown(SI() ? stored * units::kFtToM : stored, kLength);
            case Kind::Area: return calculators::InputShown(SI() ? stored * kAreaFactor : stored, kLength);
            case Kind::Qz: return calculators::InputShown(SI() ? stored * kQzFactor : stored, kPressure);
            case Kind::RoofAngle:
                return Degrees() ? static_cast<float>(roofslope::ShownAngle(stored, calculators::kDegreeDecimals))
                                 : calculators::InputShown(stored, calculators::kRiseDecimals);
            case Kind::Percent: return calculators::InputShown(stored * 100.0, calculators::kPercentDecimals);
            default: return calculators::InputShown(stored, calculators::kExact);
        }
    });
}

float claDetailExternPresControl::RoofAngle() const {
    return static_cast<float>(roofslope::DegreesOfRise(DimensionValues[2]));
}

// ------------------------------------------------------------------------------ coefficients

// Each coefficient is the library's, rounded to two decimals; a library failure (already reported
// by the library) shows as 0.
float claDetailExternPresControl::WallCp() const {
    return TrapClass(kClass, "WallCp", [&]() -> float {
        const float L = DimensionValues[0], B = DimensionValues[1];
        switch (StructureTypeDetailIndex) {
            case 0:
            case 2:
                // Neither the windward nor the side wall depends on L/B.
                return Shown2(claMWFRS_Factors().WallCp(StructureTypeDetailIndex, 0, 0, 1, 1));
            case 1:
                if (L == 0 || B == 0) return 0;
                return Shown2(claMWFRS_Factors().WallCp(1, 0, 0, L, B));
            default: return 0;
        }
    });
}

float claDetailExternPresControl::WindwardRoofCp(int16_t PosNegFlag) const {
    return TrapClass(kClass, "WindwardRoofCp", [&]() -> float {
        const float L = DimensionValues[0], h = DimensionValues[1];
        if (L == 0 || h == 0) return 0;
        return Shown2(claMWFRS_Factors().WindwardRoofCp(RoofAngle(), PosNegFlag, h, L, DimensionValues[3]));
    });
}

float claDetailExternPresControl::LeewardRoofCp() const {
    return TrapClass(kClass, "LeewardRoofCp", [&]() -> float {
        const float L = DimensionValues[0], h = DimensionValues[1];
        if (L == 0 || h == 0) return 0;
        return Shown2(claMWFRS_Factors().LeewardRoofCp(RoofAngle(), h, L));
    });
}

int16_t claDetailExternPresControl::DistanceBandsOnRoof() const {
    return claMWFRS_Factors::ParallelBandsOnRoof(DimensionValues[1], DimensionValues[0]);
}

std::vector<std::string> claDetailExternPresControl::DistanceBandNames() const {
    const float h = DimensionValues[1], L = DimensionValues[0];
    // Until h and L are given, the bands by h alone: "0 to h/2", "h/2 to h", "h to 2h", "> 2h".
    if (!(h > 0) || !(L > 0)) return calculators::OptionList(11);
    std::vector<std::string> names;
    for (const claMWFRS_Factors::DistanceBand& band : claMWFRS_Factors::ParallelBands(h, L)) names.push_back(band.Name);
    return names;
}

namespace {
// Where a figure reads a coefficient by a ratio of inputs, none while one of them is 0: the inputs that
// are 0, named as the window's rows name them, and what the figure reads the coefficient by ("B is 0:
// ASCE 7 Figure 6-6 gives a leeward wall's Cp by L/B"); "" when every one is given.
std::string ZeroInputReason(std::initializer_list<std::pair<const char*, float>> inputs, const std::string& readBy) {
    std::vector<std::string> zero;
    for (const auto& [name, value] : inputs)
        if (value == 0) zero.emplace_back(name);
    if (zero.empty()) return "";
    const std::string names = zero.size() == 1 ? zero[0] : zero[0] + " and " + zero[1];
    return names + (zero.size() == 1 ? " is 0: " : " are 0: ") + readBy;
}
}  // namespace

std::string claDetailExternPresControl::NoValueReason() const {
    return TrapClass(kClass, "NoValueReason", [&]() -> std::string {
        const float* D = DimensionValues;
        switch (structureType_) {
            case 0:
                if (StructureTypeDetailIndex != 1) return "";
                return ZeroInputReason({{"L", D[0]}, {"B", D[1]}},
                                       "ASCE 7 Figure 6-6 gives a leeward wall's Cp by L/B");
            case 3:
                if (!ASCE98()) return "";  // ASCE 7-02's GCpn takes no dimension
                return ZeroInputReason({{"hp", D[0]}, {"B", D[1]}}, "ASCE 7-98 gives a parapet's Cf by B/hp");
            case 5: {
                const char* across = StructureTypeDetailIndex == 0 ? "W" : "D";  // as the window names it
                return ZeroInputReason({{"h", D[0]}, {across, D[1]}},
                                       std::string("ASCE 7 Figure 6-19 gives a chimney's or tank's Cf by h/") + across);
            }
            case 6:
                if (factors::IsOpenSign(D[2])) return "";  // an open sign's Cf goes by its solidity alone
                return ZeroInputReason({{"H", D[0]}, {"W", D[1]}},
                                       "ASCE 7 Figure 6-20 gives a solid sign's Cf by its width and height");
            case 8:
                // A dome: diameter, eave height, zone angle and rise (inputs 0 to 3).
                if (D[0] == 0)
                    return ZeroInputReason({{"D", D[0]}}, "ASCE 7 Figure 6-7 gives a dome's Cp by f/D and hD/D");
                return claMWFRS_Factors::DomedRoofReason(D[0], D[3]);
            case 1: break;
            default: return "";
        }
        const float a = D[0], b = D[1];
        // The roof's ratio: r = rise / span of an arch normal to its ridge (Figure 6-8), L/B of an open
        // monoslope roof, else h/L (Figure 6-6).
        const bool arch = StructureTypeDetailIndex == 1 && Combo1Index == 0;
        const bool open = StructureTypeDetailIndex == 0 && Combo1Index == 0 && CheckBox1Value != 0;
        const std::string missing =
            arch   ? ZeroInputReason({{"Rise", a}, {"Span", b}},
                                     "ASCE 7 Figure 6-8 gives an arched roof's Cp by r = rise / span")
            : open ? ZeroInputReason({{"L", a}, {"B", b}}, "ASCE 7 gives an open monoslope roof's Cf by L/B")
                   : ZeroInputReason({{"L", a}, {"h", b}}, "ASCE 7 Figure 6-6 gives a roof's Cp by h/L");
        if (!missing.empty()) return missing;
        if (Combo1Index != 0) {
            if (Combo2Index < DistanceBandsOnRoof()) return "";
            return "The roof ends " + CStr(Dimension(0, 0)) + " " + units::Name(units::Length) +
                   " from the windward edge: this distance band does not lie on it";
        }
        if (StructureTypeDetailIndex == 1) return claMWFRS_Factors::ArchedRoofReason(Ratio(a, b));
        if (StructureTypeDetailIndex == 0 && CheckBox1Value != 0)
            return claMWFRS_Factors::OpenMonoslopeReason(RoofAngle());
        return "";
    });
}

float claDetailExternPresControl::ParallelToRidgeCp() const {
    return TrapClass(kClass, "ParallelToRidgeCp", [&]() -> float {
        const float L = DimensionValues[0], h = DimensionValues[1];
        if (L == 0 || h == 0 || Combo2Index < 0) return 0;
        // The band as the result tables have it; its area is the one entered (input 3).
        const std::vector<claMWFRS_Factors::DistanceBand> bands = claMWFRS_Factors::ParallelBands(h, L);
        if (static_cast<size_t>(Combo2Index) >= bands.size()) return 0;  // not on the roof: NoValueReason
        claMWFRS_Factors::DistanceBand band = bands[static_cast<size_t>(Combo2Index)];
        band.Area = DimensionValues[3];
        return Shown2(claMWFRS_Factors().ParallelBandCp(band, h, L));
    });
}

std::optional<float> claDetailExternPresControl::ParallelToRidgeSecondCp() const {
    return TrapClass(kClass, "ParallelToRidgeSecondCp", [&]() -> std::optional<float> {
        const std::optional<float> second = claMWFRS_Factors().ParallelToRidgeSecondCp();
        if (!second) return std::nullopt;
        return Shown2(*second);
    });
}

bool claDetailExternPresControl::RoofAreaNeeded() const {
    return TrapClass(kClass, "RoofAreaNeeded", [&]() -> bool {
        const float L = DimensionValues[0], h = DimensionValues[1];
        if (L == 0 || h == 0) return false;
        const bool high = Ratio(h, L) > 0.5f;
        // The -1.3 cell of the h/L >= 1.0 row: the first zone parallel to the ridge, or the 10 to 15
        // degree column normal to it (an angle under 10 degrees counts as 10).
        if (Combo1Index == 1) return high && Combo2Index == 0;
        return high && RoofAngle() < 15;
    });
}

float claDetailExternPresControl::ArchedRoofCp(int16_t Alternate) const {
    return TrapClass(kClass, "ArchedRoofCp", [&]() -> float {
        const float rise = DimensionValues[0], span = DimensionValues[1];
        if (rise == 0 || span == 0 || Combo2Index < 0 || Combo2Index > 2) return 0;
        // Beyond Figure 6-8 the library gives 0 and no value: NoValueReason says why.
        return Shown2(claMWFRS_Factors().ArchedRoofCp(Ratio(rise, span), Combo2Index, CheckBox1Value == 0, Alternate));
    });
}

bool claDetailExternPresControl::ArchedRoofCpAlterCheck() const {
    return TrapClass(kClass, "ArchedRoofCpAlterCheck", [&]() -> bool {
        const float rise = DimensionValues[0], span = DimensionValues[1];
        if (rise == 0 || span == 0) return false;
        const float r = Ratio(rise, span);
        // Figure 6-8, note: the windward quarter of an elevated arch with 0.2 <= r <= 0.3.
        return Combo2Index == 0 && CheckBox1Value == 0 && 0.2f <= r && r <= 0.3f;
    });
}

std::string claDetailExternPresControl::LowRiseCp() const {
    return TrapClass(kClass, "LowRiseCp", [&]() -> std::string {
        claMWFRS_Factors f;
        bool ok = true;
        float value = 0;
        // The wind along the ridge reads the figure at 0 degrees, as the low-rise rows do.
        const float theta = claMWFRS_Factors::LowRiseAngle(RoofAngle(), Combo1Index == 1);
        if (!ASCE98())
            value = f.LowRiseCp_02(Combo3Index, theta, &ok);
        else if (Combo2Index != 0)
            value = f.LowRiseCp(1, Combo3Index, 0, &ok);  // load case B: one row for every angle
        else
            value = f.LowRiseCp(0, Combo3Index, theta, &ok);
        return ok ? Format(value, "#0.00") : std::string();
    });
}

float claDetailExternPresControl::ChimTankCf() const {
    return TrapClass(kClass, "ChimTankCf", [&]() -> float {
        const float h = DimensionValues[0], D = DimensionValues[1];
        if (h == 0 || D == 0) return 0;
        return Shown2(claMWFRS_Factors().ChimTankCf(StructureTypeDetailIndex, Combo2Index, h, D, DimensionValues[3],
                                                    Combo1Index == 0));
    });
}

float claDetailExternPresControl::SignCf() const {
    return TrapClass(kClass, "SignCf", [&]() -> float {
        const float H = DimensionValues[0], W = DimensionValues[1], epsilon = DimensionValues[2];
        claMWFRS_Factors f;
        if (factors::IsOpenSign(epsilon))
            return Shown2(f.OpenSignCf(epsilon, CheckBox2Value, DimensionValues[3], DimensionValues[4]));
        if (H == 0 || W == 0) return 0;
        return Shown2(f.SolidSignCf(H, W, CheckBox1Value != 0 ? 1 : 0));
    });
}

float claDetailExternPresControl::TrussedTowerCf() const {
    return TrapClass(kClass, "TrussedTowerCf", [&]() -> float {
        return Shown2(claMWFRS_Factors().TrussedTowerCf(StructureTypeDetailIndex, DimensionValues[2],
                                                        CheckBox2Value == 1, Combo1Index == 1));
    });
}

claMWFRS_Factors::TowerCfParts claDetailExternPresControl::TrussedTowerCfParts() const {
    return TrapClass(kClass, "TrussedTowerCfParts", [&]() -> claMWFRS_Factors::TowerCfParts {
        return claMWFRS_Factors().TrussedTowerCfParts(StructureTypeDetailIndex, DimensionValues[2], CheckBox2Value == 1,
                                                      Combo1Index == 1);
    });
}

float claDetailExternPresControl::ParapetCf() const {
    return TrapClass(kClass, "ParapetCf", [&]() -> float {
        const float hp = DimensionValues[0], B = DimensionValues[1];
        if (hp == 0 || B == 0) return 0;
        // The windward parapet's Cf as the building calculation forms it (the solid-wall ratio B / hp).
        claMWFRS_Factors f;
        float G = 0;
        bool ok = true;
        return Shown2(mwfrs::ParapetCoefficient(f, false, 0, B, hp, G, ok));
    });
}

float claDetailExternPresControl::ParapetGCpn(int16_t WindLeeFlag) const {
    return TrapClass(kClass, "ParapetGCpn",
                     [&]() -> float { return Shown2(claMWFRS_Factors().ParapetCf_02(WindLeeFlag)); });
}

float claDetailExternPresControl::OpenMonoslopeCf() const {
    return TrapClass(kClass, "OpenMonoslopeCf", [&]() -> float {
        const float L = DimensionValues[0], B = DimensionValues[1];
        if (L == 0 || B == 0) return 0;
        return Shown2(claMWFRS_Factors().OpenMonoslopeCf(RoofAngle(), L, B));
    });
}

// X/L of the centre of pressure of an open monoslope roof by roof angle (rows) and L/B (columns,
// decreasing), held to the table's edges.
float claDetailExternPresControl::OpenMonoslopeX() const {
    const float L = DimensionValues[0], B = DimensionValues[1];
    if (L == 0 || B == 0) return 0;
    return TrapClass(kClass, "OpenMonoslopeX", [&]() -> float {
        static const double angles[4] = {10, 20, 25, 30};
        static const double ratios[5] = {5, 2, 1, 0.5, 0.2};
        static const double xl[4][5] = {{0.35, 0.35, 0.30, 0.30, 0.30},
                                        {0.35, 0.35, 0.30, 0.30, 0.30},
                                        {0.35, 0.35, 0.35, 0.40, 0.40},
                                        {0.35, 0.35, 0.40, 0.45, 0.45}};
        const float r = Ratio(L, B), theta = RoofAngle();
        bool good = true;
        factors::Math m(good);
        auto F = [](double v) { return static_cast<float>(v); };
        size_t i = 0;  // rows i and i + 1 with angle(i) <= theta < angle(i + 1)
        for (size_t k = 0; k + 1 < 4; ++k)
            if (angles[k] <= theta && theta < angles[k + 1]) i = k;
        const bool low = theta <= angles[0], high = theta >= angles[3];
        auto alongAngle = [&](size_t c) {
            if (low) return F(xl[0][c]);
            if (high) return F(xl[3][c]);
            return m.Lerp(F(angles[i + 1]), F(xl[i + 1][c]), F(angles[i]), F(xl[i][c]), theta);
        };
        float ratio;
        if (r >= ratios[0] || r <= ratios[4]) {
            ratio = alongAngle(r >= ratios[0] ? 0 : 4);
        } else {
            size_t j = 0;  // columns j and j + 1 with ratio(j) >= r > ratio(j + 1)
            for (size_t k = 0; k + 1 < 5; ++k)
                if (ratios[k] >= r && r > ratios[k + 1]) j = k;
            if (low || high) {
                const size_t row = low ? 0 : 3;
                ratio = m.Lerp(F(ratios[j]), F(xl[row][j]), F(ratios[j + 1]), F(xl[row][j + 1]), r);
            } else {
                ratio = m.Lerp2(F(ratios[j + 1]), r, F(ratios[j]), F(angles[i]), theta, F(angles[i + 1]),
                                F(xl[i][j + 1]), F(xl[i + 1][j + 1]), F(xl[i][j]), F(xl[i + 1][j]));
            }
        }
        const double x = SI() ? double(ratio) * L * units::kFtToM : double(ratio) * L;
        return units::Shown(x, "0.0");
    });
}

float claDetailExternPresControl::DomedRoofCp() const {
    return TrapClass(kClass, "DomedRoofCp", [&]() -> float {
        const float D = DimensionValues[0];
        if (D == 0) return 0;  // no dome; a dome on the ground (hD = 0) has its coefficients
        return Shown2(
            claMWFRS_Factors().DomedRoofCp(Combo1Index, DimensionValues[2], D, DimensionValues[1], DimensionValues[3]));
    });
}

}  // namespace brv
