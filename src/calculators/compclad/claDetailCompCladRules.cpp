// The input rules of the C&C coefficient window: its zone lists and the limits of the standard's
// figures, each correcting the control object and naming the message to show.
#include "calculators/compclad/claDetailCompClad.h"
#include "factors/LoadRules.h"
#include "model/Units.h"
#include "model/claDataCalcDetails.h"
#include "platform/VbConvert.h"

namespace brv::calculators {

namespace {
using Shape = claDetailCompClad::RoofShape;
const char* const kMoreThan30 =
    "Standard does not provide guidence for an angle greater than 30 degrees,\rplease refer to recognized literature.";
const char* const kMoreThan45 =
    "Standard does not provide guidence for angles greater than 45 degrees,\rplease refer to recognized literature.";
}  // namespace

std::vector<std::string> ZoneListEntries(int16_t list) {
    switch (list) {
        case kZones: return {"1", "2", "3", "4", "5"};
        case kMonoZones: return {"1", "2", "2'", "3", "3'", "4", "5"};
        case kSpans: return {"A", "B", "C", "D"};
        case kArchedZones: return {"1 (Windward)", "1 (Center)", "1 (Leeward)", "2", "3", "4", "5"};
        case kSteppedZones:
            return {"1 (Upper Roof)",
                    "2 (Upper Roof)",
                    "3 (Upper Roof)",
                    "1 (Lower Roof)",
                    "2 (Lower Roof)",
                    "3 (Lower Roof)",
                    "B",
                    "4",
                    "5"};
        default: return {};
    }
}

int16_t MonoslopeZoneList(float angleDeg, float hFt) {
    return factors::MonoslopeFiveZones(angleDeg) && !factors::CCHighBuilding(hFt) ? kMonoZones : kZones;
}

int16_t ZoneListOf(const claDetailCompClad& c) {
    switch (c.Shape()) {
        case Shape::Monosloped: return MonoslopeZoneList(c.Angle(), c.Stored(1));
        case Shape::GabledHipped:
        case Shape::Multispan:
        case Shape::Sawtoothed: return kZones;
        case Shape::Stepped: return kSteppedZones;
        case Shape::Arched: return kArchedZones;  // Figure 6-8's zones at every height
        default: return -1;
    }
}

int16_t ZonePosition(int16_t shape, bool /*high*/, int16_t rowZone, bool wall) {
    return shape == Shape::Arched && wall ? static_cast<int16_t>(rowZone + 2) : rowZone;
}

int16_t ZoneAfterListChange(int16_t position, int16_t newList) {
    const auto count = static_cast<int16_t>(ZoneListEntries(newList).size());
    return position >= 0 && position < count ? position : int16_t(0);
}

bool WallZoneChosen(const claDetailCompClad& c) {
    const int16_t zone = c.Zone();
    switch (c.Shape()) {
        case Shape::Monosloped: return zone >= (ZoneListOf(c) == kMonoZones ? 5 : 3);
        case Shape::GabledHipped:
        case Shape::Multispan:
        case Shape::Sawtoothed: return zone >= 3;
        case Shape::Arched: return zone >= 5;
        default: return false;
    }
}

bool OverhangApplies(const claDetailCompClad& c) { return c.Shape() == Shape::GabledHipped; }

bool CheckBox2Enabled(const claDetailCompClad& c) { return OverhangApplies(c); }

void LoadDetails(claDetailCompClad& c, const CompCladContext& h) {
    c.SetRoofShapeIndex(0, Variant(h.GCpRoofShapeIndex));
    c.SetHipFlag(h.GCpHipFlag);
    c.SetCheckBox1Value(0, Variant(h.GCpCheckBox1Value));
    c.SetCheckBox2Value(0, Variant(h.GCpCheckBox2Value));
    c.SetComboBox1(0, Variant(h.GCpComboBox1Index));
    c.SetComboBox2(0, Variant(h.GCpComboBox2Index));
    for (int16_t i = 0; i <= 3; ++i) c.SetDimension(0, i, Variant(h.GCpDimension(i)));
}

std::string CorrectAngle(claDetailCompClad& c) {
    const float rise = c.Stored(0);
    switch (c.Shape()) {
        case Shape::Monosloped:
        case Shape::Sawtoothed:
            if (rise <= 6.93f) return "";
            c.SetDimension(1, 0, Variant(6.92f));
            return kMoreThan30;
        case Shape::GabledHipped:
        case Shape::Multispan:
            if (rise <= 12) return "";
            c.SetDimension(1, 0, Variant(12.0f));
            return kMoreThan45;
        default: return "";
    }
}

std::string CorrectHeight(claDetailCompClad& c) {
    if (c.Shape() != Shape::Multispan && c.Shape() != Shape::Sawtoothed) return "";
    if (c.Stored(1) <= kLowRoofLimitFt) return "";
    const bool si = units::SIInForce();
    c.SetDimension(0, 1, Variant(si ? 18.3 : 60.0));
    return std::string("h must be less than or equal to ") + (si ? "18.3 m" : "60 ft") + " for this roof shape";
}

std::string CorrectRise(claDetailCompClad& c) {
    if (c.Shape() != Shape::Arched || !(c.Stored(1) > c.Stored(0) / 2)) return "";
    c.SetDimension(0, 1, Variant(CDbl(c.Dimension(0, 0)) / 2));
    return "Rise must be less than or equal to 1/2 Span ";
}

bool ApplyGroundSpring(claDetailCompClad& c) {
    if (c.Shape() != Shape::Arched || CInt(c.CheckBox1Value(1)) != 1) return false;
    c.SetDimension(0, 2, Variant(CDbl(c.Dimension(0, 1)) / 2));
    return true;
}

}  // namespace brv::calculators
