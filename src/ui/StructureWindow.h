#pragma once
// Pieces every structure input window (chimney or tank, sign, tower, dome) is made of.
//
//   sketch_ = MakeStructureSketch(this, 6990, 3510, "Structure Sketch", 3060, 135, 3795, 3195);
//   MakeCaption(Frame2, "Label6", 240, 1440, 735, 255, "Height");
//   lblLenUnit[0] = MakeUnitLabel(Frame2, 0, 2400, 1080);
//   txtStructureHeight->setText(ShownText(structure.StructureHeight(0)));
#include <QLabel>
#include <QMdiSubWindow>
#include <QString>
#include <cstdint>

#include "model/claDataContainer.h"
#include "model/modGlobalVariables.h"
#include "platform/VbConvert.h"
#include "ui/Controls.h"
#include "ui/SurfaceCanvas.h"
#include "ui/ctlFrame.h"

namespace brv {

// The sketch: a canvas "picSketch" over the window's whole client area, beneath its controls, keeps
// what a picture draws on it in window twips; the etched frame "ctlFrame1" marks the area the picture
// is drawn in and lets it show through.
inline SurfaceCanvas* MakeStructureSketch(QWidget* window, int32_t clientWidth, int32_t clientHeight,
                                          const char* caption, int32_t left, int32_t top, int32_t width,
                                          int32_t height) {
    auto* canvas = MakeControl<SurfaceCanvas>(window, "picSketch", 0, 0, clientWidth, clientHeight);
    canvas->lower();
    MakeControl<ctlFrame>(window, "ctlFrame1", left, top, width, height)->SetCaption(caption);
    return canvas;
}

inline QLabel* MakeCaption(QWidget* parent, const char* name, int32_t left, int32_t top, int32_t width,
                           int32_t height, const char* text) {
    auto* label = MakeControl<QLabel>(parent, name, left, top, width, height);
    label->setText(QString::fromLatin1(text));
    return label;
}

// Element index of the window's length unit labels "lblLenUnit" (135 x 255 twips).
inline QLabel* MakeUnitLabel(QWidget* parent, int index, int32_t left, int32_t top) {
    auto* label = MakeControl<QLabel>(parent, "lblLenUnit", index, left, top, 135, 255);
    label->setText(QStringLiteral("ft"));
    return label;
}

// The unit of the lengths shown: metres while SI units are in force.
inline QString LengthUnitText() {
    return DataContainer().SysofUnits() == 1 ? QStringLiteral("m") : QStringLiteral("ft");
}

// A record's shown value as a box's text.
inline QString ShownText(const Variant& value) { return QString::fromStdString(CStr(value)); }

// A window of fixed size: a title bar with minimize and close buttons, no maximize button.
inline void NoMaximizeButton(QMdiSubWindow* sub) {
    if (sub)
        sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}

}  // namespace brv
