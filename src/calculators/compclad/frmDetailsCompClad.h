#pragma once
// The C&C external pressure coefficient calculator: GCp (positive and negative) of a roof shape,
// zone and effective wind area from the factor library, on the calculator window base. The input
// limits of the standard's figures correct the entry with a message (core rules of claDetailCompClad).
#include <QWidget>
#include <array>

#include "calculators/CalculatorForm.h"
#include "calculators/compclad/claDetailCompClad.h"

namespace brv {

class frmDetailsCompClad : public CalculatorWindow<claDetailCompClad> {
    Q_OBJECT
public:
    frmDetailsCompClad();

protected:
    void LoadDetails() override;
    void FillInputs() override;
    void ShowResults() override;
    void PrintReport(claPrint_DetailReports& report) override;
    void Typed(QLineEdit* box) override;
    // A roof angle no roof has is refused by the control object's rule.
    std::string InputRefusal(const QLineEdit* box, float value) const override;

private:
    void RefreshInterface();
    // A new roof shape: every dimension 0, its lists and choices.
    void RoofShapeChosen(int shape);
    // After a typed dimension: the limits of the figures, the arch's h, the monoslope's zone list.
    void InputStored(int16_t index);
    void ShowMessage(const std::string& message, int16_t index);
    void ShowBox(int16_t index);
    void FillZoneList();

    int16_t zoneList_ = -1;  // the list cboComboBox1 holds
    QComboBox* cboRoofShape = nullptr;
    QLabel* lblRoofShape = nullptr;
    QGroupBox* fraDetails = nullptr;
    // The dimension rows: lblInputLabel_k, lblEqualSign_k, txtInput_k with its twin lblInput_k, lblInputUnit_k.
    std::array<InputRow, 7> rows_{};
    std::array<QLabel*, 9> lblEqualSign{};  // the rows' and the results' (7, 8)
    QComboBox* cboComboBox1 = nullptr;
    QLabel* lblComboBox1 = nullptr;
    QLabel* lblComboBox1Label = nullptr;
    QComboBox* cboComboBox2 = nullptr;
    QLabel* lblComboBox2 = nullptr;
    QLabel* lblComboBox2Label = nullptr;
    QCheckBox* ChkCheckBox1 = nullptr;
    QLabel* lblCheckBox1 = nullptr;
    QCheckBox* ChkCheckBox2 = nullptr;
    QLabel* lblCheckBox2 = nullptr;
    QLabel* lblCalcDataLabel = nullptr;
    std::array<QLabel*, 2> lblOutputLabel{}, lblOutput{};
};

}  // namespace brv
