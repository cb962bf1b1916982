#include "input/building/frmCommonRoof.h"

#include <iterator>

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
#include "input/building/RoofGridTitles.h"
#include "input/building/SectionRules.h"
#include "model/BoxWidths.h"
#include "model/Codes.h"
#include "model/EditHold.h"
#include "model/Units.h"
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

frmCommonRoof::frmCommonRoof() : QtForm("frmCommonRoof") {
    // The keeper's first rectangle: the top left corner of the main window's area.
    KeptBy(CommonRoofFormControl, 6735, 3225, 0, 0);
    SetCaption("Common Roof Input");
    SetClientSize(3135, 6255);
    FixedFrame(TitleButtons::CloseOnly);

    chkCommonRoof = MakeCaption<QCheckBox>(this, "chkCommonRoof", 120, 180, 2535, 255, "Check to use a Common Roof");
    fraComRoof = MakeCaption<QGroupBox>(this, "fraComRoof", 120, 600, 2895, 5535, "Common Roof Dimensions");
    QWidget* f = fraComRoof;
    lblWallHeight = MakeCaption(f, "lblWallHeight", 240, 420, 975, 255, "Eave Height");
    // The lengths show two decimals ("##0.0#").
    const int32_t lengthBox = boxes::Width(boxes::Holds::Length, 2);
    txtWallHeight = MakeNumericBox(f, "txtWallHeight", 1380, 420, lengthBox, 285, NoNegatives, Decimals);
    lblLenUnit0 = MakeControl<QLabel>(f, "lblLenUnit", 0, 1380 + lengthBox + 105, 420, 135, 255);
    lblParapetHeight = MakeCaption(f, "lblParapetHeight", 240, 780, 1095, 255, "Parapet Height");
    txtParapetHgt = MakeNumericBox(f, "txtParapetHgt", 1380, 780, lengthBox, 285, NoNegatives, Decimals);
    lblLenUnit1 = MakeControl<QLabel>(f, "lblLenUnit", 1, 1380 + lengthBox + 105, 840, 135, 255);
    for (QLineEdit* box : {txtWallHeight, txtParapetHgt}) {
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box->setText(QStringLiteral("0"));
    }
    lblParapetEnclosure = MakeCaption(f, "lblParapetEnclosure", 420, 1140, 1395, 255, "Parapet Enclosure");
    cboParapetEnclosure = MakeControl<QComboBox>(f, "cboParapetEnclosure", 420, 1380, 1875, 315);
    FillList(cboParapetEnclosure, {"Solid", "Partially Enclosed", "Enclosed"});
    lblRoofShape = MakeCaption(f, "lblRoofShape", 240, 1920, 975, 255, "Roof Shape");
    cboRoofShape = MakeControl<QComboBox>(f, "cboRoofShape", 240, 2220, 1575, 315);
    FillList(cboRoofShape, {std::begin(kMainRoofShapeNames), std::end(kMainRoofShapeNames)});
    lblRoofDimen = MakeCaption(f, "lblRoofDimen", 240, 2700, 855, 255, "Roof Slope");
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
    // The user left the shown editor for another control: it has hidden itself; show the stored values.
    editor_->Left = [this](int32_t, const QString&) {
        RunHandler("txtRoofGridEdit_LostFocus", [this] { Refreshdata(); });
    };
    // Esc puts back the roof rows the edit changed; the window shows them once the key is handled.
    editor_->Hold = [this] {
        return HoldEdit(Roof().HeldSizes(),
                        [roof = Factors().CommonRoofPtr()](const claDataSatBdg::Sizes& v) { roof->PutBackSizes(v); });
    };
    editor_->Cancelled = [this] { Later("txtRoofGridEdit_LostFocus", [this] { Refreshdata(); }); };
    lblRidgeOrient = MakeCaption(f, "lblRidgeOrient", 240, 4140, 1395, 255, "Ridge Orientation");
    optComRoofDir13 = MakeCaption<QRadioButton>(f, "optComRoofDir13", 300, 4500, 735, 195, "1 && 3");
    optComRoofDir24 = MakeCaption<QRadioButton>(f, "optComRoofDir24", 1080, 4500, 795, 195, "2 && 4");
    // The caption is two lines high: a check box breaks its caption only where told.
    chkRoofMethod = MakeCaption<QCheckBox>(f, "chkRoofMethod", 240, 4920, 2475, 495,
                                           "Check to have Common Roof\nfollow building contour");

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
        input::TurnCommonRidge(Roof(), 1);
        Refreshdata();
    });
    On(optComRoofDir24, &QRadioButton::clicked, "optComRoofDir24_Click", [this] {
        input::TurnCommonRidge(Roof(), 0);
        Refreshdata();
    });
    On(txtWallHeight, &QLineEdit::textEdited, "txtWallHeight_Change",
       [this](const QString& text) { HeightTyped(txtWallHeight, text); });
    On(txtParapetHgt, &QLineEdit::textEdited, "txtParapetHgt_Change",
       [this](const QString& text) { HeightTyped(txtParapetHgt, text); });

    On(grdRoofSlope, &FlexGrid::DblClick, "grdRoofSlope_DblClick", [this] { OpenEditor(32); });
    On(grdRoofSlope, &FlexGrid::KeyPress, "grdRoofSlope_KeyPress", [this](int16_t key) {
        // A digit or the point starts the value; any other key opens the cell's text.
        OpenEditor(key == '.' || (key >= '0' && key <= '9') ? key : int16_t(0));
    });
    On(grdRoofSlope, &FlexGrid::KeyDown, "grdRoofSlope_KeyDown", [this](int16_t key, int16_t) {
        if (key != vbKeyDelete || !ValueRow()) return;
        grdRoofSlope->SetText("");
        Roof().SetRoofSlope(0, static_cast<int16_t>(grdRoofSlope->Row()), Variant(std::string()));
    });
    On(txtRoofGridEdit, &QLineEdit::textEdited, "txtRoofGridEdit_Change",
       [this](const QString& text) { StoreSlope(text); });
    // Leaving a height box shows the stored heights again.
    OnLeave(txtWallHeight, "txtWallHeight_LostFocus", [this] { Refreshdata(); });
    OnLeave(txtParapetHgt, "txtParapetHgt_lostFocus", [this] { Refreshdata(); });
}

