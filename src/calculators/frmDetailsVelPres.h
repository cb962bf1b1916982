#pragma once
// The velocity pressure calculator window: the inputs, constants and factors of qz of its own
// claDetailVelPres. From the Calculators menu its inputs are free; for a double-clicked q of a result
// window (details mode) it shows the inputs that q was computed from, read-only.
#include <memory>

#include "calculators/CalculatorForm.h"
#include "calculators/claDetailVelPres.h"

namespace brv {

class frmDetailsVelPres : public CalculatorForm {
    Q_OBJECT
public:
    frmDetailsVelPres();
    ~frmDetailsVelPres() override;

    claDetailVelPres& CurrRec() { return *rec_; }

protected:
    void SetDesignFlag(int16_t flag) override { rec_->CalDesignFlag = flag; }
    void PrintReport(claPrint_DetailReports& report) override;
    void LoadDetails() override;
    void FillInputs() override;
    void ShowResults() override;

private:
    std::unique_ptr<claDetailVelPres> rec_;
    QGroupBox* frame_ = nullptr;
    QComboBox* cboStructureType = nullptr;
    QComboBox* cboExposure = nullptr;
    QComboBox* cboCase = nullptr;
    QComboBox* cboTopoShape = nullptr;
    QComboBox* cboImportanceFactor = nullptr;
    QCheckBox* chkAlaska = nullptr;
    QCheckBox* chkKd = nullptr;
    QLineEdit* txtz = nullptr;
    QLineEdit* txtLh = nullptr;
    QLineEdit* txtH = nullptr;
    QLineEdit* txtx = nullptr;
    QLineEdit* txtV = nullptr;
    QLabel* lblStructureType = nullptr;
    QLabel* lblExposure = nullptr;
    QLabel* lblCase = nullptr;
    QLabel* lblTopoShape = nullptr;
    QLabel* lblImportanceFactor = nullptr;
    QLabel* lblCheckAlaska = nullptr;
    QLabel* lblz = nullptr;
    QLabel* lblLh = nullptr;
    QLabel* lblH = nullptr;
    QLabel* lblx = nullptr;
    QLabel* lblV = nullptr;
    QLabel* lblAlpha = nullptr;
    QLabel* lblzg = nullptr;
    QLabel* lblMu = nullptr;
    QLabel* lblGamma = nullptr;
    QLabel* lblKz = nullptr;
    QLabel* lblK1 = nullptr;
    QLabel* lblK2 = nullptr;
    QLabel* lblK3 = nullptr;
    QLabel* lblKzt = nullptr;
    QLabel* lblKd = nullptr;
    QLabel* lblI = nullptr;
    QLabel* lblqz = nullptr;
    QLabel* lblUnitLen[5] = {};
    QLabel* lblUnitVel = nullptr;
    QLabel* lblUnitPres = nullptr;
    QLabel* lblTopo[23] = {};
};

}  // namespace brv
