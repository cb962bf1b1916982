#include "input/building/frmCommonRoof.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <initializer_list>
#include <optional>

#include "building/claDataMainBdg.h"
#include "drawing/frmCompDraw.h"
#include "input/TypedNumber.h"
#include "input/building/RoofGridTitles.h"
#include "input/building/SectionRules.h"
#include "model/claDataContainer.h"
#include "model/claDataFactors.h"
#include "model/claDataSatBdg.h"
#include "model/claFormControl.h"
#include "model/modGlobalVariables.h"
#include "model/modInterfaceStuff.h"
#include "platform/VbConvert.h"
#include "platform/modObectControls.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"
#include "ui/FormTable.h"
#include "ui/GridCellEditor.h"
#include "ui/NumericBox.h"
#include "ui/VbKeys.h"

namespace brv {

BRV_FORM(frmCommonRoof)

namespace {

template <class W>
W* Labelled(QWidget* parent, const char* name, const char* caption, int32_t l, int32_t t, int32_t w, int32_t h) {
    auto* control = MakeControl<W>(parent, name, l, t, w, h);
    control->setText(QString::fromUtf8(caption));
    return control;
}

}  // namespace

frmCommonRoof::frmCommonRoof() : QtForm("frmCommonRoof") {
    // Form_Initialize: the keeper's first rectangle, the top left corner of the main window's area.
    claFormControl& keeper = CommonRoofFormControl();
    if (keeper.RememberedWidth() == 0) keeper.Initialize(6735, 3225, 0, 0);
    SetCaption("Common Roof Input");

    chkCommonRoof = Labelled<QCheckBox>(this, "chkCommonRoof", "Check to use a Common Roof", 120, 180, 2535, 255);
    fraComRoof = MakeControl<QGroupBox>(this, "fraComRoof", 120, 600, 2895, 5535);
    fraComRoof->setTitle(QStringLiteral("Common Roof Dimensions"));
    QWidget* f = fraComRoof;
    lblWallHeight = Labelled<QLabel>(f, "lblWallHeight", "Eave Height", 240, 420, 975, 255);
    txtWallHeight = MakeNumericBox(f, "txtWallHeight", 1380, 420, 615, 285, NoNegatives, Decimals);
    lblLenUnit0 = MakeControl<QLabel>(f, "lblLenUnit", 0, 2100, 420, 135, 255);
    lblParapetHeight = Labelled<QLabel>(f, "lblParapetHeight", "Parapet Height", 240, 780, 1095, 255);
    txtParapetHgt = MakeNumericBox(f, "txtParapetHgt", 1380, 780, 615, 285, NoNegatives, Decimals);
    lblLenUnit1 = MakeControl<QLabel>(f, "lblLenUnit", 1, 2100, 840, 135, 255);
    for (QLineEdit* box : {txtWallHeight, txtParapetHgt}) {
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box->setText(QStringLiteral("0"));
        box->installEventFilter(this);
    }
    lblParapetEnclosure = Labelled<QLabel>(f, "lblParapetEnclosure", "Parapet Enclosure", 420, 1140, 1395, 255);
    cboParapetEnclosure = MakeControl<QComboBox>(f, "cboParapetEnclosure", 420, 1380, 1875, 315);
    FillList(cboParapetEnclosure, {"Solid", "Partially Enclosed", "Enclosed"});
    lblRoofShape = Labelled<QLabel>(f, "lblRoofShape", "Roof Shape", 240, 1920, 975, 255);
    cboRoofShape = MakeControl<QComboBox>(f, "cboRoofShape", 240, 2220, 1575, 315);
    FillList(cboRoofShape, {"Flat", "Monoslope", "Gabled", "Hipped", "Mansard", "Multispan", "Sawtooth", "Arched"});
    lblRoofDimen = Labelled<QLabel>(f, "lblRoofDimen", "Roof Slope", 240, 2700, 855, 255);
    fraRoofSlope = MakeControl<QGroupBox>(f, "fraRoofSlope", 180, 2940, 2415, 975);
    fraRoofSlope->setFlat(true);
    grdRoofSlope = MakeControl<FlexGrid>(fraRoofSlope, "grdRoofSlope", 0, 120, 2415, 975);
    grdRoofSlope->SetCols(2);
    grdRoofSlope->SetRows(1);
    grdRoofSlope->SetFixedRows(1);
    grdRoofSlope->SetFixedCols(1);
    txtRoofGridEdit = MakeControl<QLineEdit>(fraRoofSlope, "txtRoofGridEdit", 480, 240, 495, 285);
    txtRoofGridEdit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Digits and one point, typed or pasted; the editor's navigation keys see the keys first.
    NumericFilter::Install(txtRoofGridEdit, NoNegatives, Decimals);
    editor_ = new GridCellEditor(grdRoofSlope, txtRoofGridEdit, modObectControls::kKeyModeColumn);
    // The editor closed: the grid shows the stored values in their display form.
    editor_->Committed = [this](const QString&) { Refreshdata(); };
    txtRoofGridEdit->installEventFilter(this);
    lblRidgeOrient = Labelled<QLabel>(f, "lblRidgeOrient", "Ridge Orientation", 240, 4140, 1395, 255);
    optComRoofDir13 = Labelled<QRadioButton>(f, "optComRoofDir13", "1 && 3", 300, 4500, 735, 195);
    optComRoofDir24 = Labelled<QRadioButton>(f, "optComRoofDir24", "2 && 4", 1080, 4500, 795, 195);
    // The caption is two lines high: a check box breaks its caption only where told.
    chkRoofMethod = Labelled<QCheckBox>(f, "chkRoofMethod", "Check to have Common Roof\nfollow building contour", 240,
                                        4920, 2475, 495);

    On(chkCommonRoof, &QCheckBox::clicked, "chkCommonRoof", [this](bool checked) {
        claDataMainBdg* b = Building();
        if (!b) return;
        input::SwitchCommonRoof(Factors(), *b, checked);
        fraComRoof->setEnabled(checked);
        modInterfaceStuff::RefreshAllData();
    });
    On(chkRoofMethod, &QCheckBox::clicked, "chkRoofMethod_Click", [this](bool checked) {
        Factors().SetCommonRoofMethod(checked ? 1 : 0);
        Refreshdata();
    });
    On(cboRoofShape, &QComboBox::activated, "cboRoofShape", [this](int index) {
        Roof().SetRoofShapeIndex(static_cast<int16_t>(index));
        ApplyRoofGridTitles(*grdRoofSlope, Roof().RowHeaderTitles());
        Refreshdata();
    });
    On(cboParapetEnclosure, &QComboBox::activated, "cboParapetEnclosure_Click", [this](int index) {
        Roof().SetParapetEnclosureIndex(static_cast<int16_t>(index));
        Refreshdata();
    });
    On(optComRoofDir13, &QRadioButton::clicked, "optComRoofDir13_Click", [this] {
        Roof().SetRidgeDirect(1);
        Refreshdata();
    });
    On(optComRoofDir24, &QRadioButton::clicked, "optComRoofDir24_Click", [this] {
        Roof().SetRidgeDirect(0);
        Refreshdata();
    });
    On(txtWallHeight, &QLineEdit::textEdited, "txtWallHeight_Change",
       [this](const QString& text) { HeightTyped(txtWallHeight, text); });
    On(txtParapetHgt, &QLineEdit::textEdited, "txtParapetHgt_Change",
       [this](const QString& text) { HeightTyped(txtParapetHgt, text); });

    On(grdRoofSlope, &FlexGrid::DblClick, "grdRoofSlope_DblClick", [this] {
        if (ValueRow()) editor_->Begin(32);
    });
    On(grdRoofSlope, &FlexGrid::KeyPress, "grdRoofSlope_KeyPress", [this](int16_t key) {
        if (!ValueRow()) return;
        // A digit or the point starts the value; any other key opens the cell's text.
        const bool starts = key == '.' || (key >= '0' && key <= '9');
        editor_->Begin(starts ? key : int16_t(0));
        if (starts) StoreSlope(txtRoofGridEdit->text());
    });
    On(grdRoofSlope, &FlexGrid::KeyDown, "grdRoofSlope_KeyDown", [this](int16_t key, int16_t) {
        if (key != vbKeyDelete || !ValueRow()) return;
        grdRoofSlope->SetText("");
        Roof().SetRoofSlope(0, static_cast<int16_t>(grdRoofSlope->Row()), Variant(std::string()));
    });
    On(txtRoofGridEdit, &QLineEdit::textEdited, "txtRoofGridEdit_Change",
       [this](const QString& text) { StoreSlope(text); });
}

claDataMainBdg* frmCommonRoof::Building() {
    claCurrentStruct* s = DataContainer().CurrentStructData();
    return s ? s->AsBuilding() : nullptr;
}

claDataFactors& frmCommonRoof::Factors() { return DataContainer().FactorData(); }

claDataSatBdg& frmCommonRoof::Roof() { return Factors().CommonRoof(); }

void frmCommonRoof::HeightTyped(QLineEdit* box, const QString& text) {
    const std::optional<double> typed = input::TypedNumber(text.toStdString());
    if (!typed) return;  // an empty box or a lone point keeps the stored height
    const float value = CSng(Variant(*typed));
    if (box == txtWallHeight)
        Roof().SetWallHeight(0, value);
    else
        Roof().SetParapetHeight(0, value);
    if (claDataMainBdg* b = Building()) input::CopyCommonRoofHeights(Factors(), *b);
    typing_ = box;
    modInterfaceStuff::RefreshAllData();
    typing_ = nullptr;
}

bool frmCommonRoof::ValueRow() const {
    const int32_t row = grdRoofSlope->Row();
    return row >= 1 && row < grdRoofSlope->Rows();
}

void frmCommonRoof::StoreSlope(const QString& text) {
    if (!ValueRow() || !input::TypedNumber(text.toStdString())) return;
    Roof().SetRoofSlope(0, static_cast<int16_t>(grdRoofSlope->Row()), Variant(text.toStdString()));
}

void frmCommonRoof::Form_Load() {
    SetClientSize(3135, 6255);
    if (QMdiSubWindow* sub = SubWindow())
        sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint);
    CommonRoofFormControl().Load(this);
    // A fixed single border: the window keeps the size it opens with (a minimised one is left free,
    // so that it can be restored).
    if (QMdiSubWindow* sub = SubWindow(); sub && WindowState() == vbNormal) sub->setFixedSize(sub->size());
    Refreshdata();
}

