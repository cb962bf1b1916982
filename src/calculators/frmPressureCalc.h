#pragma once
// What the MWFRS pressure and the C&C pressure calculator windows share: the structure type and
// pressure kind lists, the frame of up to five factor rows (caption, "=", text box or value label,
// unit, Details button), the result row, and their arrangement by a PressureRowsLayout.
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "calculators/CalculatorForm.h"
#include "calculators/CalculatorLayout.h"
#include "model/claDataCalcDetails.h"
#include "model/claDataContainer.h"
#include "model/claDataLocal.h"
#include "model/modGlobalVariables.h"

namespace brv {

namespace calculators {
// The velocity pressure context a pressure calculator keeps for its Details buttons: taken whole from
// the hand-off record when it loads, handed back (q at VelCurrZ, or qi at VelCurrqiz) when a button
// opens the velocity pressure calculator. The values pass unchanged. The context holds the site's
// working exposure of the hand-off too (the exposure the row was computed with, which the velocity
// pressure and gust calculators read): a later double click on another row may have changed it.
template <class Rec>
void TakeVelocityContext(Rec& r, const claDataCalcDetails& cd) {
    r.ExposureIndex = DataContainer().LocalData().ExposureIndex;
    r.VelPres = cd.VelPres;
}
template <class Rec>
void GiveVelocityContext(const Rec& r, claDataCalcDetails& cd, bool qi) {
    DataContainer().LocalData().ExposureIndex = r.ExposureIndex;
    cd.VelPres = r.VelPres;
    if (qi) cd.VelPres.VelCurrZ = r.VelPres.VelCurrqiz;
}
}  // namespace calculators

class frmPressureCalc : public CalculatorForm {
    Q_OBJECT
protected:
    // The controls are made at the places of `layout`, a new calculator's; the refresh places them by
    // the layout of the state in force (RefreshInterface).
    frmPressureCalc(const std::string& name, bool claDataCalcDetails::*flag, std::string calculatorCaption,
                    std::string detailsCaption, const calculators::PressureRowsLayout& layout,
                    const std::vector<std::string>& types);

    // The list handlers' stores: a new structure type starts with the external pressure.
    virtual void StoreType(int type) = 0;
    virtual void StoreKind(int kind) = 0;
    // A value typed into row k (PressureCalcWindow), and why the row cannot take it ("" when it can).
    virtual void StoreInput(int16_t k, float value) = 0;
    virtual std::string RowRefusal(int16_t k, float value) const = 0;
    std::string InputRefusal(const QLineEdit* box, float value) const override;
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
    std::string RowRefusal(int16_t k, float value) const override {
        if (std::string why = this->rec_.DimensionRefusal(k, value); !why.empty()) return why;
        return this->rec_.ShownResultRefusal(k, value);
    }
};

}  // namespace brv
