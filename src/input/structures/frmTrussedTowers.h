#pragma once
// The input window of a trussed tower: cross section, width, height, solidity ratio (in per cent),
// round members and the structure category, with an outline sketch of the tower. Its refresh also
// refreshes the enclosure openings, height list and component list windows while they are open.
//
//   auto* tower = Forms::Load("frmTrussedTowers");
//   tower->Show();
#include <QPointer>

#include "ui/QtForm.h"

namespace brv {

class frmTrussedTowers : public QtForm {
    Q_OBJECT
public:
    frmTrussedTowers();
    ~frmTrussedTowers() override;

protected:
    void Form_Load() override;
    void ShowData() override;

private:
    void DrawTower();

    SurfaceCanvas* picSketch = nullptr;  // the window's persistent drawing, under the controls
    QComboBox* cboCrossSection = nullptr;
    QLineEdit* txtTowerWidth = nullptr;
    QLineEdit* txtTowerHeight = nullptr;
    QLineEdit* txtSolidArea = nullptr;
    QLabel* lblLenUnit[2] = {};
    QCheckBox* chkRoundedMembers = nullptr;
    QComboBox* cboImportanceFactor = nullptr;
};

}  // namespace brv
