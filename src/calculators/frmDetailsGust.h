#pragma once
// The gust effect factor calculator window: G of a rigid structure or Gf of a flexible one with every
// term, from its own claDetailGustControl. The kind (rigid or flexible) comes from
// CalcDetails.GRigidFlexStructFlag when the window opens and is fixed for its life. From the
// Calculators menu its inputs are free; for a double-clicked G (details mode) it shows the inputs that
// G was computed from, read-only.
#include <memory>

#include "calculators/CalculatorForm.h"
#include "calculators/GustTermsPanel.h"
#include "calculators/claDetailGustControl.h"

namespace brv {

class frmDetailsGust : public CalculatorForm {
    Q_OBJECT
public:
    frmDetailsGust();
    ~frmDetailsGust() override;

    claDetailGustControl& CurrRec() { return *rec_; }

protected:
    void SetDesignFlag(int16_t flag) override;
    void LayOut() override;
    void LoadDetails() override;
    void FillInputs() override;
    void ShowResults() override;
    void PrintReport(claPrint_DetailReports& report) override;

private:
    std::unique_ptr<claDetailGustControl> rec_;
    QGroupBox* Frame1 = nullptr;
    std::unique_ptr<GustTermsPanel> panel_;
    QComboBox* cboExposure = nullptr;
    QLabel* lblExposure = nullptr;
    QLineEdit *txth = nullptr, *txtB = nullptr, *txtL = nullptr, *txtn = nullptr, *txtBeta = nullptr, *txtV = nullptr;
    QLabel *lblh = nullptr, *lblB = nullptr, *lblL = nullptr, *lbln = nullptr, *lblBeta = nullptr, *lblV = nullptr;
    QLabel* lblUnitLen[2] = {};  // 0, 1; 6 is lblUnitLenL
    QLabel* lblUnitLenL = nullptr;
    QLabel* lblUnitVel1 = nullptr;
    std::vector<QWidget*> flexibleInputs_;
};

}  // namespace brv