void frmCommonRoof::SetInputsEnabled(bool enabled) {
    for (QWidget* w : std::initializer_list<QWidget*>{
             fraComRoof, lblWallHeight, lblParapetHeight, txtWallHeight, txtParapetHgt, cboParapetEnclosure,
             lblParapetEnclosure, lblLenUnit0, lblLenUnit1, lblRoofShape, cboRoofShape, lblRoofDimen, grdRoofSlope,
             lblRidgeOrient, optComRoofDir13, optComRoofDir24})
        w->setEnabled(enabled);
}

void frmCommonRoof::Refreshdata() {
    if (refreshing_) return;
    refreshing_ = true;
    bool building = false;
    bool dropped = false;
    RunHandler("Refreshdata", [&] {
        RefreshScope scope(*this);
        const QString unit = DataContainer().SysofUnits() == 1 ? QStringLiteral("m") : QStringLiteral("ft");
        lblLenUnit0->setText(unit);
        lblLenUnit1->setText(unit);
        claDataMainBdg* b = DataContainer().StructureIndex() == 0 ? Building() : nullptr;
        if (!b) {
            chkCommonRoof->setEnabled(false);
            SetInputsEnabled(false);
            return;
        }
        building = true;
        claDataFactors& factors = Factors();
        claDataSatBdg& roof = Roof();
        const long n = b->SatCollection.Count();
        chkCommonRoof->setEnabled(n > 1);
        const bool inUse = n > 1 && factors.CommonRoofFlag() == 1;
        SetInputsEnabled(inUse);
        chkRoofMethod->setEnabled(inUse);
        if (inUse && input::CheckCommonRoofSlopes(roof) == 1) grdRoofSlope->setFocus();

        grdRoofSlope->SetColWidth(1, 1000);
        grdRoofSlope->SetColAlignment(1, FlexGrid::flexAlignRightCenter);
        ApplyRoofGridTitles(*grdRoofSlope, roof.RowHeaderTitles());

        chkRoofMethod->setChecked(factors.CommonRoofMethod() == 1);
        cboRoofShape->setCurrentIndex(roof.RoofShapeIndex() < cboRoofShape->count() ? roof.RoofShapeIndex() : -1);
        if (typing_ != txtWallHeight) txtWallHeight->setText(QString::fromStdString(CStr(roof.WallHeight(0))));
        if (typing_ != txtParapetHgt) txtParapetHgt->setText(QString::fromStdString(CStr(roof.ParapetHeight(0))));
        const int16_t parapet = roof.ParapetEnclosureIndex();
        cboParapetEnclosure->setCurrentIndex(parapet < cboParapetEnclosure->count() ? parapet : -1);
        for (int16_t row = 1; row <= roof.RoofShapeRows && row < grdRoofSlope->Rows(); ++row)
            grdRoofSlope->SetTextMatrix(row, 1, CStr(roof.RoofSlope(0, row)));

        // A common roof needs two sections: one left over from a larger building is switched off.
        if (n < 2) {
            chkCommonRoof->setChecked(false);
            dropped = input::DropLoneCommonRoof(factors, *b);
        } else {
            chkCommonRoof->setChecked(factors.CommonRoofFlag() == 1);
        }
        (roof.RidgeDirect() == 1 ? optComRoofDir13 : optComRoofDir24)->setChecked(true);
    });
    // Dropping the common roof refreshes every window, as after the user clears the box (the
    // sections' windows unlock, the results go); this window's own refresh inside returns at once.
    if (dropped)
        modInterfaceStuff::RefreshAllData();
    else if (building)
        RefreshDependents();
    refreshing_ = false;
}

