#pragma once
// The constants and calculated terms of the gust effect factor, laid out once for the two windows
// that show them (the gust effect factor and the eccentricity calculators): symbol, "=" and value
// labels at their places in the window's frame, filled from a claDetailGustControl.
#include <QString>
#include <cstdint>
#include <vector>

class QLabel;
class QWidget;

namespace brv {

class claDetailGustControl;

class GustTermsPanel {
public:
    // frame: the window's frame; calculatedTop: the top of the "Calculated Data" heading; the rows
    // follow it (the constants stand beside the entered data, at fixed places).
    GustTermsPanel(QWidget* frame, int32_t calculatedTop);

    // Writes every constant and term (display values of the unit system in force).
    void Show(claDetailGustControl& r) const;
    // Rigid: hides what only a flexible structure has, and the other way round.
    void SetKind(bool flexible) const;

    int32_t RowTop(int row) const { return top_ + 495 + 360 * row; }
    QWidget* Frame() const { return frame_; }

    // A value label with its symbol and "=" in front (symbol at symLeft, value at valueLeft).
    QLabel* Value(const char* name, const QString& symbol, int32_t symLeft, int32_t valueLeft, int32_t top,
                  std::vector<QWidget*>* group = nullptr, bool bold = false);
    QLabel* Unit(const char* name, int index, int32_t left, int32_t top, std::vector<QWidget*>* group = nullptr);
    // A unit label, empty until the window shows its unit, or with a fixed unit.
    QLabel* Unit(const char* name, int32_t left, int32_t top, std::vector<QWidget*>* group = nullptr,
                 const QString& text = {});

    std::vector<QWidget*> FlexibleOnly, RigidOnly;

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
