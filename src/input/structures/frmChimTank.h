#pragma once
// The input window of a chimney, tank or similar structure: shape, minimum width or diameter, height,
// surface of a round structure and the structure category, with a sketch that follows every change.
// Typing stores at once (in the unit system in force, 0 for a box holding no number); leaving a box
// refreshes the window, which only shows the records.
//
//   Form* f = Forms::Load("frmChimTank");  // loads, places and fills it
#include "input/structures/StructureWindow.h"

namespace brv {

class frmChimTank : public StructureWindow {
    Q_OBJECT
public:
    frmChimTank();

protected:
    void ShowStructure() override;
    void DrawSketch(Surface& sketch) override;

private:
    QComboBox* cboStructureShape = nullptr;
    QLabel* Label7 = nullptr;
    QLineEdit* txtStructureWidth = nullptr;
    QLineEdit* txtStructureHeight = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* cboSurfaceClass = nullptr;
};

}  // namespace brv
