#include "building/claDataMainBdg.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "building/BuildingPlan.h"
#include "building/CompCladInputGrid.h"
#include "building/Enclosure.h"
#include "building/RoofAreas.h"
#include "building/claDataPointList.h"
#include "model/Codes.h"
#include "model/RecordChanges.h"
#include "model/Units.h"
#include "model/claDataContainer.h"
#include "model/claDataFactors.h"
#include "model/claDataSatBdg.h"
#include "model/modGlobalVariables.h"
#include "model/modInterfaceStuff.h"
#include "platform/ErrorReport.h"
#include "platform/Forms.h"
#include "platform/MessageText.h"
#include "platform/MsgBox.h"
#include "platform/VbConvert.h"
#include "platform/VbError.h"

namespace brv {

using namespace units;

namespace {

constexpr const char* kClass = "claDataMainBdg";
constexpr int16_t kCompListCols = kComponentDataCols;
// What a cell of columns 1 to 6 holds in a component row the list grew to take.
Variant GrownComponentCell() { return Variant(int16_t(0)); }
constexpr const char* kOpeningTooLarge = "Area of opening cannot be larger than the gross area of the surface.";
// An area of the openings table (sq ft as kept) as the table shows it: sq ft under US units, sq m under
// SI, "##0.0".
std::string AreaAsShown(double sqft) { return Format(SIInForce() ? sqft * kSqFtToSqM : sqft, "##0.0"); }

bool IsEmptyText(const Variant& v) { return v.IsString() && v.Str().empty(); }
bool IsBlank(const Variant& v) { return v.IsEmpty() || IsEmptyText(v); }

// The design container makes a building's record through this maker: it knows the building only
// as its claCurrentStruct.
[[maybe_unused]] const bool kMakerGiven =
    (claDataContainer::SetBuildingMaker(
         []() -> std::shared_ptr<claCurrentStruct> { return std::make_shared<claDataMainBdg>(); }),
     true);

}  // namespace

claDataMainBdg::claDataMainBdg() {
    TrapClass(kClass, "Class_Initialize", [&] {
        for (int r = 0; r <= 99; ++r) wallCheck_[size_t(r)][1] = -1.0f;
        for (auto& row : enclosure_) row[2] = Variant(int16_t(0));
        MainBuildSect = std::make_shared<claDataSatBdg>();
        MainBuildSect->SetSectionName("Main Section");
        MainBuildSect->SetEnclosureIndex(kEnclosed);
        MainBuildSect->ISMainFlag = true;
        NumWallLines = 2;
        NumRoofLines = 2;
        NumWallLabels = 2;
        enclosureLatch_ = false;
        tableBound_.fill(-1);
        SetComponentandCladding_DataTable(0, kCompDescription, 1, Variant(""));
        CompCladDataCurrCount = 1;
        changes_.Clear();
    });
}

// ---- Sections ----

std::vector<std::shared_ptr<claDataSatBdg>> claDataMainBdg::Sections() {
    return std::vector<std::shared_ptr<claDataSatBdg>>(SatCollection.begin(), SatCollection.end());
}

float claDataMainBdg::PlanLength(int16_t wall) { return (wall == 1 || wall == 3) ? TotalB(1, 0) : TotalL(1, 0); }

void claDataMainBdg::SetEnclosureIndex(int16_t Value) {
    if (!MainBuildSect) return;
    MainBuildSect->SetEnclosureIndex(Value);
    TrapClass(kClass, "EnclosureIndex_Let", [&] {
        for (long k = 2; k <= SatCollection.Count(); ++k) {
            const auto& section = SatCollection.Item(k);
            // The main section held twice would take the value twice.
            if (section != MainBuildSect) section->SetEnclosureIndex(Value);
        }
        DataContainer().FactorData().CommonRoof().SetEnclosureIndex(Value);
    });
}

bool claDataMainBdg::AddSection(const std::shared_ptr<claDataSatBdg>& section) {
    bool added = false;
    TrapClass(kClass, "AddSection", [&] {
        if (!section) Raise(vbErrObjectNotSet);
        // A section stands once in the building: held twice it would be placed on the plan twice
        // and its enclosure passed on to itself.
        if (SatCollection.IndexOf(section.get()) != 0) Raise(vbErrInvalidCall);
        if (SatCollection.Count() >= kMaxSections) {
            MsgBox("A building can have at most 25 sections: the main section and 24 attached sections.", vbExclamation,
                   "Warning");
            return;
        }
        // The main section joining an empty building is the building itself, not an added section.
        bool joiningMain = SatCollection.Count() == 0 && section == MainBuildSect;
        SatCollection.Add(section);
        SatCount = CheckedInt16(static_cast<double>(SatCollection.Count()));
        if (!joiningMain) changes_.MarkChanged(OnChange::Keep);
        added = true;
    });
    return added;
}

bool claDataMainBdg::RemoveSection(long index) {
    bool removed = false;
    // The walls an area can be entered for, while the section stands: where walls join once it is gone,
    // the areas entered on the pieces go to the wall they make (on the plan of the sections that have a
    // size, where another is not sized yet: enclosure::HasASize).
    claCurrentStruct* current = DataContainer().CurrentStructData();
    const bool planned = index > 1 && index <= SatCollection.Count() && current && current->AsBuilding() == this;
    std::vector<enclosure::EnclosureWall> before;
    if (planned && buildingplan::FitsPlan(*this))
        TrapClass(kClass, "RemoveSection", [&] { before = enclosure::EveryWall(*this); });
    TrapClass(kClass, "RemoveSection", [&] {
        CheckIndex(index, 1, SatCollection.Count());
        if (index == 1) return;  // the main section stays
        std::shared_ptr<claDataSatBdg> gone = SatCollection.Item(index);
        SatCollection.Remove(index);
        SatCount = CheckedInt16(static_cast<double>(SatCollection.Count()));
        // Sections attached to the removed one now stand on the first other section.
        const std::shared_ptr<claDataSatBdg>& first = SatCollection.Item(1);
        for (const auto& s : SatCollection)
            if (s->SectConnTo() == gone) s->SetSectConnTo(first);
        changes_.MarkChanged(OnChange::Keep);
        removed = true;
    });
    if (removed && !before.empty() && buildingplan::FitsPlan(*this))
        TrapClass(kClass, "RemoveSection", [&] {
            const std::vector<enclosure::EnclosureWall> after = enclosure::EveryWall(*this);
            for (const enclosure::JoinedWall& j : enclosure::JoinedWalls(before, after)) {
                std::erase_if(entered_, [&](const auto& entry) {
                    return std::any_of(j.Joined.begin(), j.Joined.end(),
                                       [&](const enclosure::WallKey& k) { return k.Same(entry.first); });
                });
                EnteredFor(j.Wall) = j.Entered;
            }
            // The walls joined are the walls as they stand: the next rebuild has nothing of them to share.
            RememberWalls(after);
        });
    return removed;
}

bool claDataMainBdg::SaveNeeded() {
    return TrapClass(kClass, "SaveNeeded_Get", [&]() -> bool {
        if (changes_.SaveNeeded()) {
            return true;
        }
        for (const auto& s : SatCollection)
            if (s->SaveNeeded()) {
                return true;
            }
        return false;
    });
}

void claDataMainBdg::SetSaveNeeded(bool) {
    TrapClass(kClass, "SaveNeeded_Let", [&] {
        changes_.Clear();
        for (const auto& s : SatCollection) s->SetSaveNeeded(false);
        // The main section belongs to the building before it joins SatCollection too.
        if (MainBuildSect) MainBuildSect->SetSaveNeeded(false);
    });
}

std::string claDataMainBdg::ValidInfo() {
    return TrapClass(kClass, "ValidInfo", [&]() -> std::string {
        for (long k = 1; k <= SatCollection.Count(); ++k) {
            std::string code = SatCollection.Item(k)->ValidInfo();
            if (Val(code) != 0) {
                return CStr(static_cast<int32_t>(k)) + code;
            }
        }
        claDataFactors& factors = DataContainer().FactorData();
        if (factors.CommonRoofFlag() == 1) {
            std::string code = factors.CommonRoof().ValidInfo();
            if (Val(code) != 0) {
                return code;
            }
        }
        return "0";
    });
}

// ---- Plan outline and exterior walls (stored here, built by claDataPointList / claDataWallList) ----

int16_t claDataMainBdg::PointCoordsListCount(int16_t PointType) {
    return TrapClass(kClass, "PointCoordsListCount_Get", [&]() -> int16_t {
        CheckIndex(PointType, 0, 3);
        return pointCount_[size_t(PointType)];
    });
}

void claDataMainBdg::SetPointCoordsListCount(int16_t PointType, int16_t Value) {
    TrapClass(kClass, "PointCoordsListCount_Let", [&] {
        CheckIndex(PointType, 0, 3);
        pointCount_[size_t(PointType)] = Value;
    });
}

int16_t claDataMainBdg::PointCoordsList(int16_t PointType, int16_t PointIndex, int16_t InfoIndex) {
    return TrapClass(kClass, "PointCoordsList_Get", [&]() -> int16_t {
        if (PointType < 0 || PointType > 2) return 0;
        CheckIndex(PointIndex, 0, 100);
        CheckIndex(InfoIndex, 0, 10);
        return CheckedInt16(points_[size_t(PointType)][size_t(PointIndex)][size_t(InfoIndex)]);
    });
}

void claDataMainBdg::SetPointCoordsList(int16_t PointType, int16_t PointIndex, int16_t InfoIndex, int16_t Value) {
    TrapClass(kClass, "PointCoordsList_Let", [&] {
        if (PointType < 0 || PointType > 2) return;
        CheckIndex(PointIndex, 0, 100);
        CheckIndex(InfoIndex, 0, 10);
        points_[size_t(PointType)][size_t(PointIndex)][size_t(InfoIndex)] = Value;
    });
}

int16_t claDataMainBdg::WallListCount(int16_t PointType) {
    return TrapClass(kClass, "WallListCount_Get", [&]() -> int16_t {
        CheckIndex(PointType, 0, 3);
        return wallCount_[size_t(PointType)];
    });
}

void claDataMainBdg::SetWallListCount(int16_t PointType, int16_t Value) {
    TrapClass(kClass, "WallListCount_Let", [&] {
        CheckIndex(PointType, 0, 3);
        wallCount_[size_t(PointType)] = Value;
    });
}

int16_t claDataMainBdg::WallList(int16_t PointType, int16_t WallIndex, int16_t InfoIndex) {
    return TrapClass(kClass, "WallList_Get", [&]() -> int16_t {
        if (PointType < 0 || PointType > 2) return 0;
        CheckIndex(WallIndex, 0, 100);
        CheckIndex(InfoIndex, 0, 10);
        return CheckedInt16(walls_[size_t(PointType)][size_t(WallIndex)][size_t(InfoIndex)]);
    });
}

void claDataMainBdg::SetWallList(int16_t PointType, int16_t WallIndex, int16_t InfoIndex, int16_t Value) {
    TrapClass(kClass, "WallList_Let", [&] {
        if (PointType < 0 || PointType > 2) return;
        CheckIndex(WallIndex, 0, 100);
        CheckIndex(InfoIndex, 0, 10);
        walls_[size_t(PointType)][size_t(WallIndex)][size_t(InfoIndex)] = Value;
    });
}

Variant claDataMainBdg::WallCheckList(int16_t WallIndex, int16_t InfoIndex) {
    return TrapClass(kClass, "WallCheckList_Get", [&]() -> Variant {
        Variant result;
        CheckIndex(WallIndex, 0, 100);
        if (InfoIndex == 0 || InfoIndex == 1) {
            result = Variant(wallCheck_[size_t(WallIndex)][size_t(InfoIndex)]);
        } else if (InfoIndex == 2) {
            // The wall's number among the included walls.
            if (wallCheck_[size_t(WallIndex)][1] == 0) {
                return Variant("");
            }
            int leftOut = 0;
            for (int j = 0; j <= WallIndex; ++j)
                if (wallCheck_[size_t(j)][1] == 0) ++leftOut;
            result = Variant(static_cast<int16_t>(WallIndex + 1 - leftOut));
        }
        return result;
    });
}

void claDataMainBdg::SetWallCheckList(int16_t WallIndex, int16_t InfoIndex, const Variant& Value) {
    TrapClass(kClass, "WallCheckList_Let", [&] {
        CheckIndex(WallIndex, 0, 100);
        CheckIndex(InfoIndex, 0, 2);
        float v = CSng(Value);
        float& cell = wallCheck_[size_t(WallIndex)][size_t(InfoIndex)];
        // The choice of walls is saved with the design.
        if (InfoIndex == 1 && v != cell) changes_.MarkChanged(OnChange::Keep);
        cell = v;
    });
}

int16_t claDataMainBdg::WallCheckListIndexConv(int16_t CurrIndex) {
    int16_t result = -1;
    TrapClass(kClass, "WallCheckListIndexConv", [&] {
        int count = 0;
        for (int16_t j = 0; j <= 100; ++j) {
            if (wallCheck_[size_t(j)][1] != 0) ++count;
            if (count == CurrIndex + 1) {
                result = j;
                return;
            }
        }
    });
    return result;
}

int16_t claDataMainBdg::SectionIndexList(int16_t Index) {
    return TrapClass(kClass, "SectionIndexList_Get", [&]() -> int16_t {
        CheckIndex(Index, 0, 25);
        return sectionIndexList_[size_t(Index)];
    });
}

void claDataMainBdg::SetSectionIndexList(int16_t Index, int16_t Value) {
    TrapClass(kClass, "SectionIndexList_Let", [&] {
        CheckIndex(Index, 0, 25);
        sectionIndexList_[size_t(Index)] = Value;
    });
}

// ---- Result tables ----

void claDataMainBdg::ReDimArray(int16_t table, int32_t row) {
    TrapClass(kClass, "ReDimArray", [&] {
        if (table < 0 || table > 5) return;
        if (row < 0) Raise(vbErrSubscript);
        tables_[size_t(table)].Grow(row);
        tableBound_[size_t(table)] = row;
        // A new component row holds 0 in columns 1 to 6 (what writing 0 into each gives); growing
        // the list is no change of the design.
        if (table == kCompListTable)
            for (int16_t c = 1; c <= 6; ++c) tables_[kCompListTable].Set(c, row, GrownComponentCell());
    });
}

Variant claDataMainBdg::MWFRSTable(int16_t WindDir, int16_t col, int16_t row) {
    if (WindDir < 0 || WindDir > 3) return Variant();
    return TrapClass(kClass, "MWFRSTable_Get", [&]() -> Variant {
        CheckIndex(col, 0, kResultCols - 1);
        CheckIndex(row, 0, tableBound_[size_t(WindDir)]);
        return tables_[size_t(WindDir)].Get(col, row);
    });
}

void claDataMainBdg::SetMWFRSTable(int16_t WindDir, int16_t col, int16_t row, const Variant& Value) {
    if (WindDir < 0 || WindDir > 3) return;
    TrapClass(kClass, "MWFRSTable_Let", [&] {
        if (row > tableBound_[size_t(WindDir)]) ReDimArray(WindDir, row);
        CheckIndex(col, 0, kResultCols - 1);
        CheckIndex(row, 0, tableBound_[size_t(WindDir)]);
        tables_[size_t(WindDir)].Set(col, row, Value);
    });
}

Variant claDataMainBdg::CompCladTable(int16_t col, int32_t row) {
    return TrapClass(kClass, "ComponentandCladding_CalcTableGet", [&]() -> Variant {
        CheckIndex(col, 0, kResultCols - 1);
        CheckIndex(row, 0, tableBound_[kCompCladTable]);
        return tables_[kCompCladTable].Get(col, row);
    });
}

void claDataMainBdg::SetCompCladTable(int16_t col, int32_t row, const Variant& Value) {
    TrapClass(kClass, "ComponentandCladding_CalcTable_Let", [&] {
        if (row > tableBound_[kCompCladTable]) ReDimArray(kCompCladTable, row);
        CheckIndex(col, 0, kResultCols - 1);
        CheckIndex(row, 0, tableBound_[kCompCladTable]);
        tables_[kCompCladTable].Set(col, row, Value);
    });
}

void claDataMainBdg::InitializeMWFRSTables() {
    Minimum.ClearMWFRS();
    TrapClass(kClass, "InitializeMWFRSTables", [&] {
        LoadCases = loadcases::Results();
        for (size_t t = 0; t <= 3; ++t)
            for (long r = 0; r <= tableBound_[t]; ++r)
                for (int16_t c = 0; c < kResultCols; ++c) tables_[t].Set(c, r, Variant(""));
    });
}

void claDataMainBdg::InitializeCompCladTables() {
    Minimum.ClearCompClad();
    TrapClass(kClass, "InitializeCompCladTables", [&] {
        for (long r = 0; r <= tableBound_[kCompCladTable]; ++r)
            for (int16_t c = 0; c < kResultCols; ++c) tables_[kCompCladTable].Set(c, r, Variant(""));
    });
}

// ---- Component list ----

void claDataMainBdg::SetComponentandCladding_DataTable(int16_t, int16_t col, int16_t row, const Variant& Value) {
    TrapClass(kClass, "ComponentandCladding_DataTable_Let", [&] {
        if (row < 0) Raise(vbErrSubscript);
        if (row > tableBound_[kCompListTable]) ReDimArray(kCompListTable, row);
        if (col < 0 || col >= kCompListCols) return;
        VariantTable& t = tables_[kCompListTable];
        const Variant& cell = t.Get(col, row);
        const bool si = SIInForce();
        const bool length = col == kCompSpan || col == kCompWidth;
        const bool area = col == kCompArea;
        // Lengths and areas arrive in the unit system in force and are kept in ft and sq ft. An empty
        // text clears the cell in either system.
        Variant toStore = Value;
        if ((length || area) && si && !IsEmptyText(Value))
            toStore = Variant(CDbl(Value) / static_cast<double>(static_cast<float>(length ? kFtToM : kSqFtToSqM)));
        // The codes, lengths and area, by the list's one rule (ComponentCellRefusal): a number beyond a
        // single is an overflow, as in every setter; text that is no number a type mismatch; a code
        // beyond its list or a negative size is refused with the reason (error 5), and the cell keeps
        // its value.
        if (col >= kCompSurfaceType && col <= kCompArea) {
            RecordChanges::RequireUsable(toStore);
            const std::string why = ComponentCellRefusal(col, toStore);
            if (!why.empty())
                throw VbError(IsNumeric(toStore) ? vbErrInvalidCall : vbErrTypeMismatch,
                              "component " + CStr(row) + " column " + CStr(col) + " " + why);
        }
        // A span or width is refused when the effective area it gives could not be held, so that the
        // area can always be read.
        if (length && IsNumeric(toStore) && !IsEmptyText(toStore) &&
            !ComponentSizesHeld(col == kCompSpan ? toStore : t.Get(kCompSpan, row),
                                col == kCompWidth ? toStore : t.Get(kCompWidth, row)))
            Raise(vbErrOverflow);
        // The label and zone texts are derived from their indexes whenever the list is shown: keeping
        // them current is no change of the design.
        if (col <= kCompArea && (Value != cell || toStore != cell)) changes_.MarkChanged();
        t.Set(col, row, toStore);
        if (length) {
            // A typed span or width replaces an entered area by the derived one.
            if (IsNumeric(toStore)) t.Set(kCompArea, row, Variant(""));
        } else if (area && !IsEmptyText(toStore)) {
            // An entered area keeps span and width only while they give (nearly) the same area.
            if (!AreaKeepsSizes(t.Get(kCompSpan, row), t.Get(kCompWidth, row), CDbl(toStore))) {
                t.Set(kCompSpan, row, Variant(""));
                t.Set(kCompWidth, row, Variant(""));
            }
        }
    });
}

std::string claDataMainBdg::ComponentCellRefusal(int16_t col, const Variant& cell) {
    if (col < kCompSurfaceType || col > kCompArea || IsBlank(cell)) return "";
    if (!IsNumeric(cell)) return "is not a number";
    const double x = CDbl(cell);
    if (!FitsSingle(x)) return "is out of range";
    if (col <= kCompZone) {
        const int16_t last = col == kCompSurfaceType    ? kLastSurfaceType
                             : col == kCompSurfaceLabel ? kLastSurfaceLabel
                                                        : kLastZone;
        if (x != std::floor(x) || x < -1 || x > last) return "is not a code (-1 to " + CStr(last) + ")";
        return "";
    }
    return x < 0 ? "is negative" : "";
}

bool claDataMainBdg::SizeGiven(const Variant& cell) { return IsNumeric(cell) && !IsBlank(cell); }

bool claDataMainBdg::OneSizeAlone(const Variant& span, const Variant& width) {
    return SizeGiven(span) != SizeGiven(width);
}

double claDataMainBdg::EffectiveArea(double span, double width) { return std::max(span * width, span * span / 3); }

bool claDataMainBdg::AreaKeepsSizes(const Variant& span, const Variant& width, double area) {
    if (!SizeGiven(span) || !SizeGiven(width)) return false;
    const double a = EffectiveArea(CDbl(span), CDbl(width));
    return std::fabs(a - area) <= std::max(1.0, 1e-6 * std::fabs(a));
}

bool claDataMainBdg::ComponentSizesHeld(const Variant& span, const Variant& width) {
    if (!IsNumeric(span) || IsEmptyText(span)) return true;
    return EffectiveAreaHeld(CDbl(span), IsNumeric(width) && !IsEmptyText(width) ? CDbl(width) : 0);
}

std::string claDataMainBdg::OpeningCutBackMessage(const std::string& key, const std::string& held, float kept,
                                                  int16_t SysofUnits) {
    const double from = IsNumeric(Variant(held)) ? CDbl(Variant(held)) : double(kept);
    std::string to = OpeningAreaTexts(from, kept, kUSUnits).second;
    if (SysofUnits == kSIUnits) to += " (" + OpeningAreaTexts(from, kept, kSIUnits).second + ")";
    return std::string(kOpeningTooLarge) + "\r" + key + " = " + QuotedValue(held) + " is cut back to " + to + ".";
}

std::string claDataMainBdg::OpeningAreaText(double sqft) { return AreaAsShown(sqft) + " " + units::Name(units::Area); }

std::pair<std::string, std::string> claDataMainBdg::OpeningAreaTexts(double from, double to, int16_t SysofUnits) {
    const double factor = SysofUnits == kSIUnits ? kSqFtToSqM : 1.0;
    std::string pattern = "##0.0", a, b;
    // At most the seven digits of a single: beyond them the two are the same area as kept.
    for (int decimals = 1; decimals <= 7; ++decimals, pattern += "0") {
        a = Format(from * factor, pattern);
        b = Format(to * factor, pattern);
        if (a != b) break;
    }
    const std::string unit = " " + units::Name(units::Area, SysofUnits);
    return {a + unit, b + unit};
}

std::pair<std::string, std::string> claDataMainBdg::OpeningAreaTexts(double from, double to) {
    return OpeningAreaTexts(from, to, units::SystemInForce());
}

bool claDataMainBdg::EffectiveAreaHeld(double span, double width) {
    return FitsSingle(std::max(std::fabs(span * width), span * span / 3));
}

std::array<Variant, 3> claDataMainBdg::ComponentSizeCells(int16_t row) {
    return TrapClass(kClass, "ComponentSizeCells", [&]() -> std::array<Variant, 3> {
        CheckIndex(row, 0, tableBound_[kCompListTable]);
        const VariantTable& t = tables_[kCompListTable];
        return {t.Get(kCompSpan, row), t.Get(kCompWidth, row), t.Get(kCompArea, row)};
    });
}

void claDataMainBdg::PutBackComponentSizeCells(int16_t row, const std::array<Variant, 3>& kept) {
    TrapClass(kClass, "PutBackComponentSizeCells", [&] {
        CheckIndex(row, 0, tableBound_[kCompListTable]);
        PutBackComponentCells(row, kCompSpan, kept.data(), kept.size());
    });
}

claDataMainBdg::ComponentRow claDataMainBdg::ComponentRowCells(int16_t row) {
    return TrapClass(kClass, "ComponentRowCells", [&]() -> ComponentRow {
        if (row < 0) Raise(vbErrSubscript);
        // A row beyond the list holds what growing the list to it would leave there.
        const VariantTable& t = tables_[kCompListTable];
        const bool grown = row > tableBound_[kCompListTable];
        ComponentRow cells;
        for (int16_t c = 0; c < kCompListCols; ++c) {
            if (grown && c >= 1 && c <= 6)
                cells[size_t(c)] = GrownComponentCell();
            else if (row < t.Rows())
                cells[size_t(c)] = t.Get(c, row);
        }
        return cells;
    });
}

void claDataMainBdg::PutBackComponentRow(int16_t row, const ComponentRow& kept) {
    TrapClass(kClass, "PutBackComponentRow", [&] {
        if (row < 0) Raise(vbErrSubscript);
        if (row > tableBound_[kCompListTable]) ReDimArray(kCompListTable, row);
        PutBackComponentCells(row, 0, kept.data(), kept.size());
    });
}

void claDataMainBdg::PutBackComponentCells(int16_t row, int16_t first, const Variant* kept, size_t count) {
    VariantTable& t = tables_[kCompListTable];
    bool changed = false;
    for (size_t k = 0; k < count; ++k) {
        const auto col = static_cast<int16_t>(first + static_cast<int16_t>(k));
        changed = changed || !(t.Get(col, row) == kept[k]);
        t.Set(col, row, kept[k]);
    }
    if (changed) changes_.MarkChanged();
}

void claDataMainBdg::ResetComponentRow(int16_t row) {
    TrapClass(kClass, "ResetComponentRow", [&] {
        if (row < 1) Raise(vbErrSubscript);
        if (row > tableBound_[kCompListTable]) ReDimArray(kCompListTable, row);
        VariantTable& t = tables_[kCompListTable];
        bool changed = !(t.Get(kCompDescription, row) == Variant(""));
        for (int16_t c = kCompSurfaceType; c <= kCompArea; ++c)
            changed = changed || !(t.Get(c, row) == Variant(int16_t(0)));
        changed = changed || !t.Get(kCompLabelText, row).IsEmpty() || !t.Get(kCompZoneText, row).IsEmpty();
        t.Set(kCompDescription, row, Variant(""));
        for (int16_t c = kCompSurfaceType; c <= kCompArea; ++c) t.Set(c, row, Variant(int16_t(0)));
        t.Set(kCompLabelText, row, Variant());
        t.Set(kCompZoneText, row, Variant());
        if (changed) changes_.MarkChanged();
    });
}

void claDataMainBdg::InsertComponentRow(int16_t row) {
    TrapClass(kClass, "InsertComponentRow", [&] {
        const int16_t count = CompCladDataCurrCount;
        if (count >= 32766) Raise(vbErrOverflow);
        const int16_t at = (row < 1 || row > count) ? static_cast<int16_t>(count + 1) : row;
        if (count + 1 > tableBound_[kCompListTable]) ReDimArray(kCompListTable, static_cast<int16_t>(count + 1));
        VariantTable& t = tables_[kCompListTable];
        for (int16_t r = count; r >= at; --r)
            for (int16_t c = 0; c < kCompListCols; ++c) t.Set(c, r + 1, t.Get(c, r));
        t.Set(kCompDescription, at, Variant(""));
        for (int16_t c = kCompSurfaceType; c <= kCompArea; ++c) t.Set(c, at, Variant(int16_t(0)));
        t.Set(kCompLabelText, at, Variant());
        t.Set(kCompZoneText, at, Variant());
        CompCladDataCurrCount = static_cast<int16_t>(count + 1);
        changes_.MarkChanged();
    });
}

void claDataMainBdg::DeleteComponentRow(int16_t row) {
    TrapClass(kClass, "DeleteComponentRow", [&] {
        const int16_t count = CompCladDataCurrCount;
        if (row < 1 || row > count || count < 1) return;
        if (count == 1) {
            // The list keeps its one row for the next entry; deleting it empties it instead.
            ResetComponentRow(1);
            return;
        }
        VariantTable& t = tables_[kCompListTable];
        for (int16_t r = row; r < count; ++r)
            for (int16_t c = 0; c < kCompListCols; ++c) t.Set(c, r, t.Get(c, r + 1));
        CompCladDataCurrCount = static_cast<int16_t>(count - 1);
        changes_.MarkChanged();
    });
}

Variant claDataMainBdg::ComponentandCladding_DataTable(int16_t Convert, int16_t col, int16_t row) {
    return TrapClass(kClass, "ComponentandCladding_DataTable_Get", [&]() -> Variant {
        Variant result;
        CheckIndex(row, 0, tableBound_[kCompListTable]);
        if (col < 0 || col >= kCompListCols) return result;
        const VariantTable& t = tables_[kCompListTable];
        const Variant& cell = t.Get(col, row);
        switch (col) {
            case kCompDescription:
            case kCompLabelText:
            case kCompZoneText: result = cell; break;
            case kCompSurfaceType:
            case kCompSurfaceLabel:
            case kCompZone: result = IsNumeric(cell) ? cell : Variant(int16_t(-1)); break;
            case kCompSpan:
            case kCompWidth:
                if (!IsNumeric(cell))
                    result = Variant("");
                else if (Convert != 0)
                    result = cell;
                else
                    result = Variant(Format(SIInForce() ? Variant(CDbl(cell) * kFtToM) : cell, "#0.0"));
                break;
            case kCompArea: {
                if (IsNumeric(cell)) {
                    result = ShowMetric(Convert) ? Variant(CDbl(cell) * kSqFtToSqM) : cell;
                    break;
                }
                // Derived from span and width: the effective width is at least a third of the span.
                const Variant& span = t.Get(kCompSpan, row);
                const Variant& width = t.Get(kCompWidth, row);
                bool hasSpan = IsNumeric(span);
                bool hasWidth = IsNumeric(width);
                if (!hasSpan && !hasWidth) {
                    result = Variant("");
                    break;
                }
                float a = 0;
                if (hasSpan && hasWidth) {
                    double s = CDbl(span);
                    a = CheckedSingle(s * CDbl(width));
                    if (a < s * s / 3) a = CheckedSingle(s * s / 3);
                }
                if (Convert != 0)
                    result = Variant(a);
                else if (SIInForce())
                    result = Variant(Format(static_cast<double>(a) * kSqFtToSqM, "#0.0"));
                else
                    result = Variant(Format(a, "#0.0"));
                break;
            }
            default: break;
        }
        return result;
    });
}

int16_t claDataMainBdg::LastCompCladInputIndex() {
    return TrapClass(kClass, "LastCompCladInputIndex", [&]() -> int16_t {
        int16_t result = 0;
        if (CompCladDataCurrCount < 1) return result;
        for (int16_t r = 1; r <= CompCladDataCurrCount; ++r) {
            result = r;
            if (IsBlank(ComponentandCladding_DataTable(0, kCompDescription, r))) return result;
        }
        return CompCladDataCurrCount;
    });
}

bool claDataMainBdg::CompCladInputFlag() {
    return TrapClass(kClass, "CompCladInputFlag", [&]() -> bool {
        int16_t last = LastCompCladInputIndex();
        bool found = false;
        for (int16_t r = 1; r <= last; ++r) {
            if (IsBlank(ComponentandCladding_DataTable(0, kCompDescription, r))) continue;
            // The report's page list is built again when the list turns from empty to non-empty.
            if (!compCladInputFlag_) DataContainer().ResetPrintOptionsflag = true;
            compCladInputFlag_ = true;
            found = true;
        }
        if (!found) compCladInputFlag_ = false;
        return found;
    });
}

claDataMainBdg::CompCladInputFault claDataMainBdg::FindCompCladInputFault() {
    CompCladInputFault fault;
    TrapClass(kClass, "CheckCompCladInputData", [&] {
        int16_t last = LastCompCladInputIndex();
        auto unset = [](const Variant& v) { return IsNumeric(v) && CDbl(v) == -1; };
        for (int16_t r = 1; r <= last - 1; ++r) {
            const char* message = nullptr;
            int16_t gridCol = 0;
            if (unset(ComponentandCladding_DataTable(1, kCompSurfaceType, r))) {
                message = "The Wall/Roof flag must be selected for component: ";
                gridCol = kCompGridSurfaceType;
            } else if (unset(ComponentandCladding_DataTable(1, kCompSurfaceLabel, r))) {
                message = "A Surface Label must be selected for component: ";
                gridCol = kCompGridSurfaceLabel;
            } else if (unset(ComponentandCladding_DataTable(1, kCompZone, r))) {
                message = "A Zone must be selected for component: ";
                gridCol = kCompGridZone;
            } else {
                // No area: 0, or nothing to derive it from.
                Variant a = ComponentandCladding_DataTable(1, kCompArea, r);
                if (!IsNumeric(a) || IsEmptyText(a) || CDbl(a) == 0) {
                    message = "The Area must be entered for component: ";
                    gridCol = kCompGridArea;
                }
            }
            if (!message) continue;
            fault.Row = r;
            fault.GridCol = gridCol;
            fault.Message = message + QuotedValue(CStr(ComponentandCladding_DataTable(1, kCompDescription, r)));
            return;
        }
    });
    return fault;
}

int16_t claDataMainBdg::CheckCompCladInputData() {
    int16_t result = 0;
    TrapClass(kClass, "CheckCompCladInputData", [&] {
        const CompCladInputFault fault = FindCompCladInputFault();
        if (fault.Row == 0) return;
        MsgBox(fault.Message, vbOKOnly);
        if (Form* form = Forms::Load("frmCompCladInput")) {
            form->SetWindowState(vbNormal);
            form->SetFocus();
            if (auto* grid = dynamic_cast<CompCladInputGrid*>(form)) grid->SelectGridCell(fault.GridCol, fault.Row);
        }
        result = 1;
    });
    return result;
}

// ---- Whole-building dimensions and heights ----

float claDataMainBdg::TotalExtent(int16_t Convert, bool alongY) {
    claDataPointList().BuildPointList(2, 0, 0, 0, 0);
    const int16_t info = alongY ? 1 : 0;
    const int16_t count = PointCoordsListCount(2);
    if (count == 0) return 0.0f;  // no outline yet: nothing left over from an earlier build counts
    int16_t hi = 0;
    int16_t lo = PointCoordsList(2, 1, info);
    for (int16_t i = 0; i < count; ++i) {
        int16_t v = PointCoordsList(2, i, info);
        if (v > hi) hi = v;
        if (v < lo) lo = v;
    }
    double extent = std::abs(static_cast<double>(hi) - lo);
    return static_cast<float>(ShowMetric(Convert) ? extent * kFtToM : extent);
}

float claDataMainBdg::TotalB(int16_t Convert, int16_t WindDir) {
    return TrapClass(kClass, "TotalB", [&]() -> float { return TotalExtent(Convert, WindDir == 0 || WindDir == 2); });
}

float claDataMainBdg::TotalL(int16_t Convert, int16_t WindDir) {
    return TrapClass(kClass, "TotalL", [&]() -> float { return TotalExtent(Convert, WindDir == 1 || WindDir == 3); });
}

float claDataMainBdg::HighestBuildingMRH(int16_t Convert) {
    return TrapClass(kClass, "HighestBuildingMRH", [&]() -> float {
        float h = 0;
        claDataFactors& factors = DataContainer().FactorData();
        if (factors.CommonRoofFlag() != 0) {
            h = factors.CommonRoof().MeanRoofHeight();
        } else {
            for (const auto& s : SatCollection) {
                float v = s->MeanRoofHeight();
                if (v > h) h = v;
            }
        }
        return ShowMetric(Convert) ? static_cast<float>(h * kFtToM) : h;
    });
}

float claDataMainBdg::HighestBuildingRidge(int16_t Convert) {
    return TrapClass(kClass, "HighestBuildingRidge", [&]() -> float {
        float h = 0;
        claDataFactors& factors = DataContainer().FactorData();
        if (factors.CommonRoofFlag() != 0) {
            h = factors.CommonRoof().RidgeHeight();
        } else {
            for (const auto& s : SatCollection) {
                float v = s->RidgeHeight();
                if (v > h) h = v;
            }
        }
        return ShowMetric(Convert) ? static_cast<float>(h * kFtToM) : h;
    });
}

bool claDataMainBdg::PossiblyFlexible() {
    return TrapClass(kClass, "PossiblyFlexible", [&]() -> bool {
        double height = 0;
        double least = 0;
        if (SatCollection.Count() == 1) {
            height = MainBuildSect->WallHeight(1);
            double w1 = CDbl(Variant(MainBuildSect->WallDimen(1, 1, 1)));
            double w2 = CDbl(Variant(MainBuildSect->WallDimen(1, 1, 2)));
            least = w1 > w2 ? w2 : w1;
        } else {
            float b = TotalB(1, 0);
            float l = TotalL(1, 0);
            least = b > l ? l : b;
            height = HighestBuildingMRH(1);
        }
        // A building without plan dimensions has no slenderness: not flexible.
        if (least == 0) return false;
        return static_cast<float>(height / least) >= 4;
    });
}

// ---- Enclosure openings ----

namespace {
// An area as the openings window shows it (AreaAsShown), or as kept.
Variant ShownArea(int16_t Convert, float sqft) {
    if (Convert != 0) return Variant(sqft);
    return Variant(AreaAsShown(sqft));
}
}  // namespace

Variant claDataMainBdg::RoofAo(int16_t Convert) {
    return changes_.Get("RoofAo_Get", [&] { return ShownArea(Convert, roofAo_); });
}

// The roof's openings and gross area are saved with the design; text that is no number is ignored.
void claDataMainBdg::SetRoofAo(int16_t, const Variant& Value) {
    if (!IsNumeric(Value) || IsEmptyText(Value)) return;
    changes_.SetUS("RoofAo_Let", roofAo_, Value, kSqFtToSqM, OnChange::Keep);
    TrapClass(kClass, "RoofAo_Let", [&] {
        float gross = CSng(RoofAg(1));
        const bool cut = roofAo_ > gross;
        if (cut) roofAo_ = gross;
        SumTable();
        if (cut) MsgBox(kOpeningTooLarge, vbOKOnly);
    });
}

Variant claDataMainBdg::RoofAg(int16_t Convert) {
    return changes_.Get("RoofAg_Get",
                        [&] { return ShownArea(Convert, roofAg_ != 0 ? roofAg_ : roofareas::DefaultRoofArea(*this)); });
}

void claDataMainBdg::SetRoofAg(int16_t, const Variant& Value) {
    if (!IsNumeric(Value) || IsEmptyText(Value)) return;
    changes_.SetUS("RoofAg_Let", roofAg_, Value, kSqFtToSqM, OnChange::Keep);
    TrapClass(kClass, "RoofAg_Let", [&] { SumTable(); });
}

void claDataMainBdg::SumTable() {
    enclosure::SumEnclosureTable(enclosure_, EnclosureTableCount, CSng(RoofAo(1)), CSng(RoofAg(1)));
}

claDataMainBdg::Openings claDataMainBdg::HeldOpenings() const {
    return {enclosure_, entered_, rowKeys_, EnclosureTableCount, roofAo_, roofAg_};
}

namespace {
// The same walls with the same areas entered, in the same order.
bool SameEntered(const std::vector<std::pair<enclosure::WallKey, enclosure::EnteredAreas>>& a,
                 const std::vector<std::pair<enclosure::WallKey, enclosure::EnteredAreas>>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.first.Same(y.first) && x.second.Ao == y.second.Ao && x.second.Ag == y.second.Ag;
    });
}
}  // namespace

