#include "calculators/internpres/InternPresLayout.h"

namespace brv::calculators {

InternPresLayout InternPresLayoutOf(int16_t enclosure, bool details) {
    InternPresLayout l;
    l.GCpiEqual = details ? "=" : "= \u00b1";
    l.Inputs = enclosure == 1;
    if (!l.Inputs) {
        l.GCpiTop = 360;
        l.FrameHeight = 825;
        l.ButtonsTop = 1440;
        l.WindowHeight = 2325;
    }
    return l;
}

}  // namespace brv::calculators
