#include "model/claDataLocal.h"

#include <algorithm>
#include <vector>

#include <string>
#include <utility>

#include "building/claDataMainBdg.h"
#include "model/claCurrentStruct.h"
#include "model/claDataContainer.h"
#include "model/claDataFactors.h"
#include "model/claDataSatBdg.h"
#include "model/claDataStructure.h"
#include "model/modGlobalVariables.h"
#include "model/modInterfaceStuff.h"
#include "model/Units.h"
#include "platform/ErrorReport.h"
#include "platform/MsgBox.h"
#include "platform/VbConvert.h"

namespace brv {

using namespace units;

namespace {
constexpr const char* kClass = "claDataLocal";
constexpr long kLastRow = claDataLocal::kMaxHeightRow;

// Formats a value with a display pattern and reads the text back, as the getters hand it out.
float Shown(double value, const char* pattern) { return static_cast<float>(ParseNumber(Format(value, pattern))); }
float Shown(float value, const char* pattern) { return static_cast<float>(ParseNumber(Format(value, pattern))); }

void RefuseLongList() {
    MsgBox("The height list can hold at most 800 heights. The list was not lengthened.", vbExclamation);
}

// A value entered in the unit system in force, in US units (error 6 beyond the range of a single).
float ToUS(float value, double factor) {
    return SIInForce() ? CheckedSingle(static_cast<double>(value) / factor) : value;
}

constexpr double kStandardHeights[23] = {0,   15,  20,  25,  30,  40,  50,  60,  70,  80,  90, 100,
                                         120, 140, 160, 180, 200, 250, 300, 350, 400, 450, 500};
}  // namespace

claDataLocal::claDataLocal() : list_(static_cast<size_t>(kLastRow + 1) * 4, 0.0) {
    TrapClass(kClass, "Class_Initialize", [&] {
        for (int k = 0; k < 4; ++k) exposureIndexList_[static_cast<size_t>(k)] = 2;  // exposure C
        LoadStandList();
        saveNeeded_ = false;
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

void claDataLocal::Changed(bool differs) {
    if (!differs) return;
    saveNeeded_ = true;
    modInterfaceStuff::UnloadResults();
}

// ---- flags and codes -----------------------------------------------------------------------------

void claDataLocal::SetSaveNeeded(bool /*Value*/) {
    TrapClass(kClass, "SaveNeeded_Let", [&] { saveNeeded_ = false; });
}
bool claDataLocal::SaveNeeded() const { return saveNeeded_; }

#define BRV_LOCAL_INT16(Name, field)                              \
    void claDataLocal::Set##Name(int16_t Value) {                 \
        TrapClass(kClass, #Name "_Let", [&] {                     \
            Changed(Value != field);                              \
            field = Value;                                        \
        });                                                       \
    }                                                             \
    int16_t claDataLocal::Name() const {                          \
        int16_t result = 0;                                       \
        TrapClass(kClass, #Name "_Get", [&] { result = field; }); \
        return result;                                            \
    }

BRV_LOCAL_INT16(MapIndex, mapIndex_)
BRV_LOCAL_INT16(TopoShapeIndex, topoShapeIndex_)
BRV_LOCAL_INT16(ImportanceFactorIndex, importanceFactorIndex_)
BRV_LOCAL_INT16(StructureIndex, structureIndex_)
BRV_LOCAL_INT16(IncrementIndex, incrementIndex_)
BRV_LOCAL_INT16(UserAutoIndex, userAutoIndex_)
BRV_LOCAL_INT16(NumIncrement, numIncrement_)
#undef BRV_LOCAL_INT16

void claDataLocal::SetExposureIndexList(int16_t WindDir, int16_t Value) {
    TrapClass(kClass, "ExposureIndexList_Let", [&] {
        CheckIndex(WindDir, 0, 4);
        int16_t& entry = exposureIndexList_[static_cast<size_t>(WindDir)];
        Changed(Value != entry);
        entry = Value;
    });
}

int16_t claDataLocal::ExposureIndexList(int16_t WindDir) const {
    int16_t result = 0;
    TrapClass(kClass, "ExposureIndexlist_Get", [&] {
        CheckIndex(WindDir, 0, 4);
        result = exposureIndexList_[static_cast<size_t>(WindDir)];
    });
    return result;
}

void claDataLocal::SetHghtLstCounter(int16_t Value) {
    TrapClass(kClass, "HghtLstCounter_Let", [&] {
        if (Value > kLastRow) {
            RefuseLongList();
            return;
        }
        CheckIndex(Value, 0, kLastRow);
        if (Value != hghtLstCounter_) saveNeeded_ = true;  // the results stay
        hghtLstCounter_ = Value;
    });
}

int16_t claDataLocal::HghtLstCounter() const {
    int16_t result = 0;
    TrapClass(kClass, "HghtLstCounter_Get", [&] { result = hghtLstCounter_; });
    return result;
}

// ---- values with units ---------------------------------------------------------------------------
// A change is a value passed that differs from the stored US value, or whose US value differs from it.

float claDataLocal::BasicWindSpeed(int16_t ConvertFlag) const {
    float result = 0;
    TrapClass(kClass, "BasicWindSpeed_Get", [&] {
        if (ConvertFlag != 0 || !SIInForce())
            result = Shown(basicWindSpeed_, "##0");
        else
            result = Shown(static_cast<double>(basicWindSpeed_) * kMphToMps, "##0");
    });
    return result;
}

void claDataLocal::SetBasicWindSpeed(int16_t /*ConvertFlag*/, float Value) {
    TrapClass(kClass, "BasicWindSpeed_Let", [&] {
        float us = ToUS(Value, kMphToMps);
        Changed(Value != basicWindSpeed_ || us != basicWindSpeed_);
        basicWindSpeed_ = us;
    });
}

#define BRV_LOCAL_LENGTH(Name, field)                                          \
    float claDataLocal::Name(int16_t ConvertFlag) const {                      \
        float result = 0;                                                      \
        TrapClass(kClass, #Name "_Get", [&] {                                  \
            if (ConvertFlag != 0 || !SIInForce())                              \
                result = Shown(field, "###.0");                                \
            else                                                               \
                result = Shown(static_cast<double>(field) * kFtToM, "###.00"); \
        });                                                                    \
        return result;                                                         \
    }                                                                          \
    void claDataLocal::Set##Name(int16_t /*ConvertFlag*/, float Value) {       \
        TrapClass(kClass, #Name "_Let", [&] {                                  \
            float us = ToUS(Value, kFtToM);                                    \
            Changed(Value != field || us != field);                            \
            field = us;                                                        \
        });                                                                    \
    }