claDataMainBdg* frmCommonRoof::Building() {
    claCurrentStruct* s = DataContainer().CurrentStructData();
    return s ? s->AsBuilding() : nullptr;
}

claDataFactors& frmCommonRoof::Factors() { return DataContainer().FactorData(); }

claDataSatBdg& frmCommonRoof::Roof() { return Factors().CommonRoof(); }

void frmCommonRoof::HeightTyped(QLineEdit* box, const QString& text) {
    // An empty box or a lone point keeps the stored height; so does a number too large for the record.
    const input::RoofEntry entry = box == txtWallHeight
                                       ? input::EnterCommonEaveHeight(Factors(), Building(), text.toStdString())
                                       : input::EnterParapetHeight(Roof(), text.toStdString());
    if (entry == input::RoofEntry::NoNumber) return;
    if (entry == input::RoofEntry::Refused) {
        // The height held before the edit comes back, here and in the sections, and the box shows it,
        // selected.
        sizesBefore_.PutBack(0, [this](const claDataSatBdg::Sizes& v) { Roof().PutBackSizes(v); });
        if (claDataMainBdg* b = Building()) input::CopyCommonRoofHeights(Factors(), *b);
        modInterfaceStuff::RefreshAllData();
        box->selectAll();
        return;
    }
    if (box != txtWallHeight)
        if (claDataMainBdg* b = Building()) input::CopyCommonRoofHeights(Factors(), *b);
    typing_ = box;
    modInterfaceStuff::RefreshAllData();
    typing_ = nullptr;
}

bool frmCommonRoof::ValueRow() const {
    const int32_t row = grdRoofSlope->Row();
    return row >= 1 && row < grdRoofSlope->Rows();
}

void frmCommonRoof::OpenEditor(int16_t keyAscii) {
    if (!ValueRow()) return;
    roofEdit_.Begin(Roof(), static_cast<int16_t>(grdRoofSlope->Row()));
    editor_->Begin(keyAscii);
    if (keyAscii > 32) StoreSlope(txtRoofGridEdit->text());
}

