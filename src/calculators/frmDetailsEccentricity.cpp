#include "calculators/frmDetailsEccentricity.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "platform/VbConvert.h"
#include "reports/claPrint_DetailReports.h"
#include "ui/Controls.h"
#include "ui/FormTable.h"
#include "ui/NumericBox.h"
#include "ui/Twips.h"

namespace brv {

BRV_FORM(frmDetailsEccentricity)

frmDetailsEccentricity::frmDetailsEccentricity()
    : CalculatorWindow("frmDetailsEccentricity", nullptr, "Eccentricity - Calculator", "Eccentricity - Calculator") {
    // The frame (120 to 6615) inside, with its left margin on its right.
    FixedSize(6855, 5925);
    claDetailEccenControl& r = rec_;
    auto* frame = MakeControl<QGroupBox>(this, "Frame1", 120, 120, 6495, 5220);
    QWidget* f = frame;
    panel_ = std::make_unique<GustTermsPanel>(f, 2820);
    GustTermsPanel& p = *panel_;
    GustTermsPanel::Inputs& in = p.Entered;

    calculators::Heading(MakeCaption(f, "lblEnteredData", 180, 360, 1500, 255, QStringLiteral("Entered Data")));
    MakeCaption(f, "lblExposureCaption", 180, 795, 900, 255, QStringLiteral("Exposure"));
    cboExposure = ExposureList(f, 1125, 765, [&r](int16_t e) { r.SetExposureIndex(0, e); });

    // No details mode: no twins.
    const InputShape& row = GustTermsPanel::kInputRow;
    eQ_ = Input(f, row, InputNames::OfBox("txteQ", "", "lblUnitLen_7"), "txteQ_Change", "e<sub>Q</sub>", 720, 1200,
                NoNegatives, units::Length, [&r](float v) { r.SeteQ(0, v); });
    eR_ = Input(f, row, InputNames::OfBox("txteR", "", "lblUnitLen_8"), "txteR_Change", "e<sub>R</sub>", 2280, 1200,
                NoNegatives, units::Length, [&r](float v) { r.SeteR(0, v); });
    in.h = Input(f, row, InputNames::OfBox("txth", "", "lblUnitLen_0"), "txtH_Change", "h", 720, 1560, NoNegatives,
                 units::Length, [&r](float v) { r.SetH(0, v); });
    in.n1 = Input(
        f, row, InputNames::OfBox("txtn", "", "lblUnitFreq"), "txtn_Change", "n<sub>1</sub>", 2280, 1560, NoNegatives,
        units::Plain, [&r](float v) { r.SetN1(v); }, QStringLiteral("Hz"));
    in.B = Input(f, row, InputNames::OfBox("txtB", "", "lblUnitLen_1"), "txtB_Change", "B", 720, 1920, NoNegatives,
                 units::Length, [&r](float v) { r.SetB(0, v); });
    in.Beta = Input(
        f, row, InputNames::OfBox("txtBeta", "", "lblUnitPrecent"), "txtBeta_Change", QString::fromUtf8("\u03b2"), 2280,
        1920, NoNegatives, units::Plain, [&r](float v) { r.SetBeta(0, v); }, QStringLiteral("%"));
    in.L = Input(f, row, InputNames::OfBox("txtL", "", "lblUnitLen_6"), "txtL_Change", "L", 720, 2280, NoNegatives,
                 units::Length, [&r](float v) { r.SetL(0, v); });
    in.V = Input(f, row, InputNames::OfBox("txtV", "", "lblUnitVel1"), "txtV_Change", "V", 2280, 2280, NoNegatives,
                 units::Speed, [&r](float v) { r.SetV(0, v); });
    lblEccen = p.Value("lblEccen", QStringLiteral("e"), 4770, 5475, p.RowTop(4), nullptr, true);
    lblUnitLenE = p.Unit("lblUnitLenE", 6075, p.RowTop(4), nullptr, 390);  // inside the frame
    // e takes the last row of the fourth column, so R stands one row higher than in the gust window.
    for (const char* n : {"lblR", "lblRSymbol", "lblREquals"})
        if (auto* w = f->findChild<QWidget*>(QString::fromLatin1(n))) w->move(w->x(), w->y() - TwipsToPixels(360));

    Buttons(4380, 5550, 5460);
}

void frmDetailsEccentricity::LayOut() {
    panel_->SetKind(true);
    for (const char* n : {"lblFlexG", "lblFlexGSymbol", "lblFlexGEquals"})
        if (auto* w = findChild<QWidget*>(QString::fromLatin1(n))) w->setVisible(false);
}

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

void frmDetailsEccentricity::PrintReport(claPrint_DetailReports& report) { report.Eccentricity(rec_); }

}  // namespace brv
