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
    : CalculatorForm("frmDetailsEccentricity", nullptr, "Eccentricity - Calculator", "Eccentricity - Calculator"),
      rec_(std::make_unique<claDetailEccenControl>()) {
    FixedSize(6720, 5925);
    claDetailEccenControl& r = *rec_;
    auto* frame = MakeControl<QGroupBox>(this, "Frame1", 120, 120, 6495, 5220);
    QWidget* f = frame;
    panel_ = std::make_unique<GustTermsPanel>(f, 2820);
    GustTermsPanel& p = *panel_;

    calculators::Heading(MakeCaption(f, "lblEnteredData", 180, 360, 1500, 255, QStringLiteral("Entered Data")));
    MakeCaption(f, "lblExposureCaption", 180, 795, 900, 255, QStringLiteral("Exposure"));
    cboExposure = ExposureList(f, 1125, 765, [&r](int16_t e) { r.SetExposureIndex(0, e); });

    struct In {
        QLineEdit** box;
        const char* name;
        const char* handler;
        const char* symbol;
        int32_t left, top;
        units::Quantity quantity;
        std::function<void(float)> store;
    };
    const In inputs[] = {
        {&txteQ, "txteQ", "txteQ_Change", "e<sub>Q</sub>", 720, 1200, units::Length, [&r](float v) { r.SeteQ(0, v); }},
        {&txteR, "txteR", "txteR_Change", "e<sub>R</sub>", 2280, 1200, units::Length, [&r](float v) { r.SeteR(0, v); }},
        {&txth, "txth", "txtH_Change", "h", 720, 1560, units::Length, [&r](float v) { r.SetH(0, v); }},
        {&txtn, "txtn", "txtn_Change", "n<sub>1</sub>", 2280, 1560, units::Plain, [&r](float v) { r.SetN1(v); }},
        {&txtB, "txtB", "txtB_Change", "B", 720, 1920, units::Length, [&r](float v) { r.SetB(0, v); }},
        {&txtBeta, "txtBeta", "txtBeta_Change", "\u03b2", 2280, 1920, units::Plain, [&r](float v) { r.SetBeta(0, v); }},
        {&txtL, "txtL", "txtL_Change", "L", 720, 2280, units::Length, [&r](float v) { r.SetL(0, v); }},
        {&txtV, "txtV", "txtV_Change", "V", 2280, 2280, units::Speed, [&r](float v) { r.SetV(0, v); }},
    };
    for (const In& in : inputs) {
        MakeCaption(f, (std::string(in.name) + "Symbol").c_str(), in.left - 540, in.top, 330, 255,
                    QString::fromUtf8(in.symbol));
        MakeCaption(f, (std::string(in.name) + "Equals").c_str(), in.left - 180, in.top, 150, 255, QStringLiteral("="));
        *in.box = NumberBox(f, in.name, in.handler, in.left, in.top, 555, 285, NoNegatives, in.store, in.quantity);
    }
    lblUnitLen[3] = p.Unit("lblUnitLen", 7, 1320, 1200);
    lblUnitLen[4] = p.Unit("lblUnitLen", 8, 2880, 1200);
    lblUnitLen[0] = p.Unit("lblUnitLen", 0, 1320, 1560);
    p.Unit("lblUnitFreq", 2880, 1560, nullptr, QStringLiteral("Hz"));
    lblUnitLen[1] = p.Unit("lblUnitLen", 1, 1320, 1920);
    p.Unit("lblUnitPrecent", 2880, 1920, nullptr, QStringLiteral("%"));
    lblUnitLen[2] = p.Unit("lblUnitLen", 6, 1320, 2280);
    lblUnitVel1 = p.Unit("lblUnitVel1", 2880, 2280);
    lblEccen = p.Value("lblEccen", QStringLiteral("e"), 4770, 5475, p.RowTop(4), nullptr, true);
    p.Unit("lblUnitLenE", 6075, p.RowTop(4));
    // e takes the last row of the fourth column, so R stands one row higher than in the gust window.
    for (const char* n : {"lblR", "lblRSymbol", "lblREquals"})
        if (auto* w = f->findChild<QWidget*>(QString::fromLatin1(n))) w->move(w->x(), w->y() - TwipsToPixels(360));

    Buttons(4380, 5550, 5460);
}

frmDetailsEccentricity::~frmDetailsEccentricity() = default;

void frmDetailsEccentricity::LayOut() {
    panel_->SetKind(true);
    for (const char* n : {"lblFlexG", "lblFlexGSymbol", "lblFlexGEquals"})
        if (auto* w = findChild<QWidget*>(QString::fromLatin1(n))) w->setVisible(false);
}

void frmDetailsEccentricity::FillInputs() {
    claDetailEccenControl& r = *rec_;
    FillExposure(cboExposure, CInt(r.ExposureIndex(1)));
    SetShown(txteQ, r.eQ(0));
    SetShown(txteR, r.eR(0));
    SetShown(txtB, r.B(0));
    SetShown(txth, r.H(0));
    SetShown(txtL, r.L(0));
    SetShown(txtV, r.V(0));
    // n1 and the damping ratio have no unit to change: their boxes keep what was typed.
    if (txtn->text().isEmpty()) SetShown(txtn, r.N1());
    if (txtBeta->text().isEmpty()) SetShown(txtBeta, r.Beta(0));
}

void frmDetailsEccentricity::ShowResults() {
    claDetailEccenControl& r = *rec_;
    const QString len = QString::fromStdString(r.LengthUnitLabel());
    for (QLabel* l : lblUnitLen) l->setText(len);
    if (auto* e = findChild<QLabel*>(QStringLiteral("lblUnitLenE"))) e->setText(len);
    lblUnitVel1->setText(QString::fromStdString(r.VelocityUnitLabel(1)));
    panel_->Show(r);
    SetShown(lblEccen, r.Eccen(0));
}

void frmDetailsEccentricity::PrintReport(claPrint_DetailReports& report) { report.Eccentricity(*rec_); }

}  // namespace brv
