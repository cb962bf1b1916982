#pragma once
// The internal pressure coefficient calculator: GCpi of an enclosure classification, and for a
// partially enclosed building the reduction factor Ri of its unpartitioned volume Vi and openings Aog
// with the reduced coefficient Ri GCpi.
#include <QWidget>
#include <array>

#include "calculators/CalculatorForm.h"
#include "calculators/internpres/claDetailInternPresControl.h"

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
    // Ri, GCpi and Ri GCpi.
    std::array<QLabel*, 3> lblOutputLabel{}, lblOutput{};
    std::array<QLabel*, 3> lblOutputEqualSign{};  // lblEqualSign_2 to _4
    QLabel* lblNoInternal = nullptr;              // why no internal pressure acts on the row
    int32_t widen_ = 0;  // twips the window is wider than designed, for the list after its caption
};

}  // namespace brv
