#pragma once
// A constant table of map points: whole map units, x and y of each point kept side by side. Reading
// a point beyond the table is error 9, as reading past the end of the table's arrays would be.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/VbError.h"

namespace brv {

class MapTable {
public:
    constexpr MapTable() = default;
    // xy holds x0, y0, x1, y1, ...
    constexpr explicit MapTable(std::span<const int16_t> xy) : xy_(xy) {}

    long Count() const { return static_cast<long>(xy_.size() / 2); }
    float X(long i) const { return static_cast<float>(xy_[Index(i)]); }
    float Y(long i) const { return static_cast<float>(xy_[Index(i) + 1]); }

private:
    size_t Index(long i) const {
        CheckIndex(i, 0, Count() - 1);
        return static_cast<size_t>(i) * 2;
    }
    std::span<const int16_t> xy_;
};

// A point of map space.
struct MapPoint {
    float X = 0;
    float Y = 0;
};

}  // namespace brv
