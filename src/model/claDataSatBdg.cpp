#include "model/claDataSatBdg.h"

#include <cmath>

#include "model/Codes.h"
#include "model/HipRidge.h"
#include "model/LengthBound.h"
#include "model/RecordChanges.h"
#include "model/RoofSlope.h"
#include "model/Units.h"
#include "model/claCurrentStruct.h"
#include "model/claDataContainer.h"
#include "model/claDataFactors.h"
#include "model/modGlobalVariables.h"
#include "model/modInterfaceStuff.h"
#include "platform/ErrorReport.h"
#include "platform/VbConvert.h"
#include "platform/VbError.h"

namespace brv {

using namespace units;

namespace {

constexpr const char* kClass = "claDataSatBdg";

// The display rounding the section applies to lengths: "##0.0#" and back to a number.
float RoundLength(double ft, int16_t Convert) {
    return CSng(Variant(Format(ShowMetric(Convert) ? ft * kFtToM : ft, "##0.0#")));
}

bool IsEmptyText(const Variant& v) { return v.IsString() && v.Str().empty(); }

// A length or roof entry must be a number, numeric text or empty text: anything else would be kept
// as it is and fail every later read, so it is refused before it counts as a change. Text too large
// for a number is an overflow (6), not a type mismatch, so the message says what is wrong.
void RequireNumber(const Variant& v) {
    if (IsEmptyText(v) || IsNumeric(v)) return;
    if (v.IsString()) ParseNumber(v.Str());  // raises overflow for a number beyond a double's range
    Raise(vbErrTypeMismatch);
}

// A roof row or wall entry read as a number; a text that is no number is a type mismatch.
double Num(const Variant& v) { return CDbl(v); }

enum RowKinds { kRowZero = 0, kRowSlope = 1, kRowRise = 2, kRowSpans = 3, kRowNone = 4 };

}  // namespace

struct claDataSatBdg::RoofData {
    double e = 0;   // eave height, ft
    double w = 0;   // span across the ridge, ft
    double l = 0;   // length along the ridge, ft (read for a hipped roof)
    double s1 = 0;  // roof row 1
    double s2 = 0;  // roof row 2
    int16_t shape = 0;
};

claDataSatBdg::claDataSatBdg() {
    TrapClass(kClass, "Class_Initialize", [&] {
        for (auto& kind : wallDimen_)
            for (auto& v : kind) v = Variant(int16_t(0));
        for (auto& v : roofSlope_) v = Variant(int16_t(0));
    });
}

bool claDataSatBdg::IsCommonRoof() const {
    if (!DataContainerExists() || !DataContainer().FactorDataExists()) return false;
    return &DataContainer().FactorData().CommonRoof() == this;
}

int claDataSatBdg::RowKind(int16_t row) const {
    switch (roofslope::KindOfRow(roofShapeIndex_, ISMainFlag, row)) {
        case roofslope::RowKind::Zero: return kRowZero;
        case roofslope::RowKind::Slope: return kRowSlope;
        case roofslope::RowKind::Rise: return kRowRise;
        case roofslope::RowKind::Spans: return kRowSpans;
        default: return kRowNone;
    }
}

void claDataSatBdg::SetSectConnTo(const std::shared_ptr<claDataSatBdg>& Value) {
    TrapClass(kClass, "SectConnTo_Let", [&] {
        if (Value.get() != sectConnTo_.lock().get()) changes_.MarkChanged();
        sectConnTo_ = Value;
    });
}

// The first check that fails: "1" / "2" a length of walls 1 & 3 / 2 & 4 that is 0 or negative (not
// checked on the common roof, whose lengths follow the plan), "3" an eave height that is 0 or negative,
// "4" / "5" a first / second roof row of 0 where the shape needs it, or a negative rise, "6" a negative
// overhang, "7" a negative parapet height; "0" when every check passes. Negative sizes would run the
// calculations into invalid calls and partial tables, so they stop a calculation as a 0 does.
std::string claDataSatBdg::ValidInfo() {
    return TrapClass(kClass, "ValidInfo", [&]() -> std::string {
        auto number = [](const Variant& v) { return IsNumeric(v) ? CDbl(v) : 1.0; };
        auto isZero = [&](const Variant& v) { return number(v) == 0.0; };
        auto notPositive = [&](const Variant& v) { return number(v) <= 0.0; };
        auto fails = [&](int16_t row) {
            const Variant v = RoofSlope(1, row);
            return isZero(v) || (RowKind(row) == kRowRise && number(v) < 0);
        };
        int16_t shape = roofShapeIndex_;
        bool oneRow = shape == kGabledRoof || IsArchedRoof(shape, ISMainFlag);
        bool twoRows = shape == kHippedRoof || IsMultiBay(shape) || (shape == kMansardRoof && ISMainFlag);
        bool negativeOverhang = false;
        for (int16_t wall = 1; wall <= 4; ++wall)
            if (number(Variant(WallDimen(1, 2, wall))) < 0) negativeOverhang = true;
        if (!IsCommonRoof() && notPositive(Variant(WallDimen(1, 1, 1))))
            return "1";
        else if (!IsCommonRoof() && notPositive(Variant(WallDimen(1, 1, 2))))
            return "2";
        else if (WallHeight(1) <= 0)
            return "3";
        else if ((oneRow || twoRows) && fails(1))
            return "4";
        else if (twoRows && fails(2))
            return "5";
        else if (negativeOverhang)
            return "6";
        else if (ParapetHeight(1) < 0)
            return "7";
        else
            return "0";
    });
}

int16_t claDataSatBdg::EnclosureCheckBoxValue() { return enclosureCheckBox_; }
void claDataSatBdg::SetEnclosureCheckBoxValue(int16_t Value) {
    changes_.Set("EnclosureCheckBoxValue_Let", enclosureCheckBox_, Value);
}

bool claDataSatBdg::SaveNeeded() { return changes_.SaveNeeded(); }
void claDataSatBdg::SetSaveNeeded(bool) { changes_.Clear(); }

int16_t claDataSatBdg::EnclosureIndex() {
    if (!IsCommonRoof() && enclosureCheckBox_ == 1) return kOpenBuilding;
    return OwnEnclosureIndex();
}

int16_t claDataSatBdg::OwnEnclosureIndex() {
    // The common roof covers the building's sections and has no enclosure of its own (no window sets
    // one): it always reads the main section's, whatever the roof was given when it was made, by a
    // setter that passed nothing on, or by a design file.
    if (IsCommonRoof())
        if (claCurrentStruct* current = DataContainer().CurrentStructData())
            if (claDataSatBdg* main = current->MainSection(); main && main != this) return main->EnclosureIndex();
    if (enclosureIndex_ == kEnclosureByOpenings) return kEnclosed;
    return enclosureIndex_;
}

bool claDataSatBdg::IsOpen(int16_t Own, int16_t Box) { return Box == 1 || Own == kOpenBuilding; }

bool claDataSatBdg::IsOpen() { return EnclosureIndex() == kOpenBuilding; }

bool claDataSatBdg::HeldOpenIsTheBox(int16_t Own, int16_t Main) { return IsOpen(Own, 0) && !IsOpen(Main, 0); }

bool claDataSatBdg::OpenThroughItsBox() {
    if (enclosureCheckBox_ != 0) return true;
    claCurrentStruct* current = DataContainer().CurrentStructData();
    return current && OpenThroughItsBox(*current);
}

bool claDataSatBdg::OpenThroughItsBox(claCurrentStruct& Building) {
    if (enclosureCheckBox_ != 0) return true;
    if (IsCommonRoof() || !IsOpen()) return false;
    // Open by its class, it stands apart where another section of its building is not open, whichever
    // of them is the main section: the enclosed part is then the other's.
    for (const std::shared_ptr<claDataSatBdg>& s : Building.Sections())
        if (s && s.get() != this && !s->IsOpen()) return true;
    return false;
}

void claDataSatBdg::SetEnclosureIndex(int16_t Value) { changes_.Set("EnclosureIndex_Let", enclosureIndex_, Value); }

int16_t claDataSatBdg::ParapetEnclosureIndex() { return parapetEnclosureIndex_; }
void claDataSatBdg::SetParapetEnclosureIndex(int16_t Value) {
    changes_.Set("ParapetEnclosureIndex_Let", parapetEnclosureIndex_, Value);
}

int16_t claDataSatBdg::SatConnWallIndex() { return satConnWallIndex_; }
void claDataSatBdg::SetSatConnWallIndex(int16_t Value) {
    changes_.Set("SatConnWallIndex_Let", satConnWallIndex_, Value);
}

int16_t claDataSatBdg::MainConnWallIndex() { return mainConnWallIndex_; }
void claDataSatBdg::SetMainConnWallIndex(int16_t Value) {
    changes_.Set("MainConnWallIndex_Let", mainConnWallIndex_, Value);
}

int16_t claDataSatBdg::RidgeDirect() { return ridgeDirect_; }
void claDataSatBdg::SetRidgeDirect(int16_t Value) { changes_.Set("RidgeDirect_Let", ridgeDirect_, Value); }

int16_t claDataSatBdg::CommonRoofRidge(int16_t Shape, int16_t Code) {
    if (Shape == kMonoslopeRoof || Shape == kSawtoothRoof || Code < 2) return Code;
    return static_cast<int16_t>(Code % 2);
}

int16_t claDataSatBdg::RoofShapeIndex() { return roofShapeIndex_; }
void claDataSatBdg::SetRoofShapeIndex(int16_t Value) {
    changes_.Set("RoofShapeIndex_Let", roofShapeIndex_, Value);
    // A common roof that no longer has a high wall keeps the way its ridge runs.
    if (IsCommonRoof()) ridgeDirect_ = CommonRoofRidge(roofShapeIndex_, ridgeDirect_);
    // Multispan and sawtooth roofs have no overhangs.
    if (IsMultiBay(roofShapeIndex_))
        for (auto& v : wallDimen_[1]) v = Variant(int16_t(0));
    // The new shape reads the rows as it reads them: a row the roof-row rule refuses (one held by no
    // setter, as an older design may hold it) is not kept.
    for (int16_t row = 1; row <= 2; ++row) {
        Variant& cell = roofSlope_[size_t(row - 1)];
        const roofslope::RowKind rule = roofslope::KindOfRow(roofShapeIndex_, ISMainFlag, row);
        if (IsNumeric(cell) && !roofslope::RowRefusal(rule, Num(cell)).empty()) cell = Variant(int16_t(0));
    }
}

float claDataSatBdg::PointCoords(int16_t PointType, int16_t Corner, int16_t Coord) {
    return TrapClass(kClass, "PointCoords_Get", [&]() -> float {
        if (PointType < 0 || PointType > 2) return 0;
        CheckIndex(Corner, 0, 4);
        CheckIndex(Coord, 0, 2);
        return pointCoords_[PointType][Corner][Coord];
    });
}

void claDataSatBdg::SetPointCoords(int16_t PointType, int16_t Corner, int16_t Coord, float Value) {
    TrapClass(kClass, "PointCoords_Let", [&] {
        if (PointType < 0 || PointType > 2) return;
        CheckIndex(Corner, 0, 4);
        CheckIndex(Coord, 0, 2);
        pointCoords_[PointType][Corner][Coord] = Value;
    });
}

Variant claDataSatBdg::RoofSlope(int16_t Convert, int16_t row) {
    return TrapClass(kClass, "RoofSlope_Get", [&]() -> Variant {
        Variant result;
        CheckIndex(row, 1, 2);
        Variant& cell = roofSlope_[row - 1];
        switch (RowKind(row)) {
            case kRowZero: result = Variant(int16_t(0)); break;
            case kRowSpans:
                // At least two spans; the read itself writes the raised value back.
                if (Num(cell) < 2) cell = Variant(int16_t(2));
                result = cell;
                break;
            case kRowSlope:
                if (Convert != 0) {
                    result = cell;
                } else if (DataContainer().SlopeFormat() == kSlopeDegrees) {
                    result = Variant(roofslope::ShownDegrees(Num(cell)));
                } else {
                    result = Variant(Format(cell, "#0.0"));
                }
                break;
            case kRowRise:
                if (Convert != 0) {
                    result = cell;
                } else {
                    result = Variant(Format(SIInForce() ? Num(cell) * kFtToM : Num(cell), "##0.0#"));
                }
                break;
            default: result = cell; break;
        }
        return result;
    });
}

void claDataSatBdg::SetRoofSlope(int16_t, int16_t row, const Variant& Value) {
    TrapClass(kClass, "RoofSlope_Let", [&] {
        CheckIndex(row, 1, 2);
        Variant& cell = roofSlope_[row - 1];
        const int kind = RowKind(row);
        if (kind != kRowZero && kind != kRowNone) RequireNumber(Value);
        Variant v = IsEmptyText(Value) ? Variant(int16_t(0)) : Value;
        bool store = true;
        Variant toStore;
        // Every row follows the roof-row rule (model/RoofSlope.h), the flat roof's too, whose row keeps 0
        // whatever is passed: what the rule refuses is reported (error 5 with the reason; a number beyond
        // a single is an overflow, as in every setter) and the row keeps its value.
        auto require = [](double value, const std::string& refusal) {
            if (refusal.empty()) return;
            RecordChanges::RequireUsable(value);
            throw VbError(vbErrInvalidCall, refusal);
        };
        const roofslope::RowKind rule = roofslope::KindOfRow(roofShapeIndex_, ISMainFlag, row);
        switch (kind) {
            case kRowZero:
                if (IsNumeric(v)) require(Num(v), roofslope::RowRefusal(rule, Num(v)));
                toStore = Variant(int16_t(0));
                break;
            case kRowSlope: {
                // No roof has an angle of 90 degrees or more, or a negative slope: refused, never wrapped
                // into another angle.
                const bool degrees = DataContainer().SlopeFormat() == kSlopeDegrees;
                const roofslope::Entry entry = roofslope::Enter(Num(v), degrees);
                require(entry.Rise, entry.Refusal);
                toStore = degrees ? Variant(entry.Rise) : v;
                break;
            }
            case kRowRise:
                toStore = SIInForce() ? Variant(Num(v) / kFtToM) : v;
                require(Num(toStore), roofslope::RowRefusal(rule, Num(toStore)));
                break;
            case kRowSpans:
                require(Num(v), roofslope::RowRefusal(rule, Num(v)));
                toStore = Num(v) < 2 ? Variant(int16_t(2)) : v;
                break;
            default: store = false; break;
        }
        if (store) RecordChanges::RequireUsable(toStore);
        // A change is the value as passed, or as it would be stored, differing from the stored value.
        if (Value != cell || (store && toStore != cell)) changes_.MarkChanged();
        if (store) cell = toStore;
    });
}

std::string claDataSatBdg::ParentFromLoaded() { return parentFromLoaded_ == 0 ? "Opened" : "Closed"; }
void claDataSatBdg::SetParentFromLoaded(int16_t Value) { parentFromLoaded_ = Value; }

std::string claDataSatBdg::SectionName() { return sectionName_; }
void claDataSatBdg::SetSectionName(const std::string& Value) { changes_.Set("SectionName_Let", sectionName_, Value); }

std::string claDataSatBdg::WallDimen(int16_t Convert, int16_t kind, int16_t wall) {
    return TrapClass(kClass, "WallDimen_Get", [&]() -> std::string {
        CheckIndex(kind, 1, 2);
        CheckIndex(wall, 1, 4);
        if (kind == 1 && IsCommonRoof()) {
            // The common roof spans the building's plan: its lengths follow the plan extents.
            claCurrentStruct* current = DataContainer().CurrentStructData();
            if (!current) Raise(vbErrObjectNotSet);
            wallDimen_[0][wall - 1] = Variant(current->PlanLength(wall));
        }
        double ft = Num(wallDimen_[kind - 1][wall - 1]);
        return Format(ShowMetric(Convert) ? ft * kFtToM : ft, "##0.0#");
    });
}

void claDataSatBdg::SetWallDimen(int16_t, int16_t kind, int16_t wall, const Variant& Value) {
    TrapClass(kClass, "WallDimen_Let", [&] {
        CheckIndex(kind, 1, 2);
        CheckIndex(wall, 1, 4);
        RequireNumber(Value);
        Variant& cell = wallDimen_[kind - 1][wall - 1];
        Variant v = IsEmptyText(Value) ? Variant(int16_t(0)) : Value;
        if (kind == 1) bounds::RequireLengthHeld("Length of W" + CStr(wall), Num(v), bounds::LengthKind::Wall);
        if (kind == 2) bounds::RequireLengthHeld("Overhang of W" + CStr(wall), Num(v));
        Variant toStore = SIInForce() ? Variant(Num(v) / kFtToM) : v;
        RecordChanges::RequireUsable(toStore);
        if (Value != cell || toStore != cell) changes_.MarkChanged();
        cell = toStore;
        if (IsMultiBay(roofShapeIndex_)) wallDimen_[1][wall - 1] = Variant(int16_t(0));
        const int16_t facing = OppositeWall(wall - 1);  // 0-based
        if (kind == 1) wallDimen_[0][facing] = toStore;
        if (kind == 2 && roofShapeIndex_ == kHippedRoof) wallDimen_[1][facing] = wallDimen_[1][wall - 1];
    });
}

float claDataSatBdg::WallHeight(int16_t Convert) {
    return changes_.Get("WallHeight_Get", [&] { return RoundLength(wallHeight_, Convert); });
}
void claDataSatBdg::SetWallHeight(int16_t, float Value) {
    changes_.Store("WallHeight_Let", wallHeight_, Value, [&] {
        bounds::RequireLengthHeld("Eave Height", Value);
        return ToUS(Value, kFtToM);
    });
}
float claDataSatBdg::ParapetHeight(int16_t Convert) {
    return changes_.Get("ParapetHeight_Get", [&] { return RoundLength(parapetHeight_, Convert); });
}
void claDataSatBdg::SetParapetHeight(int16_t, float Value) {
    changes_.Store("ParapetHeight_Let", parapetHeight_, Value, [&] {
        bounds::RequireLengthHeld("Parapet Height", Value);
        return ToUS(Value, kFtToM);
    });
}
void claDataSatBdg::CopyHeightsFrom(const claDataSatBdg& other) {
    changes_.Set("WallHeight_Let", wallHeight_, other.wallHeight_);
    changes_.Set("ParapetHeight_Let", parapetHeight_, other.parapetHeight_);
}
float claDataSatBdg::MainWallPosition(int16_t Convert) {
    return changes_.Get("MainWallPosition_Get", [&] { return RoundLength(mainWallPosition_, Convert); });
}
void claDataSatBdg::SetMainWallPosition(int16_t, float Value) {
    changes_.SetUS("MainWallPosition_Let", mainWallPosition_, Value, kFtToM);
}

// ---- Derived heights, plan dimensions and row titles ----

claDataSatBdg::RoofData claDataSatBdg::ReadRoof() {
    RoofData d;
    d.shape = roofShapeIndex_;
    d.e = WallHeight(1);
    int16_t spanWall = (ridgeDirect_ == 0 || ridgeDirect_ == 2) ? 2 : 1;
    d.w = CSng(Variant(WallDimen(1, 1, spanWall)));
    if (d.shape == kHippedRoof) d.l = CSng(Variant(WallDimen(1, 1, int16_t(3 - spanWall))));
    d.s1 = Num(RoofSlope(1, 1));
    d.s2 = Num(RoofSlope(1, 2));
    return d;
}

// Rise of the roof above the eave, ft.
float claDataSatBdg::RoofRise(const RoofData& d) const {
    return static_cast<float>(RoofRiseOf(d.shape, ISMainFlag, d.w, d.l, d.s1, d.s2));
}

double claDataSatBdg::RoofRiseOf(int16_t shape, bool main, double w, double l, double s1, double s2) {
    switch (shape) {
        case kMonoslopeRoof: return s1 * w / 12;
        case kGabledRoof: return s1 * (w / 2) / 12;
        // The ridge stands where the planes meet: A & B over half the span, or the hip ends C & D over
        // half the length where they meet lower (HippedRidge). Hip ends not entered yet (a slope of 0)
        // leave the rise of A & B.
        case kHippedRoof: return s2 > 0 ? HippedRidge(w, l, s1, s2).Rise : s1 * (w / 2) / 12;
        case kMansardRoof: return main ? s2 : s1;
        // At least one whole span (the count rounds to 1 or more: above 0.5), compared as a number so
        // that a count beyond the range of an integer is no overflow.
        case kMultispanRoof: return s2 > 0.5 ? s1 * (w / (2 * s2)) / 12 : 0.0;
        case kSawtoothRoof: return s2 > 0.5 ? s1 * (w / s2) / 12 : 0.0;
        case kArchedRoof: return s1;
        default: return 0.0;
    }
}

claDataSatBdg::Sizes claDataSatBdg::HeldSizes() const { return {wallDimen_, wallHeight_, roofSlope_, parapetHeight_}; }

void claDataSatBdg::PutBackSizes(const Sizes& kept) {
    TrapClass(kClass, "PutBackSizes", [&] {
        if (kept.WallDimen != wallDimen_ || kept.WallHeight != wallHeight_ || kept.RoofSlope != roofSlope_ ||
            kept.ParapetHeight != parapetHeight_)
            changes_.MarkChanged();
        wallDimen_ = kept.WallDimen;
        wallHeight_ = kept.WallHeight;
        roofSlope_ = kept.RoofSlope;
        parapetHeight_ = kept.ParapetHeight;
    });
}

int16_t claDataSatBdg::WholeRoofSlopeRow() {
    return TrapClass(kClass, "WholeRoofSlopeRow", [&]() -> int16_t {
        return roofShapeIndex_ == kHippedRoof && Num(RoofSlope(1, 2)) > Num(RoofSlope(1, 1)) ? 2 : 1;
    });
}

float claDataSatBdg::MeanRoofHeight(int16_t Convert) {
    return TrapClass(kClass, "MeanRoofHeight", [&]() -> float {
        RoofData d = ReadRoof();
        double rise = 0;
        switch (d.shape) {
            case kMonoslopeRoof:
            case kGabledRoof:
            case kHippedRoof:
            case kMultispanRoof:
            case kSawtoothRoof:
                if ((WholeRoofSlopeRow() == 2 ? d.s2 : d.s1) >= roofslope::TenDegreeRise()) rise = RoofRise(d) / 2.0;
                break;
            case kMansardRoof:
                if (!ISMainFlag)
                    rise = d.s1 / 2;  // arched
                else if (d.s1 >= roofslope::TenDegreeRise())
                    rise = d.s2 / 2;  // mansard
                break;
            case kArchedRoof: rise = d.s1 / 2; break;
            default: break;
        }
        double h = d.e + rise;
        if (Convert == -1 && SIInForce()) h *= kFtToM;
        return static_cast<float>(h);
    });
}

float claDataSatBdg::RidgeHeight() {
    return TrapClass(kClass, "RidgeHeight", [&]() -> float {
        RoofData d = ReadRoof();
        return static_cast<float>(d.e + RoofRise(d));
    });
}

float claDataSatBdg::B(int16_t Convert, int16_t CurWindDir) {
    return TrapClass(kClass, "B", [&]() -> float {
        float result = 0;
        std::string t = WallDimen(Convert, 1, static_cast<int16_t>(CurWindDir + 1));
        if (!t.empty()) result = CSng(Variant(t));
        return result;
    });
}

float claDataSatBdg::L(int16_t Convert, int16_t CurWindDir) {
    return TrapClass(kClass, "L", [&]() -> float {
        float result = 0;
        int16_t wall = (CurWindDir == 0 || CurWindDir == 2) ? 2 : 1;
        std::string t = WallDimen(Convert, 1, wall);
        if (!t.empty()) result = CSng(Variant(t));
        return result;
    });
}

RoofGridTitles claDataSatBdg::RowHeaderTitles() {
    RoofGridTitles g;
    TrapClass(kClass, "RowHeaderTitles", [&] {
        std::string slope = DataContainer().SlopeFormat() == kSlopeDegrees ? "Slope (Deg)" : "Slope (X:12)";
        std::string rise = "Rise " + Heading(units::Length);
        // Named planes under a "Roof" heading, or the quantity of each row in a wider column 0.
        auto planes = [&](int16_t rows, const std::string& quantity, std::vector<std::string> names) {
            g.Cells.push_back({0, 0, "Roof"});
            g.Cells.push_back({0, 1, quantity});
            for (size_t k = 0; k < names.size(); ++k) g.Cells.push_back({static_cast<int16_t>(k + 1), 0, names[k]});
            g.Rows = static_cast<int16_t>(rows + 1);
            g.ColWidth0 = 500;
            g.ColWidth1 = 1000;
            RoofShapeRows = rows;
        };
        auto quantities = [&](const std::string& row1, const std::string& row2) {
            g.Cells = {{0, 0, ""}, {0, 1, ""}, {1, 0, row1}, {2, 0, row2}};
            g.Rows = 3;
            g.ColWidth0 = 1000;
            g.ColWidth1 = 500;
            RoofShapeRows = 2;
        };
        switch (roofShapeIndex_) {
            case kFlatRoof: planes(0, slope, {}); break;
            case kMonoslopeRoof: planes(1, slope, {"A"}); break;
            case kGabledRoof: planes(1, slope, {"A & B"}); break;
            case kHippedRoof: planes(2, slope, {"A & B", "C & D"}); break;
            case kMansardRoof:
                if (ISMainFlag)
                    quantities(slope, rise);
                else
                    planes(1, rise, {"A"});
                break;
            case kMultispanRoof:
            case kSawtoothRoof: quantities(slope, "Spans"); break;
            case kArchedRoof: planes(1, rise, {"A"}); break;
            default: return;
        }
        g.Valid = true;
    });
    return g;
}

}  // namespace brv
