#include "calculators/internpres/InternPresLayout.h"

#include <algorithm>

#include "model/BoxWidths.h"

namespace brv::calculators {

InternPresLayout InternPresLayoutOf(int16_t enclosure, bool details, bool noInternal) {
    InternPresLayout l;
    // Vi and Aog show a single's general text (CStr): a volume of more than seven digits in exponent form.
    l.Row = InternPresLayout::RowShape.WithBox(std::max(boxes::Width(boxes::Holds::Volume, boxes::kTypedDecimals),
                                                        boxes::Width(boxes::Holds::Area, boxes::kTypedDecimals)));
    l.UnitLeft = InternPresLayout::InputLeft + l.Row.Unit.Left;
    l.GCpiEqual = details ? "=" : "= \u00b1";
    l.Inputs = enclosure == 1 && !noInternal;
    if (!l.Inputs) {
        l.GCpiTop = 360;
        l.FrameHeight = 825;
        l.ButtonsTop = 1440;
        l.WindowHeight = 2325;
    }
    if (noInternal) {
        // The note below the GCpi row: the frame, the buttons and the window grow by its height.
        l.Note = true;
        const int32_t grow = InternPresLayout::NoteAt.Top + InternPresLayout::NoteAt.Height - 600;
        l.FrameHeight += grow;
        l.ButtonsTop += grow;
        l.WindowHeight += grow;
    }
    return l;
}

}  // namespace brv::calculators
