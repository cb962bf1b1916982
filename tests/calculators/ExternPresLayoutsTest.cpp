// The nine layouts of the external pressure calculator as a table of what tells them apart: the
// input rows shown (symbol and unit, top to bottom), the result row, the window's height and the
// focus order of the editable controls. A layout describes every control in its state.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calculators/externpres/ExternPresLayouts.h"

namespace brv::calculators {
namespace {

using calculators::ControlLayout;
using calculators::ControlsLayout;

ControlsLayout Laid(const LayoutState& s) { return ExternPresLayoutOf(s); }

// "symbol[unit]" of every input row shown, by its place from the top.
std::string Rows(const ControlsLayout& c) {
    std::vector<std::pair<int, std::string>> rows;
    for (int r = 0; r < 5; ++r) {
        const ControlLayout& label = c["lblInputLabel_" + std::to_string(r)];
        if (!label.Visible) continue;
        const ControlLayout& unit = c["lblInputUnit_" + std::to_string(r)];
        rows.emplace_back(label.At.Top, label.Caption + "[" + (unit.Visible ? unit.Caption : "") + "]");
    }
    std::sort(rows.begin(), rows.end());
    std::string s;
    for (const auto& [top, text] : rows) s += (s.empty() ? "" : " ") + text;
    return s;
}

// The visible controls that take the focus, in their tab order.
std::string TabOrder(const ControlsLayout& c) {
    std::vector<std::pair<int, std::string>> order;
    for (const ControlLayout& st : c.Controls)
        if (st.Visible && st.TabIndex > 0) order.emplace_back(st.TabIndex, st.Name);
    std::sort(order.begin(), order.end());
    std::string s;
    for (const auto& [tab, name] : order) s += (s.empty() ? "" : ",") + name;
    return s;
}

struct Case {
    const char* what;
    LayoutState state;
    const char* rows;
    const char* output;
    int height;
    const char* tabs;
};

LayoutState S(int16_t type, int16_t sub = 0, int16_t combo1 = 0, int16_t cb1 = 0, int16_t cb2 = 0, int16_t mode = -1,
              int16_t units = 0, int16_t slope = 1, int16_t standard = 0) {
    return LayoutState{type, sub, combo1, cb1, cb2, mode, units, slope, standard};
}

const Case kCases[] = {
    {"windward wall", S(0, 0), "", "Cp", 2595, ""},
    {"side wall", S(0, 2), "", "Cp", 2595, ""},
    {"leeward wall", S(0, 1), "L[ft] B[ft]", "Cp", 4305, "txtInput_0,txtInput_1,cmdPrint,cmdDone"},
    {"leeward wall, SI", S(0, 1, 0, 0, 0, -1, 1), "L[m] B[m]", "Cp", 4305, "txtInput_0,txtInput_1,cmdPrint,cmdDone"},
    {"sloped roof normal to the ridge", S(1, 0), "L[ft] h[ft] q[:12] A[sq ft]", "Cp", 6375,
     "chkCheckBox1,cboCombo1,cboCombo2,txtInput_0,txtInput_1,txtInput_2,txtInput_3,cmdPrint,cmdDone"},
    {"sloped roof, degrees, SI", S(1, 0, 0, 0, 0, -1, 1, 0), "L[m] h[m] q[Deg] A[sq m]", "Cp", 6375,
     "chkCheckBox1,cboCombo1,cboCombo2,txtInput_0,txtInput_1,txtInput_2,txtInput_3,cmdPrint,cmdDone"},
    {"open monoslope", S(1, 0, 0, 1), "L[ft] B[ft] q[:12] A[sq ft]", "Cf", 6375,
     "chkCheckBox1,cboCombo1,cboCombo2,txtInput_0,txtInput_1,txtInput_2,txtInput_3,cmdPrint,cmdDone"},
    {"open box ticked holds the wind normal", S(1, 0, 1, 1), "L[ft] B[ft] q[:12] A[sq ft]", "Cf", 6375,
     "chkCheckBox1,cboCombo1,cboCombo2,txtInput_0,txtInput_1,txtInput_2,txtInput_3,cmdPrint,cmdDone"},
    {"arched roof normal to the ridge", S(1, 1), "Rise[ft] Span[ft]", "Cp", 5835,
     "chkCheckBox1,cboCombo1,txtInput_0,txtInput_1,cboCombo2,cmdPrint,cmdDone"},
    {"roof parallel to the ridge", S(1, 0, 1), "L[ft] h[ft] A[sq ft]", "Cp", 5880,
     "cboCombo1,txtInput_0,txtInput_1,cboCombo2,txtInput_3,cmdPrint,cmdDone"},
    {"arched roof parallel to the ridge", S(1, 1, 1), "L[ft] h[ft] A[sq ft]", "Cp", 5880,
     "cboCombo1,txtInput_0,txtInput_1,cboCombo2,txtInput_3,cmdPrint,cmdDone"},
    // ASCE 7-02 lists a second value (-0.18) beside every band: a row for it, the window 360 taller.
    {"roof parallel to the ridge, ASCE 7-02", S(1, 0, 1, 0, 0, -1, 0, 1, 1), "L[ft] h[ft] A[sq ft]", "Cp", 6240,
     "cboCombo1,txtInput_0,txtInput_1,cboCombo2,txtInput_3,cmdPrint,cmdDone"},
    {"arched roof parallel to the ridge, ASCE 7-02", S(1, 1, 1, 0, 0, -1, 0, 1, 1), "L[ft] h[ft] A[sq ft]", "Cp", 6240,
     "cboCombo1,txtInput_0,txtInput_1,cboCombo2,txtInput_3,cmdPrint,cmdDone"},
    {"low-rise, ASCE 7-98", S(2), "q[:12]", "GCpf", 4755, "cboCombo1,cboCombo2,cboCombo3,txtInput_2,cmdPrint,cmdDone"},
    {"low-rise, ASCE 7-02, degrees", S(2, 0, 0, 0, 0, -1, 0, 0, 1), "q[Deg]", "GCpf", 4755,
     "cboCombo1,cboCombo3,txtInput_2,cmdPrint,cmdDone"},
    {"parapet, ASCE 7-98", S(3), "hp[ft] B[ft]", "Cf", 4260, "cboCombo1,txtInput_0,txtInput_1,cmdPrint,cmdDone"},
    {"parapet, ASCE 7-02", S(3, 0, 0, 0, 0, -1, 0, 1, 1), "", "GCpn", 4260, "cboCombo1,cmdPrint,cmdDone"},
    {"overhang", S(4), "", "Cp", 2235, ""},
    {"square chimney", S(5, 0), "h[ft] W[ft]", "Cf", 4620, "cboCombo1,txtInput_0,txtInput_1,cmdPrint,cmdDone"},
    {"octagonal chimney", S(5, 1), "h[ft] D[ft]", "Cf", 4245, "txtInput_0,txtInput_1,cmdPrint,cmdDone"},
    {"round chimney, SI", S(5, 2, 0, 0, 0, -1, 1), "h[m] D[m] qz[kPa]", "Cf", 5055,
     "txtInput_0,txtInput_1,txtInput_3,cboCombo2,cmdPrint,cmdDone"},
    {"sign", S(6), "H[ft] W[ft] e[%] D[ft] qz[psf]", "Cf", 5835,
     "chkCheckBox1,txtInput_0,txtInput_1,txtInput_2,chkCheckBox2,txtInput_3,txtInput_4,cmdPrint,cmdDone"},
    {"square tower", S(7, 0), "e[%]", "Cf", 4620, "cboCombo1,txtInput_2,chkCheckBox2,cmdPrint,cmdDone"},
    {"triangular tower", S(7, 1), "e[%]", "Cf", 4350, "txtInput_2,chkCheckBox2,cmdPrint,cmdDone"},
    {"dome, SI", S(8, 0, 0, 0, 0, -1, 1), "D[m] h[m] f[m] q[deg]", "Cp", 5160,
     "txtInput_0,txtInput_1,txtInput_3,txtInput_2,cboCombo1,cmdPrint,cmdDone"},
    // Details mode: the same rows, read-only; only the buttons take the focus.
    {"leeward wall, details", S(0, 1, 0, 0, 0, 0), "L[ft] B[ft]", "Cp", 4305, "cmdPrint,cmdDone"},
    {"sloped roof, details", S(1, 0, 0, 0, 0, 0), "L[ft] h[ft] q[:12] A[sq ft]", "Cp", 6375, "cmdPrint,cmdDone"},
    {"dome, details", S(8, 0, 0, 0, 0, 0), "D[ft] h[ft] f[ft] q[deg]", "Cp", 5160, "cmdPrint,cmdDone"},
};

TEST(ExternPresLayoutsTest, EachStateShowsItsRowsResultHeightAndFocusOrder) {
    for (const Case& k : kCases) {
        SCOPED_TRACE(k.what);
        const ControlsLayout c = Laid(k.state);
        EXPECT_EQ(Rows(c), k.rows);
        EXPECT_TRUE(c["lblOutput"].Visible);
        EXPECT_EQ(c["lblOutputLabel"].Caption, k.output);
        EXPECT_EQ(c.WindowHeight, k.height);
        EXPECT_EQ(c.WindowWidth, 4770);
        EXPECT_EQ(TabOrder(c), k.tabs);
        // The buttons stand below the frame and inside the window (120 and 795 in most layouts).
        const ControlLayout& frame = c["fraBuilding"];
        EXPECT_GE(c["cmdPrint"].At.Top, frame.At.Top + frame.At.Height + 120);
        EXPECT_EQ(c["cmdPrint"].At.Top, c["cmdDone"].At.Top);
        EXPECT_GE(c.WindowHeight, c["cmdDone"].At.Top + 780);
        // Calculator mode shows the editable controls, details mode their twins, never both.
        for (int r = 0; r < 5; ++r) {
            const std::string i = std::to_string(r);
            EXPECT_FALSE(c["txtInput_" + i].Visible && c["lblInput_" + i].Visible) << r;
            if (k.state.CalDesignFlag != -1) {
                EXPECT_FALSE(c["txtInput_" + i].Visible) << r;
            }
        }
        for (const char* list : {"cboCombo1", "cboCombo2", "cboCombo3"}) {
            EXPECT_FALSE(c[list].Visible && c["lblCombo" + std::string(1, list[8])].Visible) << list;
            if (k.state.CalDesignFlag != -1) {
                EXPECT_FALSE(c[list].Visible) << list;
            }
        }
        // The structure's lists in calculator mode, their values in details mode.
        const bool calc = k.state.CalDesignFlag == -1;
        EXPECT_EQ(c["cboStructuretype"].Visible, calc);
        EXPECT_EQ(c["lblStructureType"].Visible, !calc);
    }
}

TEST(ExternPresLayoutsTest, CaptionsThatDependOnTheState) {
    ControlsLayout c = Laid(S(1, 0, 0, 1));
    EXPECT_EQ(c["lblAlterOutputLabel"].Caption, "X");
    EXPECT_TRUE(c["lblAlterOutputUnit"].Visible);
    EXPECT_EQ(c["lblAlterOutputUnit"].Caption, "ft");
    EXPECT_FALSE(c["cboCombo1"].Enabled);  // the open box holds the wind normal to the ridge
    c = Laid(S(1, 0));
    EXPECT_EQ(c["lblAlterOutputLabel"].Caption, "Cp*");
    EXPECT_FALSE(c["lblAlterOutputUnit"].Visible);
    EXPECT_TRUE(c["cboCombo1"].Enabled);
    EXPECT_EQ(c["chkCheckBox1"].Caption, "Check for open structure");
    EXPECT_EQ(Laid(S(1, 0, 1))["lblCombo1Label"].Caption, "Wind Direction");
    EXPECT_EQ(Laid(S(1, 1))["chkCheckBox1"].Caption, "Check for roof springing from the ground level");
    EXPECT_EQ(Laid(S(6))["chkCheckBox1"].Caption, "Check for above ground level");
    EXPECT_EQ(Laid(S(8))["lblCombo1Label"].Caption, "Case:");

    // Walls: the frame carries the heading when there are no inputs.
    EXPECT_EQ(Laid(S(0, 0))["fraBuilding"].Caption, "Calculated Data");
    EXPECT_FALSE(Laid(S(0, 0))["lblEnteredData"].Visible);
    EXPECT_EQ(Laid(S(0, 1))["fraBuilding"].Caption, "");
    EXPECT_EQ(Laid(S(0, 1))["lblDetailList"].Caption, "Walls:");
    // Overhangs, parapets and signs have no sub-type row.
    for (int16_t type : {3, 4, 6}) EXPECT_FALSE(Laid(S(type))["lblDetailList"].Visible) << type;
    EXPECT_EQ(Laid(S(7, 0))["lblDetailList"].Caption, "Cross Section:");

    // A sign's D and qz rows are greyed while its members are flat.
    EXPECT_FALSE(Laid(S(6))["txtInput_4"].Enabled);
    EXPECT_TRUE(Laid(S(6, 0, 0, 0, 1))["txtInput_4"].Enabled);
    // Along the ridge the second value's row stands under the first under ASCE 7-02 only.
    const ControlsLayout along02 = Laid(S(1, 0, 1, 0, 0, -1, 0, 1, 1));
    EXPECT_TRUE(along02["lblAlterOutput"].Visible);
    EXPECT_EQ(along02["lblAlterOutputLabel"].Caption, "Cp*");
    EXPECT_EQ(along02["lblAlterOutput"].At.Top, along02["lblOutput"].At.Top + 360);
    EXPECT_FALSE(Laid(S(1, 0, 1))["lblAlterOutput"].Visible);
    // ASCE 7-02 low-rise: no load case row, the other rows stay where they are.
    const ControlsLayout lr02 = Laid(S(2, 0, 0, 0, 0, -1, 0, 1, 1));
    const ControlsLayout lr98 = Laid(S(2));
    EXPECT_FALSE(lr02["cboCombo2"].Visible);
    EXPECT_FALSE(lr02["lblCombo2Label"].Visible);
    EXPECT_TRUE(lr98["cboCombo2"].Visible);
    EXPECT_EQ(lr02["cboCombo3"].At.Top, lr98["cboCombo3"].At.Top);
}

TEST(ExternPresLayoutsTest, TheSubTypeRowAndTheHeldWindDirectionFollowTheState) {
    // The sub-type row of each structure type with its caption in calculator mode; details mode shows
    // the handed-over sub-type as a value beside the designed caption.
    struct Case {
        int16_t type;
        const char* caption;  // "" : no row
    } cases[] = {{0, "Walls:"}, {1, "Roof Shapes:"},   {2, ""}, {3, ""}, {4, ""}, {5, "Cross Section:"},
                 {6, ""},       {7, "Cross Section:"}, {8, ""}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.type);
        const ControlsLayout c = Laid(S(k.type));
        const bool row = *k.caption != 0;
        EXPECT_EQ(c["lblDetailList"].Visible, row);
        EXPECT_EQ(c["cboStructTypeDetails"].Visible, row);
        if (row) {
            EXPECT_EQ(c["lblDetailList"].Caption, k.caption);
        }
        EXPECT_FALSE(c["lblStructTypeDetails"].Visible);
    }
    const ControlsLayout roofDetails = Laid(S(1, 0, 0, 0, 0, 0));
    EXPECT_TRUE(roofDetails["lblStructTypeDetails"].Visible);
    EXPECT_EQ(roofDetails["lblDetailList"].Caption, "Roof Shape:");