void claDataMainBdg::PutBackOpenings(const Openings& kept) {
    TrapClass(kClass, "PutBackOpenings", [&] {
        if (kept.Cells != enclosure_ || !SameEntered(kept.Entered, entered_) || kept.RoofAo != roofAo_ ||
            kept.RoofAg != roofAg_)
            changes_.MarkChanged(OnChange::Keep);
        enclosure_ = kept.Cells;
        entered_ = kept.Entered;
        rowKeys_ = kept.RowKeys;
        EnclosureTableCount = kept.Rows;
        roofAo_ = kept.RoofAo;
        roofAg_ = kept.RoofAg;
    });
}

Variant claDataMainBdg::EnclosureTable(int16_t Convert, int16_t row, int16_t col) {
    return TrapClass(kClass, "EnclosureTable_Get", [&]() -> Variant {
        CheckIndex(row, 0, enclosure::kEnclosureRows - 1);
        CheckIndex(col, 0, 7);
        const Variant& cell = enclosure_[size_t(row)][size_t(col)];
        if (col == 0 || col == 1 || col == 6 || Convert != 0 || !IsNumeric(cell)) {
            return cell;
        }
        return Variant(AreaAsShown(CDbl(cell)));
    });
}

void claDataMainBdg::SetEnclosureTable(int16_t, int16_t row, int16_t col, const Variant& Value) {
    TrapClass(kClass, "EnclosureTable_Let", [&] {
        CheckIndex(row, 0, enclosure::kEnclosureRows - 1);
        CheckIndex(col, 0, 7);
        if (!IsNumeric(Value) || IsEmptyText(Value) || (col != 2 && col != 3)) return;
        auto& r = enclosure_[size_t(row)];
        // A row without a gross area (between two wind directions, or past the last) is no surface and
        // takes no openings.
        if (col == 2 && !SizeGiven(r[3])) return;
        Variant v = SIInForce() ? Variant(CDbl(Value) / kSqFtToSqM) : Value;
        RecordChanges::RequireUsable(v);
        // The entered areas are saved with the design.
        if (Value != r[size_t(col)] || v != r[size_t(col)]) changes_.MarkChanged(OnChange::Keep);
        r[size_t(col)] = v;
        const bool cut = col == 2 && CSng(r[3]) < CSng(r[2]);
        if (cut) r[2] = r[3];
        // The area is the wall's that the row shows, wherever the next rebuild puts the wall (an Ag of
        // 0 gives the default back). A row of no wall keeps it only until then.
        if (!rowKeys_[size_t(row)].Section.expired()) {
            enclosure::EnteredAreas& wall = EnteredFor(rowKeys_[size_t(row)]);
            (col == 2 ? wall.Ao : wall.Ag) = r[size_t(col)];
        }
        SumTable();
        if (cut) MsgBox(kOpeningTooLarge, vbOKOnly);
    });
}

