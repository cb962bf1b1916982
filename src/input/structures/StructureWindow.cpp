#include "input/structures/StructureWindow.h"

#include "ui/ctlFrame.h"

namespace brv {

SurfaceCanvas* MakeStructureSketch(QWidget* window, int32_t clientWidth, int32_t clientHeight, const char* caption,
                                   int32_t left, int32_t top, int32_t width, int32_t height) {
    auto* canvas = MakeControl<SurfaceCanvas>(window, "picSketch", 0, 0, clientWidth, clientHeight);
    canvas->lower();
    MakeControl<ctlFrame>(window, "ctlFrame1", left, top, width, height)->SetCaption(caption);
    return canvas;
}

QLabel* MakeUnitLabel(QWidget* parent, int index, int32_t left, int32_t top) {
    return MakeCaption(parent, "lblLenUnit", index, left, top, 135, 255,
                       QString::fromStdString(units::Name(units::Length, kUSUnits)));
}

QString ShownText(const Variant& value) { return QString::fromStdString(CStr(value)); }

void UseDesignFace(QWidget* window) {
    QFont face(QStringLiteral("Liberation Sans"));
    face.setPointSizeF(8.25);
    window->setFont(face);
}

}  // namespace brv
