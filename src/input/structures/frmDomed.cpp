#include "input/structures/frmDomed.h"

#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>

#include "drawing/claDrawStructure.h"
#include "input/TypedNumber.h"
#include "input/structures/StructureRules.h"
#include "model/claCurrentStruct.h"
#include "model/claDataContainer.h"
#include "model/claDataLocal.h"
#include "model/claDataStructure.h"
#include "model/claFormControl.h"
#include "model/modGlobalVariables.h"
#include "platform/VbConvert.h"
#include "ui/Controls.h"
#include "ui/FormTable.h"
#include "ui/NumericBox.h"
#include "ui/SurfaceCanvas.h"
#include "ui/ctlFrame.h"

namespace brv {

BRV_FORM(frmDomed)

namespace {

claDataStructure* CurrentDome() {
    claCurrentStruct* current = DataContainer().CurrentStructData();
    return current ? current->AsStructure() : nullptr;
}

// The number a box holds; text that is not a number counts as 0.
Variant TypedOrZero(const QLineEdit* box) {
    return Variant(input::TypedNumber(box->text().toStdString()).value_or(0.0));
}

QLabel* MakeLabel(QWidget* parent, const char* name, const char* text, int32_t l, int32_t t, int32_t w, int32_t h) {
    auto* label = MakeControl<QLabel>(parent, name, l, t, w, h);
    label->setText(QString::fromUtf8(text));
    return label;
}

}  // namespace

frmDomed::frmDomed() : QtForm("frmDomed") {
    // Form_Initialize: the keeper's first rectangle.
    claFormControl& keeper = DomedFormControl();
    if (keeper.RememberedWidth() == 0) keeper.Initialize(4880, 7450, 0, 0);
    SetCaption("Structures with a Domed Roof");
    // The sizes of the controls were made for an 8-point sans serif face; a larger default face would
    // cut the captions short.
    QFont face(QStringLiteral("Liberation Sans"));
    face.setPointSizeF(8.25);
    setFont(face);
    SetClientSize(7330, 4475);
    picSketch = MakeControl<SurfaceCanvas>(this, "picSketch", 0, 0, 7330, 4475);

    MakeLabel(this, "lblEnclClass", "Enclosure Classification", 180, 180, 2300, 255);
    cboEnclClass = MakeControl<QComboBox>(this, "cboEnclClass", 300, 420, 2175, 315);
    FillList(cboEnclClass, {"Enclosed", "Partially Enclosed"});

    auto* frame = MakeControl<QGroupBox>(this, "Frame1", 180, 900, 2895, 2415);
    frame->setTitle(QStringLiteral("Structure Dimensions"));
    auto length = [&](QLineEdit*& box, const char* name, const char* labelName, const char* caption, int index,
                      int32_t top) {
        MakeLabel(frame, labelName, caption, 180, top, 975, 255);
        box = MakeNumericBox(frame, name, 1380, top, 615, 315, NoNegatives, Decimals);
        lblLengthUnit[index] = MakeControl<QLabel>(frame, "lblLengthUnit", index, 2100, top, 195, 255);
    };
    length(txtDiameter, "txtDiameter", "lblDiameter", "Diameter:", 0, 360);
    length(txtWallHeight, "txtWallHeight", "lblWallHeight", "Eave Height:", 1, 780);
    length(txtRoofRise, "txtRoofRise", "lblRoofRise", "Roof Rise:", 2, 1200);
    MakeLabel(frame, "lblSurfaceClass", "Surface Classification for Walls", 180, 1620, 2250, 225);
    cboSurfaceClass = MakeControl<QComboBox>(frame, "cboSurfaceClass", 300, 1860, 1770, 315);
    FillList(cboSurfaceClass, {"Moderately Smooth", "Rough", "Very Rough"});

    MakeLabel(this, "lblImportanceFactor", "Structure Category:", 180, 3480, 1455, 255);
    cboImportanceFactor = MakeControl<QComboBox>(this, "cboImportanceFactor", 1980, 3480, 675, 315);
    FillList(cboImportanceFactor, {"I", "II", "III", "IV"});
    MakeLabel(this, "lblAngleIncrement", "Angle Increment:", 180, 3900, 1700, 255);
    // The roof's pressure rows step from 0 to 180 degrees by this angle: a positive number, decimals
    // allowed; 0, negatives and other text are refused and the stored angle stays.
    txtAngleIncrement = MakeNumericBox(this, "txtAngleIncrement", 1980, 3900, 615, 315, NoNegatives, Decimals);
    MakeLabel(this, "lblAngleUnit", "deg", 2700, 3960, 315, 255);

    auto* sketchFrame = MakeControl<ctlFrame>(this, "ctlFrame1", 3240, 240, 3975, 3975);
    sketchFrame->SetCaption("Domed Structure Sketch");
    sketchFrame->setAttribute(Qt::WA_TransparentForMouseEvents);

    for (QLineEdit* box : {txtDiameter, txtWallHeight, txtRoofRise, txtAngleIncrement}) {
        box->setAlignment(Qt::AlignRight);
        box->installEventFilter(this);
    }

    On(cboEnclClass, &QComboBox::currentIndexChanged, "cboEnclClass_Click", [this](int index) {
        if (claDataStructure* d = CurrentDome()) d->SetEnclosureClassIndex(static_cast<int16_t>(index));
        Refreshdata();
    });
    On(txtDiameter, &QLineEdit::textChanged, "txtDiameter_Change", [this] {
        claDataStructure* d = CurrentDome();
        if (!d) return;
        // The drum has the dome's diameter.
        const Variant value = TypedOrZero(txtDiameter);
        d->SetStructureWidth(0, value);
        d->SetSupportWidth(0, value);
        riseCheckPending_ = true;
    });
    On(txtWallHeight, &QLineEdit::textChanged, "txtWallHeight_Change", [this] {
        if (claDataStructure* d = CurrentDome()) d->SetSupportHeight(0, TypedOrZero(txtWallHeight));
    });
    On(txtRoofRise, &QLineEdit::textChanged, "txtRoofRise_Change", [this] {
        if (claDataStructure* d = CurrentDome()) d->SetStructureHeight(0, TypedOrZero(txtRoofRise));
        riseCheckPending_ = true;
    });
    On(txtAngleIncrement, &QLineEdit::textChanged, "txtAngleIncrement_Change", [this] {
        claDataStructure* d = CurrentDome();
        if (!d) return;
        if (const auto angle = input::ParseAngleIncrement(txtAngleIncrement->text().toStdString()))
            d->SetDomedAngleIncrement(*angle);
    });
    On(cboSurfaceClass, &QComboBox::currentIndexChanged, "cboSurfaceClass_Click", [](int index) {
        if (claDataStructure* d = CurrentDome()) d->SetSurfaceRoughnessIndex(static_cast<int16_t>(index));
    });
    On(cboImportanceFactor, &QComboBox::currentIndexChanged, "cboImportanceFactor_Click", [this](int index) {
        DataContainer().LocalData().SetImportanceFactorIndex(static_cast<int16_t>(index));
        Refreshdata();
    });
}

frmDomed::~frmDomed() = default;

void frmDomed::Form_Load() {
    // Fixed single border: no maximize button.
    if (QMdiSubWindow* sub = SubWindow())
        sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    DomedFormControl().Load(this);
    Refreshdata();
}

void frmDomed::Form_Unload(int16_t&) { DomedFormControl().Unload(this); }

void frmDomed::Refreshdata() {
    if (Refreshing()) return;
    RunHandler("Refreshdata", [&] {
        {
            RefreshScope scope(*this);
            claDataContainer& c = DataContainer();
            const QString unit = c.SysofUnits() == 1 ? QStringLiteral("m") : QStringLiteral("ft");
            for (QLabel* label : lblLengthUnit) label->setText(unit);
            if (claDataStructure* d = CurrentDome()) {
                if (c.StructureIndex() == 4) input::ApplyDomeShape(*d);
                cboEnclClass->setCurrentIndex(d->EnclosureClassIndex());
                cboSurfaceClass->setCurrentIndex(d->SurfaceRoughnessIndex());
                txtWallHeight->setText(QString::fromStdString(CStr(d->SupportHeight(0))));
                txtDiameter->setText(QString::fromStdString(CStr(d->StructureWidth(0))));
                txtRoofRise->setText(QString::fromStdString(CStr(d->StructureHeight(0))));
                txtAngleIncrement->setText(QString::fromStdString(CStr(d->DomedAngleIncrement())));
            }
            cboImportanceFactor->setCurrentIndex(c.LocalData().ImportanceFactorIndex());
        }
        DrawDome();
    });
}

void frmDomed::DrawDome() {
    RunHandler("DrawDome", [&] {
        picSketch->Drawing().Cls();
        if (CurrentDome())
            claDrawStructure().PrintDomedDrawing(picSketch->Drawing(), Name(), 2800, 2800, 4822, 1687);
    });
}

// LostFocus of the four boxes: a diameter or rise the user changed is held between the rise limits
// (with the limit's message), then the stored values are shown again, formatted, and the sketch
// redrawn.
bool frmDomed::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && !IsUnloaded() &&
        (watched == txtDiameter || watched == txtWallHeight || watched == txtRoofRise || watched == txtAngleIncrement))
        RunHandler((watched->objectName().toStdString() + "_LostFocus").c_str(), [&] {
            if ((watched == txtDiameter || watched == txtRoofRise) && riseCheckPending_) {
                riseCheckPending_ = false;
                if (claDataStructure* d = CurrentDome()) input::ApplyDomeRiseLimits(*d);
            }
            Refreshdata();
        });
    return QtForm::eventFilter(watched, event);
}

}  // namespace brv