enclosure::EnteredAreas claDataMainBdg::EnteredWallAreas(const enclosure::WallKey& wall) const {
    for (const auto& [key, areas] : entered_)
        if (key.Same(wall)) return areas;
    return {};
}

enclosure::EnteredAreas& claDataMainBdg::EnteredFor(const enclosure::WallKey& wall) {
    for (auto& [key, areas] : entered_)
        if (key.Same(wall)) return areas;
    return entered_.emplace_back(wall, enclosure::EnteredAreas{}).second;
}

enclosure::EnclosureCells claDataMainBdg::EnclosureFileTable(int16_t& Count) {
    enclosure::EnclosureCells table = enclosure_;
    Count = 0;
    TrapClass(kClass, "EnclosureFileTable",
              [&] { enclosure::FileLayoutTable(*this, table, Count, CSng(RoofAo(1)), CSng(RoofAg(1))); });
    return table;
}

// Asked by the report whether it prints the openings table, and then the table it prints: both
// are the design as it stands, so the table is first rebuilt from the walls, the roof and the areas
// entered, as the openings window rebuilds it (the sections may have changed since it closed).
void claDataMainBdg::LayOutFileTable(bool bySelection) {
    TrapClass(kClass, "LayOutFileTable", [&] {
        enclosure::EnclosureCells table = enclosure_;
        int16_t count = 0;
        std::array<enclosure::WallKey, enclosure::kEnclosureRows> keys;
        enclosure::FileLayoutTable(*this, table, count, CSng(RoofAo(1)), CSng(RoofAg(1)), bySelection, &keys);
        enclosure_ = table;
        EnclosureTableCount = count;
        rowKeys_ = keys;
    });
}