void frmCommonRoof::StoreSlope(const QString& text) {
    // As the section window's roof grid: a refused slope puts back the row's value from before the edit,
    // and the editor shows it, selected, for the next entry.
    if (!ValueRow()) return;
    const auto row = static_cast<int16_t>(grdRoofSlope->Row());
    if (roofEdit_.Enter(Roof(), row, text.toStdString()) != input::RoofEntry::Refused) return;
    txtRoofGridEdit->setText(QString::fromStdString(CStr(Roof().RoofSlope(0, row))));
    txtRoofGridEdit->selectAll();
}

void frmCommonRoof::Form_Load() {
    // A fixed single border: the window keeps the size its keeper gave it (a minimised one is left
    // free, so that it can be restored).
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

void frmCommonRoof::ShowData() {
    // An edit open in the roof grid ends: the rows are written anew, perhaps in another slope format.
    editor_->Commit();
    const QString unit = QString::fromStdString(units::Name(units::Length));
    lblLenUnit0->setText(unit);
    lblLenUnit1->setText(unit);
    claDataMainBdg* b = DataContainer().StructureIndex() == kBuilding ? Building() : nullptr;
    if (!b) {
        chkCommonRoof->setEnabled(false);
        SetInputsEnabled(false);
        return;
    }
    claDataFactors& factors = Factors();
    claDataSatBdg& roof = Roof();
    const long n = b->SatCollection.Count();
    chkCommonRoof->setEnabled(n > 1);
    const bool inUse = n > 1 && factors.CommonRoofFlag() == 1;
    SetInputsEnabled(inUse);
    chkRoofMethod->setEnabled(inUse);

    grdRoofSlope->SetColWidth(1, 1000);
    grdRoofSlope->SetColAlignment(1, FlexGrid::flexAlignRightCenter);
    ApplyRoofGridTitles(*grdRoofSlope, roof.RowHeaderTitles());

    chkRoofMethod->setChecked(factors.CommonRoofMethod() == 1);
    cboRoofShape->setCurrentIndex(roof.RoofShapeIndex() < cboRoofShape->count() ? roof.RoofShapeIndex() : -1);
    if (typing_ != txtWallHeight) txtWallHeight->setText(QString::fromStdString(CStr(roof.WallHeight(0))));
    if (!typing_) sizesBefore_.Take(0, [&] { return roof.HeldSizes(); });
    if (typing_ != txtParapetHgt) txtParapetHgt->setText(QString::fromStdString(CStr(roof.ParapetHeight(0))));
    const int16_t parapet = roof.ParapetEnclosureIndex();
    cboParapetEnclosure->setCurrentIndex(parapet < cboParapetEnclosure->count() ? parapet : -1);
    for (int16_t row = 1; row <= roof.RoofShapeRows && row < grdRoofSlope->Rows(); ++row)
        grdRoofSlope->SetTextMatrix(row, 1, CStr(roof.RoofSlope(0, row)));

    // A common roof needs two sections: one left over from a larger building is switched off.
    bool dropped = false;
    if (n < 2) {
        chkCommonRoof->setChecked(false);
        dropped = input::DropLoneCommonRoof(factors, *b);
    } else {
        chkCommonRoof->setChecked(factors.CommonRoofFlag() == 1);
    }
    (roof.RidgeDirect() % 2 == 1 ? optComRoofDir13 : optComRoofDir24)->setChecked(true);
    // Dropping the common roof refreshes every window, as after the user clears the box (the
    // sections' windows unlock, the results go); this window's own refresh inside returns at once.
    if (dropped)
        modInterfaceStuff::RefreshAllData();
    else
        RefreshDependents();
}

void frmCommonRoof::RefreshDependents() {
    // The common roof's heights and slopes are the walls' tops and the roof of the openings table.
    if (EnclosTypeFormControl().Status == 0)
        if (Form* openings = Forms::Find("frmEnclosType")) openings->Refreshdata();
    if (HghtIncrmntFormControl().Status == 0)
        if (Form* list = Forms::Find("frmHghtIncrmnt")) list->Refreshdata();
    if (CompDrawFormControl().Status == 0)
        if (auto* sketch = dynamic_cast<frmCompDraw*>(Forms::Find("frmCompDraw"))) sketch->RefreshDrawing();
}

}  // namespace brv
