#pragma once
// The eccentricity calculator window: the eccentricity e of a flexible building (ASCE 7-02 Eq. 6-21)
// with every term of the flexible-structure response, from its own claDetailEccenControl. It opens
// from the Calculators menu only (no details mode).
#include <memory>

#include "calculators/CalculatorForm.h"
#include "calculators/GustTermsPanel.h"
#include "calculators/claDetailEccenControl.h"

namespace brv {

class frmDetailsEccentricity : public CalculatorForm {
    Q_OBJECT
public:
    frmDetailsEccentricity();
    ~frmDetailsEccentricity() override;

    claDetailEccenControl& CurrRec() { return *rec_; }

protected:
    void SetDesignFlag(int16_t flag) override { rec_->CalDesignFlag = flag; }
    void PrintReport(claPrint_DetailReports& report) override;
    void LayOut() override;
    void FillInputs() override;
    void ShowResults() override;

private:
    std::unique_ptr<claDetailEccenControl> rec_;
    std::unique_ptr<GustTermsPanel> panel_;
    QComboBox* cboExposure = nullptr;
    QLineEdit *txteQ = nullptr, *txteR = nullptr, *txth = nullptr, *txtn = nullptr, *txtB = nullptr, *txtBeta = nullptr,
              *txtL = nullptr, *txtV = nullptr;
    QLabel* lblUnitLen[5] = {};  // 0, 1, 6, 7, 8
    QLabel* lblUnitVel1 = nullptr;
    QLabel* lblEccen = nullptr;
};

}  // namespace brv
