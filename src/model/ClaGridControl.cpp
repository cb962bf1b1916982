#include "model/ClaGridControl.h"

#include <array>

#include "model/claDataLocal.h"
#include "platform/ErrorReport.h"
#include "platform/VbConvert.h"

namespace brv {

namespace {

constexpr const char* kClass = "ClaGridControl";
constexpr int16_t kLastRow = claDataLocal::kMaxHeightRow;

// This class reports the error number, as text, in place of the description.
template <class F>
void Trap(const char* source, F&& body) {
    try {
        body();
    } catch (const std::exception& e) {
        const VbError v = ToVbError(e);
        ReportClassError(kClass, v.Number, CStr(v.Number), source);
    }
}

// The rows 0..800 by height and row kind that a shift is built in; unfilled cells read 0.
class Scratch {
public:
    float& At(long row, long col) {
        CheckIndex(row, 0, kLastRow);
        return cells_[static_cast<size_t>(row) * 2 + static_cast<size_t>(col)];
    }

private:
    std::array<float, (kLastRow + 1) * 2> cells_{};
};

claDataLocal& RecordOf(claDataLocal* record) {
    if (!record) Raise(vbErrObjectNotSet);
    return *record;
}

}  // namespace

void ClaGridControl::InsertCells() {
    Trap("InsertCells", [&] { InsertRow(); });
}

void ClaGridControl::DeleteCells() {
    Trap("DeleteCells", [&] { DeleteRow(); });
}

void ClaGridControl::InsertRow() {
    Trap("InsertRow", [&] {
        claDataLocal& list = RecordOf(Record);
        const int16_t n = list.HghtLstCounter();
        // The list cannot grow past its last row; nothing is touched (the shift below would fail
        // on the same bound only when the row lies inside the list).
        if (n >= kLastRow) Raise(vbErrSubscript);
        Scratch scratch;
        long offset = 0;
        for (long i = 1; i <= n; ++i) {
            if (i == SelectedRow) offset = 1;
            for (int16_t j = 0; j <= 1; ++j)
                scratch.At(i + offset, j) = list.HeightIncrementList(1, static_cast<int16_t>(i), j);
        }
        list.SetHghtLstCounter(static_cast<int16_t>(n + 1));
        for (long i = 1; i <= n + 1; ++i)
            for (int16_t j = 0; j <= 1; ++j)
                list.SetHeightIncrementList(1, static_cast<int16_t>(i), j, scratch.At(i, j));
    });
}

void ClaGridControl::DeleteRow() {
    Trap("DeleteRow", [&] {
        claDataLocal& list = RecordOf(Record);
        const int16_t n = list.HghtLstCounter();
        // Only a row of the list can be deleted: the empty row under the list would otherwise take
        // the list's last entry with it, and an empty list would be left with a count of -1.
        if (SelectedRow < 1 || SelectedRow > n) return;
        Scratch scratch;
        long offset = 0;
        for (long i = 1; i <= n; ++i) {
            if (i == SelectedRow + 1) offset = 1;
            for (int16_t j = 0; j <= 1; ++j)
                scratch.At(i - offset, j) = list.HeightIncrementList(1, static_cast<int16_t>(i), j);
        }
        list.SetHghtLstCounter(static_cast<int16_t>(n - 1));
        for (long i = 1; i <= n - 1; ++i)
            for (int16_t j = 0; j <= 1; ++j)
                list.SetHeightIncrementList(1, static_cast<int16_t>(i), j, scratch.At(i, j));
    });
}

}  // namespace brv
