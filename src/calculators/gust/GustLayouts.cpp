#include "calculators/gust/GustLayouts.h"

#include <algorithm>
#include <string>

#include "calculators/CalculatorSupport.h"
#include "model/BoxWidths.h"

namespace brv::calculators {

namespace {

using boxes::Holds;

// The width of an entered value's box: the designed row's, or wider where the widest number it shows
// needs more (lengths with their three decimals, the speed with two, the damping ratio in percent with
// three, the frequency as typed).
int32_t BoxWidth(Holds what) {
    const int decimals = what == Holds::Length    ? kLengthDecimals
                         : what == Holds::Speed   ? kSpeedDecimals
                         : what == Holds::Percent ? kPercentDecimals
                                                  : boxes::kTypedDecimals;
    return std::max(kGustRow.BoxWidth, boxes::Width(what, decimals));
}
// The entered values stand in two columns, lengths in the first. The second stands as much further right
// than its designed place as the lengths' boxes are wider than the designed row's, so that their units
// keep their room before its captions.
constexpr int32_t kFirstColumn = 720;
int32_t SecondColumn(int32_t designed) { return designed + BoxWidth(Holds::Length) - kGustRow.BoxWidth; }

// The constants and calculated terms the gust and eccentricity windows share, in the frame; the
// calculated rows are 360 apart from 495 below the "Calculated Data" heading at `calculatedTop`.
// A term's value ends 555 right of its `valueLeft` (ControlsBuilder::Term); its unit stands a word space
// further on, so that "15 ft" never reads "15ft".
constexpr int32_t UnitAfter(int32_t valueLeft) { return valueLeft + 555 + 60; }

void GustTerms(ControlsBuilder& b, int32_t calculatedTop, bool flexible) {
    auto row = [&](int k) { return calculatedTop + 495 + 360 * k; };
    b.Add("lblConstants", "Constants", {3510, 360, 1800, 255});
    b.Term("lblgQ", "g<sub>Q</sub>", 3735, 4185, 765);
    b.Term("lblgv", "g<sub>v</sub>", 5085, 5625, 765);
    b.Term("lblc", "c", 3735, 4185, 1170);
    b.Term("lblzmin", "z<sub>min</sub>", 5085, 5625, 1170);
    b.Add(At("lblUnitLen", 3), "", {UnitAfter(5625), 1170, 240, 255});  // "ft" or "m", inside the frame
    b.Term("lblconstl", "l", 3735, 4185, 1530);
    b.Add(At("lblUnitLen", 2), "", {UnitAfter(4185), 1530, 285, 255});
    b.Term("lblAlpha", "\u1fb1", 5085, 5625, 1530, flexible);
    b.Term("lble", "\u03b5\u0304", 3735, 4185, 1890);
    b.Term("lblBbar", "b\u0304", 5085, 5625, 1890, flexible);

    // Calculated data, four columns.
    b.Add("lblCalculated", "Calculated Data", {180, calculatedTop, 1800, 255});
    const int32_t sym[4] = {405, 1890, 3420, 4770};
    const int32_t val[4] = {855, 2385, 3915, 5175};
    const std::string zbar = "z\u0304";
    b.Term("lblzbar", zbar, sym[0], val[0], row(0));
    b.Add(At("lblUnitLen", 4), "", {UnitAfter(val[0]), row(0), 420, 255});
    b.Term("lblVz", "V<sub>" + zbar + "</sub>", sym[1], val[1], row(0), flexible);
    b.Add("lblUnitVel2", "", {UnitAfter(val[1]), row(0), 420, 255}).Visible = flexible;
    b.Term("lblLzbar", "L<sub>" + zbar + "</sub>", sym[0], val[0], row(1));
    b.Add(At("lblUnitLen", 5), "", {UnitAfter(val[0]), row(1), 420, 255});
    b.Term("lblN1", "N<sub>1</sub>", sym[1], val[1], row(1), flexible);
    b.Term("lblRn", "R<sub>n</sub>", sym[2], val[2], row(1), flexible);
    b.Term("lblQ", "Q", sym[0], val[0], row(2));
    b.Term("lblnh", "\u03b7<sub>h</sub>", sym[1], val[1], row(2), flexible);
    b.Term("lblRh", "R<sub>h</sub>", sym[2], val[2], row(2), flexible);
    b.Term("lblIzbar", "I<sub>" + zbar + "</sub>", sym[0], val[0], row(3));
    b.Term("lblnB", "\u03b7<sub>B</sub>", sym[1], val[1], row(3), flexible);
    b.Term("lblRB", "R<sub>B</sub>", sym[2], val[2], row(3), flexible);
    b.Term("lblRigidG", "G", sym[0], val[0], row(4), !flexible, true);
    b.Term("lblGR", "g<sub>R</sub>", sym[0], val[0], row(4), flexible);
    b.Term("lblnL", "\u03b7<sub>L</sub>", sym[1], val[1], row(4), flexible);
    b.Term("lblRL", "R<sub>L</sub>", sym[2], val[2], row(4), flexible);
    b.Term("lblR", "R", sym[3], val[3], row(4), flexible);
    b.Term("lblFlexG", "G", sym[3], val[3], row(4) + 495, flexible, true);
}

}  // namespace

ControlsLayout GustLayoutOf(const GustState& s) {
    ControlsLayout l;
    // The frame (120 to 6615) and the buttons (to 6585) inside, with the frame's left margin on its right.
    l.WindowWidth = 6855;
    l.WindowHeight = 6270;
    ControlsBuilder b(l);
    const bool details = s.Details, flex = s.Flexible;
    b.Add("Frame1", flex ? "Flexible Structure" : "Rigid Structure", {120, 60, 6495, 5640});
    GustTerms(b, 2520, flex);
    b.Add("lblEnteredData", "Entered Data", {180, 360, 1500, 255});
    b.Add("lblExposureCaption", "Exposure", {180, 795, 900, 255});
    b.List("cboExposure", "lblExposure", 1125, 765, 615, 1, details);
    // h and B for every structure; L, n1, beta and V for a flexible one.
    struct Input {
        const char *box, *twin, *unit, *symbol, *unitText;
        Holds holds;
        int32_t left, top;
        bool flexibleOnly;
    };
    const int32_t second = SecondColumn(2295);
    const Input inputs[6] = {
        {"txth", "lblh", "lblUnitLen_0", "h", "", Holds::Length, kFirstColumn, 1170, false},
        {"txtB", "lblB", "lblUnitLen_1", "B", "", Holds::Length, kFirstColumn, 1530, false},
        {"txtL", "lblL", "lblUnitLen_6", "L", "", Holds::Length, kFirstColumn, 1890, true},
        {"txtn", "lbln", "lblUnitFreq", "n<sub>1</sub>", "Hz", Holds::Factor, second, 1170, true},
        {"txtBeta", "lblBeta", "lblUnitPrecent", "\u03b2", "%", Holds::Percent, second, 1530, true},
        {"txtV", "lblV", "lblUnitVel1", "V", "", Holds::Speed, second, 1890, true},
    };
    int32_t tab = 2;
    for (const Input& in : inputs) {
        const std::string box = in.box;
        b.Row(kGustRow.WithBox(BoxWidth(in.holds)), {box + "Symbol", box + "Equals", box, in.twin, in.unit}, in.symbol,
              in.unitText, in.left, in.top, tab++, details, flex || !in.flexibleOnly);
    }
    b.Buttons(4365, 5535, 5850, tab);
    return l;
}

ControlsLayout EccentricityLayoutOf() {
    ControlsLayout l;
    // The frame (120 to 6615) inside, with its left margin on its right.
    l.WindowWidth = 6855;
    l.WindowHeight = 5925;
    ControlsBuilder b(l);
    const int32_t calculatedTop = 2820;
    b.Add("Frame1", "", {120, 120, 6495, 5220});
    GustTerms(b, calculatedTop, true);
    b.Add("lblEnteredData", "Entered Data", {180, 360, 1500, 255});
    b.Add("lblExposureCaption", "Exposure", {180, 795, 900, 255});
    b.List("cboExposure", "", 1125, 765, 615, 1, false);
    // No details mode: no twins. The rows in pairs, left and right, in their tab order.
    struct Input {
        const char *box, *unit, *symbol, *unitText;
        Holds holds;
    };
    const Input inputs[8] = {
        {"txteQ", "lblUnitLen_7", "e<sub>Q</sub>", "", Holds::Length},
        {"txteR", "lblUnitLen_8", "e<sub>R</sub>", "", Holds::Length},
        {"txth", "lblUnitLen_0", "h", "", Holds::Length},
        {"txtn", "lblUnitFreq", "n<sub>1</sub>", "Hz", Holds::Factor},
        {"txtB", "lblUnitLen_1", "B", "", Holds::Length},
        {"txtBeta", "lblUnitPrecent", "\u03b2", "%", Holds::Percent},
        {"txtL", "lblUnitLen_6", "L", "", Holds::Length},
        {"txtV", "lblUnitVel1", "V", "", Holds::Speed},
    };
    int32_t tab = 2;
    for (int k = 0; k < 8; ++k) {
        const std::string box = inputs[k].box;
        b.Row(kGustRow.WithBox(BoxWidth(inputs[k].holds)), {box + "Symbol", box + "Equals", box, "", inputs[k].unit},
              inputs[k].symbol, inputs[k].unitText, k % 2 == 0 ? kFirstColumn : SecondColumn(2280),
              1200 + 360 * (k / 2), tab++, false);
    }
    // e takes the last row of the fourth column: R stands one row higher than in the gust window, and
    // the flexible structure's G is not shown.
    const int32_t lastRow = calculatedTop + 495 + 360 * 4;
    b.Term("lblEccen", "e", 4770, 5475, lastRow, true, true);
    b.Add("lblUnitLenE", "", {UnitAfter(5475), lastRow, 390, 255});  // inside the frame
    for (const char* n : {"lblR", "lblRSymbol", "lblREquals"}) l.Find(n)->At.Top -= 360;
    for (const char* n : {"lblFlexG", "lblFlexGSymbol", "lblFlexGEquals"}) l.Find(n)->Visible = false;
    b.Buttons(4380, 5550, 5460, tab);
    return l;
}

}  // namespace brv::calculators
