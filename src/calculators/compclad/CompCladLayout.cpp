#include "calculators/compclad/CompCladLayout.h"

#include "calculators/CalculatorLayout.h"
#include "calculators/CalculatorSupport.h"
#include "model/BoxWidths.h"
#include "model/Units.h"

namespace brv::calculators {

namespace {
CompCladInputRow Input(const char* caption, bool symbol, int32_t captionLeft, int32_t captionWidth, int32_t equalLeft,
                       int32_t valueLeft, int32_t valueWidth, int32_t unitLeft, int32_t unitWidth, int32_t top,
                       std::string unit, int32_t tab) {
    CompCladInputRow r;
    r.Visible = true;
    r.Caption = caption;
    r.SymbolFont = symbol;
    r.CaptionLeft = captionLeft;
    r.CaptionWidth = captionWidth;
    r.EqualLeft = equalLeft;
    r.ValueLeft = valueLeft;
    r.ValueWidth = valueWidth;
    r.UnitLeft = unitLeft;
    r.UnitWidth = unitWidth;
    r.Top = top;
    r.Unit = std::move(unit);
    r.TabIndex = tab;
    return r;
}
CompCladChoiceRow Choice(std::string caption, int32_t captionTop, int32_t left, int32_t top, int32_t width,
                         int32_t tab) {
    return CompCladChoiceRow{true, std::move(caption), captionTop, left, top, width, tab};
}
int32_t LengthBoxWidth() { return boxes::Width(boxes::Holds::Length, kLengthDecimals); }
}  // namespace

std::optional<CompCladLayout> CompCladLayoutOf(int16_t shape, bool /*details*/, bool si, bool slopeInDegrees,
                                               bool high) {
    if (shape < 0 || shape > 6) return std::nullopt;
    CompCladLayout l;
    const std::string length = UnitName(units::Length, si), area = UnitName(units::Area, si);
    const std::string angle = slopeInDegrees ? "deg" : ":12";
    const std::string parapet = si ? " 0.9 m" : " 3 ft";
    auto& R = l.Rows;
    switch (shape) {
        case 0:
        case 1:
        case 2:
        case 3:
            R[0] = Input("q", true, 360, 165, 585, 810, 585, 1485, 400, 1125, angle, 1);
            R[1] = Input("h", false, 360, 165, 585, 810, 585, 1485, 400, 1530, length, 2);
            R[2] = Input("A", false, 360, 165, 585, 810, 900, 1800, 400, 1935, area, 3);
            l.Zone = Choice("Zone:", 2385, 1035, 2340, 600, 4);
            break;
        case 4: {
            const int32_t tops[7] = {1125, 1485, 1845, 2205, 1125, 1485, 2610};
            const char* captions[7] = {"q", "W1", "W2", "W3", "h1", "h2", "A"};
            // The heights' column stands as much further left as their boxes grow (below), so that their
            // units stay in the frame; the widths' units before it are as narrow as "ft".
            const int32_t left = 2340 - (LengthBoxWidth() - 585);
            for (int k = 0; k < 7; ++k) {
                const bool right = k == 4 || k == 5;
                const std::string unit = k == 0 ? angle : k == 6 ? area : length;
                R[static_cast<size_t>(k)] =
                    right ? Input(captions[k], false, left, 255, left + 360, left + 585, 585, left + 1260, 195, tops[k],
                                  unit, k + 1)
                          : Input(captions[k], k == 0, 360, 255, 720, 945, k == 6 ? 945 : 585, k == 6 ? 1980 : 1620,
                                  k == 0 || k == 6 ? 400 : 195, tops[k], unit, k + 1);
            }
            l.Zone = Choice("Zone:", 3015, 945, 3015, 1500, 8);
            break;
        }
        case 5:
            R[0] = Input("Span:", false, 360, 435, 900, 1125, 585, 1890, 400, 1125, length, 1);
            R[1] = Input("Rise:", false, 360, 435, 900, 1125, 585, 1890, 400, 1530, length, 2);
            R[2] = Input("h", false, 360, 165, 900, 1125, 585, 1890, 400, 1935, length, 3);
            R[3] = Input("A", false, 360, 165, 900, 1125, 900, 2250, 400, 2340, area, 4);
            l.Zone = Choice("Zone:", 2790, 1125, 2790, 1300, 5);
            l.Check1 = Choice("Check for roof springing from ground level", 0, 360, 3195, 3255, 6);
            break;
        default:  // domed: the dome's angle in degrees whatever the slope format
            R[0] = Input("q:", true, 360, 435, 900, 1125, 585, 1890, 400, 1125, "deg", 1);
            break;
    }
    // Each value at least as wide as the widest number it holds shows (a length or an area with three
    // decimals, a rise per 12 with three, an angle in degrees with two), growing to the right; its unit
    // keeps its distance from the value's right edge.
    for (CompCladInputRow& r : R) {
        if (!r.Visible) continue;
        using boxes::Holds;
        const int32_t needed = r.Unit == length  ? LengthBoxWidth()
                               : r.Unit == area  ? boxes::Width(Holds::Area, kLengthDecimals)
                               : r.Unit == ":12" ? boxes::Width(Holds::Rise, kRiseDecimals)
                                                 : boxes::Width(Holds::Angle, kDegreeDecimals);
        if (needed <= r.ValueWidth) continue;
        r.UnitLeft += needed - r.ValueWidth;
        r.ValueWidth = needed;
    }
    const std::string parapetCaption = "Check for Parapet over " + parapet;
    if (shape == 1) {
        l.Check1 = Choice(parapetCaption, 0, 360, 2790, 2490, 5);
        l.Check2 = Choice("Check for Overhang", 0, 360, 3150, 2490, 6);
    }
    if (shape == 3) l.Span = Choice("Span:", 2790, 1035, 2790, 600, 5);
    // Over 60 ft: the parapet choice of Figure 6-17 one row below the last (the sawtooth's span). An
    // arch keeps the zones of Figure 6-8, which take no parapet.
    const bool parapetRow = high && (shape == 0 || shape == 2 || shape == 3);
    if (parapetRow) l.Check1 = Choice(parapetCaption, 0, 360, shape == 3 ? 3195 : 2790, 2490, 6);
    struct Block {
        int32_t heading, r0, r1;
        int16_t eq0, eq1;
        int32_t frame, buttons, window, print, done;
    };
    static const Block kBlocks[7] = {
        {3015, 3420, 3780, 3, 4, 4290, 4545, 5355, 5, 6},  {3780, 4185, 4545, 3, 4, 5010, 5220, 6050, 7, 8},
        {3015, 3420, 3780, 3, 4, 4290, 4545, 5355, 5, 6},  {3375, 3780, 4140, 3, 4, 4605, 4815, 5640, 6, 7},
        {3690, 4095, 4455, 7, 8, 4965, 5220, 6030, 9, 10}, {3825, 4230, 4635, 4, 5, 5145, 5355, 6180, 7, 8},
        {1600, 2005, 2410, 4, 5, 2920, 3130, 3955, 7, 8},
    };
    const Block& b = kBlocks[shape];
    // The parapet row moves the lower part down by a row.
    const int32_t down = !parapetRow ? 0 : 405;
    l.HeadingTop = b.heading + down;
    l.Result0Top = b.r0 + down;
    l.Result1Top = b.r1 + down;
    l.ResultEqual0 = b.eq0;
    l.ResultEqual1 = b.eq1;
    l.FrameHeight = b.frame + down;
    l.ButtonsTop = b.buttons + down;
    l.WindowHeight = b.window + down;
    l.PrintTab = static_cast<int32_t>(b.print + (parapetRow ? 1 : 0));
    l.DoneTab = static_cast<int32_t>(b.done + (parapetRow ? 1 : 0));
    l.PrintLeft = shape == 4 ? 1845 : 1800;
    return l;
}

}  // namespace brv::calculators
