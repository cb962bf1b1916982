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
    : CalculatorWindow("frmDetailsGust", &claDataCalcDetails::CalFlagGust, "Gust Effect Factor - Calculator",
                       "Gust Effect Factor - Details") {
    // The frame (120 to 6615) and the buttons (to 6585) inside, with the frame's left margin on its right.
    FixedSize(6855, 6270);
    claDetailGustControl& r = rec_;
    Frame1 = MakeControl<QGroupBox>(this, "Frame1", 120, 60, 6495, 5640);
    QWidget* f = Frame1;
    panel_ = std::make_unique<GustTermsPanel>(f, 2520);
    GustTermsPanel::Inputs& in = panel_->Entered;

    calculators::Heading(MakeCaption(f, "lblEnteredData", 180, 360, 1500, 255, QStringLiteral("Entered Data")));
    MakeCaption(f, "lblExposureCaption", 180, 795, 900, 255, QStringLiteral("Exposure"));
    cboExposure = ExposureList(f, 1125, 765, [&r](int16_t e) { r.SetExposureIndex(0, e); });
    lblExposure = Twin(cboExposure, "lblExposure");

    const InputShape& row = GustTermsPanel::kInputRow;
    in.h = Input(f, row, InputNames::OfBox("txth", "lblh", "lblUnitLen_0"), "txtH_Change", "h", 720, 1170, NoNegatives,
                 units::Length, [&r](float v) { r.SetH(0, v); });
    in.B = Input(f, row, InputNames::OfBox("txtB", "lblB", "lblUnitLen_1"), "txtB_Change", "B", 720, 1530, NoNegatives,
                 units::Length, [&r](float v) { r.SetB(0, v); });
    in.L = Input(f, row, InputNames::OfBox("txtL", "lblL", "lblUnitLen_6"), "txtL_Change", "L", 720, 1890, NoNegatives,
                 units::Length, [&r](float v) { r.SetL(0, v); });
    in.n1 = Input(
        f, row, InputNames::OfBox("txtn", "lbln", "lblUnitFreq"), "txtn_Change", "n<sub>1</sub>", 2295, 1170,
        NoNegatives, units::Plain, [&r](float v) { r.SetN1(v); }, QStringLiteral("Hz"));
    in.Beta = Input(
        f, row, InputNames::OfBox("txtBeta", "lblBeta", "lblUnitPrecent"), "txtBeta_Change",
        QString::fromUtf8("\u03b2"), 2295, 1530, NoNegatives, units::Plain, [&r](float v) { r.SetBeta(0, v); },
        QStringLiteral("%"));
    in.V = Input(f, row, InputNames::OfBox("txtV", "lblV", "lblUnitVel1"), "txtV_Change", "V", 2295, 1890, NoNegatives,
                 units::Speed, [&r](float v) { r.SetV(0, v); });

    Buttons(4365, 5535, 5850);
}

void frmDetailsGust::SetDesignFlag(int16_t flag) {
    CalculatorWindow::SetDesignFlag(flag);
    // The kind is read in both modes and fixed for the window's life.
    rec_.RigidFlexFlag = DataContainer().CalcDetails().Gust.GRigidFlexStructFlag ? -1 : 0;
}

void frmDetailsGust::LayOut() {
    const bool flexible = rec_.RigidFlexFlag == 0;
    Frame1->setTitle(flexible ? QStringLiteral("Flexible Structure") : QStringLiteral("Rigid Structure"));
    panel_->SetKind(flexible);
    const GustTermsPanel::Inputs& in = panel_->Entered;
    for (const InputRow* row : {&in.L, &in.n1, &in.Beta, &in.V}) {
        for (QWidget* w : {row->Caption, row->Equals, row->Unit}) w->setVisible(flexible);
        row->Box->setVisible(flexible && !DetailsMode());
        row->Twin->setVisible(flexible && DetailsMode());
    }
}

void frmDetailsGust::LoadDetails() {
    // The inputs G was computed from, as the calculation read them: US units, unrounded.
    claDataContainer& dc = DataContainer();
    claDataCalcDetails& cd = dc.CalcDetails();
    claDetailGustControl& r = rec_;
    r.SetExposureIndex(1, dc.LocalData().ExposureIndex);
    r.SetB(1, cd.Gust.GB);
    r.SetH(1, cd.Gust.Gh);
    r.SetL(1, cd.Gust.GL);
    r.SetN1(cd.Gust.GNatFreg);
    r.SetBeta(0, dc.FactorData().Beta());  // percent
    r.SetV(1, dc.LocalData().BasicWindSpeed(1));
}

void frmDetailsGust::FillInputs() {
    FillExposure(cboExposure, CInt(rec_.ExposureIndex(1)));
    panel_->FillInputs(rec_);
}

void frmDetailsGust::ShowResults() {
    lblExposure->setText(QString::fromStdString(CStr(rec_.ExposureIndex(0))));
    panel_->Show(rec_);
}

void frmDetailsGust::PrintReport(claPrint_DetailReports& report) {
    // The window's kind: RigidFlexFlag -1 is a rigid structure.
    if (rec_.RigidFlexFlag == -1)
        report.GustFactorRigidStruct(rec_);
    else
        report.GustFactorFlexStruct(rec_);
}

}  // namespace brv
