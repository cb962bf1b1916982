#include "app/ToolbarIcons.h"

#include <QPainter>
#include <QPainterPath>

namespace brv {

namespace {

const QColor kInk(40, 40, 48);
const QColor kSteel(70, 110, 170);
const QColor kRoof(178, 60, 48);
const QColor kPaper(250, 250, 245);
const QColor kWind(40, 140, 200);

// A gabled roof from (left, eave) over the ridge at x 8, y 2 to (right, eave).
void GableRoof(QPainter& p, double left, double right, double eave) {
    p.setBrush(kRoof);
    QPolygonF roof;
    roof << QPointF(left, eave) << QPointF(8, 2) << QPointF(right, eave);
    p.drawPolygon(roof);
}

// Everything is drawn on a 16 x 16 grid and scaled.
void Draw(QPainter& p, int picture) {
    QPen ink(kInk, 1.0);
    ink.setCosmetic(false);
    p.setPen(ink);
    switch (picture) {
        case kPicNewDesign: {
            QPainterPath page;
            page.moveTo(3, 1.5);
            page.lineTo(10, 1.5);
            page.lineTo(13, 4.5);
            page.lineTo(13, 14.5);
            page.lineTo(3, 14.5);
            page.closeSubpath();
            p.setBrush(kPaper);
            p.drawPath(page);
            p.drawLine(QPointF(10, 1.5), QPointF(10, 4.5));
            p.drawLine(QPointF(10, 4.5), QPointF(13, 4.5));
            p.setPen(QPen(kWind, 1.2));
            p.drawLine(QPointF(5, 8), QPointF(11, 8));
            p.drawLine(QPointF(5, 11), QPointF(9, 11));
            break;
        }
        case kPicCompositeDrawing: {
            p.setBrush(QColor(220, 230, 245));
            QPolygonF l;
            l << QPointF(2, 2) << QPointF(9, 2) << QPointF(9, 7) << QPointF(14, 7) << QPointF(14, 14) << QPointF(2, 14);
            p.drawPolygon(l);
            p.setPen(QPen(kInk, 0.8, Qt::DashLine));
            p.drawLine(QPointF(2, 7), QPointF(9, 7));
            p.drawLine(QPointF(9, 7), QPointF(9, 14));
            break;
        }
        case kPicSectionList: {
            p.setBrush(kPaper);
            p.drawRect(QRectF(2, 1.5, 12, 13));
            for (int k = 0; k < 4; ++k) {
                p.setBrush(kSteel);
                p.drawRect(QRectF(4, 3.5 + 2.7 * k, 1.6, 1.6));
                p.drawLine(QPointF(7, 4.3 + 2.7 * k), QPointF(12.5, 4.3 + 2.7 * k));
            }
            break;
        }
        case kPicOptionalFactors: {
            QFont f(QStringLiteral("Liberation Serif"));
            f.setPixelSize(11);
            f.setItalic(true);
            f.setBold(true);
            p.setFont(f);
            p.setPen(kSteel);
            p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("G"));
            p.setPen(QPen(kInk, 1));
            p.drawLine(QPointF(2, 14), QPointF(14, 14));
            break;
        }
        case kPicTower: {
            p.setPen(QPen(kSteel, 1.1));
            p.drawLine(QPointF(4, 15), QPointF(7, 1));
            p.drawLine(QPointF(12, 15), QPointF(9, 1));
            p.drawLine(QPointF(7, 1), QPointF(9, 1));
            for (int k = 0; k < 3; ++k) {
                const double y0 = 15 - 4.6 * k, y1 = y0 - 4.6;
                const double xl0 = 4 + 3.0 * (15 - y0) / 14, xr0 = 12 - 3.0 * (15 - y0) / 14;
                const double xl1 = 4 + 3.0 * (15 - y1) / 14, xr1 = 12 - 3.0 * (15 - y1) / 14;
                p.drawLine(QPointF(xl0, y0), QPointF(xr1, y1));
                p.drawLine(QPointF(xr0, y0), QPointF(xl1, y1));
            }
            break;
        }
        case kPicChimney: {
            p.setBrush(QColor(200, 120, 90));
            p.drawRect(QRectF(5.5, 3, 5, 12));
            p.setBrush(QColor(170, 170, 170));
            p.setPen(Qt::NoPen);
            p.drawEllipse(QPointF(9, 2), 2.2, 1.4);
            p.drawEllipse(QPointF(11.5, 1.2), 1.6, 1.0);
            p.setPen(ink);
            p.drawLine(QPointF(1, 15), QPointF(15, 15));
            break;
        }
        case kPicHeightList: {
            p.setPen(QPen(kInk, 1));
            p.drawLine(QPointF(4, 1.5), QPointF(4, 14.5));
            for (int k = 0; k < 5; ++k) p.drawLine(QPointF(4, 14.5 - 3 * k), QPointF(k % 2 ? 6 : 8, 14.5 - 3 * k));
            p.setPen(QPen(kWind, 1.3));
            p.drawLine(QPointF(10, 14), QPointF(10, 3));
            p.drawLine(QPointF(10, 3), QPointF(8, 5.5));
            p.drawLine(QPointF(10, 3), QPointF(12, 5.5));
            break;
        }
        case kPicLocation: {
            QPainterPath pin;
            pin.moveTo(8, 15);
            pin.cubicTo(3, 9, 3, 7, 3, 6);
            pin.arcTo(QRectF(3, 1, 10, 10), 180, -180);
            pin.cubicTo(13, 7, 13, 9, 8, 15);
            p.setBrush(kRoof);
            p.drawPath(pin);
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(8, 6), 2, 2);
            break;
        }
        case kPicSign: {
            p.setBrush(QColor(250, 210, 80));
            p.drawRect(QRectF(1.5, 2, 13, 7));
            p.setPen(QPen(kInk, 1.4));
            p.drawLine(QPointF(5, 9), QPointF(5, 15));
            p.drawLine(QPointF(11, 9), QPointF(11, 15));
            break;
        }
        case kPicOpen: {
            p.setBrush(QColor(240, 200, 90));
            QPolygonF back;
            back << QPointF(1.5, 3) << QPointF(6, 3) << QPointF(7.5, 4.5) << QPointF(13, 4.5) << QPointF(13, 13.5)
                 << QPointF(1.5, 13.5);
            p.drawPolygon(back);
            p.setBrush(QColor(250, 225, 130));
            QPolygonF front;
            front << QPointF(1.5, 13.5) << QPointF(4, 7) << QPointF(15, 7) << QPointF(13, 13.5);
            p.drawPolygon(front);
            break;
        }
        case kPicSave: {
            p.setBrush(kSteel);
            p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.2, 1.2);
            p.setBrush(kPaper);
            p.drawRect(QRectF(4, 1.5, 8, 5));
            p.setBrush(QColor(210, 210, 210));
            p.drawRect(QRectF(4, 9.5, 8, 5));
            break;
        }
        case kPicPrint: {
            p.setBrush(kPaper);
            p.drawRect(QRectF(4, 1.5, 8, 5));
            p.setBrush(QColor(180, 180, 185));
            p.drawRoundedRect(QRectF(1.5, 6, 13, 6), 1, 1);
            p.setBrush(kPaper);
            p.drawRect(QRectF(4, 10, 8, 4.5));
            p.drawLine(QPointF(5.5, 12), QPointF(10.5, 12));
            break;
        }
        case kPicCommonRoof: {
            GableRoof(p, 1, 15, 8);
            p.setBrush(kPaper);
            p.drawRect(QRectF(2.5, 8, 5, 6.5));
            p.drawRect(QRectF(8.5, 8, 5, 6.5));
            break;
        }
        case kPicDome: {
            p.setBrush(QColor(210, 220, 235));
            QPainterPath dome;
            dome.moveTo(2, 11);
            dome.arcTo(QRectF(2, 3, 12, 16), 180, -180);
            dome.closeSubpath();
            p.drawPath(dome);
            p.drawRect(QRectF(2, 11, 12, 3.5));
            break;
        }
        case kPicBuilding: {
            GableRoof(p, 1.5, 14.5, 7);
            p.setBrush(kPaper);
            p.drawRect(QRectF(3, 7, 10, 7.5));
            p.setBrush(kSteel);
            p.drawRect(QRectF(7, 10, 2.5, 4.5));
            break;
        }
        case kPicProgram: {
            // A building in the wind: the gabled building and three gusts blowing at its wall.
            GableRoof(p, 5.5, 15.5, 8);
            p.setBrush(kPaper);
            p.drawRect(QRectF(6.5, 8, 8, 6.5));
            p.setBrush(kSteel);
            p.drawRect(QRectF(9.5, 11, 2, 3.5));
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(kWind, 1.3, Qt::SolidLine, Qt::RoundCap));
            for (double y : {6.0, 9.5, 13.0}) {
                QPainterPath gust;
                gust.moveTo(0.8, y);
                gust.cubicTo(2.2, y - 1.2, 3.4, y + 1.2, 4.8, y);
                p.drawPath(gust);
            }
            break;
        }
        default: break;
    }
}

}  // namespace

QPixmap DrawPicture(int picture, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 16.0, size / 16.0);
    Draw(p, picture);
    return pixmap;
}

QIcon PictureIcon(int picture) {
    QIcon icon;
    for (int size : {16, 24, 32}) icon.addPixmap(DrawPicture(picture, size));
    return icon;
}

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64}) icon.addPixmap(DrawPicture(kPicProgram, size));
    return icon;
}

}  // namespace brv
