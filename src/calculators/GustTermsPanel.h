#pragma once
// What the two windows of the gust effect factor (the gust effect factor and the eccentricity
// calculators) show alike, filled from a claDetailGustControl: the entered data they share (each
// window makes those rows at its own places, in its own order) and the constants and calculated terms,
// laid out once: symbol, "=" and value labels at their places in the window's frame.
#include <QString>
#include <cstdint>
#include <vector>

#include "calculators/CalculatorForm.h"

class QLabel;
class QWidget;

namespace brv {

class claDetailGustControl;

class GustTermsPanel {
public:
    // The entered data both windows have. Each window makes these rows in the shape kInputRow at its own
    // places and in its own order (its tab order), and keeps them in Entered; the panel writes them.
    struct Inputs {
        CalculatorForm::InputRow h, B, L, n1, Beta, V;
    };
    static constexpr CalculatorForm::InputShape kInputRow{
        .Caption = {-540, 330}, .Equals = {-180, 150}, .BoxWidth = 555, .Unit = {600, 420}};

    // frame: the window's frame; calculatedTop: the top of the "Calculated Data" heading; the rows
    // follow it (the constants stand beside the entered data, at fixed places).
    GustTermsPanel(QWidget* frame, int32_t calculatedTop);

    // Writes the shared inputs' boxes and twins (display values of the unit system in force). n1 and the
    // damping ratio have no unit to change: their boxes keep what was typed, and only an empty box shows
    // the stored value.
    void FillInputs(claDetailGustControl& r) const;
    // Writes the shared inputs' units and every constant and term.
    void Show(claDetailGustControl& r) const;
    // Rigid: hides what only a flexible structure has, and the other way round.
    void SetKind(bool flexible) const;

    int32_t RowTop(int row) const { return top_ + 495 + 360 * row; }
    QWidget* Frame() const { return frame_; }

    // A value label with its symbol and "=" in front (symbol at symLeft, value at valueLeft).
    QLabel* Value(const char* name, const QString& symbol, int32_t symLeft, int32_t valueLeft, int32_t top,
                  std::vector<QWidget*>* group = nullptr, bool bold = false);
    // A unit label, empty until the window shows its unit: an element of a control array, or named.
    QLabel* Unit(const char* name, int index, int32_t left, int32_t top, int32_t width = 420);
    QLabel* Unit(const char* name, int32_t left, int32_t top, std::vector<QWidget*>* group = nullptr,
                 int32_t width = 420);

    std::vector<QWidget*> FlexibleOnly, RigidOnly;
    Inputs Entered;

private:
    QWidget* frame_;
    int32_t top_;
    QLabel *lblc, *lblconstl, *lble, *lblzmin, *lblAlpha, *lblBbar;
    QLabel *lblzbar, *lblLzbar, *lblQ, *lblIzbar, *lblRigidG, *lblGR, *lblVz, *lblN1, *lblnh, *lblnB, *lblnL;
    QLabel *lblRn, *lblRh, *lblRB, *lblRL, *lblR, *lblFlexG;
    QLabel* lblUnitLen[4] = {};  // 2 to 5
    QLabel* lblUnitVel2;
};

}  // namespace brv
