#include "maps/frmVelMap.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>

#include "maps/modWindMapPicture.h"
#include "model/Units.h"
#include "model/claDataContainer.h"
#include "model/claDataLocal.h"
#include "model/claFormControl.h"
#include "model/modGlobalVariables.h"
#include "platform/ErrorReport.h"
#include "platform/modObectControls.h"
#include "ui/Controls.h"
#include "ui/FormTable.h"
#include "ui/QtPainterSurface.h"
#include "ui/Twips.h"

namespace brv {

namespace {
constexpr const char* kName = "frmVelMap";
constexpr int32_t kScrollBarTwips = 255;
constexpr int32_t kNoteTwips = 255;
constexpr int32_t kFirstWidth = 9000, kFirstHeight = 5955;  // the window's first rectangle
constexpr const char* kNote = "A convenience only: confirm the speed against ASCE 7 Figure 6-1 and local requirements.";
}  // namespace

// The map picture: drawn by the program at its natural size, with a cross-hair pointer; it passes
// the pointer on to the window in twips.
class frmVelMap::MapCanvas : public QWidget {
public:
    MapCanvas(frmVelMap* form, QWidget* parent) : QWidget(parent), form_(form) {
        setMouseTracking(true);
        setCursor(Qt::CrossCursor);
        setAutoFillBackground(false);
    }
    void SetMap(int16_t mapIndex) {
        map_ = mapIndex;
        Picture p = modWindMapPicture::WindMapPicture(mapIndex);
        resize(TwipsToPixels(p.Width), TwipsToPixels(p.Height));
        update();
    }
    int16_t Map() const { return map_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        QtPainterSurface s(&painter, kTwipsPerPixel, SurfaceState::Page());
        modWindMapPicture::DrawWindMap(s, map_, 0, 0, static_cast<float>(PixelsToTwips(width())),
                                       static_cast<float>(PixelsToTwips(height())));
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        form_->PicMap_MouseMove(static_cast<float>(PixelsToTwips(1) * e->position().x()),
                                static_cast<float>(PixelsToTwips(1) * e->position().y()));
    }
    void mouseDoubleClickEvent(QMouseEvent*) override { form_->PicMap_DblClick(); }
    void wheelEvent(QWheelEvent* e) override {
        form_->Wheeled(e->angleDelta(), (e->modifiers() & Qt::ShiftModifier) != 0);
        e->accept();
    }

private:
    frmVelMap* form_;
    int16_t map_ = -1;
};

frmVelMap::frmVelMap() : QtForm(kName) {
    // The first rectangle is given once; later openings come back where the window was left.
    KeptBy(VelMapFormControl, kFirstHeight, kFirstWidth, 0, 0);
    SetCaption(" ");
    picBack_ = MakeControl<QWidget>(this, "PicBack", 60, 60, 5835, 3915);
    picBack_->setAutoFillBackground(true);
    QPalette back = picBack_->palette();
    back.setColor(QPalette::Window, palette().color(QPalette::Dark));  // the application workspace
    picBack_->setPalette(back);
    picMap_ = new MapCanvas(this, picBack_);
    picMap_->setObjectName(QStringLiteral("PicMap"));
    MoveTwips(picMap_, 120, 120, 5475, 3555);
    hsbHorizontal_ = new QScrollBar(Qt::Horizontal, this);
    hsbHorizontal_->setObjectName(QStringLiteral("hsbHorizontal"));
    MoveTwips(hsbHorizontal_, 60, 4020, 5775, kScrollBarTwips);
    vsbVertical_ = new QScrollBar(Qt::Vertical, this);
    vsbVertical_->setObjectName(QStringLiteral("vsbVertical"));
    MoveTwips(vsbVertical_, 5940, 60, kScrollBarTwips, 3915);
    for (QScrollBar* bar : {hsbHorizontal_, vsbVertical_}) {
        bar->setSingleStep(1000);
        bar->setPageStep(5000);
    }
    // The change and the scroll events both move the picture (valueChanged carries both).
    On(hsbHorizontal_, &QScrollBar::valueChanged, "hsbHorizontal_Change", [this] { Scrolled(); });
    On(vsbVertical_, &QScrollBar::valueChanged, "vsbVertical_Change", [this] { Scrolled(); });
    lblNote_ = MakeCaption(this, "lblNote", 60, 4305, 5775, kNoteTwips, kNote);
    // The size the controls were laid out for; the keeper's place, given later, wins.
    SetClientSize(6240, 4305 + kNoteTwips);
}
BRV_FORM(frmVelMap)

void frmVelMap::Form_Load() {
    const claFormControl& keeper = VelMapFormControl();
    // Opened at its first rectangle, the window grows to the work area, up to the map's own size, so
    // that as much of the map shows as there is room for.
    QMdiArea* area = MdiArea();
    if (area && keeper.RememberedLeft() == 0 && keeper.RememberedTop() == 0 &&
        keeper.RememberedWidth() == kFirstWidth && keeper.RememberedHeight() == kFirstHeight &&
        WindowState() == vbNormal) {
        const Picture map = modWindMapPicture::WindMapPicture(DataContainer().LocalData().MapIndex());
        const int32_t extraW = Width() - ScaleWidth() + kScrollBarTwips;
        const int32_t extraH = Height() - ScaleHeight() + kScrollBarTwips + kNoteTwips;
        const int32_t roomW = PixelsToTwips(area->viewport()->width()),
                      roomH = PixelsToTwips(area->viewport()->height());
        const auto mapW = static_cast<int32_t>(map.Width), mapH = static_cast<int32_t>(map.Height);
        if (mapW > 0 && mapH > 0) {
            SetWidth(std::max(kFirstWidth, std::min(roomW, mapW + extraW)));
            SetHeight(std::max(kFirstHeight, std::min(roomH, mapH + extraH)));
        }
    }
    int32_t w = ScaleWidth(), h = ScaleHeight() - kNoteTwips;
    MoveTwips(picBack_, 0, 0, w - kScrollBarTwips, h - kScrollBarTwips);
    picMap_->move(0, 0);
    LayoutScrollBars();
    Refreshdata();
}

void frmVelMap::ShowData() {
    SetWindowState(vbNormal);
    int16_t map = DataContainer().LocalData().MapIndex();
    if (map == modWindMapPicture::kContinentalUS) {
        SetCaption("Basic Wind Speed Map - Continental US");
        picMap_->SetMap(map);
    } else if (map == modWindMapPicture::kAlaska) {
        SetCaption("Basic Wind Speed Map - Alaska");
        picMap_->SetMap(map);
    }
    // The scroll bars follow the map now shown: a larger map than the viewport scrolls.
    LayoutScrollBars();
    Scrolled();
}

void frmVelMap::LayoutScrollBars() {
    const int32_t backW = PixelsToTwips(picBack_->width()), backH = PixelsToTwips(picBack_->height());
    const int32_t mapW = PixelsToTwips(picMap_->width()), mapH = PixelsToTwips(picMap_->height());
    MoveTwips(hsbHorizontal_, 0, backH, backW, kScrollBarTwips);
    MoveTwips(vsbVertical_, backW, 0, kScrollBarTwips, backH);
    MoveTwips(lblNote_, 60, backH + kScrollBarTwips, backW, kNoteTwips);
    hsbHorizontal_->setMaximum(std::max(0, static_cast<int>(CheckedInt16(mapW - backW))));
    vsbVertical_->setMaximum(std::max(0, static_cast<int>(CheckedInt16(mapH - backH))));
    vsbVertical_->setVisible(backH < mapH);
    hsbHorizontal_->setVisible(backW < mapW);
}

void frmVelMap::Wheeled(QPoint angle, bool sideways) {
    const bool across = sideways || angle.y() == 0;
    QScrollBar* bar = across ? hsbHorizontal_ : vsbVertical_;
    const int delta = angle.y() != 0 ? angle.y() : angle.x();
    // One notch of the wheel (120) moves the map one small step of its scroll bar.
    bar->setValue(bar->value() - delta * bar->singleStep() / 120);
}

void frmVelMap::Scrolled() {
    picMap_->move(-TwipsToPixels(hsbHorizontal_->value()), -TwipsToPixels(vsbVertical_->value()));
}

void frmVelMap::Form_Resize() {
    if (WindowState() == vbMinimized) return;
    if (QMdiArea* area = MdiArea(); area && area->window()->isMinimized()) return;
    if (Height() < 2000) SetHeight(2000);
    if (Width() < 8500) SetWidth(8500);
    int32_t w = Width() - 100 - kScrollBarTwips;
    int32_t h = Height() - 500 - kScrollBarTwips - kNoteTwips;
    MoveTwips(picBack_, 0, 0, std::max(w, 0), std::max(h, 0));
    LayoutScrollBars();
}

void frmVelMap::PicMap_MouseMove(float x, float y) {
    RunHandler("PicMap_MouseMove", [&] {
        int16_t map = DataContainer().LocalData().MapIndex();
        last_ = modVelMapPick::ToMapPoint(map, x, y, static_cast<float>(PixelsToTwips(picMap_->width())),
                                          static_cast<float>(PixelsToTwips(picMap_->height())));
        Variant answer = lookups_.MapVelocity(map, last_);
        picMap_->setToolTip(QString());
        picMap_->setToolTip(QString::fromStdString(modVelMapPick::ToolTip(answer, units::SIInForce())));
    });
}

void frmVelMap::PicMap_DblClick() {
    RunHandler("PicMap_DblClick", [&] {
        claDataContainer& c = DataContainer();
        Variant answer = lookups_.MapVelocity(c.LocalData().MapIndex(), last_);
        modVelMapPick::Pick pick = modVelMapPick::Judge(answer, c.StandardType());
        pick.At = last_;
        if (modVelMapPick::Apply(pick)) SetWindowState(vbMinimized);
    });
}

namespace {
// Opens the map window through the window table (loaded when it is not: Form_Load runs once) in the
// normal state.
void OpenMapWindow() {
    Form* map = Forms::Load(kName);
    if (!map) return;
    map->Show();
    map->SetWindowState(vbNormal);
}
}  // namespace

void frmVelMap::ViewMap() {
    if (VelMapFormControl().Status == 0) {
        // Open: closed and opened again, in the place it had.
        if (Form* open = Forms::Find(kName)) open->Unload();
        OpenMapWindow();
        return;
    }
    // Closed: the loading notice stands in the middle of the screen while the map window is made.
    Form* notice = Forms::Load("frmMsgBox");
    if (notice) {
        notice->Show();
        if (QScreen* screen = QApplication::primaryScreen()) {
            QSize size = screen->size();
            modObectControls::CenterChild(notice, PixelsToTwips(size.width()), PixelsToTwips(size.height()));
        }
        // Painted at once and nothing else: running the event loop here would also run a key or a
        // click the user gave before, in the middle of the load.
        if (auto* shown = dynamic_cast<QtForm*>(notice))
            (shown->SubWindow() ? static_cast<QWidget*>(shown->SubWindow()) : static_cast<QWidget*>(shown))->repaint();
    }
    OpenMapWindow();
    if (notice) notice->Unload();
}

}  // namespace brv
