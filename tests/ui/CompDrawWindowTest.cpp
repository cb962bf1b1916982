// The composite sketch window: the plan sized to the window and the wall list of a building of three
// or more sections, driven by its controls' names.
#include <QListWidget>
#include <QTest>
#include <cmath>

#include "../drawing/DrawingTestSupport.h"
#include "PageLayout.h"
#include "WindowFixture.h"
#include "building/claDataMainBdg.h"
#include "drawing/frmCompDraw.h"
#include "model/claDataContainer.h"
#include "model/claFormControl.h"
#include "model/modGlobalVariables.h"
#include "ui/SurfaceCanvas.h"

namespace brv {
namespace {

class CompDrawWindowTest : public test::WindowFixture {
protected:
    frmCompDraw* Open() {
        auto* form = dynamic_cast<frmCompDraw*>(Forms::Load("frmCompDraw"));
        form->Show();
        return form;
    }
    static QListWidget* List(frmCompDraw* f) { return f->findChild<QListWidget*>(QStringLiteral("lstWallCheckList")); }
    static const RecordingSurface& Plan(frmCompDraw* f) {
        return f->findChild<SurfaceCanvas*>(QStringLiteral("picSketch"))->Recording();
    }
    static int DottedWalls(frmCompDraw* f) {
        int n = 0;
        for (const SurfaceOp* op : Plan(f).Find(SurfaceOpKind::Line)) n += op->Color == vbBlue && op->Style == vbDot;
        return n;
    }
};

TEST_F(CompDrawWindowTest, UncheckingAWallTakesItOutOfPlanAndLoads) {
    test::LBuilding();
    DataContainer().SetSaveNeeded(false);
    DataContainer().MWFRSCalculationsFlag = true;
    frmCompDraw* window = Open();
    QListWidget* list = List(window);
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->isHidden());
    EXPECT_EQ(list->toolTip(), QStringLiteral("Uncheck to remove wall"));
    ASSERT_EQ(list->count(), 9);
    EXPECT_EQ(DottedWalls(window), 9);
    EXPECT_EQ(CompDrawFormControl().Status, 0);
    // Filling the list stored nothing.
    EXPECT_FALSE(DataContainer().SaveNeeded());

    list->item(2)->setCheckState(Qt::Unchecked);  // the user unticks the third wall
    const char* texts[] = {"1", "2", "", "3", "4", "5", "6", "7", "8"};
    ASSERT_EQ(list->count(), 9);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(list->item(i)->text().toStdString(), texts[i]) << i;
        EXPECT_EQ(list->item(i)->checkState() == Qt::Checked, i != 2) << i;
    }
    EXPECT_EQ(DottedWalls(window), 8);
    EXPECT_NE(Plan(window).FindText("8"), nullptr);
    EXPECT_EQ(Plan(window).FindText("9"), nullptr);
    EXPECT_TRUE(DataContainer().SaveNeeded());
    EXPECT_FALSE(DataContainer().MWFRSCalculationsFlag);
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(CompDrawWindowTest, TwoSectionsHaveNoListAndEveryWall) {
    claDataMainBdg& b = test::NewBuilding(40, 60);
    test::NewSection(b, 20, 30);
    test::Attach(b, 2, 1, 2, 0);
    b.SetWallCheckList(1, 1, Variant(false));  // left from when it had three sections
    frmCompDraw* window = Open();
    EXPECT_TRUE(List(window)->isHidden());
    EXPECT_TRUE(CBool(b.WallCheckList(1, 1)));
    EXPECT_EQ(DottedWalls(window), b.WallListCount(0));
}

TEST_F(CompDrawWindowTest, FirstOpeningSizeLayoutAndClickRedraws) {
    claDataMainBdg& b = test::LBuilding();
    frmCompDraw* window = Open();
    const int32_t W = window->Width(), H = window->Height();
    EXPECT_EQ(W, 7425);
    EXPECT_EQ(H, 6390);
    // The list 150 plus its width left of the right edge, 600 lower than the window.
    const QListWidget* list = List(window);
    EXPECT_NEAR(list->x() * 15, W - (675 + 150), 15);
    EXPECT_NEAR(list->height() * 15, H - 600, 15);
    // The plan's box: 1050 narrower and 700 lower than the window; the triangles of the all heights
    // method stand at its sides: direction 3's apex at (box width - 700, half the box height).
    bool apex = false;
    for (const SurfaceOp* op : Plan(window).Find(SurfaceOpKind::Line))
        apex = apex || (std::fabs(op->X1 - float(W - 1050 - 700)) < 0.5f && std::fabs(op->Y1 - (H - 700) / 2.f) < 0.5f);
    EXPECT_TRUE(apex) << test::Describe(Plan(window));

    // The design changes while the window stays open; a click on the window shows it.
    b.MainBuildSect->SetWallDimen(0, 1, 2, Variant(0.0));
    QTest::mouseClick(window->findChild<SurfaceCanvas*>(QStringLiteral("picSketch")), Qt::LeftButton);
    EXPECT_NE(Plan(window).FindText(" Unable to draw "), nullptr);
    EXPECT_EQ(ErrorCount(), 0u);
}

// A plan of 25 sections whose small wings leave no room inside them: on the screen, measured with
// the screen's fonts, every wall number and letter stands clear of the others and of the lines.
TEST_F(CompDrawWindowTest, TwentyFiveSectionsNumberEveryWallClearOfTheRest) {
    test::LargestBuilding();
    frmCompDraw* window = Open();
    const std::vector<test::LayoutFault> faults =
        test::LayoutFaults(Plan(window), test::PageArea{float(window->Width() - 1050), float(window->Height() - 700)});
    EXPECT_TRUE(faults.empty()) << test::Describe(faults);
    EXPECT_NE(Plan(window).FindText("100"), nullptr);
    EXPECT_EQ(ErrorCount(), 0u);
}

// Closed and opened again, the window comes back where and as large as it was closed.
TEST_F(CompDrawWindowTest, ReopensWhereItWasClosed) {
    test::LBuilding();
    frmCompDraw* window = Open();
    window->SetLeft(1500);
    window->SetTop(900);
    window->SetWidth(8400);
    const int32_t left = window->Left(), top = window->Top(), width = window->Width();
    window->Unload();
    DeletePending();
    window = Open();
    EXPECT_EQ(window->Left(), left);
    EXPECT_EQ(window->Top(), top);
    EXPECT_EQ(window->Width(), width);
    EXPECT_EQ(ErrorCount(), 0u);
}

}  // namespace
}  // namespace brv
