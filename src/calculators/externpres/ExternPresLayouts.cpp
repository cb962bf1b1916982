/*
 * Turns the state of the external pressure window into a description of its controls: visibility,
 * place, caption, tab order, and the window's size. ExternPresLayoutOf copies the design table
 * into a fresh description, switches controls by mode (calculator or details), then hands it to a
 * Builder. One layout function per structure type writes through that Builder on top of what the
 * mode setup left, so later writes win and the order of the steps matters. Value boxes are widened
 * last, once the layout has placed them. The state is only read, and the result is returned by
 * value.
 */
#include "calculators/externpres/ExternPresLayouts.h"

#include "calculators/CalculatorSupport.h"
#include "calculators/externpres/ExternPresRules.h"
#include "model/BoxWidths.h"
#include "model/Codes.h"
#include "model/Units.h"

namespace brv::calculators {

namespace {

// The parts of one input row, in screen order: symbol, "=", read-only value, text box, unit. At
// joins a part and a row number from 0 to 4 into a control's name, as in lblInputLabel_2.
const char* const kRowParts[5] = {"lblInputLabel", "lblInputEqual", "lblInput", "txtInput", "lblInputUnit"};
// The first index counts from 0 while the control names count from 1, so HideList(0) hides the
// caption, list and label of combo 1, and HideList(2) those of combo 3.
const char* const kOptionLists[3][3] = {{"lblCombo1Label", "cboCombo1", "lblCombo1"},
                                        {"lblCombo2Label", "cboCombo2", "lblCombo2"},
                                        {"lblCombo3Label", "cboCombo3", "lblCombo3"}};
const char* const kAlterRow[4] = {"lblAlterOutputLabel", "lblAlterOutputEqual", "lblAlterOutput", "lblAlterOutputUnit"};

// Writes what a state shows into a description that starts as the window was designed (each control at
// its designed place with the size it was made with): a place's parts and a tab index given as 0, and a
// caption given as "", leave what the description holds.
class Builder {
public:
    // The builder keeps references to both arguments, so the state and the description must
    // outlive it. Unit names are looked up once here, and the slope unit is either rise in twelve
    // or degrees.
    Builder(const LayoutState& s, calculators::ControlsLayout& out)
        : s_(s),
          calc_(s.CalDesignFlag == -1),
          length_(units::Name(units::Length, s.SysofUnits)),
          area_(units::Name(units::Area, s.SysofUnits)),
          pressure_(units::Name(units::Pressure, s.SysofUnits)),
          slope_(s.SlopeFormat != kSlopeDegrees ? ":12" : "Deg"),
          out_(out) {}

    // Visibility is written on each call, the rest only when given. Placing a control with just
    // its name and true therefore shows it where it already stands, while moving one to 0 or
    // emptying its caption can't be done through here; Caption does the latter.
    void Place(const std::string& c, bool visible, const std::string& caption = "", int left = 0, int top = 0,
               int width = 0, int height = 0, int tab = 0) {
        calculators::ControlLayout& p = Of(c);
        p.Visible = visible;
        if (!caption.empty()) p.Caption = caption;
        if (left != 0) p.At.Left = left;
        if (top != 0) p.At.Top = top;
        if (width != 0) p.At.Width = width;
        if (height != 0) p.At.Height = height;
        if (tab != 0) p.TabIndex = tab;
    }
    // Changes visibility alone; place, size and caption stay, so a control hidden by a broad call
    // such as HideRows can be shown again by a later Place. The reverse order would hide it for
    // good.
    void Hide(const std::string& c) { Place(c, false); }
    void Enable(const std::string& c, bool on) { Of(c).Enabled = on; }
    void Caption(const std::string& c, const std::string& text) { Of(c).Caption = text; }
    void Visible(const std::string& c, bool on) { Of(c).Visible = on; }