void claDataMainBdg::EnterWallAreas(const enclosure::WallKey& wall, const enclosure::EnteredAreas& areas) {
    TrapClass(kClass, "EnterWallAreas", [&] {
        if (wall.Section.expired()) return;
        EnteredFor(wall) = areas;
    });
}

bool claDataMainBdg::EnclosureCalculationFlag() {
    return TrapClass(kClass, "EnclosureCalculationFlag", [&]() -> bool {
        DetermineEnclosureClass();
        bool result = false;
        for (int16_t r = 0; r < EnclosureTableCount; ++r) {
            CheckIndex(r, 0, enclosure::kEnclosureRows - 1);
            const Variant& a = enclosure_[size_t(r)][2];
            if (IsNumeric(a) && !IsEmptyText(a) && CDbl(a) != 0) result = true;
        }
        if (result && !enclosureLatch_) DataContainer().ResetPrintOptionsflag = true;
        enclosureLatch_ = result;
        return result;
    });
}

int16_t claDataMainBdg::GetBuildingEnclosureClass() {
    return TrapClass(kClass, "GetBuildingEnclosureClass", [&]() -> int16_t {
        DetermineEnclosureClass();
        return enclosure::BuildingEnclosureClass(enclosure_, EnclosureTableCount);
    });
}

