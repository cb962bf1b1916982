#include "input/site/HeightListRules.h"

#include <cmath>

#include "input/TypedNumber.h"
#include "model/claDataLocal.h"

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
    const auto value = TypedNumber(text);
    if (!value) return false;
    const float height = static_cast<float>(*value);
    if (!(height >= 0) || !std::isfinite(height)) return false;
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

}  // namespace brv::input