    // The five controls of input rows 3 and 4 greyed (a sign's D and qz while its members are flat).
    void GreyRows34() {
        for (int r = 3; r <= 4; ++r)
            for (const char* part : kRowParts) Enable(At(part, r), false);
    }
    // The sub-type row hidden (types without sub-types).
    void HideSubTypeRow() {
        // The caption, the list and the read-only value are hidden together, so the same call
        // serves both modes. Layouts that use it can start their frame higher, at 495, where the
        // row would have stood.
        for (const char* c : {"lblDetailList", "cboStructTypeDetails", "lblStructTypeDetails"}) Visible(c, false);
    }
    void HideRow(int r) {
        for (const char* part : kRowParts) Hide(At(part, r));
    }
    // Both ends are included: HideRows(2, 4) hides rows 2, 3 and 4. A start beyond the end hides
    // nothing.
    void HideRows(int from, int to) {
        for (int r = from; r <= to; ++r) HideRow(r);
    }
    void HideList(int n) {
        for (const char* c : kOptionLists[n]) Hide(c);
    }
    // With second false the controls of check box 2 are left as they are: a tower needs its
    // rounded-members box while check box 1 has to go.
    void HideChecks(bool second = true) {
        Hide("chkCheckBox1");
        Hide("lblCheckBox1");
        if (second) {
            Hide("chkCheckBox2");
            Hide("lblCheckBox2");
        }
    }
    void HideAlterRow() {
        for (const char* c : kAlterRow) Hide(c);
    }
    // An editable control in calculator mode or its read-only twin in details mode, the other hidden.
    void Either(const std::string& editable, const std::string& twin, int left, int top, int width, int height, int tab,
                int twinTop = -1, int twinHeight = -1) {
        // In details mode the tab index is dropped, since the twin is a label. A twin top or
        // height of -1 means the same as the editable control's; a combo box passes height 0 and
        // keeps the height it was made with. For a call with top 630 and twin top 690, the list
        // stands at 630 and the label 60 lower, level with the text inside a list.
        if (calc_) {
            Hide(twin);
            Place(editable, true, "", left, top, width, height, tab);
        } else {
            Hide(editable);
            Place(twin, true, "", left, twinTop < 0 ? top : twinTop, width, twinHeight < 0 ? height : twinHeight);
        }
    }
    // Check box 1 on the window (tab 2) or its text in details mode.
    void CheckBox1(const std::string& caption, int top, int twinTop) {
        if (calc_) {
            Hide("lblCheckBox1");
            Place("chkCheckBox1", true, caption, 315, top, 0, 0, 2);
        } else {
            Hide("chkCheckBox1");
            // The caption argument isn't used for the label: read-only labels show values the
            // window writes, so only its place is set here.
            Place("lblCheckBox1", true, "", 315, twinTop);
        }
    }
    // The value of input row r: a text box or its value label.
    void Value(int r, int left, int top, int tab, int width = 510, int twinTop = -1, int twinHeight = 240,
               int boxHeight = 285) {
        // The box is 285 high and its twin 240 unless a caller says otherwise. Since Either picks
        // one of the two, a layout can call this once for both modes.
        Either(At("txtInput", r), At("lblInput", r), left, top, width, boxHeight, tab, twinTop, twinHeight);
    }
    // The symbol, "=" and unit of input row r on the standard columns.
    void RowLabels(int r, int top, const std::string& symbol, const std::string& unit, int labelWidth = 195,
                   int unitWidth = 195) {
        // The columns leave room for a value at 810 that is 510 wide: the "=" ends at 735, the
        // value at 1320, and the unit starts 75 further on at 1395. A wider value needs its unit
        // moved, as the roof layouts do for the area. An empty symbol leaves the designed letter.
        Place(At("lblInputLabel", r), true, symbol, 360, top, labelWidth, 240);
        Place(At("lblInputEqual", r), true, "", 630, top, 105, 195);
        Place(At("lblInputUnit", r), true, unit, 1395, top, unitWidth, 240);
    }
    // The result row. A symbol of three letters ("Cp*") starts left of the rows' indent, one of four
    // ("GCpf", "GCpn") moves its "=" and value a column right too, so that it ends before its "=".
    void Output(const std::string& symbol, int top, int valueLeft = 855, int valueWidth = 510) {
        // Traced for "GCpf": the shift is 210, the label starts at 240 and is 630 + 210 - 15 - 240
        // = 585 wide, so it ends at 825, 15 before the "=" at 840. For "Cp" the shift is 0 and the
        // label runs from 360 to 555, well before the "=" at 630.
        const int shift = symbol.size() > 3 ? 210 : 0;
        Place("lblOutput", true, "", valueLeft + shift, top, valueWidth, 285);
        const int left = symbol.size() > 2 ? 240 : 360;
        Place("lblOutputLabel", true, symbol, left, top, symbol.size() > 2 ? 630 + shift - 15 - left : 195, 240);
        Place("lblOutputEqual", true, "", 630 + shift, top, 105, 195);
        // The result is a coefficient and has no unit, but the unit label is visible by design, so
        // it has to be hidden here.
        Hide("lblOutputUnit");
    }
    // Frame, buttons 120 below it, and the window 795 taller than the buttons' top.
    void Frame(int top, int height, const std::string& caption = "") {
        Place("fraBuilding", true, caption, 90, top, 4515, height);
        // Place skips an empty caption, so a frame without one has it cleared directly. Otherwise
        // a caption already in the description would stay.
        if (caption.empty()) Caption("fraBuilding", "");
    }
    // The top is the caller's own number and isn't derived from the frame. Changing a frame's top
    // or height means changing the button and window numbers of the same layout too. Tab indexes
    // left at 0 keep what the description holds.
    void Buttons(int top, int printTab = 0, int doneTab = 0) {
        Place("cmdPrint", true, "", 2385, top, 0, 0, printTab);
        Place("cmdDone", true, "", 3555, top, 0, 0, doneTab);
    }
    // The width is the same for the layouts that call this: the frame (90 + 4515) and the Done
    // button (3555 + 1050) both end at 4605, which leaves 165 to the right of them.
    void Window(int height) {
        out_.WindowWidth = 4770;
        out_.WindowHeight = height;
    }
    // Input row r's value (its box and its twin) at least as wide as the widest number it holds shows,
    // growing to the right; its unit keeps its distance from the value's right edge.
    void FitValue(int r, InputKind holds) {
        // Relies on the layout having placed the row already, because it compares with the width
        // the box has now and moves the unit from where it stands. For example, a box 510 wide
        // that needs 600 grows by 90, and a unit at 1395 goes to 1485. Rows that hold no input are
        // left alone.
        if (holds == InputKind::None) return;
        const int needed = ValueWidth(holds);
        const int width = WidthOf(At("txtInput", r));
        if (needed <= width) return;
        // Box and twin get the same width whichever of them is shown, so the mode doesn't matter
        // here.
        for (const char* value : {"txtInput", "lblInput"}) Of(At(value, r)).At.Width = needed;
        Of(At("lblInputUnit", r)).At.Left += needed - width;
    }

    // The layout functions read these members directly to choose their branch and their unit
    // captions. They are constant for the builder's life, so a layout can't change the state it is
    // drawn from.
    const LayoutState& s_;
    const bool calc_;
    const std::string length_, area_, pressure_, slope_;

private:
    // The result of Find is used without a test, so the name must be one of the controls in
    // ExternPresControls. A new control has to enter that table before a layout can mention it.
    calculators::ControlLayout& Of(const std::string& c) { return *out_.Find(c); }
    // The width a control stands at: its place's, or the width it was made with.
    int WidthOf(const std::string& c) {
        // A width of 0 in the description stands for the size the control was made with, so the
        // real number has to come from the design table. A name that isn't there gives 0.
        if (const int w = Of(c).At.Width; w != 0) return w;
        for (const DesignControl& d : ExternPresControls())
            if (d.Name == c) return d.Width;
        return 0;
    }
    int ValueWidth(InputKind holds) const {
        using boxes::Holds;
        // The roof angle is the one kind whose width depends on the state: degrees or a rise, each
        // with its own decimals. A dome's zone angle is in degrees whatever the slope format, and
        // is sized for typed decimals. A kind without a case would fall through to 0, which
        // FitValue takes as no widening.
        switch (holds) {
            case InputKind::Length: return boxes::Width(Holds::Length, kLengthDecimals);
            case InputKind::Area: return boxes::Width(Holds::Area, kLengthDecimals);
            case InputKind::Qz: return boxes::Width(Holds::Pressure, kPressureDecimals);
            case InputKind::RoofAngle:
                return s_.SlopeFormat == kSlopeDegrees ? boxes::Width(Holds::Angle, kDegreeDecimals)
                                                       : boxes::Width(Holds::Rise, kRiseDecimals);
            case InputKind::Percent: return boxes::Width(Holds::Percent, kPercentDecimals);
            case InputKind::DomeAngle: return boxes::Width(Holds::Angle, boxes::kTypedDecimals);
            case InputKind::None: break;
        }
        return 0;
    }

