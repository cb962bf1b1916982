#include "calculators/FactorCalcLayouts.h"

#include <string>

namespace brv::calculators {

namespace {

// Writes a window's controls in the order the window makes them.
class Builder {
public:
    explicit Builder(ControlsLayout& l) : l_(l) {}

    ControlLayout& Add(const std::string& name, const std::string& caption, Place at, int32_t tab = 0) {
        return l_.Add(ControlLayout{name, caption, at, true, true, tab});
    }
    // A list (315 high) and its details twin at its place: the list in calculator mode, the twin in
    // details mode; `twin` "" has none.
    void List(const std::string& name, const std::string& twin, int32_t left, int32_t top, int32_t width, int32_t tab,
              bool details) {
        Add(name, "", {left, top, width, 315}, tab).Visible = !details;
        if (!twin.empty()) Add(twin, "", {left, top, width, 315}).Visible = details;
    }
    // An input row at its box's place, its parts by the shape; a part named "" is not made. The box
    // shows in calculator mode, its twin in details mode; `unit` "" is a unit the window writes.
    struct RowNames {
        std::string Caption, Equals, Box, Twin, Unit;
    };
    void Row(const InputShape& s, const RowNames& n, const std::string& symbol, const std::string& unit, int32_t left,
             int32_t top, int32_t tab, bool details, bool visible = true, bool enabled = true) {
        auto part = [&](const InputShape::Part& p, const std::string& name, const std::string& caption) {
            if (p.Width == 0 || name.empty()) return;
            ControlLayout& c = Add(name, caption, {left + p.Left, top + s.Drop, p.Width, p.Height});
            c.Visible = visible;
            c.Enabled = enabled;
        };
        part(s.Caption, n.Caption, symbol);
        part(s.Equals, n.Equals, "=");
        ControlLayout& box = Add(n.Box, "", {left, top, s.BoxWidth, 285}, tab);
        box.Visible = visible && !details;
        box.Enabled = enabled;
        if (!n.Twin.empty()) {
            ControlLayout& twin = Add(n.Twin, "", {left, top, s.BoxWidth, 285});
            twin.Visible = visible && details;
            twin.Enabled = enabled;
        }
        part(s.Unit, n.Unit, unit);
    }
    // A symbol, "=" and value of a term (named name + "Symbol", name + "Equals", name), as the gust
    // windows show them: the value right-aligned, 675 wide, from 120 left of `valueLeft`.
    void Term(const std::string& name, const std::string& symbol, int32_t symLeft, int32_t valueLeft, int32_t top,
              bool visible = true, bool bold = false) {
        const std::string names[3] = {name + "Symbol", name + "Equals", name};
        const Place places[3] = {{symLeft, top, valueLeft - symLeft - 150, 255},
                                 {valueLeft - 180, top, 150, 255},
                                 {valueLeft - 120, top, 675, 255}};
        const std::string captions[3] = {bold ? "<b>" + symbol + "</b>" : symbol, "=", ""};
        for (int k = 0; k < 3; ++k) {
            ControlLayout& c = Add(names[k], captions[k], places[k]);
            c.Visible = visible;
            c.Bold = bold && k > 0;
        }
    }
    void Buttons(int32_t printLeft, int32_t doneLeft, int32_t top, int32_t tab) {
        Add("cmdPrint", "Print", {printLeft, top, 1050, 330}, tab);
        Add("cmdDone", "Done", {doneLeft, top, 1050, 330}, tab + 1);
    }

private:
    ControlsLayout& l_;
};

std::string At(const char* name, int index) { return std::string(name) + "_" + std::to_string(index); }

// The constants and calculated terms the gust and eccentricity windows share, in the frame; the
// calculated rows are 360 apart from 495 below the "Calculated Data" heading at `calculatedTop`.
void GustTerms(Builder& b, int32_t calculatedTop, bool flexible) {
    auto row = [&](int k) { return calculatedTop + 495 + 360 * k; };
    b.Add("lblConstants", "Constants", {3510, 360, 1800, 255});
    b.Term("lblgQ", "g<sub>Q</sub>", 3735, 4185, 765);
    b.Term("lblgv", "g<sub>v</sub>", 5085, 5625, 765);
    b.Term("lblc", "c", 3735, 4185, 1170);
    b.Term("lblzmin", "z<sub>min</sub>", 5085, 5625, 1170);
    b.Add(At("lblUnitLen", 3), "", {6195, 1170, 270, 255});  // "ft" or "m", inside the frame
    b.Term("lblconstl", "l", 3735, 4185, 1530);
    b.Add(At("lblUnitLen", 2), "", {4755, 1530, 420, 255});
    b.Term("lblAlpha", "\u1fb1", 5085, 5625, 1530, flexible);
    b.Term("lble", "\u03b5\u0304", 3735, 4185, 1890);
    b.Term("lblBbar", "b\u0304", 5085, 5625, 1890, flexible);

    // Calculated data, four columns.
    b.Add("lblCalculated", "Calculated Data", {180, calculatedTop, 1800, 255});
    const int32_t sym[4] = {405, 1890, 3420, 4770};
    const int32_t val[4] = {855, 2385, 3915, 5175};
    const std::string zbar = "z\u0304";
    b.Term("lblzbar", zbar, sym[0], val[0], row(0));
    b.Add(At("lblUnitLen", 4), "", {val[0] + 585, row(0), 420, 255});
    b.Term("lblVz", "V<sub>" + zbar + "</sub>", sym[1], val[1], row(0), flexible);
    b.Add("lblUnitVel2", "", {val[1] + 585, row(0), 420, 255}).Visible = flexible;
    b.Term("lblLzbar", "L<sub>" + zbar + "</sub>", sym[0], val[0], row(1));
    b.Add(At("lblUnitLen", 5), "", {val[0] + 585, row(1), 420, 255});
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

ControlsLayout VelPresLayoutOf(const VelPresState& s) {
    ControlsLayout l;
    l.WindowWidth = 6735;
    l.WindowHeight = 6570;
    Builder b(l);
    const bool details = s.Details, topo = s.Topography;
    b.Add("lblStructureTypeCaption", "Structure Type", {120, 150, 1380, 255});
    b.List("cboStructureType", "lblStructureType", 1560, 105, 4920, 1, details);
    b.Add("Frame1", "", {120, 480, 6375, 5100});

    // Entered data, left column.
    b.Add("lblEnteredData", "Entered Data", {180, 180, 1500, 255});
    b.Add("lblExposureCaption", "Exposure:", {180, 540, 1000, 255});
    b.List("cboExposure", "lblExposure", 1560, 510, 615, 2, details);
    b.Row(kVelPresRow, {"lblzSymbol", "", "txtz", "lblz", At("lblUnitLen", 0)}, "z =", "", 720, 885, 3, details);
    b.Add("lblCaseCaption", "Case:", {180, 1260, 1000, 255});
    b.List("cboCase", "lblCase", 1560, 1230, 615, 4, details);
    b.Add("lblTopoCaption", "Topographic Shape:", {180, 1620, 1740, 255});
    b.List("cboTopoShape", "lblTopoShape", 1920, 1590, 2100, 5, details);
    // Without topography its inputs, constants and factors are greyed.
    const char* topoRows[3][3] = {{"txtLh", "lblLh", "L<sub>h</sub>"}, {"txtH", "lblH", "H"}, {"txtx", "lblx", "x"}};
    for (int i = 0; i < 3; ++i)
        b.Row(kVelPresTopoRow,
              {At("lblTopo", 2 * i), At("lblTopo", 2 * i + 1), topoRows[i][0], topoRows[i][1], At("lblUnitLen", 1 + i)},
              topoRows[i][2], "", 720, 1980 + 360 * i, 6 + i, details, true, topo);

    // Entered data, right column.
    b.Row(kVelPresSpeedRow, {"lblVSymbol", "", "txtV", "lblV", "lblUnitVel"}, "V =", "", 3960, 885, 9, details);
    b.Add("lblCategoryCaption", "Structure Category:", {3480, 1260, 1800, 255});
    b.List("cboImportanceFactor", "lblImportanceFactor", 5340, 1230, 855, 10, details);
    b.Add("chkAlaska", "Check for Alaska", {3480, 1980, 2400, 255}, 11).Visible = !details;
    b.Add("lblCheckAlaska", "", {3480, 1980, 2400, 255}).Visible = details;
    // Kd is set to 1 in calculator mode only.
    b.Add("chkKd", "Check to set  Kd = 1", {3480, 2340, 2400, 255}, 12).Visible = !details;

    // Constants.
    b.Add("lblConstants", "Constants", {180, 2940, 1500, 255});
    b.Add("lblAlphaSymbol", "\u03b1 =", {180, 3270, 400, 255});
    b.Add("lblAlpha", "", {600, 3270, 700, 255});
    b.Add("lblzgSymbol", "z<sub>g</sub> =", {1560, 3270, 500, 255});
    b.Add("lblzg", "", {2100, 3270, 700, 255});
    b.Add(At("lblUnitLen", 4), "", {2820, 3270, 400, 255});
    b.Add(At("lblTopo", 6), "\u03bc", {3480, 3270, 300, 255}).Enabled = topo;
    b.Add(At("lblTopo", 7), "=", {3780, 3270, 200, 255}).Enabled = topo;
    b.Add("lblMu", "", {4020, 3270, 600, 255}).Enabled = topo;
    b.Add(At("lblTopo", 8), "\u03b3", {4800, 3270, 300, 255}).Enabled = topo;
    b.Add(At("lblTopo", 9), "=", {5100, 3270, 200, 255}).Enabled = topo;
    b.Add("lblGamma", "", {5340, 3270, 600, 255}).Enabled = topo;

    // Calculated data.
    b.Add("lblCalculated", "Calculated Data", {180, 3630, 1800, 255});
    b.Add("lblKzSymbol", "K<sub>z</sub> =", {180, 3960, 500, 255});
    b.Add("lblKz", "", {720, 3960, 600, 255});
    for (int i = 0; i < 3; ++i) {
        const int32_t left = 1560 + 1320 * i;
        const std::string k = std::to_string(i + 1);
        b.Add(At("lblTopo", 11 + 2 * i), "K<sub>" + k + "</sub>", {left, 3960, 360, 255}).Enabled = topo;
        b.Add(At("lblTopo", 12 + 2 * i), "=", {left + 360, 3960, 200, 255}).Enabled = topo;
        b.Add("lblK" + k, "", {left + 600, 3960, 600, 255}).Enabled = topo;
    }
    b.Add(At("lblTopo", 17), "K<sub>zt</sub>", {180, 4290, 360, 255}).Enabled = topo;
    b.Add(At("lblTopo", 18), "=", {540, 4290, 200, 255}).Enabled = topo;
    b.Add("lblKzt", "", {720, 4290, 600, 255}).Enabled = topo;
    b.Add("lblKdSymbol", "K<sub>d</sub> =", {1560, 4290, 500, 255});
    b.Add("lblKd", "", {2160, 4290, 600, 255});
    b.Add("lblISymbol", "I =", {2880, 4290, 400, 255});
    b.Add("lblI", "", {3300, 4290, 600, 255});
    b.Add("lblqzSymbol", "<b>q<sub>z</sub> =</b>", {180, 4590, 500, 285});
    b.Add("lblqz", "", {720, 4605, 900, 255}).Bold = true;
    b.Add("lblUnitPres", "", {1680, 4605, 600, 255}).Bold = true;
    b.Buttons(4260, 5460, 5700, 13);
    return l;
}

ControlsLayout GustLayoutOf(const GustState& s) {
    ControlsLayout l;
    // The frame (120 to 6615) and the buttons (to 6585) inside, with the frame's left margin on its right.
    l.WindowWidth = 6855;
    l.WindowHeight = 6270;
    Builder b(l);
    const bool details = s.Details, flex = s.Flexible;
    b.Add("Frame1", flex ? "Flexible Structure" : "Rigid Structure", {120, 60, 6495, 5640});
    GustTerms(b, 2520, flex);
    b.Add("lblEnteredData", "Entered Data", {180, 360, 1500, 255});
    b.Add("lblExposureCaption", "Exposure", {180, 795, 900, 255});
    b.List("cboExposure", "lblExposure", 1125, 765, 615, 1, details);
    // h and B for every structure; L, n1, beta and V for a flexible one.
    struct Input {
        const char *box, *twin, *unit, *symbol, *unitText;
        int32_t left, top;
        bool flexibleOnly;
    };
    const Input inputs[6] = {
        {"txth", "lblh", "lblUnitLen_0", "h", "", 720, 1170, false},
        {"txtB", "lblB", "lblUnitLen_1", "B", "", 720, 1530, false},
        {"txtL", "lblL", "lblUnitLen_6", "L", "", 720, 1890, true},
        {"txtn", "lbln", "lblUnitFreq", "n<sub>1</sub>", "Hz", 2295, 1170, true},
        {"txtBeta", "lblBeta", "lblUnitPrecent", "\u03b2", "%", 2295, 1530, true},
        {"txtV", "lblV", "lblUnitVel1", "V", "", 2295, 1890, true},
    };
    int32_t tab = 2;
    for (const Input& in : inputs) {
        const std::string box = in.box;
        b.Row(kGustRow, {box + "Symbol", box + "Equals", box, in.twin, in.unit}, in.symbol, in.unitText, in.left,
              in.top, tab++, details, flex || !in.flexibleOnly);
    }
    b.Buttons(4365, 5535, 5850, tab);
    return l;
}

ControlsLayout EccentricityLayoutOf() {
    ControlsLayout l;
    // The frame (120 to 6615) inside, with its left margin on its right.
    l.WindowWidth = 6855;
    l.WindowHeight = 5925;
    Builder b(l);
    const int32_t calculatedTop = 2820;
    b.Add("Frame1", "", {120, 120, 6495, 5220});
    GustTerms(b, calculatedTop, true);
    b.Add("lblEnteredData", "Entered Data", {180, 360, 1500, 255});
    b.Add("lblExposureCaption", "Exposure", {180, 795, 900, 255});
    b.List("cboExposure", "", 1125, 765, 615, 1, false);
    // No details mode: no twins. The rows in pairs, left and right, in their tab order.
    struct Input {
        const char *box, *unit, *symbol, *unitText;
    };
    const Input inputs[8] = {
        {"txteQ", "lblUnitLen_7", "e<sub>Q</sub>", ""},
        {"txteR", "lblUnitLen_8", "e<sub>R</sub>", ""},
        {"txth", "lblUnitLen_0", "h", ""},
        {"txtn", "lblUnitFreq", "n<sub>1</sub>", "Hz"},
        {"txtB", "lblUnitLen_1", "B", ""},
        {"txtBeta", "lblUnitPrecent", "\u03b2", "%"},
        {"txtL", "lblUnitLen_6", "L", ""},
        {"txtV", "lblUnitVel1", "V", ""},
    };
    int32_t tab = 2;
    for (int k = 0; k < 8; ++k) {
        const std::string box = inputs[k].box;
        b.Row(kGustRow, {box + "Symbol", box + "Equals", box, "", inputs[k].unit}, inputs[k].symbol, inputs[k].unitText,
              k % 2 == 0 ? 720 : 2280, 1200 + 360 * (k / 2), tab++, false);
    }
    // e takes the last row of the fourth column: R stands one row higher than in the gust window, and
    // the flexible structure's G is not shown.
    const int32_t lastRow = calculatedTop + 495 + 360 * 4;
    b.Term("lblEccen", "e", 4770, 5475, lastRow, true, true);
    b.Add("lblUnitLenE", "", {6075, lastRow, 390, 255});  // inside the frame
    for (const char* n : {"lblR", "lblRSymbol", "lblREquals"}) l.Find(n)->At.Top -= 360;
    for (const char* n : {"lblFlexG", "lblFlexGSymbol", "lblFlexGEquals"}) l.Find(n)->Visible = false;
    b.Buttons(4380, 5550, 5460, tab);
    return l;
}

}  // namespace brv::calculators
