#pragma once
// A growable table of Variant cells: a fixed number of columns, rows 0..Rows()-1 that grow on demand.
// Reading or writing a column outside the table, or reading a row beyond it, raises error 9. A row
// so far out that the table would exceed kMaxCells cells raises out of memory (7) and leaves the
// table as it was (a hostile row number must not exhaust the machine).
#include <vector>

#include "platform/Variant.h"
#include "platform/VbError.h"

namespace brv {

class VariantTable {
public:
    static constexpr long kMaxCells = 1L << 22;  // about 200 MB

    explicit VariantTable(long cols = 0) : cols_(cols < 0 ? 0 : cols) {}

    long Cols() const { return cols_; }
    long Rows() const { return static_cast<long>(cells_.size()) / (cols_ > 0 ? cols_ : 1); }

    const Variant& Get(long col, long row) const {
        CheckIndex(col, 0, cols_ - 1);
        CheckIndex(row, 0, Rows() - 1);
        return cells_[static_cast<size_t>(row * cols_ + col)];
    }
    // Grows the table to hold `row` (new cells empty, old cells kept), then stores.
    void Set(long col, long row, const Variant& value) {
        CheckIndex(col, 0, cols_ - 1);
        if (row < 0) Raise(vbErrSubscript);
        if (row >= Rows()) Grow(row);
        cells_[static_cast<size_t>(row * cols_ + col)] = value;
    }
    // Makes rows 0..lastRow exist.
    void Grow(long lastRow) {
        if (lastRow < Rows()) return;
        if (cols_ > 0 && lastRow >= kMaxCells / cols_) Raise(vbErrOutOfMemory);
        cells_.resize(static_cast<size_t>((lastRow + 1) * cols_));
    }
    void Clear() { cells_.clear(); }

private:
    long cols_;
    std::vector<Variant> cells_;
};

}  // namespace brv
