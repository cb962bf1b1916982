#pragma once
// The number a user typed or pasted into a numeric box, or nothing for text that is not a number
// (empty, ".", "-", letters) or lies beyond the range of a number ("1e400").
#include <optional>
#include <string>

#include "platform/Variant.h"
#include "platform/VbConvert.h"

namespace brv::input {

inline std::optional<double> TypedNumber(const std::string& text) {
    if (!IsNumeric(Variant(text))) return std::nullopt;
    try {
        return ParseNumber(text);
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace brv::input