    calculators::ControlsLayout& out_;
};

// The result row alone in a frame captioned "Calculated Data" (windward and side walls, overhangs).
void ResultOnly(Builder& b, int frameTop) {
    // The walls pass a frame top of 855 and the overhang 495, which puts the buttons at 1800 or
    // 1440 and the window height at 2595 or 2235. The result row keeps its top of 315 in both, as
    // positions inside the frame count from the frame's own top.
    b.HideChecks();
    b.Hide("lblEnteredData");
    for (int n = 0; n < 3; ++n) b.HideList(n);
    b.HideRows(0, 4);
    // The frame's caption takes over the role of this heading, so showing both would say the same
    // thing twice.
    b.Hide("lblCalculatedData");
    b.Output("Cp", 315);
    b.HideAlterRow();
    b.Frame(frameTop, 825, "Calculated Data");
    b.Buttons(frameTop + 825 + 120);
    b.Window(frameTop + 825 + 120 + 795);
}

// Windward and side walls show the result alone; the leeward wall takes L and B.
void Wall(Builder& b) {
    // Set before the sub-type is tested, so it also applies when the index matches none of the
    // three walls; the rest of the description then stays as the mode setup left it.
    b.Caption("lblDetailList", "Walls:");
    const int16_t sub = b.s_.StructureTypeDetailIndex;
    if (sub == 0 || sub == 2) {
        ResultOnly(b, 855);
    } else if (sub == 1) {
        b.Place("lblEnteredData", true, "", 180, 270);
        b.HideChecks();
        for (int n = 0; n < 3; ++n) b.HideList(n);
        b.RowLabels(0, 675, "L", b.length_);
        b.RowLabels(1, 1035, "B", b.length_);
        // Tab indexes continue from the sub-type list above the frame: L is 2, B is 3, then Print
        // and Done at 4 and 5.
        b.Value(0, 810, 675, 2);
        b.Value(1, 810, 1035, 3);
        b.HideRows(2, 4);
        b.Place("lblCalculatedData", true, "", 180, 1665);
        b.Output("Cp", 2070);
        b.HideAlterRow();
        b.Frame(855, 2535);
        b.Buttons(3510, 4, 5);
        b.Window(4305);
    }
}

// Without the sub-type row the frame can stand 360 higher than for the walls, at 495 instead of
// 855.
void Overhang(Builder& b) {
    b.HideSubTypeRow();
    ResultOnly(b, 495);
}

// Sloped and arched roofs with the wind normal to the ridge, and either with the wind parallel to it.
void Roof(Builder& b) {
    const LayoutState& s = b.s_;
    // With the direction held, the list is disabled and its index is read as 0 whatever it
    // contains. Otherwise an index of 1 left from before would choose the wind-parallel layout,
    // which hides check box 1, the very box that holds the direction.
    const bool held = HoldsWindNormal(s);
    b.Enable("cboCombo1", !held);
    const int16_t combo1 = held ? 0 : s.Combo1Index;
    const int16_t sub = s.StructureTypeDetailIndex;
    // Past this point the sub-type is 0 (sloped) or 1 (arched). With another index just the
    // enabling of the direction list has been written.
    if (sub != 0 && sub != 1) return;
    const bool open = s.CheckBox1Value != 0;

    // What the three roof layouts share: the heading is shown, and list 3, check box 2 and input
    // row 4 go unused.
    b.Place("lblEnteredData", true, "", 180, 270);
    for (const char* c : kOptionLists[2]) b.Hide(c);
    b.Hide("chkCheckBox2");
    b.Hide("lblCheckBox2");
    b.HideRow(4);

    // Three layouts follow: wind normal to a sloped roof, wind normal to an arched one, and wind
    // parallel to the ridge, which serves both shapes.
    if (combo1 == 0 && sub == 0) {
        b.CheckBox1("Check for open structure", 890, 810);
        b.Place("lblCombo1Label", true, "Wind Direction:", 360, 675);
        b.Either("cboCombo1", "lblCombo1", 1530, 630, 1545, 0, 3, 690);
        b.Place("lblCombo2Label", true, "Surface:", 360, 1080, 645, 240);
        b.Either("cboCombo2", "lblCombo2", 1170, 1035, 1200, 0, 4, 1080);
        b.RowLabels(0, 1485, "L", b.length_);
        b.Value(0, 810, 1445, 5, 510, 1485);
        // Check box 1 changes what this row asks for, B for an open structure and h otherwise. The
        // controls are the same ones, so just the symbol differs.
        b.RowLabels(1, 1845, open ? "B" : "h", b.length_);
        b.Value(1, 810, 1805, 6, 510, 1845);
        b.RowLabels(2, 2205, "q", b.slope_, 195, 510);
        // Called again with only a top, this lifts the symbol by 45 against its "=" and unit; the
        // other values set by RowLabels just above stay. The order matters, as RowLabels would put
        // it back at 2205.
        b.Place("lblInputLabel_2", true, "", 360, 2160);
        b.Value(2, 810, 2160, 7, 510, 2205);
        b.RowLabels(3, 2565, "A", b.area_);
        // The area box is 750 wide and ends at 1560, beyond the standard unit column at 1395, so
        // the unit moves to 1600.
        b.Place("lblInputUnit_3", true, "", 1600, 2565, 510, 240);
        b.Value(3, 810, 2520, 8, 750, 2565);
        b.Place("lblCalculatedData", true, "", 180, 3150);
        b.Output(open ? "Cf" : "Cp", 3555);
        // The second result row shows X with a length unit for an open structure, or Cp* without a
        // unit. The two labels differ in start and width but end at the same point, 360 + 255 =
        // 240 + 375 = 615, just before the "=" at 630.
        b.Place("lblAlterOutputLabel", true, open ? "X" : "Cp*", open ? 360 : 240, 3915, open ? 255 : 375, 240);
        b.Place("lblAlterOutputEqual", true, "", 630, 3915, 105, 195);
        b.Place("lblAlterOutput", true, "", 855, 3915, 510, 240);
        if (open)
            b.Place("lblAlterOutputUnit", true, b.length_, 1600, 3915, 200, 240);
        else
            b.Hide("lblAlterOutputUnit");
        // The frame starts at 1080 here rather than 855, because check box 1 stands between the
        // sub-type row and the frame.
        b.Frame(1080, 4380);
        b.Buttons(5580, 9, 10);
        b.Window(6375);
    } else if (combo1 == 0) {
        b.CheckBox1("Check for roof springing from the ground level", 890, 890);
        b.Place("lblCombo1Label", true, "Wind Direction:", 360, 675);
        // The wind direction where the sloped roof shows it: the list, or its value as designed.
        if (b.calc_) {
            b.Hide("lblCombo1");
            b.Place("cboCombo1", true, "", 1530, 630, 1545, 0, 3);
        } else {
            b.Hide("cboCombo1");
            b.Place("lblCombo1", true);
        }
        // Words start left of the rows' indent, so that they end before their "=".
        b.Place(At("lblInputLabel", 0), true, "Rise", 240, 1080, 495, 240);
        // The whole row is shifted right to make room for the words: "Rise" ends at 735, the "="
        // stands at 810, the value runs from 990 to 1500 and the unit follows at 1575, again 75
        // after the value.
        b.Place(At("lblInputEqual", 0), true, "", 810, 1080, 105, 195);
        b.Place(At("lblInputUnit", 0), true, b.length_, 1575, 1080, 195, 240);
        b.Value(0, 990, 1080, 4);
        b.Place(At("lblInputLabel", 1), true, "Span", 240, 1440, 495, 240);
        b.Place(At("lblInputEqual", 1), true, "", 810, 1440, 105, 195);
        b.Place(At("lblInputUnit", 1), true, b.length_, 1575, 1440, 195, 240);
        b.Value(1, 990, 1440, 5);
        b.HideRows(2, 3);
        b.Place("lblCombo2Label", true, "Roof Quarter:", 360, 1935, 1005, 240);
        b.Either("cboCombo2", "lblCombo2", 1530, 1890, 1200, 0, 6, 1935);
        b.Place("lblCalculatedData", true, "", 180, 2520);
        b.Output("Cp", 2925);
        b.Place("lblAlterOutputLabel", false, "Cp*", 240, 3330, 375, 240);
        b.Place("lblAlterOutputEqual", false, "", 630, 3330, 105, 195);
        b.Place("lblAlterOutput", false, "", 855, 3330, 510, 240);
        b.Hide("lblAlterOutputUnit");
        b.Frame(1080, 3840);
        b.Buttons(5040, 7, 8);
        b.Window(5835);
    } else {
        // Check box 2 was hidden above for all three layouts, so hiding the first is enough. With
        // neither shown, the frame moves back up to 855.
        b.HideChecks(false);
        b.Place("lblCombo1Label", true, "Wind Direction", 360, 675);
        if (b.calc_) {
            b.Hide("lblCombo1");
            b.Place("cboCombo1", true, "", 1530, 630, 1545, 0, 2);
        } else {
            b.Hide("cboCombo1");
            b.Place("lblCombo1", true);
        }
        b.RowLabels(0, 1080, "L", b.length_);
        b.Value(0, 810, 1080, 3);
        b.RowLabels(1, 1440, "h", b.length_);
        b.Value(1, 810, 1440, 4);
        b.HideRow(2);
        b.Place("lblCombo2Label", true, "Horizontal Distance from Windward edge:", 360, 1845, 2985, 240);
        b.Either("cboCombo2", "lblCombo2", 540, 2115, 1545, 0, 5);
        // The area as wide as a sloped roof's, so that a roof of thousands of square feet shows whole.
        b.RowLabels(3, 2610, "", b.area_, 195, 510);
        b.Place("lblInputUnit_3", true, "", 1600, 2610, 510, 240);
        b.Value(3, 810, 2610, 6, 750);
        b.Place("lblCalculatedData", true, "", 180, 3240);
        b.Output("Cp", 3645);
        b.Hide("lblAlterOutputUnit");
        if (s.StandardType != kASCE7_98) {
            // ASCE 7-02 lists a second coefficient beside every band (-0.18): a row below the first.
            b.Place("lblAlterOutputLabel", true, "Cp*", 240, 4005, 375, 240);
            b.Place("lblAlterOutputEqual", true, "", 630, 4005, 105, 195);
            b.Place("lblAlterOutput", true, "", 855, 4005, 510, 240);
            // The extra row stands 360 below the first result, so frame height, buttons and window
            // are each 360 more than in the ASCE 7-98 branch: 4470 against 4110, 5445 against
            // 5085, 6240 against 5880. Change the two branches together.
            b.Frame(855, 4470);
            b.Buttons(5445, 7, 8);
            b.Window(6240);
        } else {
            b.Place("lblAlterOutputLabel", false, "Cp*");
            b.Hide("lblAlterOutputEqual");
            b.Hide("lblAlterOutput");
            b.Frame(855, 4110);
            b.Buttons(5085, 7, 8);
            b.Window(5880);
        }
    }
}

// Parapets: the surface and, under ASCE 7-98, hp and B; the result is the Cf of a solid wall under
// ASCE 7-98 and the combined net coefficient GCpn under ASCE 7-02 (6.5.12.2.4).
void Parapet(Builder& b) {
    const bool asce98 = b.s_.StandardType == kASCE7_98;
    b.HideSubTypeRow();
    b.Place("lblEnteredData", true, "", 180, 270);
    // In calculator mode the caption stands level with its list, and the list comes first in the tab order.
    b.Place("lblCombo1Label", true, "Surface:", 0, b.calc_ ? 630 : 0);
    b.Either("cboCombo1", "lblCombo1", 1100, 600, 1545, 0, 1, 670);
    if (asce98) {
        b.RowLabels(0, 1080, "hp", b.length_);
        b.Value(0, 810, 1080, 2);
        b.RowLabels(1, 1440, "B", b.length_);
        b.Value(1, 810, 1440, 3);
    }
    b.Place("lblCalculatedData", true, "", 180, 2025);
    // The longer symbol GCpn also moves the "=" and the value 210 to the right; see Output.
    b.Output(asce98 ? "Cf" : "GCpn", 2385);
    b.HideChecks();
    b.HideList(1);
    b.HideList(2);
    // Under ASCE 7-98 rows 0 and 1 were just placed and must survive, so hiding starts at row 2.
    // Otherwise none of the rows is used and hiding starts at 0. Frame and window keep one size
    // for both editions.
    b.HideRows(asce98 ? 2 : 0, 4);
    b.HideAlterRow();
    b.Frame(495, 2850);
    b.Buttons(3465, 4, 5);
    b.Window(4260);
}

// Low-rise buildings: wind direction, load case (ASCE 7-98), surface and roof angle; GCpf.
void LowRise(Builder& b) {
    const bool asce98 = b.s_.StandardType == kASCE7_98;
    b.HideChecks();
    b.Hide("cboStructTypeDetails");
    b.Hide("lblDetailList");
    // Has to come before row 2 is placed below: all five rows are hidden first, then the parts of
    // the roof angle row are shown again one by one.
    b.HideRows(0, 4);
    b.Place("lblEnteredData", true, "", 180, 270);
    b.Place("lblCombo1Label", true, "Wind Direction", 360, 630);
    if (asce98)
        b.Place("lblCombo2Label", true, "Case", 360, 1035, 500);
    else
        b.Hide("lblCombo2Label");
    // The surface row keeps its place at 1440 when the load case above it is hidden, so the layout
    // is the same height under either edition.
    b.Place("lblCombo3Label", true, "Surface:", 360, 1440, 645);
    b.Place("lblInputLabel_2", true, "q", 360, 1790, 195, 240);
    b.Place("lblInputEqual_2", true, "", 630, 1845, 185, 240);
    b.Place("lblInputUnit_2", true, b.slope_, 1395, 1845, 350, 240);
    if (b.calc_) {
        b.Hide("lblCombo1");
        b.Hide("lblCombo2");
        b.Hide("lblCombo3");
        b.Hide("lblInput_2");
        b.Place("cboCombo1", true, "", 1530, 575, 1545, 0, 2);
        if (asce98)
            b.Place("cboCombo2", true, "", 1035, 980, 600, 0, 3);
        else
            b.Hide("cboCombo2");
        // Tab 4 is kept even when the case list, tab 3, isn't shown; the controls that remain
        // still follow one another in the right order.
        b.Place("cboCombo3", true, "", 1035, 1380, 600, 0, 4);
        b.Place("txtInput_2", true, "", 810, 1810, 0, 0, 5);
    } else {
        b.Place("lblCombo1", true, "", 1530, 630, 1545);
        if (asce98)
            b.Place("lblCombo2", true, "", 1035, 1035, 600);
        else
            b.Hide("lblCombo2");
        b.Place("lblCombo3", true, "", 1035, 1440, 600);
        b.Place("lblInput_2", true, "", 810, 1845, 510);  // wide enough for an angle of 89.9 degrees
        b.Hide("cboCombo1");
        b.Hide("cboCombo2");
        b.Hide("cboCombo3");
        b.Hide("txtInput_2");
    }
    b.Place("lblCalculatedData", true, "", 180, 2475);
    b.Output("GCpf", 2835, 810);
    b.HideAlterRow();
    b.Frame(495, 3345);
    b.Buttons(3960, 6, 7);
    b.Window(4755);
}

// Chimneys and tanks by cross section: square (wind direction, h, W), hexagon or octagon (h, D),
// round (h, D, qz and the surface roughness).
void ChimTank(Builder& b) {
    const int16_t sub = b.s_.StructureTypeDetailIndex;
    // Also guards the lookup in the shape table below, which has exactly three entries.
    if (sub < 0 || sub > 2) return;
    b.Caption("lblDetailList", "Cross Section:");
    b.Place("lblEnteredData", true, "", 180, 270);
    b.HideChecks();
    struct Shape {
        // The vertical positions that differ between cross sections, one entry per sub-type index.
        // Frame is the frame's height, not its top, which is 810 for all three.
        int row0, row1, calcData, output, frame, buttons, window;
    };
    static const Shape shapes[3] = {{990, 1350, 1980, 2385, 2895, 3825, 4620},
                                    {630, 1035, 1665, 2025, 2535, 3465, 4245},
                                    {630, 1035, 2430, 2835, 3345, 4275, 5055}};
    const Shape& k = shapes[sub];
    // Counts up as inputs are placed, so the buttons always follow the last one. Square: list 2, h
    // 3, W 4, buttons 5 and 6. Hexagon or octagon: h 2, D 3, buttons 4 and 5. Round: h 2, D 3, qz
    // 4, surface 5, buttons 6 and 7. The count runs in details mode too, where the labels ignore
    // it.
    int tab = 2;
    if (sub == 0) {
        b.HideList(1);
        b.Place("lblCombo1Label", true, "Wind Direction:", 360, 630);
        b.Either("cboCombo1", "lblCombo1", 1530, 585, 1545, 0, tab++, 630);
    } else {
        b.HideList(0);
        // A round section keeps list 2, since it holds the surface roughness placed further down.
        if (sub == 1) b.HideList(1);
    }
    b.HideList(2);
    b.RowLabels(0, k.row0, "h", b.length_);
    b.Value(0, 810, k.row0, tab++);
    b.RowLabels(1, k.row1, sub == 0 ? "W" : "D", b.length_);
    b.Value(1, 810, k.row1, tab++);
    b.HideRow(2);
    if (sub == 2) {
        b.RowLabels(3, 1395, "qz", b.pressure_, 195, 289);
        b.Value(3, 810, 1395, tab++);
        b.Place("lblCombo2Label", true, "Surface", 360, 1800, 645);
        b.Either("cboCombo2", "lblCombo2", 1035, 1755, 1800, 0, tab++, 1800);
    } else {
        b.HideRow(3);
    }
    b.HideRow(4);
    b.Place("lblCalculatedData", true, "", 225, k.calcData);
    b.Output("Cf", k.output, 855, sub == 1 ? 501 : 510);
    b.HideAlterRow();
    b.Place("fraBuilding", true, "", 90, 810, 4515, k.frame);
    b.Caption("fraBuilding", "");
    b.Buttons(k.buttons, tab, tab + 1);
    b.Window(k.window);
}

// Signs: H, W, solidity, the rounded-members box, and D and qz for round members.
void Sign(Builder& b) {
    b.HideSubTypeRow();
    // Controls start out enabled in a new description, so the rows need greying when the box is
    // clear and nothing when it is set.
    if (b.s_.CheckBox2Value == 0) b.GreyRows34();
    // Written after the mode setup and so replaces what the type choice put there: for a sign the
    // state decides whether round members may be chosen.
    b.Enable("chkCheckBox2", b.s_.RoundMembersAllowed);
    b.Place("lblEnteredData", true, "", 180, 270);
    for (int n = 0; n < 3; ++n) b.HideList(n);
    b.RowLabels(0, 675, "H", b.length_);
    b.RowLabels(1, 1035, "W", b.length_);
    b.RowLabels(2, 1395, "e", "%");
    // D and qz belong to check box 2, so their symbols, "=" signs and values stand 225 to the
    // right of the standard columns: 585 against 360, 855 against 630, 1035 against 810.
    b.Place("lblInputLabel_3", true, "D", 585, 2205, 195, 240);
    b.Place("lblInputEqual_3", true, "", 855, 2205, 105, 195);
    b.Place("lblInputUnit_3", true, b.length_, 1620, 2205, 195, 240);
    b.Place("lblInputLabel_4", true, "qz", 585, 2565, 195, 240);
    b.Place("lblInputEqual_4", true, "", 855, 2565, 105, 195);
    b.Place("lblInputUnit_4", true, b.pressure_, 1600, 2565, 285, 240);
    const int tops[5] = {675, 1035, 1395, 2205, 2565};
    const int lefts[5] = {810, 810, 810, 1035, 1035};
    if (b.calc_) {
        b.Hide("lblCheckBox1");
        for (int r = 0; r < 5; ++r) b.Hide(At("lblInput", r));
        b.Hide("lblCheckBox2");
        b.Place("chkCheckBox1", true, "Check for above ground level", 315, 495, 0, 0, 2);
        // Tabs follow the screen from top to bottom: check box 1 is 2, the first three rows are 3
        // to 5, check box 2 is 6, and rows 3 and 4 get 4 + r, that is 7 and 8. The buttons close
        // with 9 and 10.
        for (int r = 0; r < 3; ++r) b.Place(At("txtInput", r), true, "", lefts[r], tops[r], 510, 285, 3 + r);
        b.Place("chkCheckBox2", true, "", 360, 1800, 0, 0, 6);
        for (int r = 3; r < 5; ++r) b.Place(At("txtInput", r), true, "", lefts[r], tops[r], 510, 285, 4 + r);
    } else {
        b.Place("lblCheckBox1", true, "", 315, 495);
        for (int r = 0; r < 5; ++r) b.Place(At("lblInput", r), true, "", lefts[r], tops[r], 510, 240);
        b.Place("lblCheckBox2", true, "", 360, 1800);
        b.Hide("chkCheckBox1");
        b.Hide("chkCheckBox2");
        for (int r = 0; r < 5; ++r) b.Hide(At("txtInput", r));
    }
    b.Place("lblCalculatedData", true, "", 225, 3195);
    b.Output("Cf", 3600);
    b.HideAlterRow();
    b.Place("fraBuilding", true, "", 90, 810, 4515, 4110);
    b.Caption("fraBuilding", "");
    b.Buttons(5040, 9, 10);
    b.Window(5835);
}

// Trussed towers: square (wind direction, solidity, members) or triangular (solidity, members).
void Tower(Builder& b) {
    // Both controls are hidden by design, so they are shown first and taken back where they don't
    // belong: HideList(0) for a triangular tower, and the Hide of the list in details mode. Moving
    // these lines below those calls would bring the controls back.
    b.Visible("cboCombo1", true);
    b.Visible("lblCombo1Label", true);
    const int16_t sub = b.s_.StructureTypeDetailIndex;
    if (sub != 0 && sub != 1) return;
    const bool square = sub == 0;
    if (square)
        b.Caption("lblDetailList", "Cross Section:");
    else
        b.Place("lblDetailList", true, "Cross Section:");
    b.Place("lblEnteredData", true, "", 180, 270);
    b.HideChecks(false);
    if (square) {
        b.Place("lblCombo1Label", true, "Wind Direction:", 360, 630);
    } else {
        b.HideList(0);
    }
    b.HideList(1);
    b.HideList(2);
    // Clears the rows before row 2 is shown again for the solidity; placed after it, this call
    // would hide that row as well.
    b.HideRows(0, 4);
    // A triangular tower has no wind direction row, so its solidity and check box move up, by 360
    // and 315.
    const int row = square ? 990 : 630;
    const int check = square ? 1350 : 1035;
    b.Place("lblInputLabel_2", true, "e", 360, row - 40, 185, 240);
    b.Place("lblInputEqual_2", true, "", 630, row, 105, 195);
    b.Place("lblInputUnit_2", true, "%", 1395, row, 195, 240);
    if (b.calc_) {
        b.Hide("lblInput_2");
        if (square) {
            b.Hide("lblCombo1");
            b.Hide("lblCheckBox2");
            b.Place("cboCombo1", true, "", 1530, 585, 1545, 0, 2);
            b.Place("txtInput_2", true, "", 810, row, 510, 285, 3);
            b.Place("chkCheckBox2", true, "", 360, check, 0, 0, 4);
        } else {
            b.Hide("lblCheckBox2");
            b.Hide("lblStructTypeDetails");
            b.Place("txtInput_2", true, "", 810, row, 510, 285, 2);
            b.Place("chkCheckBox2", true, "", 360, check, 0, 0, 3);
        }
    } else {
        b.Place("lblInput_2", true, "", 810, row, 510, 240);
        if (square) b.Place("lblCombo1", true, "", 1530, 630);
        b.Place("lblCheckBox2", true, "", 360, check);
        if (!square) b.Place("lblStructTypeDetails", true, "", 1350, 540);
        b.Hide("txtInput_2");
        if (square) b.Hide("cboCombo1");
        b.Hide("chkCheckBox2");
    }
    b.Place("lblCalculatedData", true, "", 180, square ? 1980 : 1710);
    b.Output("Cf", square ? 2385 : 2115);
    b.HideAlterRow();
    b.Place("fraBuilding", true, "", 90, 810, 4515, square ? 2895 : 2625);
    b.Caption("fraBuilding", "");
    // One tab fewer for the triangular tower, whose inputs start at 2 with the solidity instead of
    // the direction list.
    b.Buttons(square ? 3825 : 3555, square ? 5 : 4, square ? 6 : 5);
    b.Window(square ? 4620 : 4350);
}

// Domes: D, h, f, the zone angle and the design case; rows on screen in the order 0, 1, 3, 2.
void Domed(Builder& b) {
    b.Visible("cboCombo1", true);
    b.Visible("lblCombo1Label", true);
    b.Place("lblEnteredData", true, "", 180, 270);
    b.HideChecks();
    b.Place("lblCombo1Label", true, "Case:", 360, 2160);
    b.HideList(1);
    b.HideList(2);
    // Hidden first as a whole; the loop below shows rows 0 to 3 again and row 4 stays hidden.
    b.HideRows(0, 4);
    struct DomeRow {
        int index, top;
        const char* symbol;
    };
    // In screen order, which is also the tab order. The zone angle stays in row 2 although it
    // stands below f, because that row's symbol label is the one marked Symbol in the design table
    // and InputKindOf tells the kinds apart by row number.
    const DomeRow rows[4] = {{0, 660, "D"}, {1, 1020, "h"}, {3, 1380, "f"}, {2, 1740, "q"}};
    for (const DomeRow& r : rows) {
        // The zone angle is labelled in degrees whatever slope format is set, unlike a roof's
        // angle, which takes its unit from slope_.
        const bool angle = r.index == 2;
        b.Place(At("lblInputLabel", r.index), true, r.symbol, 360, r.top, 185, 240);
        b.Place(At("lblInputEqual", r.index), true, "", 630, r.top, 105, 195);
        b.Place(At("lblInputUnit", r.index), true, angle ? "deg" : b.length_, 1395, r.top + 60, angle ? 315 : 195, 240);
    }
    if (b.calc_) {
        for (const DomeRow& r : rows) b.Hide(At("lblInput", r.index));
        b.Hide("lblCombo1");
        // The four boxes take tabs 1 to 4 in the order of the table above and the case list takes
        // 5, which leaves 6 and 7 for the buttons.
        int tab = 1;
        for (const DomeRow& r : rows) b.Place(At("txtInput", r.index), true, "", 810, r.top, 510, 285, tab++);
        b.Place("cboCombo1", true, "", 960, 2160, 615, 0, tab);
    } else {
        for (const DomeRow& r : rows) b.Place(At("lblInput", r.index), true, "", 810, r.top, 510, 285);
        b.Place("lblCombo1", true, "", 960, 2160, 615);
        for (const DomeRow& r : rows) b.Hide(At("txtInput", r.index));
        b.Hide("cboCombo1");
    }
    b.Place("lblCalculatedData", true, "", 180, 2685);
    b.Output("Cp", 3105);
    b.HideAlterRow();
    b.Place("fraBuilding", true, "", 90, 480, 4515, 3570);
    b.Caption("fraBuilding", "");
    b.Buttons(4200, 6, 7);
    b.Window(5160);
}

}  // namespace

const std::vector<DesignControl>& ExternPresControls() {
    // Built once, on the first call, and shared by later calls, so the returned reference stays
    // valid and the entries can't be changed through it.
    static const std::vector<DesignControl> controls = [] {
        using K = ControlKind;
        // The starting point for each layout. Some controls a layout may not need are visible
        // here, such as list 3 and the read-only combo values, so a layout has to hide what it
        // doesn't use and can't rely on the design for it.
        std::vector<DesignControl> v = {
            {"Label12", K::Label, false, "Structure Type:", 135, 135, 1140, 240, true},
            {"lblStructureType", K::Label, false, "", 1350, 135, 3210, 240, true},
            {"cboStructuretype", K::ComboBox, false, "", 1305, 90, 3300, 315, true},
            {"lblDetailList", K::Label, false, "Roof Shape:", 135, 540, 1140, 240, true},
            {"lblStructTypeDetails", K::Label, false, "Test", 1350, 540, 1950, 240, true},
            {"cboStructTypeDetails", K::ComboBox, false, "", 1320, 480, 2070, 315, true},
            {"lblCheckBox1", K::Label, false, "", 270, 900, 4245, 195, true},
            {"chkCheckBox1", K::CheckBox, false, "Check for open building", 270, 900, 4200, 195, false},
            {"fraBuilding", K::Frame, false, "", 135, 900, 4515, 2850, true},
            {"lblEnteredData", K::Label, true, "Entered Data", 180, 270, 1275, 240, true, false, true},
            {"lblCombo1Label", K::Label, true, "Wind Direction:", 360, 675, 1095, 240, false},
            {"lblCombo1", K::Label, true, "", 1530, 675, 1500, 240, true},
            {"cboCombo1", K::ComboBox, true, "", 1575, 630, 1545, 315, false},
            {"lblCombo2Label", K::Label, true, "Roof Shape:", 3645, 765, 960, 240, false},
            {"lblCombo2", K::Label, true, "", 4050, 990, 1545, 240, true},
            {"cboCombo2", K::ComboBox, true, "", 4050, 990, 1545, 315, false},
            {"lblCombo3Label", K::Label, true, "Surface:", 3690, 1305, 690, 240, true},
            {"lblCombo3", K::Label, true, "", 4050, 1485, 1500, 240, true},
            {"cboCombo3", K::ComboBox, true, "", 4050, 1485, 1545, 315, true},
        };
        // These letters are what a row shows when a layout passes an empty symbol, as the
        // wind-parallel roof does for "A" in row 3.
        static const char* const symbols[5] = {"L", "h", "q", "A", "qz"};
        for (int r = 0; r < 5; ++r) {
            const int top = 1080 + 360 * r;  // every layout places the rows it shows
            DesignControl label{At("lblInputLabel", r), K::Label, true, symbols[r], 360, top, 195, 240, false};
            // Row 2 is the row for "q" and "e" in the layouts above, an angle or a solidity.
            // Moving such a quantity to another row would lose this mark.
            label.Symbol = r == 2;
            v.push_back(label);
            v.push_back({At("lblInputEqual", r), K::Label, true, "=", 630, top, 105, 195, false});
            v.push_back({At("lblInput", r), K::Label, true, "", 810, top, 510, 240, false, false, false, true});
            v.push_back({At("txtInput", r), K::TextBox, true, "", 810, top, 510, 285, false, false, false, true});
            // The unit is the one part of a row that is visible by design; leaving out HideRow for
            // an unused row would leave its unit standing alone.
            v.push_back({At("lblInputUnit", r), K::Label, true, "", 1395, top, 195, 240, true});
        }
        const std::vector<DesignControl> rest = {
            {"lblCheckBox2", K::Label, true, "", 3015, 3060, 2400, 240, true},
            {"chkCheckBox2", K::CheckBox, true, "Check for rounded members", 3015, 3060, 2400, 240, true},
            {"lblCalculatedData", K::Label, true, "Calculated Data", 225, 2025, 1545, 240, true, false, true},
            {"lblOutputLabel", K::Label, true, "", 360, 2385, 195, 240, true},
            {"lblOutputEqual", K::Label, true, "=", 630, 2385, 105, 195, true},
            {"lblOutput", K::Label, true, "", 810, 2385, 510, 240, true, false, false, true},
            {"lblOutputUnit", K::Label, true, "", 1395, 2385, 195, 240, true},
            {"lblAlterOutputLabel", K::Label, true, "", 2970, 3375, 195, 240, true},
            {"lblAlterOutputEqual", K::Label, true, "=", 3240, 3375, 105, 195, true},
            {"lblAlterOutput", K::Label, true, "", 3420, 3375, 510, 240, true, false, false, true},
            {"lblAlterOutputUnit", K::Label, true, "", 4005, 3375, 195, 240, true},
            {"cmdPrint", K::Button, false, "Print", 2385, 3465, 1050, 330, true},
            {"cmdDone", K::Button, false, "Done", 3555, 3465, 1050, 330, true},
        };
        v.insert(v.end(), rest.begin(), rest.end());
        return v;
    }();
    return controls;
}

// True only for a roof (type 1) in calculator mode with check box 1 set. The sub-type isn't asked,
// so it holds for sloped and arched roofs alike. In details mode it is false, and Roof then
// follows the stored wind direction.
bool HoldsWindNormal(const LayoutState& s) {
    return s.StructureTypeIndex == 1 && s.CalDesignFlag == -1 && s.CheckBox1Value != 0;
}

calculators::ControlsLayout ExternPresLayoutOf(const LayoutState& s) {
    calculators::ControlsLayout l;
    for (const DesignControl& c : ExternPresControls())
        l.Add({c.Name, c.Caption, {c.Left, c.Top, 0, 0}, c.Visible, true, 0});  // the size as made
    // The size that remains when no layout sets one: for a structure type outside 0 to 8, or a
    // sub-type its layout function doesn't know.
    l.WindowWidth = 4680;
    l.WindowHeight = 3885;
    // The read-only labels show values the window writes.
    for (const char* value : {"lblStructureType", "lblStructTypeDetails", "lblCombo1", "lblCombo2", "lblCombo3",
                              "lblCheckBox1", "lblCheckBox2", "lblOutput", "lblAlterOutput"})
        l.Find(value)->Caption.clear();
    for (int r = 0; r < 5; ++r) l.Find(At("lblInput", r))->Caption.clear();
    auto show = [&l](const char* name, bool on) { l.Find(name)->Visible = on; };
    // The same test as the builder's calc_, so the mode setup here and the layouts that follow
    // always agree on the mode.
    if (s.CalDesignFlag == -1) {
        // Calculator mode: the lists in place of the structure's labels; the sub-type row by the
        // structure type, with its caption.
        show("lblStructureType", false);
        show("lblStructTypeDetails", false);
        const TypeChoice t = TypeChoiceOf(s.StructureTypeIndex);
        // Keep leaves the row's visibility and caption as designed. A caption set here is
        // provisional: the wall, chimney and tower layouts write their own over it afterwards.
        if (t.Row != TypeChoice::SubRow::Keep) {
            const bool row = t.Row == TypeChoice::SubRow::Show;
            show("lblDetailList", row);
            show("cboStructTypeDetails", row);
            if (row) l.Find("lblDetailList")->Caption = t.RowCaption;
        }
        // Round members: a tower's, not a dome's; a sign's as far as its solidity allows (the results).
        if (t.CheckBox2Enabled) l.Find("chkCheckBox2")->Enabled = *t.CheckBox2Enabled;
    } else {
        // Details mode: the structure's labels and read-only values, no list, box or check box.
        for (const char* input : {"cboStructuretype", "cboStructTypeDetails", "chkCheckBox1", "chkCheckBox2",
                                  "cboCombo1", "cboCombo2", "cboCombo3"})
            show(input, false);
        // Clears the text boxes before the layouts run, so those only have to show the read-only
        // twins of the rows they use.
        for (int r = 0; r < 5; ++r) l.Find(At("txtInput", r))->Visible = false;
        show("lblStructureType", true);
        // Layouts for types without sub-types hide this label again through HideSubTypeRow.
        show("lblStructTypeDetails", true);
    }
    // Created after the mode setup because the layouts write over it; running the setup later
    // would undo their choices, for instance by showing a sub-type row that a layout has hidden.
    Builder b(s, l);
    switch (s.StructureTypeIndex) {
        case 0: Wall(b); break;
        case 1: Roof(b); break;
        case 2: LowRise(b); break;
        case 3: Parapet(b); break;
        case 4: Overhang(b); break;
        case 5: ChimTank(b); break;
        case 6: Sign(b); break;
        case 7: Tower(b); break;
        case 8: Domed(b); break;
        // An unknown type gets no layout: the controls stay as the design and the mode setup left
        // them.
        default: break;
    }
    // Comes last, since it reads the widths and unit positions the layout has just written. Run
    // any earlier, its widening would be overwritten by the next Place with a width.
    for (int r = 0; r < 5; ++r) b.FitValue(r, InputKindOf(s.StructureTypeIndex, s.StructureTypeDetailIndex, r));
    return l;
}

}  // namespace brv::calculators
