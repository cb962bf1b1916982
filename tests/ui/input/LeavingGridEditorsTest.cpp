// Leaving a window's grid editor for another control of the window: the editor hides itself, and the
// window then does what leaving its row means (the height list settles the row and shows the list
// again; the exposure grid keeps what it had).
#include <QComboBox>
#include <QLineEdit>
#include <string>

#include "../WindowFixture.h"
#include "Designs.h"
#include "input/site/frmHghtIncrmnt.h"
#include "input/site/frmLocalInput.h"
#include "model/claDataContainer.h"
#include "model/claDataLocal.h"
#include "model/modGlobalVariables.h"
#include "ui/FlexGrid.h"

namespace brv {
namespace {

class LeavingGridEditorsTest : public test::WindowFixture {
protected:
    static claDataLocal& Site() { return DataContainer().LocalData(); }
    static std::string Column(FlexGrid& grid, int32_t col) {
        std::string s;
        for (int32_t r = 1; r < grid.Rows(); ++r) s += (r > 1 ? "|" : "") + grid.TextMatrix(r, col);
        return s;
    }
};

// A row emptied in the editor and left is 0, which the sort merges with the ground level: the grid
// shows the standard list up to the roof at 45 ft (ASCE 7 Table 6-3: 15, 20, 25, 30, 40 ... ft)
// without its 20 ft row.
TEST_F(LeavingGridEditorsTest, AHeightRowEmptiedAndLeftIsMergedWithTheGround) {
    test::NewBuilding(100, 60, 45);
    auto* w = LoadActive<frmHghtIncrmnt>("frmHghtIncrmnt");
    Click(w, "optUser");
    Choose(w, "cboUsermethods", "Standard List");
    auto* grid = Child<FlexGrid>(w, "grdHghtIncrmnt");
    ASSERT_EQ(Column(*grid, 0), "15.0   |20.0   |25.0   |30.0   |40.0   |45.0   ");
    TypeInCell(w, "grdHghtIncrmnt", 2, 0, "3", Qt::Key_unknown);
    auto* editor = Child<QLineEdit>(w, "txtGridEdit");
    ASSERT_TRUE(editor->isVisible());
    Press(Qt::Key_Backspace);
    Focus(w, "cboUsermethods");
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(Site().ListEditFlag);
    EXPECT_EQ(Column(*grid, 0), "15.0   |25.0   |30.0   |40.0   |45.0   ");
    EXPECT_EQ(ErrorCount(), 0u);
}

// The exposure list left without a pick: it hides, nothing is stored and the grid shows the letter.
TEST_F(LeavingGridEditorsTest, TheExposureListLeftWithoutAPickHidesAndStoresNothing) {
    test::NewBuilding(100, 60);
    auto* w = LoadActive<frmLocalInput>("frmLocalInput");
    auto* grid = Child<FlexGrid>(w, "grdMultiExpose");
    ClickCell(w, "grdMultiExpose", 2, 1);
    auto* editor = Child<QComboBox>(w, "cboGridEdit");
    ASSERT_TRUE(editor->isVisible());
    DataContainer().SetSaveNeeded(false);
    Focus(w, "txtBasicWindSpeed");
    EXPECT_FALSE(editor->isVisible());
    EXPECT_FALSE(DataContainer().SaveNeeded());
    EXPECT_EQ(Column(*grid, 1), "C|C|C|C");
    EXPECT_EQ(ErrorCount(), 0u);
}

}  // namespace
}  // namespace brv
