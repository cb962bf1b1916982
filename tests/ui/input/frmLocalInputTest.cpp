// The location window driven by its controls' names: typed speeds and distances in US and SI, the
// map regions, the exposure grid under both editions, the topography and its picture; a refresh
// shows the record and stores nothing back.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>

#include "../../drawing/DrawingTestSupport.h"
#include "../WindowFixture.h"
#include "input/site/frmLocalInput.h"
#include "model/Units.h"
#include "model/claDataContainer.h"
#include "model/claDataLocal.h"
#include "model/claFormControl.h"
#include "model/modGlobalVariables.h"
#include "model/modInterfaceStuff.h"
#include "platform/Forms.h"
#include "ui/FlexGrid.h"
#include "ui/SurfaceCanvas.h"
#include "ui/Twips.h"

namespace brv {
namespace {

class frmLocalInputTest : public test::WindowFixture {
protected:
    // Each letter typed on a list is a search of its own (no wait between picks).
    void SetUp() override {
        WindowFixture::SetUp();
        interval_ = QApplication::keyboardInputInterval();
        QApplication::setKeyboardInputInterval(0);
    }
    void TearDown() override {
        QApplication::setKeyboardInputInterval(interval_);
        WindowFixture::TearDown();
    }
    frmLocalInput* Open() { return w_ = LoadActive<frmLocalInput>("frmLocalInput"); }
    template <class T = QLineEdit>
    T* Get(const char* name) {
        return Child<T>(w_, name);
    }
    std::string Text(const char* box) { return Get(box)->text().toStdString(); }
    // Replaces a box's text by typed keys, as a user does after the box selected its text.
    void Type(const char* box, const char* keys) {
        QLineEdit* b = Get(box);
        b->setFocus();
        QApplication::processEvents();
        b->selectAll();
        QTest::keyClicks(b, keys);
    }
    // Leaves a box: the focus goes to the map list.
    void Leave() {
        Get<QComboBox>("cboMapList")->setFocus();
        QApplication::processEvents();
    }
    void Choose(const char* list, int index) { Get<QComboBox>(list)->setCurrentIndex(index); }
    FlexGrid* Grid() { return Get<FlexGrid>("grdMultiExpose"); }
    // Opens the exposure editor of a grid row with a click and picks a letter with its key.
    void PickExposure(int32_t row, Qt::Key letter) {
        FlexGrid* g = Grid();
        g->SetRow(row);
        g->SetCol(1);
        const QPoint centre(TwipsToPixels(g->CellLeft() + g->CellWidth() / 2),
                            TwipsToPixels(g->CellTop() + g->CellHeight() / 2));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centre);
        QApplication::processEvents();
        auto* editor = Get<QComboBox>("cboGridEdit");
        ASSERT_TRUE(editor->isVisible());
        QTest::keyClick(editor, letter);
        QApplication::processEvents();
    }
    std::string Exposures() {
        std::string s;
        for (int16_t d = 0; d < 4; ++d) s += "ABCD"[Site().ExposureIndexList(d)];
        return s;
    }
    // True when the stored speed is exactly this many mph (a store of the same value marks nothing).
    bool SpeedIs(float mph) {
        Site().SetSaveNeeded(false);
        Site().SetBasicWindSpeedMph(mph);
        return !Site().SaveNeeded();
    }
    static claDataLocal& Site() { return DataContainer().LocalData(); }
    frmLocalInput* w_ = nullptr;
    int interval_ = 0;
};

TEST_F(frmLocalInputTest, ANewDesignShowsItsDefaultsAndTypedValuesStoreInUsAndSi) {
    test::NewBuilding(100, 60);
    DataContainer().SetSaveNeeded(false);
    Open();
    EXPECT_EQ(w_->Caption(), "Location Information");
    EXPECT_EQ(Text("txtBasicWindSpeed"), "0");
    EXPECT_EQ(Get<QLabel>("lblVelocityUnit")->text(), "mph");
    EXPECT_EQ(Get<QComboBox>("cboMapList")->currentText(), "Continental USA");
    EXPECT_TRUE(Get<QPushButton>("cmdMap")->isEnabled());
    ASSERT_EQ(Grid()->Rows(), 5);
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(Grid()->TextMatrix(r, 0), std::to_string(r));
        EXPECT_EQ(Grid()->TextMatrix(r, 1), "C");
    }
    EXPECT_EQ(Get<QComboBox>("cboTopoShape")->currentText(), "None");
    for (const char* box : {"txtLh", "txtH", "txtX"}) {
        EXPECT_EQ(Text(box), "0");
        EXPECT_FALSE(Get(box)->isEnabled()) << box;
    }
    EXPECT_EQ(w_->ScaleHeight(), 3585);
    EXPECT_EQ(LocalInputFormControl().Status, 0);
    EXPECT_FALSE(DataContainer().SaveNeeded());  // opening stored nothing
    // Brought up by the Results commands for a missing speed, the window takes the focus there.
    w_->SetFocus();
    QApplication::processEvents();
    EXPECT_TRUE(Get("txtBasicWindSpeed")->hasFocus());

