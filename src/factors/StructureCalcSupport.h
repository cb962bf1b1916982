#pragma once
// Helpers shared by the result-table calculations of the structures that are not buildings
// (claMWFRS_StructureCalc, claCompClad_DomedCalc); not part of their interface.
#include <optional>

#include "platform/ErrorReport.h"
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

}  // namespace brv::factors
