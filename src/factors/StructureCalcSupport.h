#pragma once
// Helpers shared by the result-table calculations of the structures that are not buildings
// (claMWFRS_StructureCalc, claCompClad_DomedCalc); not part of their interface.
#include <optional>
#include <string>
#include <vector>

#include "platform/ErrorReport.h"
#include "platform/MsgBox.h"
#include "platform/StatusText.h"

namespace brv::factors {

using brv::CalculatingStatus;

// The value of a factor call that reports success through a trailing `bool* ok`, or nothing when the
// factor has no value for the inputs; the row being built is then not written and the rows of its
// table end there:
//     auto q = need(f.Getq(z, 2, need.ok()));
//     if (!q) return false;
// The call (and so the flag) is complete before need() looks at the flag.
class Need {
public:
    bool* ok() {
        ok_ = true;
        return &ok_;
    }
    template <class T>
    std::optional<T> operator()(T value) const {
        if (!ok_) return std::nullopt;
        return value;
    }

private:
    bool ok_ = true;
};

// What a run could not compute because the standard gives no values for its inputs (a roof steeper
// than its figure, a dome without a rise), said once after the run: the heading, then one line per
// part ("Deck: Roof slope 49.4 degrees: ..."). The table shows the same reason in the part's place.
// A long list names its first parts and counts the rest.
inline void ShowNotComputed(const std::string& heading, const std::vector<std::string>& parts) {
    if (parts.empty()) return;
    constexpr size_t kListed = 20;
    std::string text = heading;
    for (size_t i = 0; i < parts.size() && i < kListed; ++i) text += "\r  " + parts[i];
    if (parts.size() > kListed) text += "\r  and " + std::to_string(parts.size() - kListed) + " more";
    MsgBox(text, vbOKOnly + vbExclamation);
}

}  // namespace brv::factors
