#pragma once
// The internal pressure coefficient calculator: GCpi of an enclosure classification, with the
// reduction factor Ri of a partially enclosed building's unpartitioned volume Vi and openings Aog.
#include <QWidget>
#include <array>

#include "calculators/CalculatorForm.h"
#include "calculators/claDetailInternPresControl.h"

namespace brv {

class frmDetailsInternPres : public CalculatorWindow<claDetailInternPresControl> {
    Q_OBJECT
public:
    frmDetailsInternPres();

protected:
    void LoadDetails() override;
    void FillInputs() override;
    void ShowResults() override;
    void PrintReport(claPrint_DetailReports& report) override;

private:
    void RefreshInterface();

    QComboBox* cboEnclClass = nullptr;
    QLabel* lblEnclClass = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* lblEnteredData = nullptr;
    QLabel* lblCalculatedData = nullptr;
    // Vi and Aog: lblInputLabel_i, lblEqualSign_i, txtInput_i with its twin lblInput_i, and the units.
    std::array<InputRow, 2> rows_{};
    std::array<QLabel*, 2> lblOutputLabel{}, lblOutput{};
    std::array<QLabel*, 2> lblOutputEqualSign{};  // lblEqualSign_2 and _3
};

}  // namespace brv
