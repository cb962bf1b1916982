#pragma once
// The MWFRS external pressure and force coefficient calculator window: one fixed set of controls
// that the layout of the structure type places (ExternPresLayouts), the choices and
// inputs of its own claDetailExternPresControl, and the coefficient that object computes. From the
// Calculators menu its inputs are free; for a double-clicked coefficient of a result window (details
// mode) it shows the inputs that coefficient was computed from, read-only.
#include <QSize>
#include <QString>
#include <map>
#include <string>
#include <vector>

#include "calculators/CalculatorForm.h"
#include "calculators/externpres/claDetailExternPresControl.h"

namespace brv {

class frmDetailsExternPres : public CalculatorWindow<claDetailExternPresControl> {
    Q_OBJECT
public:
    frmDetailsExternPres();
    // Shows the layout of the state in force (ExternPresLayouts).
    void RefreshInterface();

protected:
    void PrintReport(claPrint_DetailReports& report) override;
    void LoadDetails() override;
    void FillInputs() override;
    void ShowResults() override;
    void Form_Load() override;
    std::string LeaveRefusal(const QLineEdit* box) const override;

private:
    QWidget* Control(const std::string& name) const;
    QComboBox* List(const char* name) const;
    QLineEdit* Box(int index) const;
    void SetText(QWidget* control, const std::string& text);
    void FillComboList(QComboBox* list, int16_t number);
    // A list's first entry chosen from code: its handler runs as after a user's choice.
    void SelectFirst(const char* name);
    bool Minimized() const;

    void StructureTypeChosen(int index);
    void SubTypeChosen(int index);
    void Combo1Chosen(int index);
    void Combo2Chosen(int index);
    void SurfaceListOfLowRise();
    void InputChanged(int index, const QString& text);

    std::map<std::string, QWidget*> controls_;
    std::map<const QWidget*, QSize> madeSize_;  // a layout's place of size 0 keeps it
    int16_t lastStandardType_ = -1;
    bool roundMembersAllowed_ = false;  // the last results' word on a sign's round members
    bool reasonShown_ = false;          // the result label holds a reason, laid out wider and taller
    int32_t widen_ = 0;                 // twips the window is wider than designed, for the list after its caption
    int32_t layoutWidth_ = 0, layoutHeight_ = 0;  // the outer size the layout in force gives, in twips
    std::vector<QWidget*> followers_;             // the list and its label that follow the caption by widen_
};

}  // namespace brv
