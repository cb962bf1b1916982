// A two-section L building entered from an empty design through the windows only, as a user would:
// the section list, the main section's window (walls in its grid, eave height, gabled roof and its
// slope), New Section and the wing's window (name, parent, wall, offset, walls, eave), then the
// location window (wind speed and exposure). Afterwards the records hold exactly what was typed, in
// US units and in SI units, and the plan is the L the user meant.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "WindowFixture.h"
#include "app/GeometryMessage.h"
#include "building/claDataMainBdg.h"
#include "building/claDataPointList.h"
#include "building/claDataWallList.h"
#include "input/building/frmSection.h"
#include "model/claDataContainer.h"
#include "model/claDataLocal.h"
#include "model/claDataSatBdg.h"
#include "model/modGlobalVariables.h"
#include "platform/Forms.h"
#include "platform/VbConvert.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"

namespace brv {
namespace {

class LBuildingWalkthroughTest : public test::WindowFixture {
protected:
    static QWidget* WindowOf(claDataSatBdg& s) {
        EXPECT_EQ(s.ParentFromLoaded(), "Opened");
        return dynamic_cast<QWidget*>(s.ParentFrom);
    }
    static double Wall(claDataSatBdg& s, int16_t wall) { return CDbl(Variant(s.WallDimen(0, 1, wall))); }
};

TEST_F(LBuildingWalkthroughTest, TwoSectionLBuildingThroughTheWindowsOnly) {
    struct Typed {
        int16_t units;
        const char *mainW1, *mainW2, *mainEave, *slope, *wingW1, *wingW2, *wingEave, *offset, *speed;
    };
    // Each value as typed; the records must give it back in the units in force (0: ft, 1: m).
    const Typed cases[] = {
        {0, "60", "40", "20", "6", "30", "20", "12.5", "0", "90"},
        {1, "18.3", "12.2", "6.1", "6", "9.15", "6.1", "3.8", "0", "40"},
    };
    for (const Typed& t : cases) {
        SCOPED_TRACE(t.units ? "SI" : "US");
        DataContainer().LoadDataClass(0, true);
        DataContainer().SetSysofUnits(t.units);
        QWidget* list = dynamic_cast<QWidget*>(Forms::Load("frmSectionList"));
        ASSERT_NE(list, nullptr);
        claDataMainBdg& b = *DataContainer().CurrentStructData()->AsBuilding();

        // The main section: 60 by 40 ft, eave 20 ft, gabled at 6 in 12.
        QWidget* main = WindowOf(*b.MainBuildSect);
        ASSERT_NE(main, nullptr);
        TypeInCell(main, "grdWallDim", 1, 1, t.mainW1);
        TypeInCell(main, "grdWallDim", 2, 1, t.mainW2);
        TypeAndLeave(main, "txtWallHeight", t.mainEave);
        Choose(main, "cboRoofShape", 2);
        TypeInCell(main, "grdRoofSlope", 1, 1, t.slope);

        // New Section: the 30 by 20 ft wing on the main section's W3, flush with its start (an L).
        Child<QPushButton>(list, "cmdNew")->click();
        Settle();
        ASSERT_EQ(b.SatCollection.Count(), 2);
        claDataSatBdg& wing = *b.SatCollection.Item(2);
        QWidget* wingWindow = WindowOf(wing);
        ASSERT_NE(wingWindow, nullptr);
        TypeAndLeave(wingWindow, "txtSectName", "Wing");
        Choose(wingWindow, "cboMainConnWall", 2);
        TypeInCell(wingWindow, "grdWallDim", 1, 1, t.wingW1);
        TypeInCell(wingWindow, "grdWallDim", 2, 1, t.wingW2);
        TypeAndLeave(wingWindow, "txtWallHeight", t.wingEave);
        TypeAndLeave(wingWindow, "txtPosOnWall", t.offset);

        // The site: wind speed and exposure C in every direction.
        QWidget* location = dynamic_cast<QWidget*>(Forms::Load("frmLocalInput"));
        ASSERT_NE(location, nullptr);
        location->show();
        TypeAndLeave(location, "txtBasicWindSpeed", t.speed);
        PickInCell(location, "grdMultiExpose", 1, 1, Qt::Key_C);

        const auto same = [&](double stored, const char* typed) {
            EXPECT_NEAR(stored, CDbl(Variant(std::string(typed))), 1e-4) << typed;
        };
        claDataSatBdg& m = *b.MainBuildSect;
        same(Wall(m, 1), t.mainW1);
        same(Wall(m, 3), t.mainW1);
        same(Wall(m, 2), t.mainW2);
        same(Wall(m, 4), t.mainW2);
        same(m.WallHeight(0), t.mainEave);
        EXPECT_EQ(m.RoofShapeIndex(), 2);
        same(CDbl(m.RoofSlope(0, 1)), t.slope);
        EXPECT_EQ(wing.SectionName(), "Wing");
        EXPECT_EQ(wing.SectConnTo(), b.MainBuildSect);
        EXPECT_EQ(wing.MainConnWallIndex(), 2);
        EXPECT_EQ(wing.SatConnWallIndex(), 0);  // its W1 faces the main section's W3
        same(Wall(wing, 1), t.wingW1);
        same(Wall(wing, 2), t.wingW2);
        same(wing.WallHeight(0), t.wingEave);
        same(wing.MainWallPosition(0), t.offset);
        same(DataContainer().LocalData().BasicWindSpeed(0), t.speed);
        for (int16_t d = 0; d < 4; ++d) EXPECT_EQ(DataContainer().LocalData().ExposureIndexList(d), 2) << d;

        // The plan is an L ready to calculate, nothing missing: the main section's W1, W2 and W4, the
        // free 30 ft of its W3, and the wing's three walls away from it (its side in line with the main
        // section's wall is a wall of its own).
        EXPECT_EQ(GeometryMessage(b), "");
        claDataPointList().BuildPointList(2, 0, 0, 0, 0);
        claDataWallList().BuildWallList(2);
        EXPECT_EQ(b.WallListCount(2), 7);
        EXPECT_EQ(ErrorCount(), 0u);
        Forms::UnloadAll();
        DeletePending();
    }
}

}  // namespace
}  // namespace brv
