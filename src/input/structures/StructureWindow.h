#pragma once
// Pieces the structure input windows are made of: sketch, unit labels, length boxes and the shape,
// surface and category lists, each bound to the structure record the windows edit.
//
//   sketch_ = MakeStructureSketch(this, 6990, 3510, "Structure Sketch", 3060, 135, 3795, 3195);
//   lblLenUnit[0] = MakeUnitLabel(Frame2, 0, 2400, 1080);
//   txtStructureHeight->setText(ShownText(structure.StructureHeight(0)));
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <cstdint>

#include "input/structures/StructureRules.h"
#include "model/Codes.h"
#include "model/Units.h"
#include "model/claDataContainer.h"
#include "model/claDataLocal.h"
#include "model/claDataStructure.h"
#include "model/modGlobalVariables.h"
#include "platform/VbConvert.h"
#include "ui/Controls.h"
#include "ui/NumericBox.h"
#include "ui/SurfaceCanvas.h"

namespace brv {

// The sketch: a canvas "picSketch" over the window's whole client area, beneath its controls, keeps
// what a picture draws on it in window twips; the etched frame "ctlFrame1" marks the area the picture
// is drawn in and lets it show through.
SurfaceCanvas* MakeStructureSketch(QWidget* window, int32_t clientWidth, int32_t clientHeight, const char* caption,
                                   int32_t left, int32_t top, int32_t width, int32_t height);

// Element index of the window's length unit labels "lblLenUnit" (135 x 255 twips); the windows show
// units::Name(units::Length) in them.
QLabel* MakeUnitLabel(QWidget* parent, int index, int32_t left, int32_t top);

// A record's shown value as a box's text.
QString ShownText(const Variant& value);

// The face the windows' control sizes were made for, an 8-point sans serif: in a larger default face
// the captions would be cut short.
void UseDesignFace(QWidget* window);

// A length box of the structure record (495 x 285 twips unless given, right-aligned, no negatives):
// typing stores at once through set, in the unit system in force; a box holding no number stores 0,
// a number too large for the record stores nothing.
template <class W>
QLineEdit* MakeLengthBox(W* window, QWidget* parent, const char* name, const char* changeHandler, int32_t left,
                         int32_t top, void (claDataStructure::*set)(int16_t, const Variant&), int32_t width = 495,
                         int32_t height = 285) {
    QLineEdit* box = MakeNumericBox(parent, name, left, top, width, height, NoNegatives, Decimals);
    box->setAlignment(Qt::AlignRight);
    window->On(box, &QLineEdit::textChanged, changeHandler, [set](const QString& text) {
        if (const auto length = units::ParseTyped(text.toStdString(), units::Length, units::kZeroWhenNoNumber))
            (input::CurrentStructure().*set)(0, Variant(length->Shown));
    });
    return box;
}

// The shape list (1455 x 315 twips): a pick relabels the width box (a round shape is sized by its
// diameter), stores the shape and refreshes the window.
template <class W>
QComboBox* MakeShapeList(W* window, QWidget* parent, const char* name, const char* clickHandler, int32_t left,
                         int32_t top, QLabel* widthLabel) {
    auto* list = MakeControl<QComboBox>(parent, name, left, top, 1455, 315);
    FillList(list, input::ShapeItems());
    window->On(list, &QComboBox::currentIndexChanged, clickHandler, [window, widthLabel](int index) {
        if (index < 0) return;
        widthLabel->setText(QString::fromLatin1(input::WidthCaption(static_cast<int16_t>(index))));
        input::CurrentStructure().SetStructureShapeIndex(static_cast<int16_t>(index));
        window->Refreshdata();
    });
    return list;
}

// The surface list "cboSurfaceClass" (1770 x 315 twips) of a round structure: a pick stores it.
template <class W>
QComboBox* MakeSurfaceList(W* window, QWidget* parent, int32_t left, int32_t top) {
    auto* list = MakeControl<QComboBox>(parent, "cboSurfaceClass", left, top, 1770, 315);
    FillList(list, input::SurfaceItems());
    window->On(list, &QComboBox::currentIndexChanged, "cboSurfaceClass_Click", [](int index) {
        if (index >= 0) input::CurrentStructure().SetSurfaceRoughnessIndex(static_cast<int16_t>(index));
    });
    return list;
}

// The structure category list "cboImportanceFactor" (615 x 315 twips) on the window: a pick stores it
// in the site record and refreshes the window.
template <class W>
QComboBox* MakeCategoryList(W* window, int32_t left, int32_t top) {
    auto* list = MakeControl<QComboBox>(window, "cboImportanceFactor", left, top, 615, 315);
    FillList(list, input::CategoryItems());
    window->On(list, &QComboBox::currentIndexChanged, "cboImportanceFactor_Click", [window](int index) {
        if (index < 0) return;
        DataContainer().LocalData().SetImportanceFactorIndex(static_cast<int16_t>(index));
        window->Refreshdata();
    });
    return list;
}

}  // namespace brv
