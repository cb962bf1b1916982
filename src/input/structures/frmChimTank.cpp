#include "input/structures/frmChimTank.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "drawing/claDrawStructure.h"
#include "input/structures/StructureRules.h"
#include "input/structures/StructureWindow.h"
#include "model/claDataContainer.h"
#include "model/claDataLocal.h"
#include "model/claDataStructure.h"
#include "model/claFormControl.h"
#include "model/modGlobalVariables.h"
#include "ui/FormTable.h"
#include "ui/NumericBox.h"

namespace brv {

BRV_FORM(frmChimTank)

frmChimTank::frmChimTank() : QtForm("frmChimTank") {
    KeptBy(ChimTankFormControl, 3870, 7080, 0, 0);
    SetCaption(" Chimneys, Tanks and Similar Structures");
    SetClientSize(6990, 3510);
    FixedFrame();
    sketch_ = MakeStructureSketch(this, 6990, 3510, "Structure Sketch", 3060, 135, 3795, 3195);

    auto* Frame2 = MakeCaption<QGroupBox>(this, "Frame2", 135, 135, 2775, 2535, "Structure Dimensions");
    MakeCaption(Frame2, "Label8", 240, 360, 615, 255, "Shape");
    Label7 = MakeCaption(Frame2, "Label7", 240, 1080, 1095, 255, input::WidthCaption(0));
    cboStructureShape = MakeShapeList(this, Frame2, "cboStructureShape", "cboStructureShape_Click", 240, 600, Label7);
    txtStructureWidth = MakeLengthBox(this, Frame2, "txtStructureWidth", "txtStructureWidth_change", 1800, 1080,
                                      &claDataStructure::SetStructureWidth);
    lblLenUnit[0] = MakeUnitLabel(Frame2, 0, 2400, 1080);
    MakeCaption(Frame2, "Label6", 240, 1440, 735, 255, "Height");
    txtStructureHeight = MakeLengthBox(this, Frame2, "txtStructureHeight", "txtStructureHeight_change", 1800, 1440,
                                       &claDataStructure::SetStructureHeight);
    lblLenUnit[1] = MakeUnitLabel(Frame2, 1, 2400, 1440);
    Label1 = MakeCaption(Frame2, "Label1", 240, 1845, 1590, 225, "Surface Classification");
    cboSurfaceClass = MakeSurfaceList(this, Frame2, 270, 2070);
    MakeCaption(this, "Label13", 240, 2880, 1455, 255, "Structure Category");
    cboImportanceFactor = MakeCategoryList(this, 2040, 2880);
    // Leaving a box shows the stored values again, rounded as the window shows them, and redraws.
    OnLeave(txtStructureWidth, "txtStructureWidth_lostFocus", [this] { Refreshdata(); });
    OnLeave(txtStructureHeight, "txtStructureHeight_lostFocus", [this] { Refreshdata(); });
}

void frmChimTank::Form_Load() { Refreshdata(); }

void frmChimTank::ShowData() {
    claDataStructure& st = input::CurrentStructure();
    const QString unit = QString::fromStdString(units::Name(units::Length));
    for (QLabel* label : lblLenUnit) label->setText(unit);
    txtStructureHeight->setText(ShownText(st.StructureHeight(0)));
    txtStructureWidth->setText(ShownText(st.StructureWidth(0)));
    const int16_t shape = st.StructureShapeIndex();
    cboStructureShape->setCurrentIndex(shape);
    Label7->setText(QString::fromLatin1(input::WidthCaption(shape)));
    cboImportanceFactor->setCurrentIndex(DataContainer().LocalData().ImportanceFactorIndex());
    cboSurfaceClass->setCurrentIndex(st.SurfaceRoughnessIndex());
    // Only a round structure's surface enters its force coefficient (ASCE 7 Figure 6-19).
    cboSurfaceClass->setEnabled(shape == kRoundShape);
    Label1->setEnabled(shape == kRoundShape);
    DrawChimTank();
}

void frmChimTank::DrawChimTank() {
    RunHandler("DrawChimTank", [&] {
        sketch_->Drawing().Cls();
        claDrawStructure().PrintChimneyDrawing(sketch_->Drawing(), Name(), 2500, 2500, 4950, 1800);
    });
}

}  // namespace brv
