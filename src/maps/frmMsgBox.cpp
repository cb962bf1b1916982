#include "maps/frmMsgBox.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QPainter>

#include "ui/Controls.h"
#include "ui/FormTable.h"
#include "ui/Twips.h"

namespace brv {

frmMsgBox::frmMsgBox() : QtForm("frmMsgBox") {
    // A notice has no title bar at all, which FixedFrame does not give. The frame goes before the
    // size is set, so that the client area gets the whole window.
    if (QMdiSubWindow* sub = SubWindow()) sub->setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
    SetClientSize(2715, 1530);
    MakeCaption(this, "Label1", 585, 675, 1635, 240, "Loading Velocity Map");
}
BRV_FORM(frmMsgBox)

void frmMsgBox::paintEvent(QPaintEvent*) {
    // Raised border: light top and left, dark right and bottom, 10 twips in from those edges.
    QPainter p(this);
    const int w = PixelsToTwips(width()), h = PixelsToTwips(height());
    p.setPen(palette().color(QPalette::Light));
    p.drawLine(0, 0, TwipsToPixels(w), 0);
    p.drawLine(0, 0, 0, TwipsToPixels(h));
    p.setPen(palette().color(QPalette::Shadow));
    p.drawLine(TwipsToPixels(w - 10), 0, TwipsToPixels(w - 10), TwipsToPixels(h));
    p.drawLine(0, TwipsToPixels(h - 10), TwipsToPixels(w), TwipsToPixels(h - 10));
}

}  // namespace brv