void frmCommonRoof::RefreshDependents() {
    RunHandler("Refreshdata", [] {
        if (HghtIncrmntFormControl().Status == 0)
            if (Form* list = Forms::Find("frmHghtIncrmnt")) list->Refreshdata();
        if (CompDrawFormControl().Status == 0)
            if (auto* sketch = dynamic_cast<frmCompDraw*>(Forms::Find("frmCompDraw"))) sketch->RefreshDrawing();
    });
}

void frmCommonRoof::Form_Unload(int16_t&) { CommonRoofFormControl().Unload(this); }

bool frmCommonRoof::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        if (watched == txtWallHeight)
            RunHandler("txtWallHeight_LostFocus", [this] { Refreshdata(); });
        else if (watched == txtParapetHgt)
            RunHandler("txtParapetHgt_lostFocus", [this] { Refreshdata(); });
        else if (watched == txtRoofGridEdit)
            // Once the focus has moved: the grid takes the editor's text first.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (txtRoofGridEdit->hasFocus()) return;
                    RunHandler("txtRoofGridEdit_LostFocus", [this] {
                        txtRoofGridEdit->hide();
                        Refreshdata();
                    });
                },
                Qt::QueuedConnection);
    }
    return QtForm::eventFilter(watched, event);
}

}  // namespace brv