BRV_LOCAL_LENGTH(TopoShape_Lh, topoShapeLh_)
BRV_LOCAL_LENGTH(TopoShape_x, topoShapeX_)
BRV_LOCAL_LENGTH(TopoShape_H, topoShapeH_)
#undef BRV_LOCAL_LENGTH

float claDataLocal::IncrementInterval(int16_t Convert) const {
    float result = 0;
    TrapClass(kClass, "IncrementInterval_Get", [&] {
        if (Convert != 0 || !SIInForce())
            result = Shown(incrementInterval_, "##0.0#");
        else
            result = Shown(static_cast<double>(incrementInterval_) * kFtToM, "##0.0#");
    });
    return result;
}

void claDataLocal::SetIncrementInterval(int16_t /*Convert*/, float Value) {
    TrapClass(kClass, "IncrementInterval_Let", [&] {
        float us = ToUS(Value, kFtToM);
        Changed(Value != incrementInterval_ || us != incrementInterval_);
        incrementInterval_ = us;
    });
}

// ---- the height list -----------------------------------------------------------------------------

float claDataLocal::HeightIncrementList(int16_t Convert, int16_t row, int16_t col) const {
    float result = 0;
    TrapClass(kClass, "HeightIncrementList_Get", [&] {
        double stored = CellAt(row, col);
        if (Convert != 0 || !SIInForce() || col == 1)
            result = Shown(stored, "###0.0");
        else
            result = Shown(stored * kFtToM, "###0.0");
    });
    return result;
}

void claDataLocal::SetHeightIncrementList(int16_t Convert, int16_t row, int16_t col, float Value) {
    TrapClass(kClass, "HeightIncrementList_Let", [&] {
        double& cell = Cell(row, col);
        bool plain = Convert != 0 || !SIInForce() || col == 1;
        double us = plain ? static_cast<double>(Value) : static_cast<double>(Value) / kFtToM;
        // Metres whose feet lie beyond the range of a single are an overflow (6): nothing is stored.
        CheckedSingle(us);
        float storedSingle = static_cast<float>(cell);
        // A changed cell marks the record; the results stay.
        if (Value != storedSingle || static_cast<float>(us) != storedSingle) saveNeeded_ = true;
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
        LoadBlankList();
        if (!intervals) return;
        Cell(0, 0) = 0;
        for (long i = 1; i <= numIncrement_; ++i) Cell(i, 0) = static_cast<float>(i) * incrementInterval_;
        hghtLstCounter_ = static_cast<int16_t>(numIncrement_ + 1);
    });
}

