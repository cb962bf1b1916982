#include "maps/frmVelMap.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>

#include "maps/modWindMapPicture.h"
#include "model/Units.h"
#include "model/claDataContainer.h"
#include "model/claDataLocal.h"
#include "model/claFormControl.h"
#include "model/modGlobalVariables.h"
#include "model/modObectControls.h"
#include "platform/ErrorReport.h"
#include "ui/QtPainterSurface.h"
#include "ui/Twips.h"
#include "ui/frmMsgBox.h"

namespace brv {

namespace {
constexpr const char* kName = "frmVelMap";
constexpr int32_t kScrollBarTwips = 255;
constexpr int32_t kNoteTwips = 255;
constexpr const char* kNote = "A convenience only: confirm the speed against ASCE 7 Figure 6-1 and local requirements.";
}  // namespace

// The map picture: drawn by the program at its natural size, with a cross-hair pointer; it passes
// the pointer on to the window in twips.
class frmVelMap::MapCanvas : public QWidget {
public:
    MapCanvas(frmVelMap* form, QWidget* parent) : QWidget(parent), form_(form) {
        setObjectName(QStringLiteral("PicMap"));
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

private:
    frmVelMap* form_;
    int16_t map_ = -1;
};

frmVelMap::frmVelMap() : QtForm(kName) {
    SetCaption(" ");
    claFormControl& keeper = VelMapFormControl();
    // The first rectangle is given once; later openings come back where the window was left.
    if (keeper.RememberedWidth() == 0) keeper.Initialize(5955, 9000, 0, 0);

    picBack_ = new QWidget(this);
    picBack_->setObjectName(QStringLiteral("PicBack"));
    picBack_->setAutoFillBackground(true);
    QPalette back = picBack_->palette();
    back.setColor(QPalette::Window, palette().color(QPalette::Dark));  // the application workspace
    picBack_->setPalette(back);
    MoveTwips(picBack_, 60, 60, 5835, 3915);
    picMap_ = new MapCanvas(this, picBack_);
    MoveTwips(picMap_, 120, 120, 5475, 3555);
    hsbHorizontal_ = new QScrollBar(Qt::Horizontal, this);
    hsbHorizontal_->setObjectName(QStringLiteral("hsbHorizontal"));
    vsbVertical_ = new QScrollBar(Qt::Vertical, this);
    vsbVertical_->setObjectName(QStringLiteral("vsbVertical"));
    for (QScrollBar* bar : {hsbHorizontal_, vsbVertical_}) {
        bar->setSingleStep(1000);
        bar->setPageStep(5000);
        connect(bar, &QScrollBar::valueChanged, this, [this, bar] {
            TrapForm(kName, bar == hsbHorizontal_ ? "hsbHorizontal_Change" : "vsbVertical_Change", [&] { Scrolled(); });
        });
    }
    MoveTwips(hsbHorizontal_, 60, 4020, 5775, kScrollBarTwips);
    MoveTwips(vsbVertical_, 5940, 60, kScrollBarTwips, 3915);
    lblNote_ = new QLabel(QString::fromLatin1(kNote), this);
    lblNote_->setObjectName(QStringLiteral("lblNote"));

    TrapForm(kName, "Form_Load", [&] {
        SetClientSize(6240, 4305);
        keeper.Load(this);
        int32_t w = ScaleWidth(), h = ScaleHeight() - kNoteTwips;
        MoveTwips(picBack_, 0, 0, w - kScrollBarTwips, h - kScrollBarTwips);
        picMap_->move(0, 0);
        LayoutScrollBars();
        refreshing_ = false;
        Refreshdata();
    });
}

void frmVelMap::Refreshdata() {
    if (refreshing_) return;
    refreshing_ = true;
    TrapForm(kName, "Refreshdata", [&] {
        SetWindowState(vbNormal);
        int16_t map = DataContainer().LocalData().MapIndex();
        if (map == modWindMapPicture::kContinentalUS) {
            SetCaption("Basic Wind Speed Map - Continental US");
            picMap_->SetMap(map);
        } else if (map == modWindMapPicture::kAlaska) {
            SetCaption("Basic Wind Speed Map - Alaska");
            picMap_->SetMap(map);
        }
    });
    // Released even after a failure, so that later refreshes are not ignored.
    refreshing_ = false;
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

void frmVelMap::Scrolled() {
    picMap_->move(-TwipsToPixels(hsbHorizontal_->value()), -TwipsToPixels(vsbVertical_->value()));
}

void frmVelMap::Form_Resize() {
    TrapForm(kName, "Form_Resize", [&] {
        if (WindowState() == vbMinimized) return;
        if (QMdiArea* area = MdiArea(); area && area->window()->isMinimized()) return;
        if (Height() < 2000) SetHeight(2000);
        if (Width() < 8500) SetWidth(8500);
        int32_t w = Width() - 100 - kScrollBarTwips;
        int32_t h = Height() - 500 - kScrollBarTwips - kNoteTwips;
        MoveTwips(picBack_, 0, 0, std::max(w, 0), std::max(h, 0));
        LayoutScrollBars();
    });
}

void frmVelMap::PicMap_MouseMove(float x, float y) {
    TrapForm(kName, "PicMap_MouseMove", [&] {
        int16_t map = DataContainer().LocalData().MapIndex();
        last_ = modVelMapPick::ToMapPoint(map, x, y, static_cast<float>(PixelsToTwips(picMap_->width())),
                                          static_cast<float>(PixelsToTwips(picMap_->height())));
        Variant answer = lookups_.MapVelocity(map, last_);
        picMap_->setToolTip(QString());
        picMap_->setToolTip(QString::fromStdString(modVelMapPick::ToolTip(answer, units::SIInForce())));
    });
}

void frmVelMap::PicMap_DblClick() {
    TrapForm(kName, "PicMap_DblClick", [&] {
        claDataContainer& c = DataContainer();
        Variant answer = lookups_.MapVelocity(c.LocalData().MapIndex(), last_);
        if (modVelMapPick::Apply(modVelMapPick::Judge(answer, c.StandardType()))) SetWindowState(vbMinimized);
    });
}

void frmVelMap::Form_Unload(int16_t&) {
    TrapForm(kName, "Form_Unload", [&] { VelMapFormControl().Unload(this); });
}

void frmVelMap::ViewMap() {
    TrapForm("frmLocalInput", "cmdViewMap_Click", [&] {
        if (VelMapFormControl().Status != 0) {
            auto* notice = new frmMsgBox;
            notice->Show();
            if (QScreen* screen = QApplication::primaryScreen()) {
                QSize size = screen->size();
                modObectControls::CenterChild(notice, PixelsToTwips(size.width()), PixelsToTwips(size.height()));
            }
            QApplication::processEvents();
            Form* map = Forms::Load(kName);
            if (!map) map = new frmVelMap;
            map->Show();
            map->SetWindowState(vbNormal);
            notice->Unload();
        } else {
            if (Form* open = Forms::Find(kName)) open->Unload();
            Form* map = Forms::Load(kName);
            if (!map) map = new frmVelMap;
            map->Show();
            map->SetWindowState(vbNormal);
        }
    });
}

}  // namespace brv
