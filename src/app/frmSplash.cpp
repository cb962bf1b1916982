#include "app/frmSplash.h"

#include <QFrame>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include "platform/modObectControls.h"
#include "ui/Controls.h"
#include "ui/Twips.h"

namespace brv {

frmSplash::frmSplash(int intervalMs) : QtForm("frmSplash", false) {
    // A top-level picture without any frame: FixedFrame sets the frames of child windows only.
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setSingleShot(true);
    timer_->setInterval(intervalMs);
    On(timer_, &QTimer::timeout, "Timer1_Timer", [this] {
        if (Opened) Opened();
        Unload();
    });
    timer_->start();
}

void frmSplash::Form_Load() {
    SetClientSize(6000, 4800);
    auto* shape = MakeControl<QFrame>(this, "Shape1", 0, 0, 6000, 4800);
    shape->setFrameStyle(QFrame::Box | QFrame::Plain);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect r = screen->geometry();
        modObectControls::CenterChild(this, PixelsToTwips(r.width()), PixelsToTwips(r.height()));
    }
}

void frmSplash::paintEvent(QPaintEvent*) {
    // The start picture: a building in the wind, the product's name and its editions.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, QColor(24, 58, 104));
    sky.setColorAt(1, QColor(92, 140, 196));
    p.fillRect(r, sky);
    const double w = r.width(), h = r.height();
    p.setPen(QPen(QColor(220, 235, 250, 170), 3, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 4; ++k) {
        const double y = h * (0.50 + 0.08 * k);
        QPainterPath gust;
        gust.moveTo(w * 0.06, y);
        gust.cubicTo(w * 0.18, y - 12, w * 0.26, y + 12, w * 0.38, y);
        p.drawPath(gust);
        p.drawLine(QPointF(w * 0.38, y), QPointF(w * 0.35, y - 6));
        p.drawLine(QPointF(w * 0.38, y), QPointF(w * 0.35, y + 6));
    }
    p.setPen(QPen(QColor(20, 20, 30), 2));
    p.setBrush(QColor(236, 232, 220));
    p.drawRect(QRectF(w * 0.45, h * 0.46, w * 0.40, h * 0.36));
    p.setBrush(QColor(178, 60, 48));
    QPolygonF roof;
    roof << QPointF(w * 0.42, h * 0.46) << QPointF(w * 0.65, h * 0.30) << QPointF(w * 0.88, h * 0.46);
    p.drawPolygon(roof);
    p.setBrush(QColor(70, 110, 170));
    for (int k = 0; k < 3; ++k) p.drawRect(QRectF(w * (0.49 + 0.12 * k), h * 0.54, w * 0.07, h * 0.08));
    p.fillRect(QRectF(0, h * 0.82, w, h * 0.18), QColor(60, 90, 60));

    QFont title(QStringLiteral("Liberation Sans"));
    title.setPixelSize(static_cast<int>(h * 0.11));
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, h * 0.05, w, h * 0.14), Qt::AlignCenter, QStringLiteral("Brevant 2002"));
    QFont sub(QStringLiteral("Liberation Sans"));
    sub.setPixelSize(static_cast<int>(h * 0.045));
    p.setFont(sub);
    p.drawText(QRectF(0, h * 0.19, w, h * 0.07), Qt::AlignCenter,
               QStringLiteral("Design wind loads by ASCE 7-98 and ASCE 7-02"));
    p.drawText(QRectF(0, h * 0.86, w * 0.96, h * 0.1), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Marrowby, Inc."));
}

}  // namespace brv
