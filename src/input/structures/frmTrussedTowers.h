#pragma once
// The input window of a trussed tower: cross section, width, height, solidity ratio (in per cent),
// round members and the structure category, with an outline sketch of the tower. Its refresh also
// refreshes the enclosure openings, height list and component list windows while they are open.
//
//   auto* tower = Forms::Load("frmTrussedTowers");
//   tower->Show();
#include "input/structures/StructureWindow.h"

namespace brv {

class frmTrussedTowers : public StructureWindow {
    Q_OBJECT
public:
    frmTrussedTowers();

protected:
    // The base's refresh, then the windows that follow the tower.
    void ShowData() override;
    void ShowStructure() override;
    void DrawSketch(Surface& sketch) override;

private:
    QComboBox* cboCrossSection = nullptr;
    QLineEdit* txtTowerWidth = nullptr;
    QLineEdit* txtTowerHeight = nullptr;
    QLineEdit* txtSolidArea = nullptr;
    QCheckBox* chkRoundedMembers = nullptr;
};

}  // namespace brv
