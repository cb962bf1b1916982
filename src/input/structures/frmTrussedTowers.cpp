#include "input/structures/frmTrussedTowers.h"

#include <QCheckBox>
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
#include "ui/Controls.h"
#include "ui/FormTable.h"
#include "ui/NumericBox.h"
#include "ui/SurfaceCanvas.h"

namespace brv {

BRV_FORM(frmTrussedTowers)

namespace {

void RefreshIfOpen(claFormControl& keeper, const char* name) {
    if (keeper.Status != 0) return;
    if (Form* f = Forms::Find(name)) f->Refreshdata();
}

}  // namespace

frmTrussedTowers::frmTrussedTowers() : QtForm("frmTrussedTowers") {
    KeptBy(TrussedTowersFormControl, 4125, 6240, 0, 0);
    SetCaption("Trussed Towers ");
    UseDesignFace(this);
    SetClientSize(6120, 3720);
    FixedFrame();
    picSketch = MakeStructureSketch(this, 6120, 3720, "Tower Sketch", 3300, 120, 2715, 2895);

    auto* frame = MakeCaption<QGroupBox>(this, "Frame1", 120, 120, 3015, 2895, "Tower Dimensions");
    MakeCaption(frame, "lblCrossSection", 240, 360, 1335, 255, "Cross Section");
    cboCrossSection = MakeControl<QComboBox>(frame, "cboCrossSection", 240, 600, 1575, 315);
    FillList(cboCrossSection, {"Square", "Triangle"});
    MakeCaption(frame, "lblWidth", 240, 1080, 495, 255, "Width");
    txtTowerWidth = MakeLengthBox(this, frame, "txtTowerWidth", "txtTowerWidth_Change", 1170, 1080,
                                  &claDataStructure::SetStructureWidth, 630, 285);
    lblLenUnit[1] = MakeUnitLabel(frame, 1, 1890, 1080);
    MakeCaption(frame, "lblHeight", 240, 1440, 615, 255, "Height");
    txtTowerHeight = MakeLengthBox(this, frame, "txtTowerHeight", "txtTowerHeight_Change", 1170, 1440,
                                   &claDataStructure::SetStructureHeight, 630, 285);
    lblLenUnit[0] = MakeUnitLabel(frame, 0, 1890, 1440);
    MakeCaption(frame, "lblSolidity", 240, 2040, 990, 255, "Solidity Ratio");
    txtSolidArea = MakeNumericBox(frame, "txtSolidArea", 1305, 1980, 480, 285, NoNegatives, Decimals);
    txtSolidArea->setAlignment(Qt::AlignRight);
    MakeCaption(frame, "lblAreaUnit", 1845, 1980, 195, 255, "%");
    chkRoundedMembers =
        MakeCaption<QCheckBox>(frame, "chkRoundedMembers", 360, 2400, 2295, 375, "Check for Round Members");

    MakeCaption(this, "lblImportanceFactor", 120, 3240, 1455, 255, "Structure Category");
    cboImportanceFactor = MakeCategoryList(this, 1575, 3195);

    // Leaving a box shows the stored value again, formatted, and redraws the sketch.
    OnLeave(txtTowerWidth, "txtTowerWidth_LostFocus", [this] { Refreshdata(); });
    OnLeave(txtTowerHeight, "txtTowerHeight_LostFocus", [this] { Refreshdata(); });
    OnLeave(txtSolidArea, "txtSolidArea_LostFocus", [this] { Refreshdata(); });

    On(cboCrossSection, &QComboBox::currentIndexChanged, "cboCrossSection_Click", [this](int index) {
        if (index < 0) return;
        input::CurrentStructure().SetStructureShapeIndex(static_cast<int16_t>(index));
        Refreshdata();
    });
    On(txtSolidArea, &QLineEdit::textChanged, "txtSolidArea_Change", [this](const QString& text) {
        input::CurrentStructure().SetEpsilon(0, input::TypedSolidityPercent(text.toStdString()));
        // More than 100 % is held as a solid face: the box shows "100" at once. Anything else stays
        // as typed, so a decimal point can follow the digits ("12." on the way to "12.5").
        if (units::TypedNumber(text.toStdString()).value_or(0) > 100) Refreshdata();
    });
    On(chkRoundedMembers, &QCheckBox::clicked, "chkRoundedMembers_Click", [this] {
        input::CurrentStructure().SetRoundMembersFlag(chkRoundedMembers->isChecked() ? 1 : 0);
        Refreshdata();
    });
}

frmTrussedTowers::~frmTrussedTowers() = default;

void frmTrussedTowers::Form_Load() { Refreshdata(); }

void frmTrussedTowers::ShowData() {
    for (QLabel* label : lblLenUnit) label->setText(QString::fromStdString(units::Name(units::Length)));
    claDataStructure& t = input::CurrentStructure();
    chkRoundedMembers->setChecked(t.RoundMembersFlag() != 0);
    cboCrossSection->setCurrentIndex(t.StructureShapeIndex());
    txtTowerHeight->setText(ShownText(t.StructureHeight(0)));
    txtTowerWidth->setText(ShownText(t.StructureWidth(0)));
    txtSolidArea->setText(ShownText(Variant(t.Epsilon(0))));
    cboImportanceFactor->setCurrentIndex(DataContainer().LocalData().ImportanceFactorIndex());
    DrawTower();
    // The windows that show the tower's heights or its components follow it.
    RefreshIfOpen(EnclosTypeFormControl(), "frmEnclosType");
    RefreshIfOpen(HghtIncrmntFormControl(), "frmHghtIncrmnt");
    RefreshIfOpen(CompCladInputFormControl(), "frmCompCladInput");
}

void frmTrussedTowers::DrawTower() {
    RunHandler("DrawTower", [&] {
        claDrawStructure().PrintTowerPicture(picSketch->Drawing(), Name(), 2500, 2000, 4687.5f, 1867.5f);
    });
}

}  // namespace brv
