#include "calculators/frmDetailsGust.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "model/claDataCalcDetails.h"
#include "model/claDataContainer.h"
#include "model/claDataFactors.h"
#include "model/claDataLocal.h"
#include "model/modGlobalVariables.h"
#include "platform/VbConvert.h"
#include "reports/claPrint_DetailReports.h"
#include "ui/Controls.h"
#include "ui/FormTable.h"
#include "ui/NumericBox.h"

namespace brv {

BRV_FORM(frmDetailsGust)

frmDetailsGust::frmDetailsGust()
    : CalculatorForm("frmDetailsGust", &claDataCalcDetails::CalFlagGust, "Gust Effect Factor - Calculator",
                     "Gust Effect Factor - Details"),
      rec_(std::make_unique<claDetailGustControl>()) {
    FixedSize(6675, 6270);
    claDetailGustControl& r = *rec_;
    Frame1 = MakeControl<QGroupBox>(this, "Frame1", 120, 60, 6495, 5640);
    QWidget* f = Frame1;
    panel_ = std::make_unique<GustTermsPanel>(f, 2520);
    GustTermsPanel& p = *panel_;

    calculators::Heading(MakeCaption(f, "lblEnteredData", 180, 360, 1500, 255, QStringLiteral("Entered Data")));
    MakeCaption(f, "lblExposureCaption", 180, 795, 900, 255, QStringLiteral("Exposure"));
    cboExposure = ExposureList(f, 1125, 765, [&r](int16_t e) { r.SetExposureIndex(0, e); });
    lblExposure = Twin(cboExposure, "lblExposure");

    // The six inputs: symbol, "=", box (and its details twin), unit.
    struct In {
        QLineEdit** box;
        QLabel** twin;
        const char* name;
        const char* twinName;
        const char* handler;
        const char* symbol;
        int32_t left, top;
        bool flexible;
        units::Quantity quantity;
        std::function<void(float)> store;
    };
    const In inputs[] = {
        {&txth, &lblh, "txth", "lblh", "txtH_Change", "h", 720, 1170, false, units::Length,
         [&r](float v) { r.SetH(0, v); }},
        {&txtB, &lblB, "txtB", "lblB", "txtB_Change", "B", 720, 1530, false, units::Length,
         [&r](float v) { r.SetB(0, v); }},
        {&txtL, &lblL, "txtL", "lblL", "txtL_Change", "L", 720, 1890, true, units::Length,
         [&r](float v) { r.SetL(0, v); }},
        {&txtn, &lbln, "txtn", "lbln", "txtn_Change", "n<sub>1</sub>", 2295, 1170, true, units::Plain,
         [&r](float v) { r.SetN1(v); }},
        {&txtBeta, &lblBeta, "txtBeta", "lblBeta", "txtBeta_Change", "\u03b2", 2295, 1530, true, units::Plain,
         [&r](float v) { r.SetBeta(0, v); }},
        {&txtV, &lblV, "txtV", "lblV", "txtV_Change", "V", 2295, 1890, true, units::Speed,
         [&r](float v) { r.SetV(0, v); }},
    };
    for (const In& in : inputs) {
        QLabel* sym = MakeCaption(f, (std::string(in.name) + "Symbol").c_str(), in.left - 540, in.top, 330, 255,
                                  QString::fromUtf8(in.symbol));
        QLabel* eq = MakeCaption(f, (std::string(in.name) + "Equals").c_str(), in.left - 180, in.top, 150, 255,
                                 QStringLiteral("="));
        *in.box = NumberBox(f, in.name, in.handler, in.left, in.top, 555, 285, NoNegatives, in.store, in.quantity);
        *in.twin = Twin(*in.box, in.twinName);
        if (in.flexible) flexibleInputs_.insert(flexibleInputs_.end(), {sym, eq, *in.box, *in.twin});
    }
    lblUnitLen[0] = p.Unit("lblUnitLen", 0, 1320, 1170);
    lblUnitLen[1] = p.Unit("lblUnitLen", 1, 1320, 1530);
    lblUnitLenL = p.Unit("lblUnitLen", 6, 1320, 1890, &flexibleInputs_);
    p.Unit("lblUnitFreq", 2895, 1170, &flexibleInputs_, QStringLiteral("Hz"));
    p.Unit("lblUnitPrecent", 2895, 1530, &flexibleInputs_, QStringLiteral("%"));
    lblUnitVel1 = p.Unit("lblUnitVel1", 2895, 1890, &flexibleInputs_);

    Buttons(4365, 5535, 5850);
}

frmDetailsGust::~frmDetailsGust() = default;

void frmDetailsGust::SetDesignFlag(int16_t flag) {
    rec_->CalDesignFlag = flag;
    // The kind is read in both modes and fixed for the window's life.
    rec_->RigidFlexFlag = DataContainer().CalcDetails().GRigidFlexStructFlag ? -1 : 0;
}

void frmDetailsGust::LayOut() {
    const bool flexible = rec_->RigidFlexFlag == 0;
    Frame1->setTitle(flexible ? QStringLiteral("Flexible Structure") : QStringLiteral("Rigid Structure"));
    panel_->SetKind(flexible);
    if (!flexible)
        for (QWidget* w : flexibleInputs_) w->setVisible(false);
    else
        for (QLineEdit* box : {txtL, txtn, txtBeta, txtV}) box->setVisible(!DetailsMode());
    for (QLabel* twin : {lblL, lbln, lblBeta, lblV}) twin->setVisible(flexible && DetailsMode());
}

void frmDetailsGust::LoadDetails() {
    // The inputs G was computed from, as the calculation read them: US units, unrounded.
    claDataContainer& dc = DataContainer();
    claDataCalcDetails& cd = dc.CalcDetails();
    claDetailGustControl& r = *rec_;
    r.SetExposureIndex(1, dc.LocalData().ExposureIndex);
    r.SetB(1, cd.GB);
    r.SetH(1, cd.Gh);
    r.SetL(1, cd.GL);
    r.SetN1(cd.GNatFreg);
    r.SetBeta(0, dc.FactorData().Beta());  // percent
    r.SetV(1, dc.LocalData().BasicWindSpeed(1));
}

void frmDetailsGust::FillInputs() {
    claDetailGustControl& r = *rec_;
    FillExposure(cboExposure, CInt(r.ExposureIndex(1)));
    SetShown(txth, r.H(0));
    SetShown(txtB, r.B(0));
    SetShown(txtL, r.L(0));
    SetShown(txtV, r.V(0));
    // n1 and the damping ratio have no unit to change: their boxes keep what was typed.
    if (txtn->text().isEmpty()) SetShown(txtn, r.N1());
    if (txtBeta->text().isEmpty()) SetShown(txtBeta, r.Beta(0));
    SetShown(lblh, r.H(0));
    SetShown(lblB, r.B(0));
    SetShown(lblL, r.L(0));
    SetShown(lblV, r.V(0));
    SetShown(lbln, r.N1());
    SetShown(lblBeta, r.Beta(0));
}

void frmDetailsGust::ShowResults() {
    claDetailGustControl& r = *rec_;
    lblExposure->setText(QString::fromStdString(CStr(r.ExposureIndex(0))));
    const QString len = QString::fromStdString(r.LengthUnitLabel());
    for (QLabel* l : lblUnitLen) l->setText(len);
    lblUnitLenL->setText(len);
    lblUnitVel1->setText(QString::fromStdString(r.VelocityUnitLabel(1)));
    panel_->Show(r);
}

void frmDetailsGust::PrintReport(claPrint_DetailReports& report) {
    // The window's kind: RigidFlexFlag -1 is a rigid structure.
    if (rec_->RigidFlexFlag == -1)
        report.GustFactorRigidStruct(*rec_);
    else
        report.GustFactorFlexStruct(*rec_);
}

}  // namespace brv