void claDataMainBdg::DetermineEnclosureClass() {
    TrapClass(kClass, "DetermineEnclosureClass", [&] { Say(RebuildEnclosureTable()); });
}

int16_t claDataMainBdg::EnclosureClassToShow(std::string& told) {
    told.clear();
    return TrapClass(kClass, "GetBuildingEnclosureClass", [&]() -> int16_t {
        told = RebuildEnclosureTable();
        return enclosure::BuildingEnclosureClass(enclosure_, EnclosureTableCount);
    });
}

void claDataMainBdg::Say(const std::string& told) {
    if (!told.empty()) MsgBox(told, vbOKOnly);
}

std::vector<enclosure::ResharedWall> claDataMainBdg::ShareOutWalls(const std::vector<enclosure::EnclosureWall>& now) {
    for (enclosure::EnclosureWall& w : lastWalls_) w.Entered = EnteredWallAreas(w.Key);
    const std::vector<enclosure::ResharedWall> moved = enclosure::ReshareWalls(lastWalls_, now);
    for (const enclosure::ResharedWall& r : moved) {
        std::erase_if(entered_, [&](const auto& entry) {
            return std::any_of(r.Before.begin(), r.Before.end(),
                               [&](const enclosure::WallKey& k) { return k.Same(entry.first); });
        });
        for (const auto& [key, areas] : r.Parts) EnteredFor(key) = areas;
    }
    RememberWalls(now);
    return moved;
}

