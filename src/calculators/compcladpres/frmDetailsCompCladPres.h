#pragma once
// The C&C pressure calculator: p = qh [(GCp) - (GCpi)] up to 60 ft, p = q (GCp) - qi (GCpi) above.
// In details mode the Details buttons open the calculators of q (qh), GCp and qi.
#include "calculators/compcladpres/claDetailCompCladPres.h"
#include "calculators/frmPressureCalc.h"

namespace brv {

class frmDetailsCompCladPres : public PressureCalcWindow<claDetailCompCladPres> {
    Q_OBJECT
public:
    frmDetailsCompCladPres();

protected:
    void LoadDetails() override;
    void FillInputs() override;
    void ShowResults() override;
    void PrintReport(claPrint_DetailReports& report) override;
    void StoreType(int type) override;
    void StoreKind(int kind) override;
    void cmdDetails_Click(int index) override;
};

}  // namespace brv
