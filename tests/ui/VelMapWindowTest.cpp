// The wind-speed map window, offscreen: its caption and picture follow the site's map region, the
// pointer's tool tip shows the speed, a double click stores it in the site record (the location
// window refreshes) and minimizes the map, or says why not and stores nothing; the window keeps its
// smallest size. Set BREVANT_SCREENSHOT_DIR to keep pictures of the window.
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "maps/frmVelMap.h"
#include "model/claDataContainer.h"
#include "model/claDataLocal.h"
#include "model/claFormControl.h"
#include "model/modGlobalVariables.h"
#include "platform/Forms.h"
#include "ui/FormTable.h"
#include "ui/Twips.h"

namespace brv {
namespace {

// The location window of a later part: it only counts its refreshes.
class LocalInputStandIn : public QtForm {
public:
    LocalInputStandIn() : QtForm("frmLocalInput") { SetClientSize(3000, 2000); }
    int Refreshes = 0;

protected:
    void ShowData() override { ++Refreshes; }
};

class VelMapWindowTest : public test::WindowFixture {
protected:
    frmVelMap* Open() { return LoadShown<frmVelMap>("frmVelMap"); }
    claDataLocal& Site() { return DataContainer().LocalData(); }
    bool StoredExactly(float mph) {
        Site().SetSaveNeeded(false);
        Site().SetBasicWindSpeedMph(mph);
        return !Site().SaveNeeded();
    }
    // Moves the pointer to a point of the map (map units) and answers the tool tip.
    std::string Hover(frmVelMap& w, float mapX, float mapY, float mapWidth, float mapHeight) {
        QWidget* pic = w.findChild<QWidget*>("PicMap");
        float x = mapX / mapWidth * PixelsToTwips(pic->width());
        float y = mapY / mapHeight * PixelsToTwips(pic->height());
        w.PicMap_MouseMove(x, y);
        return pic->toolTip().toStdString();
    }
    void Shot(QWidget& w, const char* name) {
        QByteArray dir = qgetenv("BREVANT_SCREENSHOT_DIR");
        if (!dir.isEmpty()) w.grab().save(QString::fromUtf8(dir) + "/" + name);
    }
};

TEST_F(VelMapWindowTest, RegionCaptionPictureAndToolTips) {
    frmVelMap* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Caption(), "Basic Wind Speed Map - Continental US");
    QWidget* pic = w->findChild<QWidget*>("PicMap");
    EXPECT_EQ(pic->width(), 1800);  // one map unit a pixel
    EXPECT_EQ(pic->height(), 1200);
    EXPECT_EQ(VelMapFormControl().Status, 0);
    // The note that the map is a convenience.
    EXPECT_TRUE(w->findChild<QLabel*>("lblNote")->text().contains("confirm the speed against ASCE 7 Figure 6-1"));
    Shot(*w, "velmap-us-top-left.png");
    // Key Largo, the southern tip of Florida: 150 mph (67 m/s under SI).
    EXPECT_EQ(Hover(*w, 1418.7f, 1044.7f, 1800, 1200), "150 mph");
    DataContainer().SetSysofUnits(1);
    EXPECT_EQ(Hover(*w, 1418.7f, 1044.7f, 1800, 1200), "67 m/s");
    DataContainer().SetSysofUnits(0);
    EXPECT_EQ(Hover(*w, 963.2f, 547.2f, 1800, 1200), "90 mph");          // Kansas City
    EXPECT_EQ(Hover(*w, 287.0f, 658.4f, 1800, 1200), "85 mph");          // Los Angeles
    EXPECT_EQ(Hover(*w, 671.9f, 498.0f, 1800, 1200), "special region");  // Boulder
    EXPECT_EQ(Hover(*w, 5, 5, 1800, 1200), "outside map");
    // Scrolled to Florida: the picture moves inside the viewport.
    auto* h = w->findChild<QScrollBar*>("hsbHorizontal");
    auto* v = w->findChild<QScrollBar*>("vsbVertical");
    EXPECT_TRUE(h->isVisible());
    EXPECT_TRUE(v->isVisible());
    h->setValue(std::min(PixelsToTwips(1150), h->maximum()));
    v->setValue(std::min(PixelsToTwips(720), v->maximum()));
    EXPECT_GT(h->value(), 0);
    EXPECT_GT(v->value(), 0);
    EXPECT_EQ(pic->pos(), QPoint(-TwipsToPixels(h->value()), -TwipsToPixels(v->value())));
    Shot(*w, "velmap-us-florida.png");
    h->setValue(PixelsToTwips(100));
    v->setValue(PixelsToTwips(0));
    Shot(*w, "velmap-us-west.png");
    // The map list chooses Alaska: the open window shows the Alaska map.
    Site().SetMapIndex(1);
    w->Refreshdata();
    EXPECT_EQ(w->Caption(), "Basic Wind Speed Map - Alaska");
    EXPECT_EQ(pic->width(), 1000);
    EXPECT_EQ(pic->height(), 836);
    EXPECT_EQ(Hover(*w, 546.0f, 347.1f, 1000, 836), "90 mph");  // Fairbanks
    EXPECT_EQ(Hover(*w, 5, 5, 1000, 836), "OUTSIDE MAP");
    h->setValue(PixelsToTwips(150));
    v->setValue(PixelsToTwips(100));
    Shot(*w, "velmap-alaska.png");
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(VelMapWindowTest, DoubleClickStoresTheSpeedInTheLocationWindow) {
    auto* local = new LocalInputStandIn;
    local->Show();
    Site().SetBasicWindSpeedMph(90);
    frmVelMap* w = Open();
    ASSERT_NE(w, nullptr);
    // Off the map: "Attention", nothing stored, the window stays.
    Hover(*w, 5, 5, 1800, 1200);
    w->PicMap_DblClick();
    ASSERT_EQ(Boxes().Boxes.size(), 1u);
    EXPECT_EQ(Boxes().Boxes[0].Title, "Attention");
    EXPECT_EQ(local->Refreshes, 0);
    EXPECT_EQ(w->WindowState(), vbNormal);
    // A special wind region under ASCE 7-02: its message, nothing stored.
    DataContainer().SetStandardType(1);
    Boxes().Reset();
    Hover(*w, 671.9f, 498.0f, 1800, 1200);
    w->PicMap_DblClick();
    ASSERT_EQ(Boxes().Boxes.size(), 1u);
    EXPECT_EQ(Boxes().Boxes[0].Title, "Special Wind Regions");
    EXPECT_NE(Boxes().Boxes[0].Prompt.find("See ASCE 7-02 section 6.5.4.1."), std::string::npos);
    EXPECT_TRUE(StoredExactly(90));
    // The southern tip of Florida under SI: 150 mph stored as such, the location window refreshed,
    // the map minimized. A real double click on the picture goes the same way.
    DataContainer().SetSysofUnits(1);
    Boxes().Reset();
    QWidget* pic = w->findChild<QWidget*>("PicMap");
    QPoint at(static_cast<int>(1418.7 / 1800 * pic->width()), static_cast<int>(1044.7 / 1200 * pic->height()));
    QTest::mouseMove(pic, at);
    w->PicMap_MouseMove(static_cast<float>(PixelsToTwips(at.x())), static_cast<float>(PixelsToTwips(at.y())));
    QTest::mouseDClick(pic, Qt::LeftButton, {}, at);
    EXPECT_TRUE(Boxes().Boxes.empty());
    EXPECT_EQ(local->Refreshes, 1);
    EXPECT_EQ(w->WindowState(), vbMinimized);
    EXPECT_TRUE(StoredExactly(150));
    EXPECT_EQ(Site().BasicWindSpeed(0), 67);  // shown in m/s: 150 x 0.44704 = 67.06
    // "View Map" brings it back in the normal state.
    frmVelMap::ViewMap();
    Form* again = Forms::Find("frmVelMap");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->WindowState(), vbNormal);
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(VelMapWindowTest, KeepsItsSmallestSize) {
    frmVelMap* w = Open();
    ASSERT_NE(w, nullptr);
    w->SetWidth(3000);
    w->SetHeight(1000);
    EXPECT_GE(w->Width(), 8500 - kTwipsPerPixel);
    EXPECT_GE(w->Height(), 2000 - kTwipsPerPixel);  // whole pixels
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(VelMapWindowTest, ViewMapFromClosedShowsTheNoticeThenTheMap) {
    ASSERT_EQ(VelMapFormControl().Status, 1);
    frmVelMap::ViewMap();
    Form* map = Forms::Find("frmVelMap");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->WindowState(), vbNormal);
    EXPECT_EQ(Forms::Find("frmMsgBox"), nullptr);  // the notice is gone again
    EXPECT_EQ(VelMapFormControl().Status, 0);
    map->Unload();
    EXPECT_EQ(VelMapFormControl().Status, 1);
}

// A pick with the location window closed opens it, showing the picked speed.
TEST_F(VelMapWindowTest, APickOpensAClosedLocationWindow) {
    ASSERT_EQ(Forms::Find("frmLocalInput"), nullptr);
    frmVelMap* w = Open();
    ASSERT_NE(w, nullptr);
    Hover(*w, 1418.7f, 1044.7f, 1800, 1200);  // the southern tip of Florida: 150 mph
    w->PicMap_DblClick();
    EXPECT_TRUE(Boxes().Boxes.empty());
    auto* local = dynamic_cast<QWidget*>(Forms::Find("frmLocalInput"));
    ASSERT_NE(local, nullptr);
    EXPECT_TRUE(local->isVisible());
    EXPECT_EQ(local->findChild<QLineEdit*>("txtBasicWindSpeed")->text(), "150");
    EXPECT_EQ(LocalInputFormControl().Status, 0);
    EXPECT_EQ(ErrorCount(), 0u);
}

// Opened on Alaska at its first size, the map is larger than the window: both scroll bars show and
// reach the map's far corner; the mouse wheel scrolls down and, with Shift, sideways.
TEST_F(VelMapWindowTest, AlaskaOpensScrollableAndTheWheelScrolls) {
    Site().SetMapIndex(1);
    frmVelMap* w = Open();
    ASSERT_NE(w, nullptr);
    QWidget* pic = w->findChild<QWidget*>("PicMap");
    ASSERT_EQ(pic->width(), 1000);
    auto* h = w->findChild<QScrollBar*>("hsbHorizontal");
    auto* v = w->findChild<QScrollBar*>("vsbVertical");
    const QWidget* view = pic->parentWidget();
    EXPECT_TRUE(h->isVisible());
    EXPECT_TRUE(v->isVisible());
    EXPECT_NEAR(h->maximum(), PixelsToTwips(1000 - view->width()), kTwipsPerPixel);
    EXPECT_NEAR(v->maximum(), PixelsToTwips(836 - view->height()), kTwipsPerPixel);
    QWheelEvent down(QPointF(50, 50), pic->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -240), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(pic, &down);
    EXPECT_GT(v->value(), 0);
    EXPECT_LT(pic->y(), 0);
    QWheelEvent across(QPointF(50, 50), pic->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120), Qt::NoButton,
                       Qt::ShiftModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(pic, &across);
    EXPECT_GT(h->value(), 0);
    Shot(*w, "velmap-alaska-first.png");
    EXPECT_EQ(ErrorCount(), 0u);
}

// View Map loads the notice and the map window through the window table, as every window is
// loaded; a program without the table opens neither rather than make them behind its back.
TEST_F(VelMapWindowTest, ViewMapLoadsTheNoticeAndTheMapThroughTheWindowTable) {
    std::vector<std::string> asked;
    Forms::SetFactory([&asked](const std::string& name) {
        asked.push_back(name);
        return FormTable::Load(name);
    });
    frmVelMap::ViewMap();
    EXPECT_EQ(asked, (std::vector<std::string>{"frmMsgBox", "frmVelMap"}));
    ASSERT_NE(Forms::Find("frmVelMap"), nullptr);
    EXPECT_EQ(Forms::Find("frmMsgBox"), nullptr);
    Forms::Find("frmVelMap")->Unload();
    DeletePending();

    Forms::SetFactory(nullptr);
    frmVelMap::ViewMap();
    EXPECT_EQ(Forms::Find("frmVelMap"), nullptr);
    EXPECT_EQ(Forms::Find("frmMsgBox"), nullptr);
    EXPECT_EQ(VelMapFormControl().Status, 1);
    EXPECT_EQ(ErrorCount(), 0u);
}

// A key the user pressed before View Map ran waits until the map has opened: the notice is painted
// without running the event loop, which would run the key in the middle of the load.
TEST_F(VelMapWindowTest, AKeyWaitingBeforeViewMapRunsOnlyAfterTheMapHasOpened) {
    QLineEdit box;
    bool mapOpenWhenTyped = false;
    QObject::connect(&box, &QLineEdit::textChanged, [&] {
        mapOpenWhenTyped = Forms::Find("frmVelMap") != nullptr && Forms::Find("frmMsgBox") == nullptr;
    });
    QCoreApplication::postEvent(&box, new QKeyEvent(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7")));
    frmVelMap::ViewMap();
    EXPECT_EQ(VelMapFormControl().Status, 0);
    EXPECT_TRUE(box.text().isEmpty());
    QApplication::processEvents();
    EXPECT_EQ(box.text(), "7");
    EXPECT_TRUE(mapOpenWhenTyped);
    EXPECT_EQ(ErrorCount(), 0u);
}

// While the map window loads, the loading notice is on the screen: painted, not only shown.
TEST_F(VelMapWindowTest, TheLoadingNoticeIsOnTheScreenWhileTheMapLoads) {
    QApplication::processEvents();  // the empty work area on the screen
    QImage screen;
    QRect notice;
    Forms::SetFactory([&](const std::string& name) {
        auto* shown = dynamic_cast<QtForm*>(Forms::Find("frmMsgBox"));
        if (name == "frmVelMap" && shown && shown->SubWindow()) {
            const QRect at = shown->SubWindow()->geometry();
            notice = QRect(Area().viewport()->mapTo(&Area(), at.topLeft()), at.size());
            screen = QGuiApplication::primaryScreen()->grabWindow(Area().winId()).toImage();
        }
        return FormTable::Load(name);
    });
    frmVelMap::ViewMap();
    ASSERT_FALSE(screen.isNull());
    ASSERT_FALSE(notice.isEmpty());
    // The work area's own colour, far from the notice, against the notice's place.
    const QRgb empty = screen.pixel(screen.width() - 5, screen.height() - 5);
    int painted = 0;
    const QRect inside = notice.intersected(screen.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) painted += screen.pixel(x, y) != empty ? 1 : 0;
    EXPECT_GT(painted, inside.width() * inside.height() / 2);
    EXPECT_EQ(ErrorCount(), 0u);
}

}  // namespace
}  // namespace brv
