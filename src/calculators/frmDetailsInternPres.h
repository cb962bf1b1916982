#pragma once
// The internal pressure coefficient calculator: GCpi of an enclosure classification, with the
// reduction factor Ri of a partially enclosed building's unpartitioned volume Vi and openings Aog.
#include <QWidget>
#include <array>
#include <memory>

#include "calculators/CalculatorForm.h"
#include "calculators/claDetailInternPresControl.h"

namespace brv {

class frmDetailsInternPres : public CalculatorForm {
    Q_OBJECT
public:
    frmDetailsInternPres();
    ~frmDetailsInternPres() override;
    claDetailInternPresControl& InternPres() { return *rec_; }

protected:
    void LoadDetails() override;
    void FillInputs() override;
    void ShowResults() override;
    void SetDesignFlag(int16_t flag) override { rec_->CalDesignFlag = flag; }
    void PrintReport(claPrint_DetailReports& report) override;

private:
    void RefreshInterface();

    std::unique_ptr<claDetailInternPresControl> rec_;
    QComboBox* cboEnclClass = nullptr;
    QLabel* lblEnclClass = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* lblEnteredData = nullptr;
    QLabel* lblCalculatedData = nullptr;
    std::array<QLabel*, 2> lblInputLabel{}, lblInput{}, lblOutputLabel{}, lblOutput{};
    std::array<QLabel*, 4> lblEqualSign{};
    std::array<QLineEdit*, 2> txtInput{};
    QLabel* lblVolumeUnit = nullptr;
    QLabel* lblAreaUnit = nullptr;
};

}  // namespace brv
