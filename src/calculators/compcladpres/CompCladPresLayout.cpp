#include "calculators/compcladpres/CompCladPresLayout.h"

namespace brv::calculators {

std::optional<PressureRowsLayout> CompCladPresLayoutOf(int16_t type, int16_t kind, bool details, bool si) {
    if (type != 0 && type != 1) return std::nullopt;
    PressureRowsLayout l;
    l.FrameWidth = 3885;
    l.PrintLeft = 1755;
    l.DoneLeft = 2925;
    l.WindowWidth = 4185;
    l.TypeCaption = {90, 90, 1600, 240};
    l.TypeList = {135, 315, 3840, 0};
    l.KindCaption.Top = 765;
    l.KindList.Top = 720;
    l.DetailsButtons = 3;
    l.ResultUnit = PressureUnit(si);
    const bool net = kind != 0;
    auto row = [&](int k, const char* caption, bool unit, bool button) {
        l.Rows[static_cast<size_t>(k)] =
            Row(caption, unit ? l.ResultUnit : "", details && button, PressureRowsLayout::RowTop(k), 2 + k);
    };
    row(0, type == 0 ? "qh" : "q", true, true);
    row(1, "GCp", false, true);
    if (type == 0 && net) row(2, "GCpi", false, false);
    if (type == 1 && net) {
        row(2, "qi", true, true);
        row(3, "GCpi", false, false);
    }
    if (type == 0)
        l.Block = net ? LayoutBlock{1935, 2340, 1170, 2850, 4095, 4905, 5, 6}
                      : LayoutBlock{1620, 2025, 1170, 2490, 3780, 4590, 4, 5};
    else
        l.Block = net ? LayoutBlock{2655, 3060, 1170, 3480, 4770, 5580, 6, 7}
                      : LayoutBlock{1980, 2340, 1170, 2805, 4095, 4905, 5, 6};
    return l;
}

}  // namespace brv::calculators
