#include "input/structures/frmChimTank.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "drawing/claDrawStructure.h"
#include "input/structures/StructureRules.h"
#include "model/claDataContainer.h"
#include "model/claDataLocal.h"
#include "model/claDataStructure.h"
#include "model/claFormControl.h"
#include "model/modGlobalVariables.h"
#include "ui/FormTable.h"
#include "ui/NumericBox.h"
#include "ui/StructureWindow.h"

namespace brv {

BRV_FORM(frmChimTank)

frmChimTank::frmChimTank() : QtForm("frmChimTank") {
    // Form_Initialize: the keeper's first rectangle; later openings come back where the window was left.
    claFormControl& keeper = ChimTankFormControl();
    if (keeper.RememberedWidth() == 0) keeper.Initialize(3870, 7080, 0, 0);
    SetCaption(" Chimneys, Tanks and Similar Structures");
    SetClientSize(6990, 3510);
    sketch_ = MakeStructureSketch(this, 6990, 3510, "Structure Sketch", 3060, 135, 3795, 3195);

    auto* Frame2 = MakeControl<QGroupBox>(this, "Frame2", 135, 135, 2775, 2535);
    Frame2->setTitle(QStringLiteral("Structure Dimensions"));
    MakeCaption(Frame2, "Label8", 240, 360, 615, 255, "Shape");
    cboStructureShape = MakeControl<QComboBox>(Frame2, "cboStructureShape", 240, 600, 1455, 315);
    FillList(cboStructureShape, input::ShapeItems());
    Label7 = MakeCaption(Frame2, "Label7", 240, 1080, 1095, 255, input::WidthCaption(0));
    txtStructureWidth = MakeNumericBox(Frame2, "txtStructureWidth", 1800, 1080, 495, 285, NoNegatives, Decimals);
    lblLenUnit[0] = MakeUnitLabel(Frame2, 0, 2400, 1080);
    MakeCaption(Frame2, "Label6", 240, 1440, 735, 255, "Height");
    txtStructureHeight = MakeNumericBox(Frame2, "txtStructureHeight", 1800, 1440, 495, 285, NoNegatives, Decimals);
    lblLenUnit[1] = MakeUnitLabel(Frame2, 1, 2400, 1440);
    Label1 = MakeCaption(Frame2, "Label1", 240, 1845, 1590, 225, "Surface Classification");
    cboSurfaceClass = MakeControl<QComboBox>(Frame2, "cboSurfaceClass", 270, 2070, 1770, 315);
    FillList(cboSurfaceClass, input::SurfaceItems());
    MakeCaption(this, "Label13", 240, 2880, 1455, 255, "Structure Category");
    cboImportanceFactor = MakeControl<QComboBox>(this, "cboImportanceFactor", 2040, 2880, 615, 315);
    FillList(cboImportanceFactor, input::CategoryItems());

    On(cboStructureShape, &QComboBox::currentIndexChanged, "cboStructureShape_Click", [this](int index) {
        if (index < 0) return;
        Label7->setText(QString::fromLatin1(input::WidthCaption(static_cast<int16_t>(index))));
        input::CurrentStructure().SetStructureShapeIndex(static_cast<int16_t>(index));
        Refreshdata();
    });
    On(cboSurfaceClass, &QComboBox::currentIndexChanged, "cboSurfaceClass_Click", [](int index) {
        if (index >= 0) input::CurrentStructure().SetSurfaceRoughnessIndex(static_cast<int16_t>(index));
    });
    On(cboImportanceFactor, &QComboBox::currentIndexChanged, "cboImportanceFactor_Click", [this](int index) {
        if (index < 0) return;
        DataContainer().LocalData().SetImportanceFactorIndex(static_cast<int16_t>(index));
        Refreshdata();
    });
    On(txtStructureWidth, &QLineEdit::textChanged, "txtStructureWidth_change", [](const QString& text) {
        input::CurrentStructure().SetStructureWidth(0, input::TypedLength(text.toStdString()));
    });
    On(txtStructureHeight, &QLineEdit::textChanged, "txtStructureHeight_change", [](const QString& text) {
        input::CurrentStructure().SetStructureHeight(0, input::TypedLength(text.toStdString()));
    });
    for (QLineEdit* box : {txtStructureWidth, txtStructureHeight}) {
        box->setAlignment(Qt::AlignRight);
        box->installEventFilter(this);
    }
}

void frmChimTank::Form_Load() {
    // A fixed window: no maximize button.
    NoMaximizeButton(SubWindow());
    ChimTankFormControl().Load(this);
    Refreshdata();
}

void frmChimTank::Form_Unload(int16_t&) { ChimTankFormControl().Unload(this); }

// Leaving a box shows the stored values again, rounded as the window shows them, and redraws.
bool frmChimTank::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && !IsUnloaded() &&
        (watched == txtStructureWidth || watched == txtStructureHeight))
        RunHandler(watched == txtStructureWidth ? "txtStructureWidth_lostFocus" : "txtStructureHeight_lostFocus",
                   [this] { Refreshdata(); });
    return QtForm::eventFilter(watched, event);
}

void frmChimTank::Refreshdata() {
    if (Refreshing()) return;
    RefreshScope scope(*this);
    RunHandler("RefreshData", [&] {
        claDataStructure& st = input::CurrentStructure();
        const QString unit = LengthUnitText();
        for (QLabel* label : lblLenUnit) label->setText(unit);
        txtStructureHeight->setText(ShownText(st.StructureHeight(0)));
        txtStructureWidth->setText(ShownText(st.StructureWidth(0)));
        const int16_t shape = st.StructureShapeIndex();
        cboStructureShape->setCurrentIndex(shape);
        Label7->setText(QString::fromLatin1(input::WidthCaption(shape)));
        cboImportanceFactor->setCurrentIndex(DataContainer().LocalData().ImportanceFactorIndex());
        cboSurfaceClass->setCurrentIndex(st.SurfaceRoughnessIndex());
        // Only a round structure's surface enters its force coefficient (ASCE 7 Figure 6-19).
        cboSurfaceClass->setEnabled(shape == 2);
        Label1->setEnabled(shape == 2);
        DrawChimTank();
    });
}

void frmChimTank::DrawChimTank() {
    RunHandler("DrawChimTank", [&] {
        sketch_->Drawing().Cls();
        claDrawStructure().PrintChimneyDrawing(sketch_->Drawing(), Name(), 2500, 2500, 4950, 1800);
    });
}

}  // namespace brv
