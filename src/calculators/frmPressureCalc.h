#pragma once
// What the MWFRS pressure and the C&C pressure calculator windows share: the structure type and
// pressure kind lists, the frame of up to five factor rows (caption, "=", text box or value label,
// unit, Details button), the result row, and their arrangement by a PressureRowsLayout.
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "calculators/CalculatorForm.h"
#include "calculators/PressureCalcLayouts.h"
#include "model/claDataCalcDetails.h"
#include "model/claDataContainer.h"
#include "model/claDataLocal.h"
#include "model/modGlobalVariables.h"

namespace brv {

namespace calculators {
// The velocity pressure context a pressure calculator keeps for its Details buttons: taken from the
// hand-off record when it loads, handed back (q at VelCurrZ, or qi at VelCurrqiz) when a button
// opens the velocity pressure calculator. The values pass unchanged. The context holds the site's
// working exposure of the hand-off too (the exposure the row was computed with, which the velocity
// pressure and gust calculators read): a later double click on another row may have changed it.
template <class Rec>
void TakeVelocityContext(Rec& r, const claDataCalcDetails& cd) {
    r.ExposureIndex = DataContainer().LocalData().ExposureIndex;
    r.VelCase = cd.VelCase;
    r.VelCurrZ = cd.VelCurrZ;
    r.VelCurrqiz = cd.VelCurrqiz;
    r.VelLowRiseCase = cd.VelLowRiseCase;
    r.VelStructureIndex = cd.VelStructureIndex;
    r.VelStructureTypeIndex = cd.VelStructureTypeIndex;
    r.VelKdFlag = cd.VelKdFlag;
}
template <class Rec>
void GiveVelocityContext(const Rec& r, claDataCalcDetails& cd, bool qi) {
    DataContainer().LocalData().ExposureIndex = r.ExposureIndex;
    cd.VelCase = r.VelCase;
    cd.VelCurrZ = qi ? r.VelCurrqiz : r.VelCurrZ;
    cd.VelLowRiseCase = r.VelLowRiseCase;
    cd.VelStructureIndex = r.VelStructureIndex;
    cd.VelStructureTypeIndex = r.VelStructureTypeIndex;
    cd.VelKdFlag = r.VelKdFlag;
}
// The coefficient context the same way, both ways alike: from the hand-off record into the control
// object when the window loads, back when its Details button opens the coefficient's calculator. The
// MWFRS calculator keeps the external pressure coefficient's (Cp), the C&C pressure calculator the C&C
// coefficient's (GCp).
template <class From, class To>
void CopyCpContext(const From& from, To& to) {
    to.CpStructureIndex = from.CpStructureIndex;
    to.CpStructureTypeIndex = from.CpStructureTypeIndex;
    to.CpCheckBox1Value = from.CpCheckBox1Value;
    to.CpCheckBox2Value = from.CpCheckBox2Value;
    to.CpCombo1Index = from.CpCombo1Index;
    to.CpCombo2Index = from.CpCombo2Index;
    to.CpCombo3Index = from.CpCombo3Index;
    for (int16_t i = 0; i <= 4; ++i) to.SetCpDimension(i, from.CpDimension(i));
}
template <class From, class To>
void CopyGCpContext(const From& from, To& to) {
    to.GCpRoofShapeIndex = from.GCpRoofShapeIndex;
    to.GCpCheckBox1Value = from.GCpCheckBox1Value;
    to.GCpCheckBox2Value = from.GCpCheckBox2Value;
    to.GCpComboBox1Index = from.GCpComboBox1Index;
    to.GCpComboBox2Index = from.GCpComboBox2Index;
    for (int16_t i = 0; i <= 4; ++i) to.SetGCpDimension(i, from.GCpDimension(i));
}
}  // namespace calculators

class frmPressureCalc : public CalculatorForm {
    Q_OBJECT
protected:
    // Where the window's own design puts its heading rows (twips).
    struct Design {
        int32_t typeCaptionLeft, typeCaptionTop, typeListLeft, typeListTop, typeListWidth;
        int32_t kindCaptionTop, kindListTop;
        int32_t frameWidth, buttons;  // buttons: the number of Details buttons
    };
    frmPressureCalc(const std::string& name, bool claDataCalcDetails::*flag, std::string calculatorCaption,
                    std::string detailsCaption, const Design& design, const std::vector<std::string>& types);

    // The list handlers' stores: a new structure type starts with the external pressure.
    virtual void StoreType(int type) = 0;
    virtual void StoreKind(int kind) = 0;
    // A value typed into row k (PressureCalcWindow).
    virtual void StoreInput(int16_t k, float value) = 0;
    virtual void cmdDetails_Click(int index) = 0;

    // Shows the two lists at the stored type and kind, without their handlers.
    void ShowLists(int type, int kind);
    // Places the rows, the result row, the frame, the buttons and the window.
    void RefreshInterface(const calculators::PressureRowsLayout& l);

    QComboBox* cboStructureType = nullptr;
    QLabel* lblStructureType = nullptr;
    QLabel* lblPressureTypeLabel = nullptr;
    QComboBox* cboPressureType = nullptr;
    QLabel* lblPressureType = nullptr;
    QGroupBox* fraOutput = nullptr;
    // The factor rows: lblInputLabel_k, lblEqualSign_k, txtInput_k with its twin lblInput_k, lblUnitPres_k.
    std::array<InputRow, 5> rows_{};
    std::array<QPushButton*, 4> cmdDetails{};
    QLabel* lblCalcDataLabel = nullptr;
    QLabel* lblOutputLabel = nullptr;
    QLabel* lblOutputEqualSign = nullptr;
    QLabel* lblOutput = nullptr;
    QLabel* lblOutputUnitPres = nullptr;
    int32_t widen_ = 0;  // twips the window is wider than designed, for the list after its caption
};

// A pressure calculator window on its control object, whose WPDimension holds the rows' values.
template <class Control>
class PressureCalcWindow : public CalculatorWindow<Control, frmPressureCalc> {
protected:
    using CalculatorWindow<Control, frmPressureCalc>::CalculatorWindow;
    void StoreInput(int16_t k, float value) override { this->rec_.SetWPDimension(0, k, value); }
};

}  // namespace brv
