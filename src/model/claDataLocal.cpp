#include "model/claDataLocal.h"

#include <cfloat>
#include <cmath>

#include <algorithm>
#include <vector>

#include <string>
#include <utility>

#include "model/Codes.h"
#include "model/RecordChanges.h"
#include "model/Units.h"
#include "model/claCurrentStruct.h"
#include "model/claDataContainer.h"
#include "model/claDataFactors.h"
#include "model/claDataSatBdg.h"
#include "model/claDataStructure.h"
#include "model/modGlobalVariables.h"
#include "model/modInterfaceStuff.h"
#include "platform/ErrorReport.h"
#include "platform/MsgBox.h"
#include "platform/VbConvert.h"

namespace brv {

using namespace units;

namespace {
constexpr const char* kClass = "claDataLocal";
constexpr long kLastRow = claDataLocal::kMaxHeightRow;

void RefuseLongList() {
    MsgBox("The height list can hold at most 800 heights. The list was not lengthened.", vbExclamation);
}

constexpr double kStandardHeights[23] = {0,   15,  20,  25,  30,  40,  50,  60,  70,  80,  90, 100,
                                         120, 140, 160, 180, 200, 250, 300, 350, 400, 450, 500};
}  // namespace

claDataLocal::claDataLocal() : list_(static_cast<size_t>(kLastRow + 1) * 4, 0.0) {
    TrapClass(kClass, "Class_Initialize", [&] {
        for (int k = 0; k < 4; ++k) exposureIndexList_[static_cast<size_t>(k)] = 2;  // exposure C
        LoadStandList();
        changes_.Clear();
    });
}

double& claDataLocal::Cell(long row, long col) {
    CheckIndex(row, 0, kLastRow);
    CheckIndex(col, 0, 3);
    return list_[static_cast<size_t>(row) * 4 + static_cast<size_t>(col)];
}

double claDataLocal::CellAt(long row, long col) const {
    CheckIndex(row, 0, kLastRow);
    CheckIndex(col, 0, 3);
    return list_[static_cast<size_t>(row) * 4 + static_cast<size_t>(col)];
}

// ---- flags and codes -----------------------------------------------------------------------------

void claDataLocal::SetSaveNeeded(bool) { changes_.Clear(); }
bool claDataLocal::SaveNeeded() const { return changes_.SaveNeeded(); }

int16_t claDataLocal::MapIndex() const { return mapIndex_; }
void claDataLocal::SetMapIndex(int16_t Value) { changes_.Set("MapIndex_Let", mapIndex_, Value); }
int16_t claDataLocal::TopoShapeIndex() const { return topoShapeIndex_; }
void claDataLocal::SetTopoShapeIndex(int16_t Value) { changes_.Set("TopoShapeIndex_Let", topoShapeIndex_, Value); }
int16_t claDataLocal::ImportanceFactorIndex() const { return importanceFactorIndex_; }
void claDataLocal::SetImportanceFactorIndex(int16_t Value) {
    changes_.Set("ImportanceFactorIndex_Let", importanceFactorIndex_, Value);
}
int16_t claDataLocal::StructureIndex() const { return structureIndex_; }
void claDataLocal::SetStructureIndex(int16_t Value) { changes_.Set("StructureIndex_Let", structureIndex_, Value); }
int16_t claDataLocal::IncrementIndex() const { return incrementIndex_; }
void claDataLocal::SetIncrementIndex(int16_t Value) { changes_.Set("IncrementIndex_Let", incrementIndex_, Value); }
int16_t claDataLocal::UserAutoIndex() const { return userAutoIndex_; }
void claDataLocal::SetUserAutoIndex(int16_t Value) { changes_.Set("UserAutoIndex_Let", userAutoIndex_, Value); }
int16_t claDataLocal::NumIncrement() const { return numIncrement_; }
void claDataLocal::SetNumIncrement(int16_t Value) { changes_.Set("NumIncrement_Let", numIncrement_, Value); }

void claDataLocal::SetExposureIndexList(int16_t WindDir, int16_t Value) {
    changes_.Set(
        "ExposureIndexList_Let", [&]() -> int16_t& { return At(exposureIndexList_, WindDir); }, Value);
}

int16_t claDataLocal::ExposureIndexList(int16_t WindDir) const {
    return changes_.Get("ExposureIndexlist_Get", [&] { return At(exposureIndexList_, WindDir); });
}

void claDataLocal::SetHghtLstCounter(int16_t Value) {
    TrapClass(kClass, "HghtLstCounter_Let", [&] {
        if (Value > kLastRow) {
            RefuseLongList();
            return;
        }
        CheckIndex(Value, 0, kLastRow);
        if (Value != hghtLstCounter_) changes_.MarkChanged(OnChange::Keep);
        hghtLstCounter_ = Value;
    });
}

int16_t claDataLocal::HghtLstCounter() const { return hghtLstCounter_; }

// ---- values with units ---------------------------------------------------------------------------
// A change is a value passed that differs from the stored US value, or whose US value differs from it.

// The stored value shown in the unit system in force (Convert non-zero: in US units), each system
// with its own pattern.
namespace {
float ShownIn(float stored, int16_t Convert, double factor, const char* usPattern, const char* siPattern) {
    if (Convert != 0 || !SIInForce()) return Shown(stored, usPattern);
    return Shown(static_cast<double>(stored) * factor, siPattern);
}
}  // namespace

float claDataLocal::BasicWindSpeed(int16_t ConvertFlag) const {
    return changes_.Get("BasicWindSpeed_Get",
                        [&] { return ShownIn(basicWindSpeed_, ConvertFlag, kMphToMps, "##0", "##0"); });
}
void claDataLocal::SetBasicWindSpeed(int16_t, float Value) {
    changes_.SetUS("BasicWindSpeed_Let", basicWindSpeed_, Value, kMphToMps);
}
void claDataLocal::SetBasicWindSpeedMph(float Value) { changes_.Set("BasicWindSpeed_Let", basicWindSpeed_, Value); }
float claDataLocal::TopoShapeShown(const TypedLength& size) {
    static const std::string pattern = "###0." + std::string(kInputLengthDecimals, '#');
    return Shown(size.In(SIInForce() ? kSIUnits : kUSUnits), pattern.c_str());
}
TypedLength claDataLocal::HeldTopoShape(HillSize size) const {
    return size == HillSize::Lh ? topoShapeLh_ : size == HillSize::x ? topoShapeX_ : topoShapeH_;
}
void claDataLocal::StoreTopoShape(const char* source, HillSize size, const TypedLength& Value) {
    TypedLength& held = size == HillSize::Lh ? topoShapeLh_ : size == HillSize::x ? topoShapeX_ : topoShapeH_;
    changes_.Store(source, held, Value, [&] {
        // A size whose feet lie beyond the range of a single is an overflow (6): nothing is stored.
        RecordChanges::RequireUsable(Value.Number);
        RecordChanges::RequireUsable(Value.Ft());
        return Value;
    });
}
void claDataLocal::SetHeldTopoShape(HillSize size, const TypedLength& Value) {
    static const char* const sources[] = {"TopoShape_Lh_Let", "TopoShape_x_Let", "TopoShape_H_Let"};
    StoreTopoShape(sources[static_cast<int>(size)], size, Value);
}
namespace {
float TopoShapeIn(const TypedLength& size, int16_t Convert) {
    return Convert != 0 ? static_cast<float>(size.Ft()) : claDataLocal::TopoShapeShown(size);
}
}  // namespace
float claDataLocal::TopoShape_Lh(int16_t ConvertFlag) const {
    return changes_.Get("TopoShape_Lh_Get", [&] { return TopoShapeIn(topoShapeLh_, ConvertFlag); });
}
void claDataLocal::SetTopoShape_Lh(int16_t, float Value) {
    StoreTopoShape("TopoShape_Lh_Let", HillSize::Lh, TypedLength::InForce(Value));
}
float claDataLocal::TopoShape_x(int16_t ConvertFlag) const {
    return changes_.Get("TopoShape_x_Get", [&] { return TopoShapeIn(topoShapeX_, ConvertFlag); });
}
void claDataLocal::SetTopoShape_x(int16_t, float Value) {
    StoreTopoShape("TopoShape_x_Let", HillSize::x, TypedLength::InForce(Value));
}
float claDataLocal::TopoShape_H(int16_t ConvertFlag) const {
    return changes_.Get("TopoShape_H_Get", [&] { return TopoShapeIn(topoShapeH_, ConvertFlag); });
}
void claDataLocal::SetTopoShape_H(int16_t, float Value) {
    StoreTopoShape("TopoShape_H_Let", HillSize::H, TypedLength::InForce(Value));
}
float claDataLocal::IncrementInterval(int16_t Convert) const {
    return changes_.Get("IncrementInterval_Get",
                        [&] { return ShownIn(incrementInterval_, Convert, kFtToM, "##0.0#", "##0.0#"); });
}
void claDataLocal::SetIncrementInterval(int16_t, float Value) {
    changes_.SetUS("IncrementInterval_Let", incrementInterval_, Value, kFtToM);
}

// ---- the height list -----------------------------------------------------------------------------

claDataLocal::HeightList claDataLocal::HeldHeightList() const { return {list_, hghtLstCounter_, ListEditFlag}; }

void claDataLocal::PutBackHeightList(const HeightList& kept) {
    TrapClass(kClass, "PutBackHeightList", [&] {
        if (kept.Cells != list_ || kept.Counter != hghtLstCounter_) changes_.MarkChanged(OnChange::Keep);
        list_ = kept.Cells;
        hghtLstCounter_ = kept.Counter;
        ListEditFlag = kept.Edited;
    });
}

float claDataLocal::HeightIncrementList(int16_t Convert, int16_t row, int16_t col) const {
    return changes_.Get("HeightIncrementList_Get", [&] {
        double stored = CellAt(row, col);
        return Shown(Convert != 0 || !SIInForce() || col == 1 ? stored : stored * kFtToM, "###0.0");
    });
}

void claDataLocal::SetHeightIncrementList(int16_t Convert, int16_t row, int16_t col, float Value) {
    TrapClass(kClass, "HeightIncrementList_Let", [&] {
        double& cell = Cell(row, col);
        bool plain = Convert != 0 || !SIInForce() || col == 1;
        double us = plain ? static_cast<double>(Value) : static_cast<double>(Value) / kFtToM;
        // Metres whose feet lie beyond the range of a single are an overflow (6): nothing is stored.
        RecordChanges::RequireUsable(us);
        float storedSingle = static_cast<float>(cell);
        // A changed cell marks the record; the results stay.
        if (Value != storedSingle || static_cast<float>(us) != storedSingle) changes_.MarkChanged(OnChange::Keep);
        cell = us;
    });
}

void claDataLocal::LoadStandList() {
    TrapClass(kClass, "LoadStandList", [&] {
        for (long r = 1; r <= kLastRow; ++r) {
            Cell(r, 0) = r <= 23 ? kStandardHeights[r - 1] : 0.0;
            Cell(r, 1) = 0;
        }
        hghtLstCounter_ = 23;
    });
}

void claDataLocal::LoadBlankList() {
    TrapClass(kClass, "LoadBlankList", [&] {
        for (long r = 0; r <= kLastRow; ++r) {
            Cell(r, 0) = 0;
            Cell(r, 1) = 0;
        }
        hghtLstCounter_ = 1;
    });
}

void claDataLocal::LoadAutoList() {
    TrapClass(kClass, "LoadAutoList", [&] {
        const bool intervals = incrementInterval_ > 0 && numIncrement_ > 0;
        // The list ends with a row holding 0 (merged into the ground level by SortList), so
        // NumIncrement intervals take NumIncrement + 1 rows. A count that does not fit is refused
        // before anything is cleared, so the list the user had stays.
        if (intervals && numIncrement_ + 1 > kLastRow) {
            RefuseLongList();
            return;
        }
        if (intervals && !AutoListFits(incrementInterval_, numIncrement_)) {
            RefuseHighList();
            return;
        }
        LoadBlankList();
        if (!intervals) return;
        Cell(0, 0) = 0;
        for (long i = 1; i <= numIncrement_; ++i) Cell(i, 0) = static_cast<float>(i) * incrementInterval_;
        hghtLstCounter_ = static_cast<int16_t>(numIncrement_ + 1);
    });
}

bool claDataLocal::AutoListFits(double intervalFt, double count) {
    // Below the largest single with room to spare: the heights are written and read back as texts.
    const double top = intervalFt * count;
    return FitsSingle(top);
}

void claDataLocal::RefuseHighList() {
    MsgBox(
        "The heights of this list would be larger than the program can hold (the interval times the number of "
        "intervals). The list was not changed.",
        vbExclamation);
}

namespace {
// A roof height that a single cannot hold (a mistyped eave or slope) cannot be listed: the list keeps
// the heights it can hold, and the calculation names the height it cannot compute.
void ListRoofHeight(std::vector<double>& heights, double height) {
    if (FitsSingle(height)) heights.push_back(height);
}
}  // namespace

std::vector<double> claDataLocal::GetSectMRHList() {
    std::vector<double> heights;
    TrapClass(kClass, "GetSectMRHList", [&] {
        claDataContainer& c = DataContainer();
        if (c.StructureIndex() == kNoStructure) return;
        claCurrentStruct* current = c.CurrentStructData();
        if (!current) return;
        if (claDataStructure* s = current->AsStructure()) {
            ListRoofHeight(heights, s->MeanRoofHeight());
        } else if (current->AsBuilding()) {
            // Under a common roof the sections' own roofs (a flat roof at the common eave, kept only for
            // the section windows) are no roofs of the building: the common roof's heights are listed, as
            // those of the one section it equals would be.
            claDataFactors& factors = c.FactorData();
            if (factors.CommonRoofFlag() == 1) {
                claDataSatBdg& roof = factors.CommonRoof();
                // Reading the wall lengths refreshes them from the building's plan extents.
                for (int16_t wall = 1; wall <= 4; ++wall) roof.WallDimen(1, 1, wall);
                ListRoofHeight(heights, roof.MeanRoofHeight(0));
            } else {
                for (const auto& section : current->Sections()) ListRoofHeight(heights, section->MeanRoofHeight(0));
            }
        }
    });
    return heights;
}

std::vector<double> claDataLocal::GetSectRHList() {
    std::vector<double> heights;
    TrapClass(kClass, "GetSectRHList", [&] {
        claDataContainer& c = DataContainer();
        if (c.StructureIndex() == kNoStructure) return;
        claCurrentStruct* current = c.CurrentStructData();
        if (!current) return;
        if (claDataStructure* s = current->AsStructure()) {
            ListRoofHeight(heights, s->RidgeHeight());
        } else if (current->AsBuilding()) {
            claDataFactors& factors = c.FactorData();
            if (factors.CommonRoofFlag() == 1)
                ListRoofHeight(heights, factors.CommonRoof().RidgeHeight());
            else
                for (const auto& section : current->Sections()) ListRoofHeight(heights, section->RidgeHeight());
        }
    });
    return heights;
}

namespace {
// A height at the tenth of a foot a list row shows (the rows the grid's row commands move are read
// and written back that way).
double Tenth(double ft) { return ParseNumber(Format(ft, "###0.0")); }
}  // namespace

std::vector<claDataLocal::ListRow> claDataLocal::SortedRows(const std::vector<double>& mean,
                                                            const std::vector<double>& ridge,
                                                            std::vector<double>* roofOnly) {
    struct Row {
        double height;
        double flag;
        bool listed;  // the row holds a height of the list itself, not only a roof height
    };
    // A roof height an earlier sort added as a row of its own (not merged into a listed height) and the
    // user has not edited since (an edit makes it a listed height, flag 0) belongs to the structure as
    // it was then: it leaves the list, and the structure's present roof heights take its place. A
    // mistyped slope, or one typed on the way to the value meant, leaves no height behind.
    std::vector<double> added;
    added.reserve(sortedIn_.size());
    for (double h : sortedIn_) added.push_back(Tenth(h));
    auto stale = [&](long r) {
        if (Cell(r, 1) == 0) return false;
        return std::find(added.begin(), added.end(), Tenth(Cell(r, 0))) != added.end();
    };
    std::vector<Row> rows;
    rows.reserve(static_cast<size_t>(hghtLstCounter_) + 1 + mean.size() + ridge.size());
    rows.push_back({Cell(0, 0), 0.0, true});
    for (long r = 1; r <= hghtLstCounter_; ++r)
        if (!stale(r)) rows.push_back({Cell(r, 0), 0.0, true});
    for (double h : mean) rows.push_back({h, 1.0, false});
    for (double h : ridge) rows.push_back({h, 2.0, false});

    // Rows 1 on ascending by height. Equal heights are merged below with the higher flag, so
    // their order among themselves does not matter; a stable sort keeps them as they were.
    std::stable_sort(rows.begin() + 1, rows.end(), [](const Row& a, const Row& b) { return a.height < b.height; });

    // Neighbours (the ground row 0 included) that show alike are one height: the lower row stays, with
    // a structure's flag rather than a listed one and a ridge's rather than a mean roof's. A height
    // shows as the list and the result tables show it, at the tenth of a foot the calculations take it
    // (HeightsForCalc). A failure leaves the rows sorted and not merged.
    TrapClass(kClass, "RemoveDuplicates", [&] {
        const units::DisplayUnits& shownIn = units::DisplayUnits::InForce();
        auto shown = [&](const Row& row) { return shownIn.Height(Shown(row.height, "###0.0")); };
        std::vector<Row> merged;
        merged.reserve(rows.size());
        merged.push_back(rows.front());
        for (size_t i = 1; i < rows.size(); ++i) {
            Row& kept = merged.back();
            if (shown(kept) != shown(rows[i])) {
                merged.push_back(rows[i]);
                continue;
            }
            if (kept.flag == 0)
                kept.flag = rows[i].flag;
            else if (kept.flag == 1 && rows[i].flag == 2)
                kept.flag = 2;
            kept.listed = kept.listed || rows[i].listed;
        }
        rows = std::move(merged);
    });
    std::vector<ListRow> list;
    list.reserve(rows.size());
    for (const Row& row : rows) {
        list.emplace_back(row.height, row.flag);
        if (roofOnly && !row.listed) roofOnly->push_back(row.height);
    }
    return list;
}

void claDataLocal::SortList() {
    TrapClass(kClass, "SortList", [&] {
        // Every calculation and every showing of the list sorts it; a sort that ends with the list it
        // started from leaves a saved design saved (the row count changes on the way).
        const bool wasSaved = !SaveNeeded();
        const long oldLast = hghtLstCounter_;
        std::vector<ListRow> before;
        before.reserve(static_cast<size_t>(oldLast) + 1);
        for (long r = 0; r <= oldLast; ++r) before.emplace_back(Cell(r, 0), Cell(r, 1));

        std::vector<double> mean = GetSectMRHList();
        std::vector<double> ridge = GetSectRHList();
        long added = static_cast<long>(mean.size() + ridge.size());
        // The roof heights lengthen the list only by those not listed already (merged): a full list
        // that holds them all is no longer for them, and only a list they would overfill refuses them.
        std::vector<double> roofOnly;
        std::vector<ListRow> rows = SortedRows(mean, ridge, &roofOnly);
        if (static_cast<long>(rows.size()) - 1 > kLastRow) {
            RefuseLongList();
            added = 0;
            roofOnly.clear();
            rows = SortedRows({}, {}, nullptr);
        }
        sortedIn_ = std::move(roofOnly);
        // The appended heights lengthen the list through its setter, which marks the design.
        if (added > 0) SetHghtLstCounter(static_cast<int16_t>(std::min(oldLast + added, kLastRow)));

        const long last = static_cast<long>(rows.size()) - 1;
        const long filled = std::min(std::max(last, oldLast + added), kLastRow);
        // Rows freed by merging read as empty, as the rows beyond the list do.
        for (long r = 0; r <= filled; ++r) {
            Cell(r, 0) = r <= last ? rows[static_cast<size_t>(r)].first : 0.0;
            Cell(r, 1) = r <= last ? rows[static_cast<size_t>(r)].second : 0.0;
        }
        SetHghtLstCounter(static_cast<int16_t>(last));

        if (wasSaved && static_cast<size_t>(hghtLstCounter_) + 1 == before.size()) {
            bool same = true;
            for (long r = 0; r <= hghtLstCounter_ && same; ++r)
                same = before[static_cast<size_t>(r)] == std::make_pair(Cell(r, 0), Cell(r, 1));
            if (same) SetSaveNeeded(false);
        }
    });
}

std::vector<float> claDataLocal::HeightsForCalc() {
    std::vector<float> heights;
    TrapClass(kClass, "SortList", [&] {
        const std::vector<ListRow> rows = SortedRows(GetSectMRHList(), GetSectRHList(), nullptr);
        heights.reserve(rows.size());
        for (size_t r = 1; r < rows.size(); ++r) heights.push_back(Shown(rows[r].first, "###0.0"));
    });
    return heights;
}

}  // namespace brv