void claDataMainBdg::RememberWalls(const std::vector<enclosure::EnclosureWall>& now) {
    lastWalls_.clear();
    for (const enclosure::EnclosureWall& w : now)
        if (!w.Key.Section.expired()) lastWalls_.push_back(w);
}

std::string claDataMainBdg::WallInWords(const enclosure::WallKey& key) {
    const std::shared_ptr<claDataSatBdg> sect = key.Section.lock();
    std::string wall = InQuotes(sect ? sect->SectionName() : "") + " W" + CStr(static_cast<int16_t>(key.Code + 1));
    if (const std::shared_ptr<claDataSatBdg> against = key.Against.lock())
        wall += (key.Segment == 0 ? " above " : " behind ") + InQuotes(against->SectionName());
    return wall;
}

std::string claDataMainBdg::MovedMessage(const std::vector<enclosure::ResharedWall>& moved) {
    auto given = [](const Variant& v) { return SizeGiven(v) && CDbl(v) != 0; };
    std::string text;
    for (const enclosure::ResharedWall& s : moved) {
        const bool openings = s.Openings > 0, gross = s.Gross > 0;
        std::shared_ptr<claDataSatBdg> by;
        for (const auto& part : s.Parts)
            if (!by) by = part.first.Against.lock();
        std::string what = openings ? "openings of " + OpeningAreaText(s.Openings) : "";
        if (gross) what += (openings ? " and its " : "") + std::string("gross area of ") + OpeningAreaText(s.Gross);
        const std::string are = openings ? " are" : " is";
        if (s.Split)
            text += (text.empty() ? "" : "\r\r") + WallInWords(s.Wall) +
                    (by ? " is split by " + InQuotes(by->SectionName()) : " is split") + ": its " + what + are +
                    " shared out over its parts by their lengths:";
        else
            text += (text.empty() ? "" : "\r\r") + std::string("The parts of ") + WallInWords(s.Wall) +
                    " have changed: its " + what + are + " shared out over its parts as they stand now, each taking " +
                    (openings ? "those" : "the area") + " along its stretch:";
        for (const auto& [key, areas] : s.Parts) {
            int16_t row = -1;
            for (int16_t r = 0; r < EnclosureTableCount && row < 0; ++r)
                if (!rowKeys_[size_t(r)].Section.expired() && rowKeys_[size_t(r)].Same(key)) row = r;
            // A part the table does not show that takes nothing is not named.
            if (row < 0 && !given(areas.Ao) && !given(areas.Ag)) continue;
            std::string area = openings ? OpeningAreaText(given(areas.Ao) ? CDbl(areas.Ao) : 0) : "";
            if (gross)
                area += (openings ? " (gross area " : "gross area ") +
                        OpeningAreaText(given(areas.Ag) ? CDbl(areas.Ag) : 0) + (openings ? ")" : "");
            std::string where;
            if (row < 0) {
                where = WallInWords(key) + ", which the table does not show now";
            } else if (enclosure::InsideRow(enclosure_[size_t(row)])) {
                const std::shared_ptr<claDataSatBdg> against = key.Against.lock();
                where = WallInWords(key) + ", inside the building (the row of Wall # \"" + enclosure::kInsideWall +
                        "\"): not counted while " + InQuotes(against ? against->SectionName() : "") +
                        " is not marked open";
            } else {
                where = "wall #" + CStr(enclosure_[size_t(row)][1]) + ", " + WallInWords(key);
            }
            text += "\r" + area + " to " + where + ";";
        }
        text.back() = '.';
        // What stood where no part holds it now.
        if (s.Uncovered > 0)
            text += "\r" + OpeningAreaText(s.Uncovered) +
                    " stood where no part of the wall stands now: they are shared out over its parts by their lengths.";
        for (const enclosure::ResharedWall::Emptied& e : s.NoArea)
            text += "\r" + OpeningAreaText(e.Openings) + " stood on " + WallInWords(e.Part) +
                    ", which has no area now: " +
                    (e.To ? "they go to " + WallInWords(*e.To) + "."
                          : std::string("they are shared out over the wall's parts by their lengths."));
        if (s.Dropped > 0)
            text += "\r" + OpeningAreaText(s.Dropped) +
                    " have no part of the wall with an area to stand on: they are dropped.";
    }
    if (!text.empty()) text += "\rWhere they stand otherwise, enter them on the walls that hold them.";
    return text;
}