std::vector<double> claDataLocal::GetSectMRHList() {
    std::vector<double> heights;
    TrapClass(kClass, "GetSectMRHList", [&] {
        claDataContainer& c = DataContainer();
        if (c.StructureIndex() == -1) return;
        claCurrentStruct* current = c.CurrentStructData();
        if (!current) return;
        if (claDataStructure* s = current->AsStructure()) {
            heights.push_back(s->MeanRoofHeight());
        } else if (claDataMainBdg* b = current->AsBuilding()) {
            for (const auto& section : b->SatCollection) heights.push_back(section->MeanRoofHeight(0));
            claDataFactors& factors = c.FactorData();
            if (factors.CommonRoofFlag() == 1) {
                claDataSatBdg& roof = factors.CommonRoof();
                // Reading the wall lengths refreshes them from the building's plan extents.
                for (int16_t wall = 1; wall <= 4; ++wall) roof.WallDimen(1, 1, wall);
                heights.push_back(roof.MeanRoofHeight(0));
            }
        }
    });
    return heights;
}

std::vector<double> claDataLocal::GetSectRHList() {
    std::vector<double> heights;
    TrapClass(kClass, "GetSectRHList", [&] {
        claDataContainer& c = DataContainer();
        if (c.StructureIndex() == -1) return;
        claCurrentStruct* current = c.CurrentStructData();
        if (!current) return;
        if (claDataStructure* s = current->AsStructure()) {
            heights.push_back(s->RidgeHeight());
        } else if (claDataMainBdg* b = current->AsBuilding()) {
            for (const auto& section : b->SatCollection) heights.push_back(section->RidgeHeight());
        }
    });
    return heights;
}

void claDataLocal::SortList() {
    TrapClass(kClass, "SortList", [&] {
        for (long r = 0; r <= hghtLstCounter_; ++r) Cell(r, 1) = 0;

        std::vector<double> mean = GetSectMRHList();
        std::vector<double> ridge = GetSectRHList();
        long added = static_cast<long>(mean.size() + ridge.size());
        if (hghtLstCounter_ + added > kLastRow) {
            RefuseLongList();
        } else if (added > 0) {
            long r = hghtLstCounter_;
            for (double h : mean) {
                ++r;
                Cell(r, 0) = h;
                Cell(r, 1) = 1;
            }
            for (double h : ridge) {
                ++r;
                Cell(r, 0) = h;
                Cell(r, 1) = 2;
            }
            SetHghtLstCounter(static_cast<int16_t>(r));
        }

        // Rows 1..last ascending by height. Equal heights are merged below with the higher flag, so
        // their order among themselves does not matter; a stable sort keeps them as they were.
        const long last = hghtLstCounter_;
        std::vector<std::pair<double, double>> rows;
        rows.reserve(static_cast<size_t>(last));
        for (long r = 1; r <= last; ++r) rows.emplace_back(Cell(r, 0), Cell(r, 1));
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (long r = 1; r <= last; ++r) {
            Cell(r, 0) = rows[static_cast<size_t>(r - 1)].first;
            Cell(r, 1) = rows[static_cast<size_t>(r - 1)].second;
        }
        RemoveDuplicates();
    });
}

void claDataLocal::RemoveDuplicates() {
    TrapClass(kClass, "RemoveDuplicates", [&] {
        const double factor = SIInForce() ? kFtToM : 1.0;
        auto shown = [&](long r) { return ParseNumber(Format(factor * Cell(r, 0), "##0.0")); };
        // Rows below a merge keep their unequal neighbours, so the scan goes on where it merged.
        long i = 0;
        while (i < hghtLstCounter_) {
            if (shown(i) != shown(i + 1)) {
                ++i;
                continue;
            }
            double& flag = Cell(i, 1);
            double next = Cell(i + 1, 1);
            if (flag == 0)
                flag = next;
            else if (flag == 1 && next == 2)
                flag = 2;
            RemoveListRow(static_cast<int16_t>(i + 1), 1);
        }
    });
}

void claDataLocal::RemoveListRow(int16_t row, int16_t count) {
    for (long i = row; i <= hghtLstCounter_; ++i) {
        long from = i + count;
        // Rows beyond the table read as empty: a full list of 800 rows can still lose a row.
        Cell(i, 0) = from <= kLastRow ? Cell(from, 0) : 0.0;
        Cell(i, 1) = from <= kLastRow ? Cell(from, 1) : 0.0;
    }
    SetHghtLstCounter(static_cast<int16_t>(hghtLstCounter_ - count));
}

}  // namespace brv
