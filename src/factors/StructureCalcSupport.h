#pragma once
// Helpers shared by the result-table calculations of the structures that are not buildings
// (claMWFRS_StructureCalc, claCompClad_DomedCalc); not part of their interface.
#include "platform/ErrorReport.h"
#include "platform/StatusText.h"

namespace brv::factors {

using brv::CalculatingStatus;

// Thrown when a factor has no value for the inputs (its success flag is false): the row being built
// is not written and the rows of its table end there. Not a std::exception, so the error traps let
// it pass to the calculation that catches it.
struct NoValue {};

// Takes the value of a factor call that reports success through a trailing `bool* ok`:
//     float q = need(f.Getq(z, 2, need.ok()));
// The call (and so the flag) is complete before need() looks at the flag.
class Need {
public:
    bool* ok() {
        ok_ = true;
        return &ok_;
    }
    template <class T>
    T operator()(T value) const {
        if (!ok_) throw NoValue{};
        return value;
    }

private:
    bool ok_ = true;
};

}  // namespace brv::factors
