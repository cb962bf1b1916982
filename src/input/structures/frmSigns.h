#pragma once
// The input window of a sign: the board's width and height, its solidity and round members, its
// supports (count, shape, size, surface) and the structure category, with a sketch of the sign on its
// supports. Typing stores at once (in the unit system in force, 0 for a box holding no number); leaving
// a box refreshes the window, which only shows the records. A count of 0 supports stores no support
// width or height.
//
//   Form* f = Forms::Load("frmSigns");  // loads, places and fills it
#include "input/structures/StructureWindow.h"

namespace brv {

class frmSigns : public StructureWindow {
    Q_OBJECT
public:
    frmSigns();

protected:
    void ShowStructure() override;
    void DrawSketch(Surface& sketch) override;

private:
    // The support inputs by the stored count: enabled while there are supports; without supports the
    // width and height boxes show their stored 0.
    void ShowSupports(claDataStructure& sign);
    // The member diameter inputs by the check mark.
    void ShowMemberDiameter(bool enabled);

    QLineEdit* txtSignWidth = nullptr;
    QLineEdit* txtSignHeight = nullptr;
    QLineEdit* txtEpsilon = nullptr;
    QLabel* Label9 = nullptr;
    QCheckBox* chkRoundedMembers = nullptr;
    QLabel* Label10 = nullptr;
    QLineEdit* txtRndMemDia = nullptr;
    QLineEdit* txtNumSupports = nullptr;
    QComboBox* cboSupportShape = nullptr;
    QLineEdit* txtSupportWidth = nullptr;
    QLineEdit* txtSupportHeight = nullptr;
    QComboBox* cboSurfaceClass = nullptr;
    QLabel* lblLenUnit[5] = {};
    QLabel* lblSupport[4] = {};
};

}  // namespace brv
