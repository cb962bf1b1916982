// The section window driven through its controls as a user would: typed heights and grid cells in US
// and SI units, the roof grid's editor, the parent list and offset of an attached section, rotation,
// the enclosure choices, the common roof lock, the sketch's corrections, and refreshes that store
// nothing.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>
#include <QTest>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "../../app/AppTestSupport.h"
#include "../WindowFixture.h"
#include "Designs.h"
#include "TestHelpers.h"
#include "app/claFileHandler.h"
#include "app/modResultsCommands.h"
#include "building/claDataMainBdg.h"
#include "input/building/SectionRules.h"
#include "input/building/frmSection.h"
#include "model/claDataContainer.h"
#include "model/claDataFactors.h"
#include "model/claDataLocal.h"
#include "model/claDataSatBdg.h"
#include "model/modInterfaceStuff.h"
#include "platform/Forms.h"
#include "ui/FlexGrid.h"

namespace brv {
namespace {

// A window of another part of the program that counts its refreshes.
class CountingWindow : public test::FakeWindow {
public:
    using FakeWindow::FakeWindow;
    void Refreshdata() override { ++Refreshes; }
    int Refreshes = 0;
};

class frmSectionTest : public test::WindowFixture {
protected:
    // A 40 by 60 ft main section, eave 10 ft, and a 20 by 30 ft wing "2" on its W1 at 0.
    claDataMainBdg& TwoSections() {
        claDataMainBdg& b = test::NewBuilding(40, 60);
        auto wing = test::NewSection(b, 20, 30);
        wing->SetSectionName("2");
        test::Attach(b, 2, 1, 0, 0);
        return b;
    }
    static claDataSatBdg& Sect(claDataMainBdg& b, long i) { return *b.SatCollection.Item(i); }