    // 90.6 is stored as typed; leaving shows the record's whole mph and stores nothing more.
    Type("txtBasicWindSpeed", "90.6");
    EXPECT_TRUE(SpeedIs(90.6f));
    Leave();
    EXPECT_EQ(Text("txtBasicWindSpeed"), "91");
    EXPECT_TRUE(SpeedIs(90.6f));
    // Any key in the speed box, even one the filter swallows, clears the point picked on the map.
    Site().VelMapX = 12;
    Site().VelMapY = 34;
    Get("txtBasicWindSpeed")->setFocus();
    QTest::keyClick(Get("txtBasicWindSpeed"), Qt::Key_Minus);
    EXPECT_EQ(Site().VelMapX, 0);
    EXPECT_EQ(Site().VelMapY, 0);
    EXPECT_TRUE(SpeedIs(90.6f));
    // A text that is no number stores 0: the box emptied, a lone point.
    Type("txtBasicWindSpeed", "");
    QTest::keyClick(Get("txtBasicWindSpeed"), Qt::Key_Backspace);
    EXPECT_TRUE(SpeedIs(0));
    Type("txtBasicWindSpeed", ".");
    EXPECT_TRUE(SpeedIs(0));
    // Digits beyond the range of a single store nothing rather than overflow the record.
    Type("txtBasicWindSpeed", std::string(45, '9').c_str());
    EXPECT_TRUE(std::isfinite(Site().BasicWindSpeed(1)));
    Type("txtBasicWindSpeed", "120");

    // Distances: x takes a minus, Lh and H swallow it.
    Choose("cboTopoShape", 1);
    Type("txtX", "-25.5");
    Type("txtLh", "-80");
    Type("txtH", "40");
    EXPECT_EQ(Site().TopoShape_x(1), -25.5f);
    EXPECT_EQ(Site().TopoShape_Lh(1), 80.0f);
    EXPECT_EQ(Site().TopoShape_H(1), 40.0f);