    // A ticked open box holds the wind normal to the ridge in calculator mode only.
    EXPECT_TRUE(HoldsWindNormal(S(1, 0, 1, 1)));
    EXPECT_FALSE(HoldsWindNormal(S(1, 0, 1, 0)));
    EXPECT_FALSE(HoldsWindNormal(S(1, 0, 1, 1, 0, 0)));
    EXPECT_FALSE(HoldsWindNormal(S(6, 0, 0, 1)));
    // Round members: a tower's always, a sign's as its results allow.
    EXPECT_TRUE(Laid(S(7, 0))["chkCheckBox2"].Enabled);
    LayoutState sign = S(6);
    EXPECT_FALSE(Laid(sign)["chkCheckBox2"].Enabled);
    sign.RoundMembersAllowed = true;
    EXPECT_TRUE(Laid(sign)["chkCheckBox2"].Enabled);
}

TEST(ExternPresLayoutsTest, EveryStateDescribesEveryControlAndAnUnknownTypeShowsTheDesign) {
    for (int16_t type = 0; type <= 9; ++type)
        for (int16_t sub = 0; sub <= 2; ++sub)
            for (int16_t mode : {-1, 0}) {
                const ControlsLayout c = Laid(S(type, sub, 0, 0, 0, mode));
                ASSERT_EQ(c.Controls.size(), ExternPresControls().size());
                for (size_t k = 0; k < c.Controls.size(); ++k)
                    EXPECT_EQ(c.Controls[k].Name, ExternPresControls()[k].Name);
            }
    const ControlsLayout unknown = Laid(S(9));
    EXPECT_EQ(unknown.WindowWidth, 4680);
    EXPECT_EQ(unknown.WindowHeight, 3885);
    EXPECT_EQ(unknown["fraBuilding"].At, (calculators::Place{135, 900, 0, 0}));  // as designed and made
}

}  // namespace
}  // namespace brv::calculators