    frmSection* Open(claDataSatBdg& s) {
        auto* w = dynamic_cast<frmSection*>(ShowSectionWindow(s));
        EXPECT_NE(w, nullptr);
        return w;
    }
    static QLineEdit* Box(frmSection* w, const char* name) { return Child<QLineEdit>(w, name); }
    static FlexGrid* Grid(frmSection* w, const char* name) { return Child<FlexGrid>(w, name); }
    static QComboBox* List(frmSection* w, const char* name) { return Child<QComboBox>(w, name); }
    static std::string Cell(FlexGrid* g, int r, int c) { return g->TextMatrix(r, c); }
};

TEST_F(frmSectionTest, OpensOneWindowPerSectionAndRemembersItsPlace) {
    claDataMainBdg& b = TwoSections();
    b.SetSaveNeeded(false);
    frmSection* main = Open(Sect(b, 1));
    EXPECT_EQ(main->Caption(), "Section - Main Section");
    EXPECT_FALSE(Child<QGroupBox>(main, "fraMainSectInfo")->isHidden());
    EXPECT_TRUE(Child<QGroupBox>(main, "fraSectInfo")->isHidden());
    EXPECT_FALSE(List(main, "cboEnclClass")->isHidden());
    EXPECT_TRUE(Child<QCheckBox>(main, "chkEnclClass")->isHidden());
    EXPECT_EQ(List(main, "cboRoofShape")->count(), 8);
    EXPECT_EQ(Sect(b, 1).ParentFrom, main);
    EXPECT_EQ(Sect(b, 1).ParentFromLoaded(), "Opened");

    frmSection* wing = Open(Sect(b, 2));
    EXPECT_NE(wing, main);
    EXPECT_EQ(wing->Caption(), "Section - 2");
    EXPECT_FALSE(Child<QGroupBox>(wing, "fraSectInfo")->isHidden());
    EXPECT_FALSE(Child<QCheckBox>(wing, "chkEnclClass")->isHidden());
    EXPECT_TRUE(List(wing, "cboEnclClass")->isHidden());
    EXPECT_EQ(List(wing, "cboRoofShape")->count(), 5);
    EXPECT_EQ(Child<QLabel>(wing, "Label7")->text(), "Connected to wall");
    EXPECT_EQ(Child<QLabel>(wing, "Label8")->text(), "Position on W1");
    // Opening and showing stored nothing.
    EXPECT_FALSE(b.SaveNeeded());

    // The open window is brought forward, not doubled.
    EXPECT_EQ(ShowSectionWindow(Sect(b, 1)), main);
    EXPECT_EQ(Forms::All().size(), 2u);

    // A new name goes to the open section list when the box is left, and so does a closed window.
    CountingWindow sectionList("frmSectionList");
    Type(wing, "txtSectName", "Wing");
    EXPECT_EQ(wing->Caption(), "Section - Wing");
    EXPECT_EQ(Sect(b, 2).SectionName(), "Wing");
    Leave(wing, "txtSectName");
    EXPECT_EQ(sectionList.Refreshes, 1);

    // Closed, its place is kept for the next window of the section; the main section's window takes
    // the openings window with it.
    test::FakeWindow openings("frmEnclosType");
    main->SetLeft(600);
    main->SetTop(450);
    main->Unload();
    DeletePending();
    EXPECT_EQ(Sect(b, 1).ParentFromLoaded(), "Closed");
    EXPECT_EQ(sectionList.Refreshes, 2);
    EXPECT_EQ(openings.Unloads, 1);
    EXPECT_EQ(Sect(b, 1).FormPositionX, 600.0f);
    frmSection* again = Open(Sect(b, 1));
    EXPECT_EQ(again->Left(), 600);
    EXPECT_EQ(again->Top(), 450);
    EXPECT_EQ(ErrorCount(), 0u);
}

// The longest section names a design file may hold (8,380,000 characters): the windows of both
// sections open, are entered and left with no line of the window longer than a place of one line is
// given (a box of one line shows the first 32,767 characters, a caption or a list's item the first
// 1,000 and an ellipsis), and the names are kept whole (only a user's edit stores the box). (The time
// it takes: bench/WindowsBench.cpp.)
TEST_F(frmSectionTest, TheLongestNameADesignFileMayHoldOpensAtOnceAndIsKept) {
    claDataMainBdg& b = TwoSections();
    const std::string name(8380000, 'w');
    Sect(b, 1).SetSectionName(name);
    Sect(b, 2).SetSectionName(name + "2");
    for (long k : {1, 2}) {
        SCOPED_TRACE(k);
        frmSection* w = Open(Sect(b, k));
        Focus(w, "txtSectName");
        Leave(w, "txtSectName");
        std::string where;
        EXPECT_LE(LongestLineShown(w, &where), 1001) << where;
        EXPECT_EQ(Box(w, "txtSectName")->text().size(), 32767);
    }
    EXPECT_TRUE(Sect(b, 1).SectionName() == name);
    EXPECT_TRUE(Sect(b, 2).SectionName() == name + "2");
    EXPECT_EQ(ErrorCount(), 0u);
}

// The "Connected to" box shows its section's name in the window's face, as the boxes beside it, and a
// name too long for the box ends in an ellipsis within it, as the section list and the captions cut
// one. Before, the box shrank its face for the longest name and cut that name at its edge.
TEST_F(frmSectionTest, TheConnectedToBoxShowsALongNameWithAnEllipsis) {
    // The style the box is painted with, which keeps the text the box hands it to paint.
    struct RecordingStyle : QProxyStyle {
        void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                         const QWidget* widget) const override {
            if (element == CE_ComboBoxLabel)
                if (const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option))
                    painted = box->currentText;
            QProxyStyle::drawControl(element, option, painter, widget);
        }
        mutable QString painted;
    };
    claDataMainBdg& b = TwoSections();
    const std::string longName = "Main Section of the North Warehouse, Phase Two Extension";
    for (const std::string& name : {longName, std::string("Main")}) {
        SCOPED_TRACE(name);
        Sect(b, 1).SetSectionName(name);
        frmSection* w = Open(Sect(b, 2));
        QComboBox* box = List(w, "cboCurrSectList");
        ASSERT_EQ(box->currentText().toStdString(), name);
        RecordingStyle style;
        box->setStyle(&style);
        box->repaint();
        EXPECT_EQ(QFontInfo(box->font()).pixelSize(), QFontInfo(List(w, "cboMainConnWall")->font()).pixelSize());
        QStyleOptionComboBox option;
        option.initFrom(box);
        const int room = style.subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width();
        EXPECT_LE(box->fontMetrics().horizontalAdvance(style.painted), room);
        if (name == longName) {
            ASSERT_TRUE(style.painted.endsWith(QChar(0x2026))) << style.painted.toStdString();
            EXPECT_TRUE(QString::fromStdString(name).startsWith(style.painted.chopped(1)));
            EXPECT_GT(style.painted.size(), 6);
        } else {
            EXPECT_EQ(style.painted.toStdString(), name);
        }
        box->setStyle(nullptr);
        w->Unload();
        Settle();
    }
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(frmSectionTest, TypedHeightsAndCellsStoreInTheUnitsInForce) {
    struct Case {
        int16_t units;
        const char* eave;
        const char* parapet;
        const char* length;
        double eaveFt, parapetFt, lengthFt;
    };
    // SI: 3.05 m / 0.3048 = 10.0066 ft; 0.9 m = 2.9528 ft; 12.5 m = 41.0105 ft.
    const Case cases[] = {{0, "12.5", "3", "42", 12.5, 3, 42}, {1, "3.05", "0.9", "12.5", 10.0066, 2.9528, 41.0105}};
    for (const Case& c : cases) {
        claDataMainBdg& b = TwoSections();
        DataContainer().SetSysofUnits(c.units);
        frmSection* w = Open(Sect(b, 2));
        // Digits past the range of the record store nothing more, with no error box.
        Type(w, "txtWallHeight", QString(45, '9'));
        EXPECT_TRUE(std::isfinite(Sect(b, 2).WallHeight(1)));
        EXPECT_EQ(ErrorCount(), 0u);
        Type(w, "txtWallHeight", c.eave);
        Type(w, "txtParapetHgt", c.parapet);
        EXPECT_NEAR(Sect(b, 2).WallHeight(1), c.eaveFt, 0.006) << c.units;
        EXPECT_NEAR(Sect(b, 2).ParapetHeight(1), c.parapetFt, 0.006) << c.units;

        // "." alone stores nothing; leaving the box shows the stored value again.
        Type(w, "txtWallHeight", ".");
        Leave(w, "txtWallHeight");
        EXPECT_EQ(Box(w, "txtWallHeight")->text(), c.eave) << c.units;
        EXPECT_NEAR(Sect(b, 2).WallHeight(1), c.eaveFt, 0.006) << c.units;

        // The W2 length typed into the grid and Enter: W2 and W4 hold it, the editor hides and the
        // cursor goes down to W3.
        FlexGrid* g = Grid(w, "grdWallDim");
        QLineEdit* editor = Box(w, "txtDimGridEdit");
        TypeInCell(w, "grdWallDim", 2, 1, c.length);
        EXPECT_TRUE(editor->isHidden());
        EXPECT_EQ(g->Row(), 3);
        EXPECT_NEAR(CDbl(Variant(Sect(b, 2).WallDimen(1, 1, 2))), c.lengthFt, 0.006) << c.units;
        EXPECT_NEAR(CDbl(Variant(Sect(b, 2).WallDimen(1, 1, 4))), c.lengthFt, 0.006) << c.units;
        EXPECT_EQ(Cell(g, 4, 1), Cell(g, 2, 1));
        EXPECT_EQ(Cell(g, 0, 1), c.units ? "Length (m)" : "Length (ft)");

        // Delete empties the W1 length: 0 for W1 and W3.
        GoToCell(w, "grdWallDim", 1, 1);
        Press(Qt::Key_Delete);
        EXPECT_EQ(Sect(b, 2).WallDimen(1, 1, 3), "0.0");
        w->Refreshdata();
        EXPECT_EQ(Cell(g, 1, 1), "0.0");
        EXPECT_EQ(Cell(g, 3, 1), "0.0");
        Forms::UnloadAll();
        DeletePending();
    }
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(frmSectionTest, TheRoofGridStoresTheRowTheEditWasMadeIn) {
    claDataMainBdg& b = TwoSections();
    Sect(b, 1).SetRoofShapeIndex(3);  // hipped: rows "A & B" and "C & D"
    frmSection* w = Open(Sect(b, 1));
    FlexGrid* g = Grid(w, "grdRoofSlope");
    ASSERT_EQ(g->Rows(), 3);
    EXPECT_EQ(Cell(g, 1, 0), "A & B");
    TypeInCell(w, "grdRoofSlope", 1, 1, "6", Qt::Key_unknown);
    // The cursor moves to the next row while the editor is open: the text belongs to row 1.
    g->SetRow(2);
    Settle();
    EXPECT_EQ(CDbl(Sect(b, 1).RoofSlope(1, 1)), 6.0);
    EXPECT_EQ(CDbl(Sect(b, 1).RoofSlope(1, 2)), 0.0);
    EXPECT_EQ(Cell(g, 1, 1), CStr(Sect(b, 1).RoofSlope(0, 1)));
    EXPECT_NE(Cell(g, 2, 1), Cell(g, 1, 1));

    // A flat roof's grid has no data row: keys do nothing.
    Choose(w, "cboRoofShape", 0);
    EXPECT_EQ(g->Rows(), 1);
    TypeInCell(w, "grdRoofSlope", 0, 1, "5", Qt::Key_unknown);
    EXPECT_TRUE(Box(w, "txtRoofGridEdit")->isHidden());
    EXPECT_EQ(ErrorCount(), 0u);
}

// The roof grid entered with Tab takes the keys typed into it. A flat roof's grid has no data row, so
// its cursor stands in the title row; the roof made monoslope from the keyboard gives the grid its
// slope row, and Tab into the grid puts the cursor on it (on the first cell a user may edit), so "4"
// and Enter store 4:12 (shown "4.0"). Before, the cursor stayed in the title row and the keys did nothing.
TEST_F(frmSectionTest, TheRoofGridEnteredWithTabTakesTheKeysTypedIntoIt) {
    claDataMainBdg& b = TwoSections();
    DataContainer().SetSlopeFormat(1);  // rise in 12
    struct Case {
        long Section;
        Qt::Key Into;  // Tab from the roof shape, or Shift+Tab back from the view mode
    } cases[] = {{1, Qt::Key_Tab}, {2, Qt::Key_Tab}, {1, Qt::Key_Backtab}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "section " << c.Section << (c.Into == Qt::Key_Tab ? " Tab" : " Shift+Tab"));
        claDataSatBdg& s = Sect(b, c.Section);
        s.SetRoofShapeIndex(0);
        frmSection* w = Open(s);
        FlexGrid* g = Grid(w, "grdRoofSlope");
        ASSERT_EQ(g->Rows(), 1);
        Focus(w, "txtParapetHgt");
        Press(Qt::Key_Tab);
        Press(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), List(w, "cboRoofShape"));
        Press(Qt::Key_Down);
        ASSERT_EQ(s.RoofShapeIndex(), 1);  // monoslope: one slope row, "A"
        ASSERT_EQ(g->Rows(), 2);
        if (c.Into == Qt::Key_Backtab) Focus(w, "cboViewMode");
        Press(c.Into);
        ASSERT_EQ(QApplication::focusWidget(), g);
        EXPECT_EQ(g->Row(), 1);
        EXPECT_EQ(g->Col(), 1);
        Keys("4");
        Press(Qt::Key_Return);
        EXPECT_EQ(CDbl(s.RoofSlope(1, 1)), 4.0);
        EXPECT_EQ(Cell(g, 1, 1), "4.0");
        w->Unload();
        Settle();
    }
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(frmSectionTest, TheParentListLeavesOutTheSectionAndWhatStandsOnIt) {
    // Main, "1" on main, "2" on main.
    claDataMainBdg& b = test::NewBuilding(40, 60);
    for (const char* name : {"1", "2"}) {
        auto s = test::NewSection(b, 20, 30);
        s->SetSectionName(name);
        s->SetSectConnTo(b.MainBuildSect);
    }
    frmSection* w2 = Open(Sect(b, 3));
    frmSection* w1 = Open(Sect(b, 2));
    QComboBox* list2 = List(w2, "cboCurrSectList");
    QComboBox* list1 = List(w1, "cboCurrSectList");
    ASSERT_EQ(list2->count(), 2);
    EXPECT_EQ(list2->itemText(0), "Main Section");
    EXPECT_EQ(list2->itemText(1), "1");
    EXPECT_EQ(list2->currentIndex(), 0);

    // Section 2 stands on section 1: section 1 may no longer stand on section 2.
    Choose(w2, "cboCurrSectList", 1);
    EXPECT_EQ(Sect(b, 3).SectConnTo(), b.SatCollection.Item(2));
    ASSERT_EQ(list1->count(), 1);
    EXPECT_EQ(list1->itemText(0), "Main Section");

    // A new section without parent stands on the first one offered when its window opens.
    auto fresh = test::NewSection(b, 10, 10);
    fresh->SetSectionName("3");
    Open(*fresh);
    EXPECT_EQ(fresh->SectConnTo(), b.MainBuildSect);
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(frmSectionTest, TheOffsetIsCheckedWhenTheBoxIsLeft) {
    // The wing's facing wall is its W3, 20 ft; the parent's W1 is 40 ft.
    for (int16_t units : {0, 1}) {
        claDataMainBdg& b = TwoSections();
        DataContainer().SetSysofUnits(units);
        frmSection* w = Open(Sect(b, 2));
        QLineEdit* box = Box(w, "txtPosOnWall");
        Boxes().Boxes.clear();
        // On the parent's W3 the wing faces it with its W1; back on W1 with its W3.
        Choose(w, "cboMainConnWall", 2);
        EXPECT_EQ(Sect(b, 2).SatConnWallIndex(), 0);
        EXPECT_EQ(Child<QLabel>(w, "Label8")->text(), "Position on W3");
        Choose(w, "cboMainConnWall", 0);
        EXPECT_EQ(Sect(b, 2).SatConnWallIndex(), 2);

        TypeAndLeave(w, "txtPosOnWall", units ? "5" : "-12.5");  // within: 5 m = 16.4 ft
        EXPECT_TRUE(Boxes().Boxes.empty());
        EXPECT_NEAR(Sect(b, 2).MainWallPosition(1), units ? 16.404 : -12.5, 0.01);

        // Beyond the parent's wall: 40 ft or 12.19 m.
        TypeAndLeave(w, "txtPosOnWall", units ? "12.3" : "40.5");
        ASSERT_EQ(Boxes().Boxes.size(), 1u);
        EXPECT_EQ(Boxes().Boxes[0].Prompt,
                  "The offset of the building cannot be greater then the length of the connecting wall");
        EXPECT_EQ(box->text(), units ? "12.19" : "40");
        EXPECT_NEAR(Sect(b, 2).MainWallPosition(1), units ? 40 : 40, 0.02);

        // Text that is no number keeps the stored offset, with no box at all.
        TypeAndLeave(w, "txtPosOnWall", "-");
        EXPECT_EQ(Boxes().Boxes.size(), 1u);
        EXPECT_NEAR(Sect(b, 2).MainWallPosition(1), 40, 0.02);
        EXPECT_EQ(box->text(), units ? "12.19" : "40");
        Forms::UnloadAll();
        DeletePending();
    }
}

TEST_F(frmSectionTest, RotatingTurnsTheWallsAndTheRidge) {
    claDataMainBdg& b = TwoSections();
    claDataSatBdg& s = Sect(b, 2);
    s.SetWallDimen(0, 1, 1, Variant(40.0));
    s.SetWallDimen(0, 1, 2, Variant(20.0));
    for (int16_t wall = 1; wall <= 4; ++wall) s.SetWallDimen(0, 2, wall, Variant(double(wall)));
    frmSection* w = Open(s);
    QTest::mouseClick(Child<QPushButton>(w, "cmdRotateRight"), Qt::LeftButton);
    EXPECT_EQ(s.WallDimen(1, 1, 1), "20.0");
    EXPECT_EQ(s.WallDimen(1, 1, 2), "40.0");
    EXPECT_EQ(s.RidgeDirect(), 1);
    EXPECT_EQ(s.SatConnWallIndex(), 2);
    EXPECT_EQ(Cell(Grid(w, "grdWallDim"), 1, 2), "4.0");  // W1 takes W4's overhang
    QTest::mouseClick(Child<QPushButton>(w, "cmdRotateLeft"), Qt::LeftButton);
    EXPECT_EQ(s.WallDimen(1, 1, 1), "40.0");
    EXPECT_EQ(s.WallDimen(1, 2, 1), "1.0");
    EXPECT_EQ(s.RidgeDirect(), 0);
}

TEST_F(frmSectionTest, AnOpenEnclosureMakesTheRoofMonoslope) {
    claDataMainBdg& b = TwoSections();
    b.SetEnclosureIndex(2);
    Sect(b, 1).SetRoofShapeIndex(2);
    Sect(b, 2).SetRoofShapeIndex(2);
    frmSection* main = Open(Sect(b, 1));
    frmSection* wing = Open(Sect(b, 2));

    Choose(main, "cboEnclClass", 0);  // "Open"
    for (long i : {1, 2}) {
        EXPECT_EQ(Sect(b, i).EnclosureIndex(), 0) << i;
        EXPECT_EQ(Sect(b, i).RoofShapeIndex(), 1) << i;
    }
    EXPECT_FALSE(List(main, "cboRoofShape")->isEnabled());
    EXPECT_FALSE(List(wing, "cboRoofShape")->isEnabled());
    EXPECT_EQ(List(wing, "cboRoofShape")->currentIndex(), 1);

    // Enclosed again; then the wing's own box: its roof turns monoslope and the openings window closes.
    Choose(main, "cboEnclClass", 2);
    Choose(wing, "cboRoofShape", 3);
    test::FakeWindow openings("frmEnclosType");
    Child<QCheckBox>(wing, "chkEnclClass")->click();
    EXPECT_EQ(Sect(b, 2).EnclosureCheckBoxValue(), 1);
    EXPECT_EQ(Sect(b, 2).RoofShapeIndex(), 1);
    EXPECT_EQ(openings.Unloads, 1);
    EXPECT_EQ(Sect(b, 1).RoofShapeIndex(), 1);  // the main section keeps its roof
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(frmSectionTest, OpeningATickedSectionLeavesItsOwnEnclosureAlone) {
    // The wing's hidden enclosure list shows "Open" while its box is ticked; showing it stores
    // nothing, so clearing the box gives the building's enclosure back.
    claDataMainBdg& b = TwoSections();
    b.SetEnclosureIndex(2);
    Sect(b, 2).SetEnclosureCheckBoxValue(1);
    frmSection* wing = Open(Sect(b, 2));
    EXPECT_TRUE(Child<QCheckBox>(wing, "chkEnclClass")->isChecked());
    Child<QCheckBox>(wing, "chkEnclClass")->click();
    EXPECT_EQ(Sect(b, 2).EnclosureIndex(), 2);
    EXPECT_TRUE(List(wing, "cboRoofShape")->isEnabled());
}

// The wing's box ticked, the design saved and opened, the box cleared: the wing is partially enclosed
// again, as the building is, and takes its walls' loads; so too from a file that kept the wing's class
// as 0 (with its box, or, as earlier files did, without it). A wing is open only through its box.
//
// Main section 60 by 40 ft, eave 20 ft; a wing 30 by 30 ft, eave 15 ft, on its W2; flat roofs; 90 mph,
// exposure C, category II; partially enclosed. Wind direction 1 (B = 90 ft, h = 20 ft): G = 0.87
// (Eq. 6-4), q at 15 ft 15.0 psf, qh 15.9 psf (Table 6-3, Kz 0.85 and 0.90, Kd 0.85), GCpi +-0.55.
//   The wing's windward wall (wall 3) at 15 ft: 15.0 x 0.87 x 0.8 + 15.9 x 0.55 = 19.2 psf.
//   Its side wall (wall 4): 15.9 x 0.87 x (-0.7) - 15.9 x 0.55 = -18.4 psf.
// (Left open the walls show "N/A".)
TEST_F(frmSectionTest, TheOpenBoxClearedAfterOpenGivesTheSectionTheBuildingsEnclosure) {
    claDataMainBdg& b = test::NewBuilding(60, 40, 20);
    test::Site();
    std::shared_ptr<claDataSatBdg> wing = input::NewSection(b);
    test::Walls(*wing, 30.0f, 30.0f, 15);
    test::Connect(b, *wing, 1, 1, 5);
    wing->SetSatConnWallIndex(3);
    b.SetEnclosureIndex(kPartiallyEnclosed);
    Child<QCheckBox>(Open(*wing), "chkEnclClass")->click();
    ASSERT_EQ(wing->EnclosureIndex(), kOpenBuilding);

    const std::string path = test::TestSettingsRoot() + "/brv-section-open-box.brv";
    test::RecordingHost host;
    ASSERT_TRUE(FileHandler().SaveData(&host, path));
    std::ifstream in(path, std::ios::binary);
    const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    // The wing's line of `key` ("key=value\r\n") replaced by `line`, which ends in CR LF unless empty.
    auto replaced = [](std::string text, const std::string& key, const std::string& line) {
        const std::string full = "\r\nCurrentStructData.SatCollection.Item2." + key + "=";
        const size_t at = text.find(full);
        EXPECT_NE(at, std::string::npos) << key;
        if (at == std::string::npos) return text;
        const size_t end = text.find("\r\n", at + 2) + 2;
        return text.replace(at + 2, end - at - 2, line);
    };
    // The file as this version writes it, and as it may hold the wing otherwise.
    const std::string asFaulty =
        replaced(saved, "EnclosureIndex", "CurrentStructData.SatCollection.Item2.EnclosureIndex=0\r\n");
    const std::string asEarlier = replaced(asFaulty, "EnclosureCheckBoxValue", "");
    const struct {
        const char* name;
        std::string text;
    } files[] = {{"saved", saved}, {"class 0 with the box", asFaulty}, {"class 0 without the box", asEarlier}};

    // A row's cell of the MWFRS table of wind direction 1: the first row of wall `wall`, column `col`.
    auto cell = [](const std::string& wall, int col) {
        DataContainer().CurrWindDir = 0;
        const std::string text = modResultsCommands::MWFRSTableText();
        size_t at = text.find("\r\n" + wall + "\t");
        if (at == std::string::npos) return std::string("(no row)");
        at += 2;
        for (int k = 0; k < col; ++k) at = text.find('\t', at) + 1;
        return text.substr(at, text.find('\t', at) - at);
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        std::ofstream(path, std::ios::binary) << file.text;
        Forms::UnloadAll();
        DeletePending();
        ReleaseDataContainer();
        ASSERT_TRUE(FileHandler().LoadData(&host, path)) << FileHandler().LastRefusal();
        claDataMainBdg& read = test::Building();
        claDataSatBdg& opened = Sect(read, 2);
        frmSection* window = Open(opened);
        auto* box = Child<QCheckBox>(window, "chkEnclClass");
        EXPECT_TRUE(box->isChecked());
        EXPECT_EQ(opened.EnclosureIndex(), kOpenBuilding);
        modResultsCommands::ResultsMWFRS();
        EXPECT_EQ(cell("3", 2), "N/A");

        box->click();
        EXPECT_FALSE(box->isChecked());
        EXPECT_EQ(opened.EnclosureIndex(), kPartiallyEnclosed);
        modResultsCommands::ResultsMWFRS();
        EXPECT_EQ(cell("3", 1), "Windward Wall");
        EXPECT_EQ(cell("3", 2), "15.0");
        EXPECT_EQ(cell("3", 9), "19.2");
        EXPECT_EQ(cell("4", 1), "Side Wall");
        EXPECT_EQ(cell("4", 8), "-18.4");
    }
    std::remove(path.c_str());
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(frmSectionTest, DetermineClassificationNamesWhatIsMissing) {
    claDataMainBdg& b = TwoSections();
    Sect(b, 2).SetSectionName("Wing");
    Sect(b, 2).SetWallDimen(0, 1, 1, Variant(0.0));
    b.SetEnclosureIndex(1);
    frmSection* main = Open(Sect(b, 1));
    Boxes().Boxes.clear();
    Choose(main, "cboEnclClass", 3);
    ASSERT_EQ(Boxes().Boxes.size(), 1u);
    EXPECT_EQ(Boxes().Boxes[0].Prompt,
              "You must enter a non zero value for walls 1 & 3 on section \"Wing\",\r"
              "before the design calculations can be performed.");
    EXPECT_EQ(Sect(b, 1).EnclosureIndex(), 1);

    // Complete: the openings window is asked for and the enclosure stays.
    Sect(b, 2).SetWallDimen(0, 1, 1, Variant(20.0));
    Choose(main, "cboEnclClass", 1);
    Choose(main, "cboEnclClass", 3);
    EXPECT_EQ(Boxes().Boxes.size(), 1u);
    EXPECT_NE(Forms::Find("frmEnclosType"), nullptr);
    EXPECT_EQ(Sect(b, 1).EnclosureIndex(), 1);
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(frmSectionTest, TheCommonRoofLocksTheSectionsRoofAndHeights) {
    claDataMainBdg& b = TwoSections();
    claDataFactors& f = DataContainer().FactorData();
    f.CommonRoof().SetWallHeight(0, 18);
    f.CommonRoof().SetParapetHeight(0, 2);
    f.SetCommonRoofFlag(1);
    // A wing that differs from the common roof (as a file may hold it): showing it stores nothing.
    Sect(b, 2).SetRoofShapeIndex(2);
    Open(Sect(b, 2));
    EXPECT_EQ(Sect(b, 2).RoofShapeIndex(), 2);
    EXPECT_EQ(Sect(b, 2).WallHeight(1), 10.0f);
    // A section added while the common roof is on takes the common values when it is created.
    auto added = input::NewSection(b);
    ASSERT_NE(added, nullptr);
    frmSection* w = Open(*added);
    EXPECT_EQ(added->WallHeight(1), 18.0f);
    EXPECT_EQ(added->ParapetHeight(1), 2.0f);
    EXPECT_EQ(added->RoofShapeIndex(), 0);
    EXPECT_EQ(Box(w, "txtWallHeight")->text(), "18");
    for (const char* name : {"cboRoofShape", "cboParapetEnclosure"}) EXPECT_FALSE(List(w, name)->isEnabled()) << name;
    EXPECT_FALSE(Box(w, "txtWallHeight")->isEnabled());
    EXPECT_FALSE(Box(w, "txtParapetHgt")->isEnabled());
    EXPECT_FALSE(Grid(w, "grdRoofSlope")->isEnabled());
    QLabel* label = Child<QLabel>(w, "lblCommonRoof");
    EXPECT_FALSE(label->isHidden());
    EXPECT_EQ(label->text(), "Using Common Roof ");

    f.SetCommonRoofFlag(0);
    modInterfaceStuff::RefreshAllData();
    EXPECT_TRUE(label->isHidden());
    EXPECT_TRUE(Box(w, "txtWallHeight")->isEnabled());
}

TEST_F(frmSectionTest, TheSketchsCorrectionShowsInTheWindow) {
    // A main section with an overhang and a parapet on a gabled roof: the sketch clears the parapet.
    claDataMainBdg& b = TwoSections();
    Sect(b, 1).SetRoofShapeIndex(2);
    Sect(b, 1).SetRoofSlope(0, 1, Variant(4.0));
    Sect(b, 1).SetWallDimen(0, 2, 1, Variant(2.0));
    Sect(b, 1).SetParapetHeight(0, 3);
    frmSection* w = Open(Sect(b, 1));
    ASSERT_FALSE(Boxes().Boxes.empty());
    EXPECT_EQ(Boxes().Boxes[0].Prompt, "Overhangs and parapets cannot co-exist unless roof shape is mansard.");
    EXPECT_EQ(Sect(b, 1).ParapetHeight(1), 0.0f);
    EXPECT_EQ(Box(w, "txtParapetHgt")->text(), "0");
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(frmSectionTest, SwitchingUnitsTenTimesChangesNothingStored) {
    // Entered in SI, so every value has more decimals in ft than the US display shows.
    claDataMainBdg& b = TwoSections();
    DataContainer().SetSysofUnits(1);
    frmSection* main = Open(Sect(b, 1));
    frmSection* wing = Open(Sect(b, 2));
    Type(main, "txtWallHeight", "6.17");
    Type(main, "txtParapetHgt", "0.93");
    Choose(main, "cboRoofShape", 2);
    FlexGrid* roof = Grid(main, "grdRoofSlope");
    TypeInCell(main, "grdRoofSlope", 1, 1, "3.7");
    TypeAndLeave(wing, "txtPosOnWall", "3.33");
    for (const auto& s : b.SatCollection) s->SetSaveNeeded(false);
    const float eave = Sect(b, 1).WallHeight(1), position = Sect(b, 2).MainWallPosition(1);
    const std::string slope = CStr(Sect(b, 1).RoofSlope(1, 1));

    for (int k = 0; k < 10; ++k) {
        SwitchUnits(k % 2 == 0 ? 0 : 1);
        SwitchSlopeFormat(k % 2 == 0 ? 0 : 1);  // degrees, then rise in 12
        if (k == 0) {
            EXPECT_EQ(Cell(roof, 0, 1), "Slope (Deg)");
        }
    }
    for (const auto& s : b.SatCollection) EXPECT_FALSE(s->SaveNeeded()) << s->SectionName();
    EXPECT_EQ(Sect(b, 1).WallHeight(1), eave);
    EXPECT_EQ(Sect(b, 2).MainWallPosition(1), position);
    EXPECT_EQ(CStr(Sect(b, 1).RoofSlope(1, 1)), slope);
    EXPECT_EQ(ErrorCount(), 0u);
}

// An eave height, a wall's length or a roof row that would give the section a roof rise, ridge height or
// roof or wall areas no single holds, and an eave, a parapet, an overhang or a wall's length beyond the
// bound of a length (the farthest a plan reaches, 16,000 ft), is refused where it is typed, key by key:
// one message naming the input, and the section holds again what it held before the edit, as the box or
// editor shows, selected for the next entry.
TEST_F(frmSectionTest, ASizeNoSingleHoldsIsRefusedWhereItIsTyped) {
    const std::string bound =
        "it is larger than 16000 ft, the farthest a building's plan reaches, and no height, overhang or parapet is "
        "larger";
    const std::string wallBound =
        "it is larger than 16000 ft, the farthest a building's plan reaches, and no wall is "
        "longer";
    struct Case {
        const char* name;
        double slope;      // of the gabled main section, 40 by 60 ft, eave 10 ft
        const char* grid;  // or the box
        int32_t row, col;
        QString typed;
        std::string input, why;
    } cases[] = {
        // Before, an eave of 1E+38 ft was taken, and a parapet or an overhang as high or deep: their loads
        // overflowed every table.
        {"eave", 6, "txtWallHeight", 0, 0, "16000.5", "Eave Height", bound},
        {"parapet", 6, "txtParapetHgt", 0, 0, "160000", "Parapet Height", bound},
        {"overhang", 6, "grdWallDim", 3, 2, "20000", "Overhang of W3", bound},
        // Before, 20000 was taken (the sketch shrank to a line) and refused only by the results commands;
        // 2000 on the way is taken, and put back with the refusal.
        {"wall", 6, "grdWallDim", 1, 1, "20000", "Length of W1", wallBound},
        // A roof row stops at the slope shown as 90.0 degrees (the roof-row rule), whatever the size:
        // 10,000 in 12 is taken key by key, 100,000 in 12 (89.99 degrees) refused.
        {"roof slope", 6, "grdRoofSlope", 1, 1, "100000", "Roof slope A & B",
         "a roof slope must give an angle shown below 90.0 degrees"},
        // At 13,000 in 12 (89.95 degrees, shown as 89.9) each plane of the span rises 1083.3 ft for each
        // foot it runs: a span of 1E+34 ft gave 2 x 40 x 5E+33 x 1083.3 = 4.3E+38 sq ft of roof over the
        // ridge of 40 ft, which no single holds. A span stops at the bound of a length now, long before:
        // 16,000 ft gives 2 x 40 x 8,000 x 1083.3 = 6.9E+8 sq ft.
        {"span", 13000, "grdWallDim", 2, 1, "100000", "Length of W2", wallBound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        claDataMainBdg& b = TwoSections();
        claDataSatBdg& main = Sect(b, 1);
        main.SetRoofShapeIndex(2);
        main.SetRoofSlope(1, 1, Variant(c.slope));
        main.SetWallDimen(1, 2, 3, Variant(2.0));
        auto held = [&main] {
            return CStr(main.WallHeight(1)) + " " + main.WallDimen(1, 1, 1) + " " + main.WallDimen(1, 1, 2) + " " +
                   CStr(main.RoofSlope(1, 1)) + " " + CStr(main.ParapetHeight(1)) + " " + main.WallDimen(1, 2, 3);
        };
        const std::string before = held();
        frmSection* w = Open(main);
        Boxes().Reset();
        const bool box = c.grid[0] == 't';
        if (box)
            Type(w, c.grid, c.typed);
        else
            TypeInCell(w, c.grid, c.row, c.col, c.typed, Qt::Key_unknown);
        ASSERT_EQ(Boxes().Boxes.size(), 1u);
        EXPECT_EQ(Boxes().Boxes[0].Prompt, c.input + " = " + c.typed.toStdString() + " cannot be used: " + c.why +
                                               ".\rThe previous value of " + c.input + " is kept.");
        EXPECT_EQ(held(), before);
        if (box) {
            const float shown = std::string(c.grid) == "txtWallHeight" ? main.WallHeight(0) : main.ParapetHeight(0);
            EXPECT_EQ(Box(w, c.grid)->text().toStdString(), CStr(shown));
        } else {
            // The cell's editor shows the value held, selected: the next key replaces it.
            const bool walls = std::string(c.grid) == "grdWallDim";
            QLineEdit* editor = Box(w, walls ? "txtDimGridEdit" : "txtRoofGridEdit");
            EXPECT_EQ(editor->text().toStdString(), walls ? main.WallDimen(0, int16_t(c.col), int16_t(c.row))
                                                          : CStr(main.RoofSlope(0, int16_t(c.row))));
            EXPECT_EQ(editor->selectedText(), editor->text());
        }
        EXPECT_EQ(ErrorCount(), 0u);
        Forms::UnloadAll();
        DeletePending();
    }
}

TEST_F(frmSectionTest, ARefreshRefreshesTheOpenDependentWindows) {
    claDataMainBdg& b = TwoSections();
    frmSection* w = Open(Sect(b, 2));
    CountingWindow openings("frmEnclosType"), heights("frmHghtIncrmnt"), components("frmCompCladInput");
    w->Refreshdata();
    EXPECT_EQ(openings.Refreshes, 1);
    EXPECT_EQ(heights.Refreshes, 1);
    EXPECT_EQ(components.Refreshes, 1);
}

// Tab walks a section's window top to bottom, left to right: the enclosure at the top left, the
// section's information at the top right (the building's for the main section), the section's
// dimensions under them, the view mode at the bottom, and from there round to the top. Before, the
// information came after the dimensions: Tab went from Rotate Right to View Mode and up to the
// enclosure. (The section list is open: leaving a name opens it where it is closed.)
TEST_F(frmSectionTest, TabWalksTheWindowTopToBottomLeftToRight) {
    claDataMainBdg& b = TwoSections();
    Forms::Load("frmSectionList")->Show();
    const std::vector<std::string> dimensions = {"grdWallDim",          "txtWallHeight", "txtParapetHgt",
                                                 "cboParapetEnclosure", "cboRoofShape",  "grdRoofSlope",
                                                 "cboViewMode"};
    struct Case {
        long Section;
        std::vector<std::string> Top;  // the stops above the dimensions
    } cases[] = {
        {2,
         {"chkEnclClass", "txtSectName", "cboCurrSectList", "cboMainConnWall", "txtPosOnWall", "cmdRotateLeft",
          "cmdRotateRight"}},
        {1, {"cboEnclClass", "cboImportanceFactor"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Section);
        frmSection* w = Open(Sect(b, c.Section));
        std::vector<std::string> expected = c.Top;
        expected.insert(expected.end(), dimensions.begin(), dimensions.end());
        expected.push_back(c.Top.front());
        Focus(w, c.Top.front().c_str());
        std::vector<std::string> walked;
        for (size_t k = 0; k < expected.size(); ++k) {
            QWidget* focus = QApplication::focusWidget();
            walked.push_back(focus ? focus->objectName().toStdString() : "(none)");
            Press(Qt::Key_Tab);
        }
        EXPECT_EQ(walked, expected);
    }
    EXPECT_EQ(ErrorCount(), 0u);
}

}  // namespace
}  // namespace brv
