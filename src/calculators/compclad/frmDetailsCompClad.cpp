#include "calculators/compclad/frmDetailsCompClad.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "calculators/compclad/CompCladLayout.h"
#include "calculators/frmPressureCalc.h"
#include "model/Codes.h"
#include "model/Units.h"
#include "model/claDataCalcDetails.h"
#include "model/claDataContainer.h"
#include "model/modGlobalVariables.h"
#include "platform/MsgBox.h"
#include "platform/VbConvert.h"
#include "reports/claPrint_DetailReports.h"
#include "ui/Controls.h"
#include "ui/FormTable.h"
#include "ui/NumericBox.h"
#include "ui/PositionObject.h"

namespace brv {

BRV_FORM(frmDetailsCompClad)

namespace {
using Shape = claDetailCompClad::RoofShape;

QString Q(const Variant& v) { return QString::fromStdString(CStr(v)); }
// The roof angle's caption: the Greek theta where the layout asks for the Symbol font's "q".
std::string RowCaption(const calculators::CompCladInputRow& row) {
    if (!row.SymbolFont) return row.Caption;
    return "\u03b8" + row.Caption.substr(1);
}
}  // namespace

frmDetailsCompClad::frmDetailsCompClad()
    : CalculatorWindow("frmDetailsCompClad", &claDataCalcDetails::CalFlagCompClad, "C&C Extern Pres Coeff - Calculator",
                       "C&C Extern Pres Coeff - Details") {
    calculators::SmallFont(this);
    FixedSize(4215, 5355);
    claDetailCompClad& r = rec_;
    fraDetails = MakeControl<QGroupBox>(this, "fraDetails", 90, 135, 3960, 4290);
    QWidget* f = fraDetails;
    calculators::Heading(MakeCaption(f, "Label3", 180, 225, 1275, 240, QStringLiteral("Entered Data")));
    MakeCaption(f, "Label1", 360, 630, 1000, 240, QStringLiteral("Roof Shape:"));
    cboRoofShape = List(f, "cboRoofShape", "cboRoofShape_Click", 1440, 585, 2000,
                        {"Monosloped", "Gabled/Hipped", "Multispan ", "Sawtoothed", "Stepped", "Arched", "Domed"},
                        [this](int i) { RoofShapeChosen(i); });
    lblRoofShape = Twin(cboRoofShape, "lblRoofShape");
    // The rows' captions and units are the layout's.
    InputShape row{.Caption = {-450, 255, 240}, .Equals = {-225, 135, 195}, .BoxWidth = 585, .Unit = {675, 400, 240}};
    for (int16_t k = 0; k < 7; ++k) {
        if (k == 6) row.BoxWidth = 945;
        rows_[k] = Input(
            f, row, InputNames::Elements(k, "lblInputLabel", "lblEqualSign", "txtInput", "lblInput", "lblInputUnit"),
            "txtInput_Change", {}, 810, 1125 + 405 * (k % 4), NoNegatives, units::Plain, [this, &r, k](float v) {
                r.SetDimension(0, k, Variant(v));
                InputStored(k);
            });
        lblEqualSign[k] = rows_[k].Equals;
    }
    for (int16_t k = 7; k < 9; ++k)
        lblEqualSign[k] = MakeCaption(f, "lblEqualSign", k, 855, 3420, 135, 195, QStringLiteral("="));
    lblComboBox1Label = MakeCaption(f, "lblComboBox1Label", 360, 2385, 600, 240, QStringLiteral("Zone:"));
    cboComboBox1 = List(f, "cboComboBox1", "cboComboBox1_Click", 1035, 2340, 600, {},
                        [&r](int i) { r.SetComboBox1(0, Variant(static_cast<int16_t>(i))); });
    lblComboBox1 = Twin(cboComboBox1, "lblComboBox1");
    lblComboBox2Label = MakeCaption(f, "lblComboBox2Label", 360, 2790, 600, 240, QStringLiteral("Span:"));
    cboComboBox2 = List(f, "cboComboBox2", "cboComboBox2_Click", 1035, 2790, 600, {"A", "B", "C", "D"},
                        [&r](int i) { r.SetComboBox2(0, Variant(static_cast<int16_t>(i))); });
    lblComboBox2 = Twin(cboComboBox2, "lblComboBox2");
    ChkCheckBox1 = Check(f, "ChkCheckBox1", "chkCheckBox1_Click", 360, 2790, 2490, QString(), [this, &r](bool on) {
        r.SetCheckBox1Value(0, Variant(int16_t(on ? 1 : 0)));
        InputStored(-1);
    });
    lblCheckBox1 = Twin(ChkCheckBox1, "lblCheckBox1");
    ChkCheckBox2 = Check(f, "ChkCheckBox2", "chkCheckBox2_Click", 360, 3150, 2490, QStringLiteral("Check for Overhang"),
                         [&r](bool on) { r.SetCheckBox2Value(0, Variant(int16_t(on ? 1 : 0))); });
    lblCheckBox2 = Twin(ChkCheckBox2, "lblCheckBox2");
    lblCalcDataLabel = MakeCaption(f, "lblCalcDataLabel", 180, 3015, 1545, 240, QStringLiteral("Calculated Data"));
    calculators::Heading(lblCalcDataLabel);
    for (int k = 0; k < 2; ++k) {
        lblOutputLabel[k] = MakeCaption(f, "lblOutputLabel", k, 360, 3420 + 360 * k, 450, 240, QStringLiteral("GCp"));
        lblOutput[k] = MakeControl<QLabel>(f, "lblOutput", k, 1125, 3420 + 360 * k, 600, 240);
    }
    Buttons(1800, 2970, 4545);
    // A new calculator: a monosloped roof, zone "1", both choices unticked, every dimension 0.
    r.SetComboBox1(0, Variant(int16_t(0)));
    FillZoneList();
}

void frmDetailsCompClad::FillZoneList() {
    const int16_t list = calculators::ZoneListOf(rec_);
    if (list == zoneList_) return;
    zoneList_ = list;
    const QSignalBlocker block(cboComboBox1);
    FillList(cboComboBox1, calculators::ZoneListEntries(list < 0 ? 0 : list));
    if (list < 0) return;
    // The position the new list has, else its first zone.
    const int16_t zone = calculators::ZoneAfterListChange(CInt(rec_.ComboBox1(1)), list);
    rec_.SetComboBox1(0, Variant(zone));
    cboComboBox1->setCurrentIndex(zone);
}

void frmDetailsCompClad::RoofShapeChosen(int shape) {
    claDetailCompClad& r = rec_;
    r.SetRoofShapeIndex(0, Variant(static_cast<int16_t>(shape)));  // every dimension 0
    if (shape != Shape::GabledHipped && shape != Shape::Stepped && shape != Shape::Domed) {
        r.SetCheckBox1Value(0, Variant(int16_t(0)));
        r.SetCheckBox2Value(0, Variant(int16_t(0)));
    }
    r.SetComboBox2(0, Variant(int16_t(shape == Shape::Sawtoothed ? 0 : -1)));
    if (shape != Shape::Domed) r.SetComboBox1(0, Variant(int16_t(0)));
    zoneList_ = -2;  // refill
    FillZoneList();
    Refreshdata();
}

void frmDetailsCompClad::ShowBox(int16_t index) {
    const QSignalBlocker block(rows_[index].Box);
    rows_[index].Box->setText(Q(rec_.Dimension(0, index)));
}

void frmDetailsCompClad::ShowMessage(const std::string& message, int16_t index) {
    if (message.empty()) return;
    MsgBox(message, vbOKOnly);
    ShowBox(index);
}

void frmDetailsCompClad::InputStored(int16_t index) {
    claDetailCompClad& r = rec_;
    if (index == 0) ShowMessage(calculators::CorrectAngle(r), 0);
    ShowMessage(calculators::CorrectHeight(r), 1);
    ShowMessage(calculators::CorrectRise(r), 1);
    if (calculators::ApplyGroundSpring(r)) ShowBox(2);
    FillZoneList();
}

void frmDetailsCompClad::LoadDetails() {
    const CompCladContext& h = DataContainer().CalcDetails().CompClad;
    claDetailCompClad& r = rec_;
    r.SetRoofShapeIndex(0, Variant(h.GCpRoofShapeIndex));
    r.SetCheckBox1Value(0, Variant(h.GCpCheckBox1Value));
    r.SetCheckBox2Value(0, Variant(h.GCpCheckBox2Value));
    r.SetComboBox1(0, Variant(h.GCpComboBox1Index));
    r.SetComboBox2(0, Variant(h.GCpComboBox2Index));
    for (int16_t i = 0; i <= 3; ++i) r.SetDimension(0, i, Variant(h.GCpDimension(i)));
}

void frmDetailsCompClad::FillInputs() {
    claDetailCompClad& r = rec_;
    cboRoofShape->setCurrentIndex(r.Shape());
    FillZoneList();
    cboComboBox1->setCurrentIndex(r.Zone());
    cboComboBox2->setCurrentIndex(CInt(r.ComboBox2(1)));
    ChkCheckBox1->setChecked(CInt(r.CheckBox1Value(1)) == 1);
    ChkCheckBox2->setChecked(CInt(r.CheckBox2Value(1)) == 1);
    for (int16_t k = 0; k < 7; ++k) rows_[k].Box->setText(Q(r.Dimension(0, k)));
}

void frmDetailsCompClad::ShowResults() {
    claDetailCompClad& r = rec_;
    lblRoofShape->setText(Q(r.RoofShapeIndex(0)));
    lblComboBox1->setText(Q(r.ComboBox1(0)));
    lblComboBox2->setText(Q(r.ComboBox2(0)));
    lblCheckBox1->setText(Q(r.CheckBox1Value(0)));
    lblCheckBox2->setText(Q(r.CheckBox2Value(0)));
    for (int16_t k = 0; k < 7; ++k) rows_[k].Twin->setText(Q(r.Dimension(0, k)));
    ChkCheckBox2->setEnabled(calculators::CheckBox2Enabled(r));
    rows_[2].Box->setEnabled(!(r.Shape() == Shape::Arched && CInt(r.CheckBox1Value(1)) == 1));
    cboComboBox2->setEnabled(!(r.Shape() == Shape::Sawtoothed && calculators::WallZoneChosen(r)));
    SetShown(lblOutput[0], r.GCp(0));
    SetShown(lblOutput[1], r.GCp(1));
    RefreshInterface();
}

void frmDetailsCompClad::RefreshInterface() {
    claDetailCompClad& r = rec_;
    const bool details = DetailsMode();
    const bool si = units::SIInForce();
    const auto layout =
        calculators::CompCladLayoutOf(r.Shape(), details, si, DataContainer().SlopeFormat() == kSlopeDegrees, r.High());
    if (!layout) return;
    const calculators::CompCladLayout& l = *layout;
    // The height row reads z while a wall zone is chosen.
    const int16_t heightRow = r.Shape() == Shape::Arched ? 2 : 1;
    const bool wall = calculators::WallZoneChosen(r);
    for (int16_t k = 0; k < 7; ++k) {
        const calculators::CompCladInputRow& row = l.Rows[static_cast<size_t>(k)];
        std::string caption = RowCaption(row);
        if (k == heightRow && row.Caption == "h" && wall) caption = "z";
        const InputRow& input = rows_[k];
        Place(this, input.Caption, row.Visible, caption, row.CaptionLeft, row.Top, row.CaptionWidth);
        Place(this, input.Equals, row.Visible, row.EqualLeft, row.Top);
        Place(this, input.Box, row.Visible && !details, row.ValueLeft, row.Top, row.ValueWidth);
        Place(this, input.Twin, row.Visible && details, row.ValueLeft, row.Top, row.ValueWidth);
        Place(this, input.Unit, row.Visible, row.Unit, row.UnitLeft, row.Top, row.UnitWidth);
    }
    auto choice = [&](const calculators::CompCladChoiceRow& c, QLabel* caption, QWidget* input, QLabel* twin) {
        if (caption) Place(this, caption, c.Visible, c.Caption, 360, c.CaptionTop);
        Place(this, input, c.Visible && !details, caption ? std::string() : c.Caption, c.Left, c.Top, c.Width);
        Place(this, twin, c.Visible && details, c.Left, c.Top, c.Width);
    };
    choice(l.Zone, lblComboBox1Label, cboComboBox1, lblComboBox1);
    choice(l.Span, lblComboBox2Label, cboComboBox2, lblComboBox2);
    choice(l.Check1, nullptr, ChkCheckBox1, lblCheckBox1);
    choice(l.Check2, nullptr, ChkCheckBox2, lblCheckBox2);
    // A check box's caption is never cut: it takes the width its text needs.
    for (QCheckBox* box : {ChkCheckBox1, ChkCheckBox2})
        if (box->sizeHint().width() > box->width()) box->resize(box->sizeHint().width(), box->height());
    Place(this, lblCalcDataLabel, true, l.HeadingLeft, l.HeadingTop);
    const int32_t tops[2] = {l.Result0Top, l.Result1Top};
    const int16_t equals[2] = {l.ResultEqual0, l.ResultEqual1};
    for (int k = 0; k < 2; ++k) {
        Place(this, lblOutputLabel[k], true, l.ResultCaptionLeft, tops[k]);
        Place(this, lblEqualSign[equals[k]], true, l.ResultEqualLeft, tops[k]);
        Place(this, lblOutput[k], true, l.ResultValueLeft, tops[k]);
    }
    // The result "=" signs of the stepped layout stand apart from its rows' signs.
    if (equals[0] != 7) {
        Place(this, lblEqualSign[7], false);
        Place(this, lblEqualSign[8], false);
    }
    Place(this, fraDetails, true, l.FrameLeft, l.FrameTop, l.FrameWidth, l.FrameHeight);
    Place(this, findChild<QPushButton*>(QStringLiteral("cmdPrint")), true, l.PrintLeft, l.ButtonsTop);
    Place(this, findChild<QPushButton*>(QStringLiteral("cmdDone")), true, l.DoneLeft, l.ButtonsTop);
    if (!isMinimized()) FixedSize(l.WindowWidth, l.WindowHeight);
}

std::string frmDetailsCompClad::InputRefusal(const QLineEdit* box, float value) const {
    for (int16_t k = 0; k < 7; ++k)
        if (rows_[k].Box == box) return rec_.DimensionRefusal(k, value);
    return "";
}

void frmDetailsCompClad::PrintReport(claPrint_DetailReports& report) { report.CompClad(rec_); }

}  // namespace brv
