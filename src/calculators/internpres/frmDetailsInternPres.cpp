#include "calculators/internpres/frmDetailsInternPres.h"

#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "calculators/frmPressureCalc.h"
#include "calculators/internpres/InternPresLayout.h"
#include "model/claDataCalcDetails.h"
#include "model/claDataContainer.h"
#include "model/modGlobalVariables.h"
#include "platform/VbConvert.h"
#include "reports/claPrint_DetailReports.h"
#include "ui/Controls.h"
#include "ui/FormTable.h"
#include "ui/NumericBox.h"
#include "ui/PositionObject.h"

namespace brv {

BRV_FORM(frmDetailsInternPres)

frmDetailsInternPres::frmDetailsInternPres()
    : CalculatorWindow("frmDetailsInternPres", &claDataCalcDetails::CalFlagInternPres, "In Pres Coeff - Calculator",
                       "In Pres Coeff - Details") {
    calculators::SmallFont(this);
    claDetailInternPresControl& r = rec_;
    QLabel* caption = MakeCaption(this, "Label1", 135, 180, 1755, 240, QStringLiteral("Enclosure Classification:"));
    cboEnclClass =
        List(this, "cboEnclClass", "cboEnclClass_Click", 1890, 135, 1590, {"Open", "Partially Enclosed", "Enclosed"},
             [&r](int i) { r.SetEnclosureIndex(0, Variant(static_cast<int16_t>(i))); });
    lblEnclClass = Twin(cboEnclClass, "lblEnclClass");
    widen_ = calculators::FollowCaption(caption, {cboEnclClass, lblEnclClass});
    FixedSize(3630 + widen_, 2325);
    Frame1 = MakeControl<QGroupBox>(this, "Frame1", 90, 495, 3390, 2940);
    QWidget* f = Frame1;
    lblEnteredData = MakeCaption(f, "lblEnteredData", 180, 315, 1275, 240, QStringLiteral("Entered Data"));
    calculators::Heading(lblEnteredData);
    // Vi and Aog are never negative: the key and paste filter refuse the minus sign.
    const InputShape row{.Caption = {-495, 300, 240}, .Equals = {-180, 105, 195}, .BoxWidth = 900, .Unit = {900, 375}};
    rows_[0] = Input(f, row, {"lblInputLabel_0", "lblEqualSign_0", "txtInput_0", "lblInput_0", "lblVolumeUnit"},
                     "txtInput_Change", "Vi", 855, 720, NoNegatives, units::Volume,
                     [&r](float v) { r.SetDimension(0, 0, Variant(v)); });
    rows_[1] = Input(f, row, {"lblInputLabel_1", "lblEqualSign_1", "txtInput_1", "lblInput_1", "lblAreaUnit"},
                     "txtInput_Change", "Aog", 855, 1080, NoNegatives, units::Area,
                     [&r](float v) { r.SetDimension(0, 1, Variant(v)); });
    lblCalculatedData = MakeCaption(f, "lblCalculatedData", 180, 1665, 1545, 240, QStringLiteral("Calculated Data"));
    calculators::Heading(lblCalculatedData);
    const char* results[3] = {"Ri", "GCpi", "Ri GCpi"};
    for (int i = 0; i < 3; ++i) {
        const int32_t top = 2025 + 315 * i;
        lblOutputLabel[i] = MakeCaption(f, "lblOutputLabel", i, 360, top, 450, 240, QString::fromLatin1(results[i]));
        lblOutputEqualSign[i] = MakeCaption(f, "lblEqualSign", 2 + i, 855, top, 330, 195, QStringLiteral("="));
        lblOutput[i] = MakeControl<QLabel>(f, "lblOutput", i, 1080, top, 600, 240);
        lblOutput[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    Buttons(1305, 2430, 3555);
}

void frmDetailsInternPres::LoadDetails() {
    const InternPresContext& h = DataContainer().CalcDetails().InternPres;
    rec_.SetEnclosureIndex(0, Variant(h.GCpiEnclosureIndex));
    for (int16_t i = 0; i <= 1; ++i) rec_.SetDimension(0, i, Variant(h.GCpiDimension(i)));
}

void frmDetailsInternPres::FillInputs() {
    claDetailInternPresControl& r = rec_;
    cboEnclClass->setCurrentIndex(CInt(r.EnclosureIndex(1)));
    for (int16_t i = 0; i <= 1; ++i) rows_[i].Box->setText(QString::fromStdString(CStr(r.Dimension(0, i))));
}

void frmDetailsInternPres::ShowResults() {
    claDetailInternPresControl& r = rec_;
    lblEnclClass->setText(QString::fromStdString(CStr(r.EnclosureIndex(0))));
    for (int16_t i = 0; i <= 1; ++i) rows_[i].Twin->setText(QString::fromStdString(CStr(r.Dimension(0, i))));
    rows_[0].Unit->setText(QString::fromStdString(r.VolumeUnitLabel()).trimmed());
    rows_[1].Unit->setText(QString::fromStdString(r.AreaUnitLabel()).trimmed());
    lblOutput[0]->setText(QString::fromStdString(CStr(r.Ri())));
    SetShown(lblOutput[1], r.GCpi());
    SetShown(lblOutput[2], r.RiGCpi());
    RefreshInterface();
}

void frmDetailsInternPres::RefreshInterface() {
    const bool details = DetailsMode();
    const calculators::InternPresLayout l = calculators::InternPresLayoutOf(CInt(rec_.EnclosureIndex(1)), details);
    const bool in = l.Inputs;
    Place(this, lblEnteredData, in, l.FrameLeft + 90, l.EnteredTop);
    for (int i = 0; i < 2; ++i) {
        const int32_t top = i == 0 ? l.ViTop : l.AogTop;
        Place(this, rows_[i].Caption, in, l.LabelLeft, top);
        Place(this, rows_[i].Equals, in, l.InputEqualLeft, top);
        Place(this, rows_[i].Box, in && !details, l.InputLeft, top);
        Place(this, rows_[i].Twin, in && details, l.InputLeft, top);
    }
    Place(this, rows_[0].Unit, in, l.UnitLeft, l.ViTop);
    Place(this, rows_[1].Unit, in, l.UnitLeft, l.AogTop);
    Place(this, lblCalculatedData, in, 180, l.CalculatedTop);
    Place(this, lblOutputLabel[0], in, l.LabelLeft, l.RiTop);
    Place(this, lblOutputEqualSign[0], in, l.ResultEqualLeft, l.RiTop);
    Place(this, lblOutput[0], in, l.ResultLeft, l.RiTop);
    Place(this, lblOutputLabel[1], true, l.LabelLeft, l.GCpiTop);
    Place(this, lblOutputEqualSign[1], true, l.GCpiEqual, l.ResultEqualLeft, l.GCpiTop);
    Place(this, lblOutput[1], true, l.ResultLeft, l.GCpiTop);
    Place(this, lblOutputLabel[2], in, l.LabelLeft, l.RiGCpiTop);
    Place(this, lblOutputEqualSign[2], in, l.GCpiEqual, l.ResultEqualLeft, l.RiGCpiTop);
    Place(this, lblOutput[2], in, l.ResultLeft, l.RiGCpiTop);
    Place(this, Frame1, true, l.FrameLeft, l.FrameTop, l.FrameWidth, l.FrameHeight);
    Place(this, findChild<QPushButton*>(QStringLiteral("cmdPrint")), true, l.PrintLeft, l.ButtonsTop);
    Place(this, findChild<QPushButton*>(QStringLiteral("cmdDone")), true, l.DoneLeft, l.ButtonsTop);
    // The window is a little wider than designed so that Done lies wholly inside it.
    if (!isMinimized()) FixedSize(3630 + widen_, l.WindowHeight);
}

void frmDetailsInternPres::PrintReport(claPrint_DetailReports& report) { report.InternPres(rec_); }

}  // namespace brv
