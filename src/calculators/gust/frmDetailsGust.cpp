#include "calculators/gust/frmDetailsGust.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "calculators/gust/GustLayouts.h"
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
    // The places and captions are the layout's; the kind and the mode only show and hide.
    const calculators::ControlsLayout l = calculators::GustLayoutOf({});
    FixedSize(l.WindowWidth, l.WindowHeight);
    claDetailGustControl& r = rec_;
    const calculators::Place& frame = l["Frame1"].At;
    Frame1 = MakeControl<QGroupBox>(this, "Frame1", frame.Left, frame.Top, frame.Width, frame.Height);
    QWidget* f = Frame1;
    panel_ = std::make_unique<GustTermsPanel>(f, l);
    GustTermsPanel::Inputs& in = panel_->Entered;

    auto caption = [&](const char* name) { return LayoutCaption(f, l, name); };
    calculators::Heading(caption("lblEnteredData"));
    caption("lblExposureCaption");
    const calculators::Place& exposure = l["cboExposure"].At;
    cboExposure = ExposureList(f, exposure.Left, exposure.Top, [&r](int16_t e) { r.SetExposureIndex(0, e); });
    lblExposure = Twin(cboExposure, "lblExposure");

    // A numeric row at its box's place and width, with the layout's caption and unit.
    auto input = [&](const char* box, const char* twin, const char* unit, const char* handler, units::Quantity q,
                     std::function<void(float)> store) {
        const InputNames names = InputNames::OfBox(box, twin, unit);
        const calculators::Place& at = l[box].At;
        return Input(f, calculators::kGustRow.WithBox(at.Width), names, handler,
                     QString::fromStdString(l[names.Caption.toStdString()].Caption), at.Left, at.Top, NoNegatives, q,
                     std::move(store), QString::fromStdString(l[unit].Caption));
    };
    in.h = input("txth", "lblh", "lblUnitLen_0", "txtH_Change", units::Length, [&r](float v) { r.SetH(0, v); });
    in.B = input("txtB", "lblB", "lblUnitLen_1", "txtB_Change", units::Length, [&r](float v) { r.SetB(0, v); });
    in.L = input("txtL", "lblL", "lblUnitLen_6", "txtL_Change", units::Length, [&r](float v) { r.SetL(0, v); });
    in.n1 = input("txtn", "lbln", "lblUnitFreq", "txtn_Change", units::Plain, [&r](float v) { r.SetN1(v); });
    in.Beta = input("txtBeta", "lblBeta", "lblUnitPrecent", "txtBeta_Change", units::Plain,
                    [&r](float v) { r.SetBeta(0, v); });
    in.V = input("txtV", "lblV", "lblUnitVel1", "txtV_Change", units::Speed, [&r](float v) { r.SetV(0, v); });

    const calculators::Place& print = l["cmdPrint"].At;
    Buttons(print.Left, l["cmdDone"].At.Left, print.Top);
}

void frmDetailsGust::SetDesignFlag(int16_t flag) {
    CalculatorWindow::SetDesignFlag(flag);
    // The kind is read in both modes and fixed for the window's life.
    rec_.RigidFlexFlag = DataContainer().CalcDetails().Gust.GRigidFlexStructFlag ? -1 : 0;
}

void frmDetailsGust::LayOut() {
    // The kind's terms and entered data, the boxes or their twins by mode.
    const calculators::ControlsLayout l = calculators::GustLayoutOf({DetailsMode(), rec_.RigidFlexFlag == 0});
    Frame1->setTitle(QString::fromStdString(l["Frame1"].Caption));
    ShowStates(l);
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
    // Percent. Only a flexible structure's G takes it, and the MWFRS run refuses a ratio that structure
    // cannot take; a rigid structure's window neither shows nor prints it.
    if (r.RigidFlexFlag == 0) r.SetBeta(0, dc.FactorData().Beta());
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

std::string frmDetailsGust::InputRefusal(const QLineEdit* box, float value) const {
    return panel_->InputRefusal(rec_, box, value);
}

void frmDetailsGust::PrintReport(claPrint_DetailReports& report) {
    // The window's kind: RigidFlexFlag -1 is a rigid structure.
    if (rec_.RigidFlexFlag == -1)
        report.GustFactorRigidStruct(rec_);
    else
        report.GustFactorFlexStruct(rec_);
}

}  // namespace brv
