#pragma once
// A growable table of Variant cells: a fixed number of columns, rows 0..Rows()-1 that grow on demand.
// Reading or writing a column outside the table, or reading a row beyond it, raises error 9. A row
// so far out that the table would exceed kMaxCells cells raises out of memory (7) and leaves the
// table as it was (a hostile row number must not exhaust the machine).
//
// A result table of a large building holds over a million cells, nearly all short texts (formatted
// numbers) or numbers. A cell is therefore kept in 16 bytes rather than as a whole Variant (48): its
// type, and either its number or its text in place; a longer text is kept aside, its slot reused when
// the cell is written again. Most of a first calculation's time was spent bringing fresh memory into
// use for the table, so its size is its cost.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/Variant.h"
#include "platform/VbError.h"

namespace brv {

class VariantTable {
public:
    static constexpr long kMaxCells = 1L << 22;  // 64 MB of cells

    explicit VariantTable(long cols = 0) : cols_(cols < 0 ? 0 : cols) {}

    long Cols() const { return cols_; }
    long Rows() const { return static_cast<long>(cells_.size()) / (cols_ > 0 ? cols_ : 1); }

    Variant Get(long col, long row) const {
        CheckIndex(col, 0, cols_ - 1);
        CheckIndex(row, 0, Rows() - 1);
        const Cell& c = cells_[static_cast<size_t>(row * cols_ + col)];
        if (c.type != vbString) {
            double number;
            std::memcpy(&number, c.bytes, sizeof number);
            return Variant::FromParts(c.type, number);
        }
        if (c.size == kAside) return Variant(aside_[AsideSlot(c)]);
        return Variant(std::string(c.bytes, c.size));
    }
    // Grows the table to hold `row` (new cells empty, old cells kept), then stores.
    void Set(long col, long row, const Variant& value) {
        CheckIndex(col, 0, cols_ - 1);
        if (row < 0) Raise(vbErrSubscript);
        if (row >= Rows()) Grow(row);
        Store(cells_[static_cast<size_t>(row * cols_ + col)], value);
    }
    // Makes rows 0..lastRow exist.
    void Grow(long lastRow) {
        if (lastRow < Rows()) return;
        if (cols_ > 0 && lastRow >= kMaxCells / cols_) Raise(vbErrOutOfMemory);
        cells_.resize(static_cast<size_t>((lastRow + 1) * cols_));
    }
    void Clear() {
        cells_.clear();
        aside_.clear();
        freeSlots_.clear();
    }

private:
    static constexpr size_t kInPlace = 13;    // the longest text kept in the cell itself
    static constexpr uint8_t kAside = 0xFF;  // size of a cell whose text is kept aside

    // Bytes 0-1 the type, byte 2 the length of a text in place, bytes 3-15 that text, or the number
    // (8 bytes), or the slot of a text kept aside (4 bytes). A new cell is Empty, its number 0.
    struct Cell {
        VbVarType type = vbEmpty;
        uint8_t size = 0;
        char bytes[kInPlace] = {};
    };
    static_assert(sizeof(Cell) == 16);

    static uint32_t AsideSlot(const Cell& c) {
        uint32_t slot;
        std::memcpy(&slot, c.bytes, sizeof slot);
        return slot;
    }

    void Store(Cell& c, const Variant& value) {
        const bool wasAside = c.type == vbString && c.size == kAside;
        if (value.IsString() && value.Str().size() > kInPlace) {
            uint32_t slot;
            if (wasAside) {
                slot = AsideSlot(c);
            } else if (!freeSlots_.empty()) {
                slot = freeSlots_.back();
                freeSlots_.pop_back();
            } else {
                aside_.emplace_back();
                slot = static_cast<uint32_t>(aside_.size() - 1);
            }
            aside_[slot] = value.Str();
            c.type = vbString;
            c.size = kAside;
            std::memcpy(c.bytes, &slot, sizeof slot);
            return;
        }
        if (wasAside) {
            const uint32_t slot = AsideSlot(c);
            freeSlots_.reserve(aside_.size());  // before the cell changes: a failure leaves it whole
            std::string().swap(aside_[slot]);
            freeSlots_.push_back(slot);
        }
        c.type = value.Type();
        if (value.IsString()) {
            c.size = static_cast<uint8_t>(value.Str().size());
            std::memcpy(c.bytes, value.Str().data(), c.size);
        } else {
            c.size = 0;
            const double number = value.Number();
            std::memcpy(c.bytes, &number, sizeof number);
        }
    }

    long cols_;
    std::vector<Cell> cells_;
    std::vector<std::string> aside_;   // texts longer than kInPlace
    std::vector<uint32_t> freeSlots_;  // slots of aside_ no cell uses
};

}  // namespace brv