std::string claDataMainBdg::HeldMessage() {
    const long count = SatCollection.Count();
    std::vector<bool> placed(size_t(count) + 1, false);
    for (int16_t k = 0, n = PointCoordsListCount(2); k < n; ++k) {
        const int16_t s = PointCoordsList(2, k, 3);
        if (s >= 1 && s <= count) placed[size_t(s)] = true;
    }
    auto given = [](const Variant& v) { return SizeGiven(v) && CDbl(v) != 0; };
    std::vector<std::weak_ptr<claDataSatBdg>> held;
    std::string text;
    for (long k = 1; k <= count; ++k) {
        if (placed[size_t(k)]) continue;
        const std::shared_ptr<claDataSatBdg>& sect = SatCollection.Item(k);
        double openings = 0;
        bool gross = false;
        for (const auto& [key, areas] : entered_) {
            if (!key.OnSection(sect)) continue;
            if (given(areas.Ao)) openings += CDbl(areas.Ao);
            gross = gross || given(areas.Ag);
        }
        if (!(openings > 0) && !gross) continue;
        held.push_back(sect);
        if (std::any_of(heldSaid_.begin(), heldSaid_.end(),
                        [&](const auto& s) { return enclosure::WallKey::SameRecord(s, sect); }))
            continue;
        const bool sized = enclosure::HasASize(*sect);
        const std::string why =
            sized ? " stands on a section that has no size yet" : " has no size yet (a wall or its eave height of 0)";
        std::string areas = openings > 0 ? "openings of " + OpeningAreaText(openings) : "";
        if (gross) areas += std::string(openings > 0 ? " and " : "") + "gross areas";
        text += std::string(text.empty() ? "" : "\r") + InQuotes(sect->SectionName()) + why +
                ": its walls are out of the openings table, and the areas entered for them (" + areas +
                ") are held for when " + (sized ? "that section has one" : "it has one") +
                ". A design saved meanwhile does not keep them.";
    }
    heldSaid_ = std::move(held);
    return text;
}

std::string claDataMainBdg::ClassChange(int16_t before) {
    const int16_t now = enclosure::BuildingEnclosureClass(enclosure_, EnclosureTableCount);
    static constexpr const char* kClassWords[] = {"an open", "a partially enclosed", "an enclosed"};
    if (before < kOpenBuilding || before > kEnclosed || now < kOpenBuilding || now > kEnclosed || before == now)
        return "";
    return std::string("\rThe openings now give ") + kClassWords[now] + " building; before, " + kClassWords[before] +
           " one.";
}

int16_t claDataMainBdg::ClassAsBuilt() const {
    return EnclosureTableCount > 0 ? enclosure::BuildingEnclosureClass(enclosure_, EnclosureTableCount) : int16_t(-1);
}

void claDataMainBdg::SettleOpenings() {
    TrapClass(kClass, "SettleOpenings", [&] {
        const int16_t before = ClassAsBuilt();
        const std::string cut = CutBackOpenings(true);
        if (cut.empty()) return;
        ShowTable();
        MsgBox(cut + ClassChange(before), vbOKOnly);
    });
}

