#include "ui/ctlFrame.h"

#include <QLabel>
#include <QPainter>
#include <QPalette>

#include "platform/ErrorReport.h"
#include "ui/Twips.h"

namespace brv {

ctlFrame::ctlFrame(QWidget* parent) : QWidget(parent), backColor_(palette().color(QPalette::Button)) {
    setObjectName(QStringLiteral("ctlFrame1"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    label_ = new QLabel(this);
    label_->setObjectName(QStringLiteral("lblCaption"));
    label_->setAlignment(Qt::AlignCenter);
    label_->setAutoFillBackground(true);
    label_->move(TwipsToPixels(120), 0);  // before the first layout
    SetBackColor(backColor_);
    resize(TwipsToPixels(2325), TwipsToPixels(2460));
}

std::array<ctlFrame::Line, 8> ctlFrame::LinesFor(int W, int H) {
    return {{
        {false, 0, 90, W - 15, 90},            // top, outer
        {true, 15, 105, W - 30, 105},          // top, inner
        {false, 0, 90, 0, H - 30},             // left, outer
        {true, 20, 105, 20, H - 30},           // left, inner
        {false, 0, H - 30, W - 30, H - 30},    // bottom, inner
        {true, 0, H - 20, W, H - 20},          // bottom, outer
        {false, W - 30, 105, W - 30, H - 15},  // right, inner
        {true, W - 20, 90, W - 20, H},         // right, outer
    }};
}

void ctlFrame::Layout() {
    // A failed layout leaves the lines where they were, silently.
    TrapSilent([&] {
        QWidget::setEnabled(enabled_);
        label_->setEnabled(enabled_);
        label_->setText(QString::fromStdString(" " + caption_ + " "));
        label_->adjustSize();
        label_->move(TwipsToPixels(105), 0);
        lines_ = LinesFor(PixelsToTwips(width()), PixelsToTwips(height()));
        update();
    });
}

void ctlFrame::SetBackColor(const QColor& color) {
    backColor_ = color;
    QPalette p = label_->palette();
    p.setColor(QPalette::Window, color);
    label_->setPalette(p);
}

void ctlFrame::SetCaption(const std::string& caption) {
    caption_ = caption;
    Layout();
}

void ctlFrame::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Layout();
}

void ctlFrame::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Layout();
}

void ctlFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor highlight = palette().color(QPalette::Light);
    for (const Line& l : lines_) {
        p.setPen(l.Highlight ? highlight : shadow);
        p.drawLine(TwipsToPixels(l.X1), TwipsToPixels(l.Y1), TwipsToPixels(l.X2), TwipsToPixels(l.Y2));
    }
}

}  // namespace brv
