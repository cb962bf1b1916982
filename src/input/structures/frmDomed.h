#pragma once
// The input window of a domed structure (a domed roof on a drum of the same diameter): enclosure,
// diameter, eave height, roof rise, wall surface, structure category and the angle increment of the
// roof's pressure rows, with an outline sketch. A diameter or rise the user has changed is held
// between the rise limits when the box is left.
//
//   auto* dome = Forms::Load("frmDomed");
//   dome->Show();
#include "input/structures/StructureWindow.h"

namespace brv {

class frmDomed : public StructureWindow {
    Q_OBJECT
public:
    frmDomed();

protected:
    void ShowStructure() override;
    void DrawSketch(Surface& sketch) override;

private:
    QComboBox* cboEnclClass = nullptr;
    QLineEdit* txtDiameter = nullptr;
    QLineEdit* txtWallHeight = nullptr;
    QLineEdit* txtRoofRise = nullptr;
    QComboBox* cboSurfaceClass = nullptr;
    QLineEdit* txtAngleIncrement = nullptr;
    // The user changed the diameter or the rise since the rise limits last ran.
    bool riseCheckPending_ = false;
};

}  // namespace brv