std::string claDataMainBdg::CutBackOpenings(bool typedGross) {
    std::string cut;
    for (int16_t r = 0; r < EnclosureTableCount; ++r) {
        auto& row = enclosure_[size_t(r)];
        const enclosure::WallKey& key = rowKeys_[size_t(r)];
        if (key.Section.expired() || !SizeGiven(row[2]) || !SizeGiven(row[3]) || !(CSng(row[2]) > CSng(row[3])))
            continue;
        // A gross area the user entered is being typed, key by key, in the openings window, which cuts the
        // openings typed there: only a wall whose own size changed (its default) is cut back here.
        const Variant entered = EnteredWallAreas(key).Ag;
        if (!typedGross && SizeGiven(entered) && CDbl(entered) != 0) continue;
        const auto [from, to] = OpeningAreaTexts(CSng(row[2]), CSng(row[3]));
        cut += "\r" + WallInWords(key) + ": openings of " + from + " are cut back to its gross area, " + to + ".";
        EnteredFor(key).Ao = row[3];
        row[2] = row[3];
    }
    // The roof's likewise: a gross area the roof gives (none typed) follows the building, and openings
    // beyond it when the roof is made smaller are cut back as a wall's are; a gross area typed is judged
    // when its edit ends.
    const float roofGross = CSng(RoofAg(1));
    if ((typedGross || roofAg_ == 0) && roofAo_ > roofGross) {
        const auto [from, to] = OpeningAreaTexts(roofAo_, roofGross);
        cut += "\rThe roof: openings of " + from + " are cut back to its gross area, " + to + ".";
        roofAo_ = roofGross;
    }
    if (cut.empty()) return cut;
    // The sums and labels follow the areas kept.
    float ao = CSng(RoofAo(1)), ag = CSng(RoofAg(1));
    std::array<enclosure::WallKey, enclosure::kEnclosureRows> keys;
    enclosure::DetermineEnclosureClass(*this, enclosure_, ao, ag, &keys);
    rowKeys_ = keys;
    return kOpeningTooLarge + cut;
}

std::string claDataMainBdg::RebuildEnclosureTable() {
    // The class the table gave as last rebuilt, which the walls changed since may change.
    const int16_t before = ClassAsBuilt();
    // A wall whose parts changed since the last rebuild shares its areas out over its parts first.
    const std::vector<enclosure::ResharedWall> moved = ShareOutWalls(enclosure::EveryWall(*this));
    float ao = CSng(RoofAo(1));
    float ag = CSng(RoofAg(1));
    // The rebuild works on a copy, so a refused one leaves the table as it was.
    enclosure::EnclosureCells table = enclosure_;
    std::array<enclosure::WallKey, enclosure::kEnclosureRows> keys;
    const int16_t rowsBefore = EnclosureTableCount;
    enclosure::DetermineEnclosureClass(*this, table, ao, ag, &keys);
    bool rebuilt = table != enclosure_ || EnclosureTableCount != rowsBefore;
    for (size_t r = 0; r < keys.size() && !rebuilt; ++r) rebuilt = !keys[r].Same(rowKeys_[r]);
    enclosure_ = table;
    rowKeys_ = keys;
    // The areas of a section removed from the building go with it, and so do those of its walls where it
    // met another removed since; so does an entry that holds nothing.
    std::erase_if(entered_, [&](const auto& entry) {
        const enclosure::WallKey& key = entry.first;
        const enclosure::EnteredAreas& areas = entry.second;
        auto inBuilding = [&](const std::weak_ptr<claDataSatBdg>& sect) {
            return std::any_of(SatCollection.begin(), SatCollection.end(),
                               [&](const auto& s) { return enclosure::WallKey::SameRecord(sect, s); });
        };
        const bool held = inBuilding(key.Section) && (!key.Shared() || inBuilding(key.Against));
        const auto given = [](const Variant& v) { return SizeGiven(v) && CDbl(v) != 0; };
        // A wall inside the building keeps its row while openings are entered for it, 0 too: the row whose
        // openings are typed down to 0 stays where the open editor stands.
        const bool insideRow = key.Shared() && key.Segment == 1 && SizeGiven(areas.Ao);
        return !held || (!given(areas.Ao) && !given(areas.Ag) && !insideRow);
    });
    // One message: where the areas went, the openings no wall holds, the walls out of the table, and the
    // class they give now.
    std::string told = MovedMessage(moved);
    const std::string cut = CutBackOpenings(false);
    if (!cut.empty()) told += (told.empty() ? "" : "\r\r") + cut;
    const std::string held = HeldMessage();
    if (!held.empty()) told += (told.empty() ? "" : "\r\r") + held;
    // The openings window shows the table: whatever edit rebuilt its rows, it shows them at once (a
    // window showing rows the design no longer holds would take areas for walls as they stood), and
    // before the message is shown, so that it is read beside them. Its own refresh rebuilds nothing more
    // (and, refreshing already, shows its rows and then the message: EnclosureClassToShow).
    if (rebuilt || !cut.empty()) ShowTable();
    return told.empty() ? told : told + ClassChange(before);
}

void claDataMainBdg::ShowTable() {
    if (Form* window = Forms::Find("frmEnclosType")) window->Refreshdata();
}

std::vector<claDataMainBdg::AdoptedArea> claDataMainBdg::AdoptDefaultAreas(bool earlierRule) {
    return TrapClass(kClass, "AdoptDefaultAreas", [&]() -> std::vector<AdoptedArea> {
        std::vector<AdoptedArea> adopted;
        // The roof's default, or for a file of the earlier rule one that rule took (IsDefaultRoofArea).
        if (roofAg_ != 0 && roofareas::IsDefaultRoofArea(*this, roofAg_, earlierRule)) {
            const float held = roofAg_;
            if (!roofareas::IsDefaultRoofArea(*this, held, false))
                adopted.push_back({std::nullopt, held, roofareas::DefaultRoofArea(*this)});
            roofAg_ = 0;
        }
        Say(RebuildEnclosureTable());
        // Every exterior wall, in the table or out of it, whose gross area is its default, or for such a
        // file the one the earlier rule took (IsDefaultGross).
        for (const enclosure::EnclosureWall& w : enclosure::ReadWalls(*this)) {
            if (w.Length == 0 || !SizeGiven(w.Entered.Ag)) continue;
            const double held = CDbl(w.Entered.Ag);
            if (!enclosure::IsDefaultGross(w, held, earlierRule)) continue;
            if (!enclosure::IsDefaultGross(w, held, false))
                adopted.push_back({w.Key, held, enclosure::DefaultGross(w)});
            EnteredFor(w.Key).Ag = Variant();
        }
        Say(RebuildEnclosureTable());
        return adopted;
    });
}

void claDataMainBdg::InitializeEnclTable() {
    TrapClass(kClass, "InitializeEnclTable", [&] { enclosure::InitializeEnclTable(enclosure_); });
}

// ---- Windows ----

void claDataMainBdg::UnloadAllForms() {
    TrapClass(kClass, "UnloadAllForms", [&] {
        // A copy: a closing window may change the collection (the loop must neither skip a section
        // nor walk freed storage).
        const std::vector<std::shared_ptr<claDataSatBdg>> sections(SatCollection.begin(), SatCollection.end());
        for (const auto& s : sections) {
            // A section that never had a window (the main section before its window was opened)
            // reads "Opened" too; only an existing window is closed.
            Form* window = s->ParentFrom;
            const auto& loaded = Forms::All();
            if (s->ParentFromLoaded() != "Opened" || std::find(loaded.begin(), loaded.end(), window) == loaded.end())
                continue;
            window->Unload();
            s->ParentFrom = nullptr;
            s->SetParentFromLoaded(1);
        }
        for (const char* name : {"frmSectionList", "frmCompDraw", "frmCompCladInput"})
            if (Form* form = Forms::Find(name)) form->Unload();
    });
}

}  // namespace brv
