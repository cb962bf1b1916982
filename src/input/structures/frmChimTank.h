#pragma once
// The input window of a chimney, tank or similar structure: shape, minimum width or diameter, height,
// surface of a round structure and the structure category, with a sketch that follows every change.
// Typing stores at once (in the unit system in force, 0 for a box holding no number); leaving a box
// refreshes the window, which only shows the records.
//
//   Form* f = Forms::Load("frmChimTank");  // loads, places and fills it
#include "ui/QtForm.h"

namespace brv {

class frmChimTank : public QtForm {
    Q_OBJECT
public:
    frmChimTank();

protected:
    void Form_Load() override;
    void ShowData() override;

private:
    void DrawChimTank();

    QComboBox* cboStructureShape = nullptr;
    QLabel* Label7 = nullptr;
    QLineEdit* txtStructureWidth = nullptr;
    QLineEdit* txtStructureHeight = nullptr;
    QLabel* lblLenUnit[2] = {};
    QLabel* Label1 = nullptr;
    QComboBox* cboSurfaceClass = nullptr;
    QComboBox* cboImportanceFactor = nullptr;
    SurfaceCanvas* sketch_ = nullptr;
};

}  // namespace brv
