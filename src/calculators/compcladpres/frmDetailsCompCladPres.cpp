#include "calculators/compcladpres/frmDetailsCompCladPres.h"

#include <QLabel>

#include "app/modCalculators.h"
#include "calculators/compcladpres/CompCladPresLayout.h"
#include "model/Codes.h"
#include "model/Units.h"
#include "model/claDataCalcDetails.h"
#include "model/claDataContainer.h"
#include "model/modGlobalVariables.h"
#include "platform/VbConvert.h"
#include "reports/claPrint_DetailReports.h"
#include "ui/FormTable.h"

namespace brv {

BRV_FORM(frmDetailsCompCladPres)

frmDetailsCompCladPres::frmDetailsCompCladPres()
    : PressureCalcWindow("frmDetailsCompCladPres", &claDataCalcDetails::CalFlagCompCladPres,
                         "C & C Pressure - Calculator", "C & C Pressure - Details",
                         *calculators::CompCladPresLayoutOf(0, 0, false, false),
                         {"Low-rise buildings and buildings with h <= 60 ft", "Buildings with h > 60 ft"}) {}

void frmDetailsCompCladPres::LoadDetails() {
    claDataCalcDetails& cd = DataContainer().CalcDetails();
    claDetailCompCladPres& r = rec_;
    // The type is stored first: how an input converts depends on it.
    const CompCladPresContext& h = cd.CompCladPres;
    r.SetWPStructureTypeIndex(0, Variant(h.CCWPStructuretype));
    r.CompClad = cd.CompClad;
    calculators::TakeVelocityContext(r, cd);
    r.SetPressureIndex(0, Variant(h.CCWPPressureIndex));
    for (int16_t k = 0; k <= 4; ++k) r.SetWPDimension(0, k, h.CCWPDimension(k));
}

void frmDetailsCompCladPres::StoreType(int type) {
    rec_.SetWPStructureTypeIndex(0, Variant(static_cast<int16_t>(type)));
    rec_.SetPressureIndex(0, Variant(int16_t(0)));
}

void frmDetailsCompCladPres::StoreKind(int kind) { rec_.SetPressureIndex(0, Variant(static_cast<int16_t>(kind))); }

void frmDetailsCompCladPres::FillInputs() {
    claDetailCompCladPres& r = rec_;
    ShowLists(CInt(r.WPStructureTypeIndex(1)), CInt(r.PressureIndex(1)));
    for (int16_t k = 0; k <= 4; ++k) SetShown(rows_[k].Box, r.WPDimension(0, k));
}

void frmDetailsCompCladPres::ShowResults() {
    claDetailCompCladPres& r = rec_;
    lblStructureType->setText(QString::fromStdString(CStr(r.WPStructureTypeIndex(0))));
    lblPressureType->setText(QString::fromStdString(CStr(r.PressureIndex(0))));
    for (int16_t k = 0; k <= 4; ++k) SetShown(rows_[k].Twin, r.ShownInput(k));
    SetShown(lblOutput, r.WindPressure());
    const auto layout = calculators::CompCladPresLayoutOf(CInt(r.WPStructureTypeIndex(1)), CInt(r.PressureIndex(1)),
                                                          DetailsMode(), units::SIInForce());
    if (layout) RefreshInterface(*layout);
}

void frmDetailsCompCladPres::cmdDetails_Click(int index) {
    claDetailCompCladPres& r = rec_;
    claDataCalcDetails& cd = DataContainer().CalcDetails();
    const int16_t type = CInt(r.WPStructureTypeIndex(1));
    const char* window = nullptr;
    if (index == 0 || (index == 2 && type == 1)) {
        calculators::GiveVelocityContext(r, cd, index == 2);
        window = calcwindows::kVelPres;
    } else if (index == 1) {
        cd.CompClad = r.CompClad;
        window = calcwindows::kCompClad;
    }
    if (window) modCalculators::OpenCalculator(window, true);
}

void frmDetailsCompCladPres::PrintReport(claPrint_DetailReports& report) { report.CompCladPres(rec_); }

}  // namespace brv
