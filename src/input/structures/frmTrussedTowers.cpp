#include "input/structures/frmTrussedTowers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>

#include "input/TypedNumber.h"
#include "model/claCurrentStruct.h"
#include "model/claDataContainer.h"
#include "model/claDataLocal.h"
#include "model/claDataStructure.h"
#include "model/claFormControl.h"
#include "model/modGlobalVariables.h"
#include "drawing/claDrawStructure.h"
#include "platform/VbConvert.h"
#include "ui/Controls.h"
#include "ui/FormTable.h"
#include "ui/NumericBox.h"
#include "ui/SurfaceCanvas.h"
#include "ui/ctlFrame.h"

namespace brv {

BRV_FORM(frmTrussedTowers)

namespace {

claDataStructure* CurrentTower() {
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

void RefreshIfOpen(claFormControl& keeper, const char* name) {
    if (keeper.Status != 0) return;
    if (Form* f = Forms::Find(name)) f->Refreshdata();
}

}  // namespace

frmTrussedTowers::frmTrussedTowers() : QtForm("frmTrussedTowers") {
    // Form_Initialize: the keeper's first rectangle.
    claFormControl& keeper = TrussedTowersFormControl();
    if (keeper.RememberedWidth() == 0) keeper.Initialize(4125, 6240, 0, 0);
    SetCaption("Trussed Towers ");
    // The sizes of the controls were made for an 8-point sans serif face; a larger default face would
    // cut the captions short.
    QFont face(QStringLiteral("Liberation Sans"));
    face.setPointSizeF(8.25);
    setFont(face);
    SetClientSize(6120, 3720);
    picSketch = MakeControl<SurfaceCanvas>(this, "picSketch", 0, 0, 6120, 3720);

    auto* frame = MakeControl<QGroupBox>(this, "Frame1", 120, 120, 3015, 2895);
    frame->setTitle(QStringLiteral("Tower Dimensions"));
    MakeLabel(frame, "lblCrossSection", "Cross Section", 240, 360, 1335, 255);
    cboCrossSection = MakeControl<QComboBox>(frame, "cboCrossSection", 240, 600, 1575, 315);
    FillList(cboCrossSection, {"Square", "Triangle"});
    MakeLabel(frame, "lblWidth", "Width", 240, 1080, 495, 255);
    txtTowerWidth = MakeNumericBox(frame, "txtTowerWidth", 1170, 1080, 630, 285, NoNegatives, Decimals);
    lblLenUnit[1] = MakeControl<QLabel>(frame, "lblLenUnit", 1, 1890, 1080, 135, 255);
    MakeLabel(frame, "lblHeight", "Height", 240, 1440, 615, 255);
    txtTowerHeight = MakeNumericBox(frame, "txtTowerHeight", 1170, 1440, 630, 285, NoNegatives, Decimals);
    lblLenUnit[0] = MakeControl<QLabel>(frame, "lblLenUnit", 0, 1890, 1440, 135, 255);
    MakeLabel(frame, "lblSolidity", "Solidity Ratio", 240, 2040, 990, 255);
    txtSolidArea = MakeNumericBox(frame, "txtSolidArea", 1305, 1980, 480, 285, NoNegatives, Decimals);
    MakeLabel(frame, "lblAreaUnit", "%", 1845, 1980, 195, 255);
    chkRoundedMembers = MakeControl<QCheckBox>(frame, "chkRoundedMembers", 360, 2400, 2295, 375);
    chkRoundedMembers->setText(QStringLiteral("Check for Round Members"));

    auto* sketchFrame = MakeControl<ctlFrame>(this, "ctlFrame1", 3300, 120, 2715, 2895);
    sketchFrame->SetCaption("Tower Sketch");
    sketchFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
    MakeLabel(this, "lblImportanceFactor", "Structure Category", 120, 3240, 1455, 255);
    cboImportanceFactor = MakeControl<QComboBox>(this, "cboImportanceFactor", 1575, 3195, 615, 315);
    FillList(cboImportanceFactor, {"I", "II", "III", "IV"});

    for (QLineEdit* box : {txtTowerWidth, txtTowerHeight, txtSolidArea}) {
        box->setAlignment(Qt::AlignRight);
        box->installEventFilter(this);
    }

    On(cboCrossSection, &QComboBox::currentIndexChanged, "cboCrossSection_Click", [this](int index) {
        if (claDataStructure* t = CurrentTower()) t->SetStructureShapeIndex(static_cast<int16_t>(index));
        Refreshdata();
    });
    On(txtTowerWidth, &QLineEdit::textChanged, "txtTowerWidth_Change", [this] {
        if (claDataStructure* t = CurrentTower()) t->SetStructureWidth(0, TypedOrZero(txtTowerWidth));
    });
    On(txtTowerHeight, &QLineEdit::textChanged, "txtTowerHeight_Change", [this] {
        if (claDataStructure* t = CurrentTower()) t->SetStructureHeight(0, TypedOrZero(txtTowerHeight));
    });
    On(txtSolidArea, &QLineEdit::textChanged, "txtSolidArea_Change", [this] {
        claDataStructure* t = CurrentTower();
        if (!t) return;
        const double percent = CDbl(TypedOrZero(txtSolidArea));
        t->SetEpsilon(0, static_cast<float>(percent));
        // More than 100 % is held as a solid face: the box shows "100" at once. Anything else stays
        // as typed, so a decimal point can follow the digits ("12." on the way to "12.5").
        if (percent > 100) Refreshdata();
    });
    On(chkRoundedMembers, &QCheckBox::clicked, "chkRoundedMembers_Click", [this] {
        if (claDataStructure* t = CurrentTower())
            t->SetRoundMembersFlag(chkRoundedMembers->isChecked() ? 1 : 0);
        Refreshdata();
    });
    On(cboImportanceFactor, &QComboBox::currentIndexChanged, "cboImportanceFactor_Click", [this](int index) {
        DataContainer().LocalData().SetImportanceFactorIndex(static_cast<int16_t>(index));
        Refreshdata();
    });
}

frmTrussedTowers::~frmTrussedTowers() = default;

void frmTrussedTowers::Form_Load() {
    // Fixed single border: no maximize button.
    if (QMdiSubWindow* sub = SubWindow())
        sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    TrussedTowersFormControl().Load(this);
    Refreshdata();
}

void frmTrussedTowers::Form_Unload(int16_t&) { TrussedTowersFormControl().Unload(this); }

void frmTrussedTowers::Refreshdata() {
    RunHandler("Refreshdata", [&] {
        {
            RefreshScope scope(*this);
            claDataContainer& c = DataContainer();
            const QString unit = c.SysofUnits() == 1 ? QStringLiteral("m") : QStringLiteral("ft");
            for (QLabel* label : lblLenUnit) label->setText(unit);
            if (claDataStructure* t = CurrentTower()) {
                chkRoundedMembers->setChecked(t->RoundMembersFlag() != 0);
                cboCrossSection->setCurrentIndex(t->StructureShapeIndex());
                txtTowerHeight->setText(QString::fromStdString(CStr(t->StructureHeight(0))));
                txtTowerWidth->setText(QString::fromStdString(CStr(t->StructureWidth(0))));
                txtSolidArea->setText(QString::fromStdString(CStr(t->Epsilon(0))));
            }
            cboImportanceFactor->setCurrentIndex(c.LocalData().ImportanceFactorIndex());
        }
        DrawTower();
        RefreshIfOpen(EnclosTypeFormControl(), "frmEnclosType");
        RefreshIfOpen(HghtIncrmntFormControl(), "frmHghtIncrmnt");
        RefreshIfOpen(CompCladInputFormControl(), "frmCompCladInput");
    });
}

void frmTrussedTowers::DrawTower() {
    RunHandler("DrawTower", [&] {
        if (!CurrentTower()) return picSketch->Drawing().Cls();
        claDrawStructure().PrintTowerPicture(picSketch->Drawing(), Name(), 2500, 2000, 4687.5f, 1867.5f);
    });
}

// LostFocus of the three boxes: the stored value is shown again, formatted, and the sketch redrawn.
bool frmTrussedTowers::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && !IsUnloaded() &&
        (watched == txtTowerWidth || watched == txtTowerHeight || watched == txtSolidArea))
        RunHandler((watched->objectName().toStdString() + "_LostFocus").c_str(), [&] { Refreshdata(); });
    return QtForm::eventFilter(watched, event);
}

}  // namespace brv
