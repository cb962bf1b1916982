#include "calculators/externpres/ExternPresRules.h"

#include "calculators/CalculatorSupport.h"
#include "calculators/externpres/claDetailExternPresControl.h"
#include "model/Codes.h"
#include "model/RoofSlope.h"
#include "model/Units.h"
#include "model/claDataCalcDetails.h"
#include "model/claDataContainer.h"
#include "model/modGlobalVariables.h"
#include "platform/VbConvert.h"

namespace brv::calculators {

InputKind InputKindOf(int16_t type, int16_t sub, int16_t index) {
    using Kind = InputKind;
    switch (type) {
        case 0: return sub == 1 ? Kind::Length : Kind::None;
        case 1: {
            static const Kind roof[5] = {Kind::Length, Kind::Length, Kind::RoofAngle, Kind::Area, Kind::None};
            return index >= 0 && index <= 4 ? roof[index] : Kind::None;
        }
        case 2: return Kind::RoofAngle;
        case 3: return Kind::Length;
        case 5: {
            static const Kind chim[5] = {Kind::Length, Kind::Length, Kind::None, Kind::Qz, Kind::None};
            return index >= 0 && index <= 4 ? chim[index] : Kind::None;
        }
        case 6: {
            static const Kind sign[5] = {Kind::Length, Kind::Length, Kind::Percent, Kind::Length, Kind::Qz};
            return index >= 0 && index <= 4 ? sign[index] : Kind::None;
        }
        case 7: return Kind::Percent;
        case 8: {
            static const Kind dome[5] = {Kind::Length, Kind::Length, Kind::DomeAngle, Kind::Length, Kind::None};
            return index >= 0 && index <= 4 ? dome[index] : Kind::None;
        }
        default: return Kind::None;
    }
}

namespace {
using Result = ExternPresResult;

// The reason in place of the coefficient where the figure gives none: no alternate row.
bool NoValue(const claDetailExternPresControl& c, Result& r) {
    r.Output = c.NoValueReason();
    r.Reason = !r.Output.empty();
    if (r.Reason) r.AlterRow = Result::Alter::Hide;
    return r.Reason;
}

// A roof with the wind along the ridge: the band's coefficient, and beside it the second one the
// edition lists for every band (ASCE 7-02: -0.18).
void ParallelResults(const claDetailExternPresControl& c, Result& r) {
    if (NoValue(c, r)) return;
    r.Output = calculators::ShownNumber(c.ParallelToRidgeCp());
    const std::optional<float> second = c.ParallelToRidgeSecondCp();
    r.AlterRow = second ? Result::Alter::Show : Result::Alter::Hide;
    if (second) r.AlterOutput = calculators::ShownNumber(*second);
}

void RoofResults(claDetailExternPresControl& c, Result& r) {
    if (c.StructureTypeDetailIndex == 1) {  // arched
        r.AreaRow = Result::Area::Disable;
        if (c.Combo1Index != 0) {
            if (c.RoofAreaNeeded()) r.AreaRow = Result::Area::Enable;
            ParallelResults(c, r);
            return;
        }
        if (NoValue(c, r)) return;
        r.Output = calculators::ShownNumber(c.ArchedRoofCp(0));
        if (c.ArchedRoofCpAlterCheck()) {
            r.AlterRow = Result::Alter::Show;
            r.AlterOutput = calculators::ShownNumber(c.ArchedRoofCp(1));
        } else {
            r.AlterRow = Result::Alter::Hide;
        }
        return;
    }
    if (c.StructureTypeDetailIndex != 0) return;
    r.AreaRow = Result::Area::Hide;  // shown again below where the area enters the result
    if (c.Combo1Index != 0) {
        if (c.RoofAreaNeeded()) r.AreaRow = Result::Area::Show;
        ParallelResults(c, r);
        return;
    }
    if (RoofAngleRefused(c)) {
        r.Refused = true;
        return;
    }
    if (c.CheckBox1Value != 0) {  // open building, monoslope roof: Cf and its location X
        if (NoValue(c, r)) return;
        const float cf = c.OpenMonoslopeCf();
        r.Output = calculators::ShownNumber(c.Combo2Index == 0 ? cf : -cf);
        r.AlterRow = Result::Alter::Show;
        r.AlterOutput = calculators::ShownNumber(c.OpenMonoslopeX());
        return;
    }
    if (NoValue(c, r)) return;
    if (c.Combo2Index != 0) {
        r.Output = calculators::ShownNumber(c.LeewardRoofCp());
        r.AlterRow = Result::Alter::Hide;
        return;
    }
    r.Output = calculators::ShownNumber(c.WindwardRoofCp(0));
    if (c.RoofAreaNeeded()) r.AreaRow = Result::Area::Show;
    const float negative = c.WindwardRoofCp(1);
    if (negative == 0) {
        r.AlterRow = Result::Alter::Hide;
    } else {
        r.AlterRow = Result::Alter::Show;
        r.AlterOutput = calculators::ShownNumber(negative);
    }
}

const std::vector<std::string> kLists[16] = {
    {"Windward", "Leeward", "Side"},
    {"Sloped", "Arched"},
    {"Square", "Octagon and Hexagon", "Round"},
    {"Square", "Triangle"},
    {"Normal to Ridge", "Parallel to Ridge"},
    {"Normal to face", "Diagonal to face"},
    {"Windward", "Center", "Leeward"},
    {"Moderately Smooth", "Rough", "Very Rough"},
    {"1", "2", "3", "4", "1E", "2E", "3E", "4E"},
    {"1", "2", "3", "4", "5", "6", "1E", "2E", "3E", "4E", "5E", "6E"},
    {"Windward", "Leeward"},
    {"0 to h/2", "h/2 to h", "h to 2h", "> 2h"},
    {"Parapet", "Overhang"},
    {"Windward End", "Leeward End", "Sides"},
    {"A", "B"},
    {"1", "2", "3", "4", "5", "6", "1E", "2E", "3E", "4E"},
};
}  // namespace

ExternPresResult Results(claDetailExternPresControl& c) {
    Result r;
    switch (c.StructureTypeIndex()) {
        case 0:
            if (!NoValue(c, r)) r.Output = calculators::ShownNumber(c.WallCp());
            break;
        case 1: RoofResults(c, r); break;
        case 2: r.Output = c.LowRiseCp(); break;
        case 3:
            if (NoValue(c, r)) break;
            if (DataContainer().StandardType() != kASCE7_98) {
                r.Output = calculators::ShownNumber(c.ParapetGCpn(c.Combo1Index));
            } else {
                const float cf = c.ParapetCf();
                r.Output = calculators::ShownNumber(c.Combo1Index == 0 ? cf : -cf);
            }
            break;
        case 4: r.Output = "0.8"; break;  // overhang, ASCE 7 6.5.11.4.1
        case 5:
            if (!NoValue(c, r)) r.Output = calculators::ShownNumber(c.ChimTankCf());
            break;
        case 6:
            if (!NoValue(c, r)) r.Output = calculators::ShownNumber(c.SignCf());
            // Round members belong to open signs; the window reads the solidity as it shows it.
            r.RoundMembersEnabled = c.Dimension(0, 2) <= 70;
            if (!*r.RoundMembersEnabled) c.CheckBox2Value = 0;
            break;
        case 7: r.Output = calculators::ShownNumber(c.TrussedTowerCf()); break;
        case 8:
            if (!NoValue(c, r)) r.Output = calculators::ShownNumber(c.DomedRoofCp());
            break;
        default: break;
    }
    return r;
}

void LoadDetails(claDetailExternPresControl& c, const ExternPresContext& h) {
    c.SetStructureTypeIndex(h.CpStructureIndex);
    c.StructureTypeDetailIndex = h.CpStructureTypeIndex;
    c.CheckBox1Value = h.CpCheckBox1Value;
    c.CheckBox2Value = h.CpCheckBox2Value;
    c.Combo1Index = h.CpCombo1Index;
    c.Combo2Index = h.CpCombo2Index;
    c.Combo3Index = h.CpCombo3Index;
    for (int16_t i = 0; i <= 4; ++i) c.SetDimension(0, i, h.CpDimension(i));
}

bool RoofAngleRefused(const claDetailExternPresControl& c) {
    // The results' rule for a roof flatter than 10 degrees: a rise under 12 tan 10 degrees. The single
    // that keeps 10 degrees as typed lies just above that rise, so 10 degrees is taken.
    return c.StructureTypeIndex() == 1 && c.StructureTypeDetailIndex == 0 && c.Combo1Index == 0 &&
           c.Dimension(1, 2) < roofslope::TenDegreeRise();
}

std::string AngleCheckMessage(const claDetailExternPresControl& c, int16_t box) {
    if (box != 2 || !RoofAngleRefused(c)) return "";
    return std::string("To use this window the angle must be greater than 10 degrees or its equivalant in X:12.") +
           "\r\r" + "     If you want to use an angle less than 10 degrees, " + "\r" +
           "     then choose wind direction parallel to the ridge in the list box above.";
}

bool IsNumberText(const std::string& text) {
    // The key rules of the boxes: digits and one decimal point, no sign; pasted text as typed text.
    int dots = 0, digits = 0;
    for (char ch : text) {
        if (ch == '.')
            ++dots;
        else if (ch >= '0' && ch <= '9')
            ++digits;
        else
            return false;
    }
    return digits > 0 && dots <= 1;
}

std::optional<float> InputNumber(const std::string& text) {
    if (!IsNumberText(text)) return std::nullopt;  // "" and "." leave the input as it is
    const auto value = units::ParseTyped(text, units::Plain, units::kZeroWhenEmpty);
    if (!value) return std::nullopt;
    return value->Shown;
}

const std::vector<std::string>& OptionList(int16_t number) {
    static const std::vector<std::string> none;
    return number >= 0 && number <= 15 ? kLists[number] : none;
}

std::string DetailsCaption(int16_t StructureTypeIndex) {
    const bool pressure = (StructureTypeIndex >= 0 && StructureTypeIndex <= 4) || StructureTypeIndex == 8;
    return pressure ? "MWFRS Ex Pres Coeff - Details" : "MWFRS Ex Force Coeff - Details";
}

const std::vector<std::string>& StructureTypeEntries() {
    static const std::vector<std::string> entries = {"Buildings of All Heights - Walls",
                                                     "Buildings of All Heights - Roofs",
                                                     "Low Rise Buildings",
                                                     "Buildings - Parapets",
                                                     "Buildings - Overhangs",
                                                     "Chimneys,Tanks, and Similar Structure",
                                                     "Signs",
                                                     "Trussed Tower",
                                                     "Domed Structures"};
    return entries;
}

TypeChoice TypeChoiceOf(int16_t type) {
    TypeChoice t;
    using Row = TypeChoice::SubRow;
    switch (type) {
        case 0: t = {Row::Show, "Walls:", 0, -1, -1, false, std::nullopt}; break;
        case 1: t = {Row::Show, "Roof Shapes:", 1, 4, -1, false, std::nullopt}; break;
        case 2: t = {Row::Keep, "", -1, 4, 14, true, std::nullopt}; break;
        case 3:
        case 4: t = {Row::Show, "Component:", 12, 4, -1, false, std::nullopt}; break;
        case 5: t = {Row::Show, "Cross Section:", 2, 5, 7, false, std::nullopt}; break;
        case 6: t = {Row::Hide, "", -1, -1, -1, false, false}; break;
        case 7: t = {Row::Show, "Cross Section:", 3, 5, -1, false, true}; break;
        case 8: t = {Row::Hide, "", -1, 14, -1, false, false}; break;
        default: break;
    }
    return t;
}

std::vector<std::string> OfferedDistanceBands(const claDetailExternPresControl& c) { return c.DistanceBandNames(); }

int16_t RoofList2(int16_t SubType, int16_t Combo1Index) {
    if (Combo1Index == 1) return 11;
    return SubType == 0 ? 10 : 6;
}

int16_t LowRiseSurfaceList(int16_t Combo2Index) {
    if (DataContainer().StandardType() != kASCE7_98) return 15;
    if (Combo2Index == 0) return 8;
    if (Combo2Index == 1) return 9;
    return -1;
}

int16_t SurfaceListAfterEditionChange(claDetailExternPresControl& c, int16_t& listEdition) {
    const auto edition = static_cast<int16_t>(DataContainer().StandardType());
    if (c.CalDesignFlag != -1 || c.StructureTypeIndex() != 2 || listEdition == edition) return -1;
    listEdition = edition;
    const int16_t list = LowRiseSurfaceList(c.Combo2Index);
    if (list >= 0) c.Combo3Index = 0;
    return list;
}

}  // namespace brv::calculators
