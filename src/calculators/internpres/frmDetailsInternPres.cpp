#include "calculators/internpres/frmDetailsInternPres.h"

#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "calculators/frmPressureCalc.h"
#include "calculators/internpres/InternPresLayout.h"
#include "model/Codes.h"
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
    // The controls are made at the places of a new calculator's layout; the refresh places them by the
    // enclosure and the mode.
    using L = calculators::InternPresLayout;
    const L l = calculators::InternPresLayoutOf(CInt(r.EnclosureIndex(1)), false);
    QLabel* caption = MakeCaption(this, "Label1", L::ClassCaption.Left, L::ClassCaption.Top, L::ClassCaption.Width,
                                  L::ClassCaption.Height, QStringLiteral("Enclosure Classification:"));
    cboEnclClass = List(this, "cboEnclClass", "cboEnclClass_Click", L::ClassList.Left, L::ClassList.Top,
                        L::ClassList.Width, {"Open", "Partially Enclosed", "Enclosed"},
                        [&r](int i) { r.SetEnclosureIndex(0, Variant(static_cast<int16_t>(i))); });
    lblEnclClass = Twin(cboEnclClass, "lblEnclClass");
    widen_ = calculators::FollowCaption(caption, {cboEnclClass, lblEnclClass});
    FixedSize(L::WindowWidth + widen_, l.WindowHeight);
    Frame1 = MakeControl<QGroupBox>(this, "Frame1", L::FrameLeft, L::FrameTop, L::FrameWidth, l.FrameHeight);
    QWidget* f = Frame1;
    lblEnteredData = MakeCaption(f, "lblEnteredData", L::HeadingLeft, l.EnteredTop, L::EnteredWidth, L::HeadingHeight,
                                 QStringLiteral("Entered Data"));
    calculators::Heading(lblEnteredData);
    // Vi and Aog are never negative: the key and paste filter refuse the minus sign.
    rows_[0] = Input(f, l.Row, {"lblInputLabel_0", "lblEqualSign_0", "txtInput_0", "lblInput_0", "lblVolumeUnit"},
                     "txtInput_Change", "Vi", L::InputLeft, l.ViTop, NoNegatives, units::Volume,
                     [&r](float v) { r.SetDimension(0, 0, Variant(v)); });
    rows_[1] = Input(f, l.Row, {"lblInputLabel_1", "lblEqualSign_1", "txtInput_1", "lblInput_1", "lblAreaUnit"},
                     "txtInput_Change", "Aog", L::InputLeft, l.AogTop, NoNegatives, units::Area,
                     [&r](float v) { r.SetDimension(0, 1, Variant(v)); });
    lblCalculatedData = MakeCaption(f, "lblCalculatedData", L::HeadingLeft, l.CalculatedTop, L::CalculatedWidth,
                                    L::HeadingHeight, QStringLiteral("Calculated Data"));
    calculators::Heading(lblCalculatedData);
    const char* results[3] = {"Ri", "GCpi", "Ri GCpi"};
    const int32_t tops[3] = {l.RiTop, l.GCpiTop, l.RiGCpiTop};
    for (int i = 0; i < 3; ++i) {
        lblOutputLabel[i] = MakeCaption(f, "lblOutputLabel", i, L::LabelLeft, tops[i], L::ResultLabelWidth,
                                        L::ResultHeight, QString::fromLatin1(results[i]));
        lblOutputEqualSign[i] = MakeCaption(f, "lblEqualSign", 2 + i, L::ResultEqualLeft, tops[i], L::ResultEqualWidth,
                                            L::ResultEqualHeight, QStringLiteral("="));
        lblOutput[i] = MakeControl<QLabel>(f, "lblOutput", i, L::ResultLeft, tops[i], L::ResultWidth, L::ResultHeight);
        lblOutput[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // Why no internal pressure acts on the row the details came from (a roof overhang, a parapet).
    lblNoInternal =
        MakeControl<QLabel>(f, "lblNoInternal", L::NoteAt.Left, L::NoteAt.Top, L::NoteAt.Width, L::NoteAt.Height);
    lblNoInternal->setWordWrap(true);
    lblNoInternal->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblNoInternal->hide();
    Buttons(L::PrintLeft, L::DoneLeft, l.ButtonsTop);
}

void frmDetailsInternPres::LoadDetails() {
    const InternPresContext& h = DataContainer().CalcDetails().InternPres;
    rec_.SetEnclosureIndex(0, Variant(h.GCpiEnclosureIndex));
    rec_.SetNoInternalReason(h.NoInternalReason);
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
    lblNoInternal->setText(QString::fromStdString(r.NoInternalText()));
    lblOutput[0]->setText(QString::fromStdString(CStr(r.Ri())));
    SetShown(lblOutput[1], r.GCpi());
    SetShown(lblOutput[2], r.RiGCpi());
    RefreshInterface();
}

void frmDetailsInternPres::RefreshInterface() {
    const bool details = DetailsMode();
    const calculators::InternPresLayout l = calculators::InternPresLayoutOf(CInt(rec_.EnclosureIndex(1)), details,
                                                                            rec_.NoInternalReason() != kInternalActs);
    const bool in = l.Inputs;
    Place(this, lblEnteredData, in, l.HeadingLeft, l.EnteredTop);
    for (int i = 0; i < 2; ++i) {
        const int32_t top = i == 0 ? l.ViTop : l.AogTop;
        Place(this, rows_[i].Caption, in, l.LabelLeft, top);
        Place(this, rows_[i].Equals, in, l.InputEqualLeft, top);
        Place(this, rows_[i].Box, in && !details, l.InputLeft, top);
        Place(this, rows_[i].Twin, in && details, l.InputLeft, top);
    }
    Place(this, rows_[0].Unit, in, l.UnitLeft, l.ViTop);
    Place(this, rows_[1].Unit, in, l.UnitLeft, l.AogTop);
    Place(this, lblCalculatedData, in, l.HeadingLeft, l.CalculatedTop);
    Place(this, lblOutputLabel[0], in, l.LabelLeft, l.RiTop);
    Place(this, lblOutputEqualSign[0], in, l.ResultEqualLeft, l.RiTop);
    Place(this, lblOutput[0], in, l.ResultLeft, l.RiTop);
    Place(this, lblOutputLabel[1], true, l.LabelLeft, l.GCpiTop);
    Place(this, lblOutputEqualSign[1], true, l.GCpiEqual, l.ResultEqualLeft, l.GCpiTop);
    Place(this, lblOutput[1], true, l.ResultLeft, l.GCpiTop);
    Place(this, lblOutputLabel[2], in, l.LabelLeft, l.RiGCpiTop);
    Place(this, lblOutputEqualSign[2], in, l.GCpiEqual, l.ResultEqualLeft, l.RiGCpiTop);
    Place(this, lblOutput[2], in, l.ResultLeft, l.RiGCpiTop);
    Place(this, lblNoInternal, l.Note, l.NoteAt.Left, l.NoteAt.Top);
    Place(this, Frame1, true, l.FrameLeft, l.FrameTop, l.FrameWidth, l.FrameHeight);
    Place(this, findChild<QPushButton*>(QStringLiteral("cmdPrint")), true, l.PrintLeft, l.ButtonsTop);
    Place(this, findChild<QPushButton*>(QStringLiteral("cmdDone")), true, l.DoneLeft, l.ButtonsTop);
    // The window is a little wider than designed so that Done lies wholly inside it.
    if (!isMinimized()) FixedSize(l.WindowWidth + widen_, l.WindowHeight);
}

void frmDetailsInternPres::PrintReport(claPrint_DetailReports& report) { report.InternPres(rec_); }

}  // namespace brv
