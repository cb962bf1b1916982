#pragma once
// The number a user typed or pasted into a numeric box, or nothing for text that is not a number
// (empty, ".", "-", letters) or lies beyond the range of a number ("1e400"): units::TypedNumber, the
// first step of the one typed-value parser (model/Units.h). Kept under this name for the windows
// that still call it; new code calls units::ParseTyped.
#include <optional>
#include <string>

#include "model/Units.h"

namespace brv::input {

inline std::optional<double> TypedNumber(const std::string& text) { return units::TypedNumber(text); }

}  // namespace brv::input
