#include "calculators/gust/frmDetailsEccentricity.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "calculators/gust/GustLayouts.h"
#include "platform/VbConvert.h"
#include "reports/claPrint_DetailReports.h"
#include "ui/Controls.h"
#include "ui/FormTable.h"
#include "ui/NumericBox.h"

namespace brv {

BRV_FORM(frmDetailsEccentricity)

frmDetailsEccentricity::frmDetailsEccentricity()
    : CalculatorWindow("frmDetailsEccentricity", nullptr, "Eccentricity - Calculator", "Eccentricity - Calculator") {
    const calculators::ControlsLayout l = calculators::EccentricityLayoutOf();
    FixedSize(l.WindowWidth, l.WindowHeight);
    claDetailEccenControl& r = rec_;
    const calculators::Place& frame = l["Frame1"].At;
    auto* f = MakeControl<QGroupBox>(this, "Frame1", frame.Left, frame.Top, frame.Width, frame.Height);
    panel_ = std::make_unique<GustTermsPanel>(f, l);
    GustTermsPanel& p = *panel_;
    GustTermsPanel::Inputs& in = p.Entered;

    auto caption = [&](const char* name) { return LayoutCaption(f, l, name); };
    calculators::Heading(caption("lblEnteredData"));
    caption("lblExposureCaption");
    const calculators::Place& exposure = l["cboExposure"].At;
    cboExposure = ExposureList(f, exposure.Left, exposure.Top, [&r](int16_t e) { r.SetExposureIndex(0, e); });

    // A numeric row at its box's place and width, with the layout's caption and unit; no details mode, no twins.
    auto input = [&](const char* box, const char* unit, const char* handler, units::Quantity q,
                     std::function<void(float)> store) {
        const InputNames names = InputNames::OfBox(box, "", unit);
        const calculators::Place& at = l[box].At;
        return Input(f, calculators::kGustRow.WithBox(at.Width), names, handler,
                     QString::fromStdString(l[names.Caption.toStdString()].Caption), at.Left, at.Top, NoNegatives, q,
                     std::move(store), QString::fromStdString(l[unit].Caption));
    };
    eQ_ = input("txteQ", "lblUnitLen_7", "txteQ_Change", units::Length, [&r](float v) { r.SeteQ(0, v); });
    eR_ = input("txteR", "lblUnitLen_8", "txteR_Change", units::Length, [&r](float v) { r.SeteR(0, v); });
    in.h = input("txth", "lblUnitLen_0", "txtH_Change", units::Length, [&r](float v) { r.SetH(0, v); });
    in.n1 = input("txtn", "lblUnitFreq", "txtn_Change", units::Plain, [&r](float v) { r.SetN1(v); });
    in.B = input("txtB", "lblUnitLen_1", "txtB_Change", units::Length, [&r](float v) { r.SetB(0, v); });
    in.Beta = input("txtBeta", "lblUnitPrecent", "txtBeta_Change", units::Plain, [&r](float v) { r.SetBeta(0, v); });
    in.L = input("txtL", "lblUnitLen_6", "txtL_Change", units::Length, [&r](float v) { r.SetL(0, v); });
    in.V = input("txtV", "lblUnitVel1", "txtV_Change", units::Speed, [&r](float v) { r.SetV(0, v); });
    lblEccen = p.Value(l, "lblEccen");
    lblUnitLenE = p.Unit(l, "lblUnitLenE");

    const calculators::Place& print = l["cmdPrint"].At;
    Buttons(print.Left, l["cmdDone"].At.Left, print.Top);
}

void frmDetailsEccentricity::LayOut() { ShowStates(calculators::EccentricityLayoutOf()); }

void frmDetailsEccentricity::FillInputs() {
    claDetailEccenControl& r = rec_;
    FillExposure(cboExposure, CInt(r.ExposureIndex(1)));
    SetShown(eQ_, r.eQ(0));
    SetShown(eR_, r.eR(0));
    panel_->FillInputs(r);
}

void frmDetailsEccentricity::ShowResults() {
    claDetailEccenControl& r = rec_;
    const QString len = QString::fromStdString(r.LengthUnitLabel());
    for (QLabel* l : {eQ_.Unit, eR_.Unit, lblUnitLenE}) l->setText(len);
    panel_->Show(r);
    SetShown(lblEccen, r.Eccen(0));
}

std::string frmDetailsEccentricity::InputRefusal(const QLineEdit* box, float value) const {
    return panel_->InputRefusal(rec_, box, value);
}

void frmDetailsEccentricity::PrintReport(claPrint_DetailReports& report) { report.Eccentricity(rec_); }

}  // namespace brv
