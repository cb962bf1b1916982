#include "input/site/HeightListRules.h"

#include <cmath>
#include <vector>

#include "building/claDataMainBdg.h"
#include "model/Codes.h"
#include "model/Units.h"
#include "model/claCurrentStruct.h"
#include "model/claDataContainer.h"
#include "model/claDataFactors.h"
#include "model/claDataLocal.h"
#include "model/modGlobalVariables.h"
#include "platform/MsgBox.h"
#include "platform/VbConvert.h"

namespace brv::input {

namespace {
void StoreRow(claDataLocal& local, int16_t row, float height) {
    local.SetHeightIncrementList(0, row, 0, height);
    local.SetHeightIncrementList(0, row, 1, 0);
    local.ListEditFlag = true;
}
}  // namespace

bool StoreHeightRow(claDataLocal& local, int16_t row, const std::string& text) {
    if (row < 1 || row > local.HghtLstCounter() + 1) return false;
    // A number whose feet would not fit the list stores nothing, as in every box.
    const auto value = units::ParseTyped(text, units::Length, units::kKeepStored);
    if (!value) return false;
    const float height = value->Shown;
    if (!(height >= 0)) return false;
    if (row == local.HghtLstCounter() + 1) {
        local.SetHghtLstCounter(row);
        if (local.HghtLstCounter() != row) return false;  // refused: the list is full
    }
    StoreRow(local, row, height);
    return true;
}

void ClearHeightRow(claDataLocal& local, int16_t row) {
    if (row < 1 || row > local.HghtLstCounter()) return;
    StoreRow(local, row, 0);
}

namespace {
// The heights SortList merges into the list: a mean roof and a ridge height per section (and the
// common roof's mean roof height while it is in use), or the two of another structure.
long StructureHeightCount() {
    claDataContainer& c = DataContainer();
    if (c.StructureIndex() == kNoStructure) return 0;
    claCurrentStruct* current = c.CurrentStructData();
    if (!current) return 0;
    if (current->AsStructure()) return 2;
    if (claDataMainBdg* b = current->AsBuilding())
        return 2L * b->SatCollection.Count() + (c.FactorData().CommonRoofFlag() == 1 ? 1 : 0);
    return 0;
}
}  // namespace

int16_t MaxIntervals() {
    // Rows 1..NumIncrement + 1 for the list, then the structure's heights, then one row read after.
    const long rows = claDataLocal::kMaxHeightRow - 1 - StructureHeightCount() - 1;
    return static_cast<int16_t>(rows < 0 ? 0 : rows);
}

bool StoreIntervalCount(claDataLocal& local, const std::string& text) {
    const double count = units::TypedNumber(text).value_or(0);
    const int16_t most = MaxIntervals();
    if (count > most) {
        MsgBox("The height list holds at most 800 heights: with the heights of this structure at most " +
                   CStr(int32_t{most}) + " intervals fit. The number of intervals was not changed.",
               vbExclamation);
        return false;
    }
    const long whole = std::lround(count < 0 ? 0 : count);
    if (!claDataLocal::AutoListFits(local.IncrementInterval(1), static_cast<double>(whole))) {
        claDataLocal::RefuseHighList();
        return false;
    }
    local.SetNumIncrement(static_cast<int16_t>(whole));
    return true;
}

bool StoreIncrementInterval(claDataLocal& local, const std::string& text) {
    // Text that is not a number stores 0; a number too large for the record stores nothing.
    const auto value = units::ParseTyped(text, units::Length, units::kZeroWhenNoNumber);
    if (!value) return false;
    if (!claDataLocal::AutoListFits(value->US, local.NumIncrement())) {
        claDataLocal::RefuseHighList();
        return false;
    }
    local.SetIncrementInterval(0, value->Shown);
    return true;
}

namespace {
// Loads the list of a user method; the list then counts as not edited.
void LoadMethodList(claDataLocal& local, int16_t method) {
    if (method == 0)
        local.LoadStandList();
    else if (method == 1)
        local.LoadAutoList();
    else
        return;
    local.ListEditFlag = false;
}
}  // namespace

void ChooseStandardList(claDataLocal& local) {
    local.SetIncrementIndex(0);
    local.LoadStandList();
    local.ListEditFlag = false;
}

void ChooseUserList(claDataLocal& local) {
    local.SetIncrementIndex(1);
    if (!local.ListEditFlag) LoadMethodList(local, local.UserAutoIndex());
}

bool ChooseUserMethod(claDataLocal& local, int16_t method) {
    if (local.IncrementIndex() == 0) return false;
    if (local.UserAutoIndex() != method || !local.ListEditFlag) LoadMethodList(local, method);
    local.SetUserAutoIndex(method);
    return true;
}

void ClearHeightList(claDataLocal& local) {
    local.LoadBlankList();
    local.ListEditFlag = false;
}

void EndHeightRowEdit(claDataLocal& local, int16_t row, const std::string& text) {
    if (text.empty() || text == ".") StoreHeightRow(local, row, "0");
    local.ListEditFlag = true;
}

void SortListForShowing(claDataLocal& local) { local.SortList(); }

}  // namespace brv::input