    // SI: 50 m/s is 50 / 0.44704 = 111.847 mph; 10.123 m is 33.212 ft and shows 10.12 after leaving.
    DataContainer().SetSysofUnits(1);
    modInterfaceStuff::RefreshAllData();
    EXPECT_EQ(Get<QLabel>("lblVelocityUnit")->text(), "m/s");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Get<QLabel>(("lblLengthUnit_" + std::to_string(i)).c_str())->text(), "m");
    EXPECT_EQ(Text("txtBasicWindSpeed"), "54");  // 120 mph x 0.44704 = 53.6 m/s
    EXPECT_EQ(Text("txtH"), "12.19");            // 40 ft x 0.3048 = 12.192 m
    Type("txtBasicWindSpeed", "50");
    EXPECT_NEAR(Site().BasicWindSpeed(1), 112, 1e-6);  // whole mph
    Type("txtLh", "10.123");
    Leave();
    EXPECT_EQ(Text("txtLh"), "10.12");
    EXPECT_NEAR(Site().TopoShape_Lh(1), 33.2, 1e-4);  // ft to 0.1
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(frmLocalInputTest, ARegionWithoutAMapFixesTheSpeedOnlyWhenTheUserChoosesIt) {
    test::NewBuilding(100, 60);
    // A stored design: Guam with a speed the user typed afterwards. Showing it keeps the speed.
    Site().SetMapIndex(4);
    Site().SetBasicWindSpeedMph(150);
    DataContainer().SetSaveNeeded(false);
    Open();
    EXPECT_EQ(Get<QComboBox>("cboMapList")->currentText(), "Guam");
    EXPECT_FALSE(Get<QPushButton>("cmdMap")->isEnabled());
    EXPECT_EQ(Text("txtBasicWindSpeed"), "150");
    modInterfaceStuff::RefreshAllData();
    EXPECT_TRUE(SpeedIs(150));

    // The user's own choices: Hawaii 105 mph, Guam 170 mph (76 m/s in SI) (ASCE 7 Figure 6-1).
    Choose("cboMapList", 2);
    EXPECT_TRUE(SpeedIs(105));
    EXPECT_EQ(Text("txtBasicWindSpeed"), "105");
    DataContainer().SetSysofUnits(1);
    modInterfaceStuff::RefreshAllData();
    Choose("cboMapList", 4);
    EXPECT_TRUE(SpeedIs(170));
    EXPECT_EQ(Text("txtBasicWindSpeed"), "76");
    // A region with a map keeps the speed and offers the map again.
    Choose("cboMapList", 0);
    EXPECT_TRUE(SpeedIs(170));
    EXPECT_TRUE(Get<QPushButton>("cmdMap")->isEnabled());

    // View Map opens the map window; choosing Alaska shows it there; a region without a map closes it.
    QTest::mouseClick(Get<QPushButton>("cmdMap"), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(VelMapFormControl().Status, 0);
    Choose("cboMapList", 1);
    auto* map = dynamic_cast<QtForm*>(Forms::Find("frmVelMap"));
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->Caption(), "Basic Wind Speed Map - Alaska");
    Choose("cboMapList", 6);
    EXPECT_EQ(VelMapFormControl().Status, 1);
    EXPECT_TRUE(SpeedIs(125));
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(frmLocalInputTest, ExposureGridFirstRowSetsAllDirectionsAndAsce702HasNoA) {
    test::NewBuilding(100, 60);
    Open();
    PickExposure(1, Qt::Key_B);
    EXPECT_EQ(Exposures(), "BBBB");
    PickExposure(3, Qt::Key_D);
    EXPECT_EQ(Exposures(), "BBDB");
    EXPECT_EQ(Grid()->TextMatrix(3, 1), "D");
    PickExposure(2, Qt::Key_A);  // ASCE 7-98 offers A
    EXPECT_EQ(Exposures(), "BADB");

    // Delete blanks the cell only; the next refresh shows the category again.
    Grid()->setFocus();
    Grid()->SetRow(3);
    QTest::keyClick(Grid(), Qt::Key_Delete);
    EXPECT_EQ(Grid()->TextMatrix(3, 1), "");
    EXPECT_EQ(Exposures(), "BADB");
    w_->Refreshdata();
    EXPECT_EQ(Grid()->TextMatrix(3, 1), "D");

    // Switching to ASCE 7-02 with the window open turns the shown A into B, once.
    DataContainer().SetSaveNeeded(false);
    DataContainer().SetStandardType(1);
    modInterfaceStuff::RefreshAllData();
    EXPECT_EQ(Exposures(), "BBDB");
    EXPECT_EQ(Grid()->TextMatrix(2, 1), "B");
    auto* editor = Get<QComboBox>("cboGridEdit");
    ASSERT_EQ(editor->count(), 3);
    EXPECT_EQ(editor->itemText(0), "B");
    PickExposure(4, Qt::Key_C);
    EXPECT_EQ(Exposures(), "BBDC");

    // A chimney shows one row, and its choice sets all four directions.
    test::SizedStructure(1, 50, 10);
    modInterfaceStuff::RefreshAllData();
    ASSERT_EQ(Grid()->Rows(), 2);
    PickExposure(1, Qt::Key_D);
    EXPECT_EQ(Exposures(), "DDDD");
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(frmLocalInputTest, TopographyShowsItsPictureAndNoneKeepsTheDistances) {
    test::NewBuilding(100, 60);
    Open();
    auto* picture = Get<SurfaceCanvas>("imgPicture");
    EXPECT_FALSE(picture->isVisible());
    Choose("cboTopoShape", 2);  // 2-D Escarpment
    EXPECT_EQ(Site().TopoShapeIndex(), 2);
    EXPECT_TRUE(picture->isVisible());
    EXPECT_EQ(w_->ScaleHeight(), 3585 + 4575 - 1095);
    EXPECT_EQ(Get<QGroupBox>("fraTopo")->height(), TwipsToPixels(4575));
    for (const char* box : {"txtLh", "txtH", "txtX"}) EXPECT_TRUE(Get(box)->isEnabled()) << box;
    ASSERT_EQ(picture->Recording().Find(SurfaceOpKind::Picture).size(), 1u);
    EXPECT_EQ(picture->Recording().Find(SurfaceOpKind::Picture)[0]->Text, "Escarpment");
    Type("txtLh", "100");
    Type("txtH", "50");
    Type("txtX", "-20");
    Choose("cboTopoShape", 3);  // the hill shows the ridge's picture
    EXPECT_EQ(picture->Recording().Find(SurfaceOpKind::Picture)[0]->Text, "Ridge");
    Choose("cboTopoShape", 0);
    EXPECT_EQ(Site().TopoShapeIndex(), 0);
    EXPECT_FALSE(picture->isVisible());
    EXPECT_EQ(w_->ScaleHeight(), 3585);
    EXPECT_EQ(Text("txtLh"), "100");
    EXPECT_FALSE(Get("txtLh")->isEnabled());
    EXPECT_EQ(Site().TopoShape_x(1), -20.0f);
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(frmLocalInputTest, SwitchingUnitsTenTimesChangesNoStoredValue) {
    test::NewBuilding(100, 60);
    Site().SetBasicWindSpeedMph(97.3f);  // shows 97 mph, 43 m/s
    Site().SetTopoShapeIndex(1);
    Site().SetTopoShape_Lh(1, 123.45f);
    Site().SetTopoShape_H(1, 33.3f);
    Site().SetTopoShape_x(1, -17.77f);
    Site().SetExposureIndexList(1, 3);
    Open();
    DataContainer().SetSaveNeeded(false);
    for (int i = 0; i < 10; ++i) {
        DataContainer().SetSysofUnits(static_cast<int16_t>(1 - DataContainer().SysofUnits()));
        modInterfaceStuff::RefreshAllData();
    }
    EXPECT_FALSE(Site().SaveNeeded());
    EXPECT_TRUE(SpeedIs(97.3f));
    Site().SetSaveNeeded(false);
    Site().SetTopoShape_Lh(1, 123.45f);
    Site().SetTopoShape_H(1, 33.3f);
    Site().SetTopoShape_x(1, -17.77f);
    EXPECT_FALSE(Site().SaveNeeded());
    EXPECT_EQ(Exposures(), "CDCC");
}

// A click on the exposure list box drops its list down and the box stays; a pick from the list
// stores the letter and moves down a row.
TEST_F(frmLocalInputTest, TheExposureListOpensWithTheMouse) {
    test::NewBuilding(100, 60);
    Open();
    FlexGrid* g = Grid();
    g->SetRow(2);
    g->SetCol(1);
    QTest::mouseClick(
        g->viewport(), Qt::LeftButton, {},
        QPoint(TwipsToPixels(g->CellLeft() + g->CellWidth() / 2), TwipsToPixels(g->CellTop() + g->CellHeight() / 2)));
    QApplication::processEvents();
    auto* editor = Get<QComboBox>("cboGridEdit");
    ASSERT_TRUE(editor->isVisible());
    QTest::mouseClick(editor, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(editor->view()->isVisible());
    EXPECT_TRUE(editor->isVisible());
    QTest::keyClick(editor->view(), Qt::Key_Down);  // C to D
    QTest::keyClick(editor->view(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(editor->view()->isVisible());
    EXPECT_EQ(Exposures(), "CDCC");
    EXPECT_EQ(g->Row(), 3);
    EXPECT_EQ(ErrorCount(), 0u);
}

}  // namespace
}  // namespace brv
