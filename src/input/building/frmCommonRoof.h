#pragma once
// The "Common Roof Input" window: one roof over every section of a building of two or more sections.
// Its switch and heights pass into the sections through the core rules (input/building/SectionRules.h);
// its roof shape, slopes, parapet enclosure and ridge orientation are the common roof record's own.
// A refresh only shows the records; only the user's edits store.
#include <cstdint>

#include "input/building/SectionRules.h"
#include "model/claDataSatBdg.h"
#include "ui/QtForm.h"

namespace brv {

class claDataFactors;
class claDataMainBdg;
class claDataSatBdg;

class frmCommonRoof : public QtForm {
    Q_OBJECT
public:
    frmCommonRoof();

protected:
    void Form_Load() override;
    // Shows the common roof, enables its inputs while it is in use, and refreshes the height list and
    // the composite sketch when they are open. A hipped roof is taken as a section's is (HippedRidge):
    // hip ends that would overlap meet lower, which is no fault to warn of.
    void ShowData() override;

private:
    static claDataMainBdg* Building();
    static claDataFactors& Factors();
    static claDataSatBdg& Roof();
    // A height typed into txtWallHeight or txtParapetHgt: stored and passed to every section.
    void HeightTyped(QLineEdit* box, const QString& text);
    // The roof grid's current row holds a value.
    bool ValueRow() const;
    // The roof grid's editor opens on the current row (a typed digit or point starts its text).
    void OpenEditor(int16_t keyAscii);
    void StoreSlope(const QString& text);
    void SetInputsEnabled(bool enabled);
    void RefreshDependents();

    QCheckBox* chkCommonRoof;
    QGroupBox* fraComRoof;
    QLabel* lblWallHeight;
    QLineEdit* txtWallHeight;
    QLabel* lblLenUnit0;
    QLabel* lblParapetHeight;
    QLineEdit* txtParapetHgt;
    QLabel* lblLenUnit1;
    QLabel* lblParapetEnclosure;
    QComboBox* cboParapetEnclosure;
    QLabel* lblRoofShape;
    QComboBox* cboRoofShape;
    QLabel* lblRoofDimen;
    QGroupBox* fraRoofSlope;
    FlexGrid* grdRoofSlope;
    QLineEdit* txtRoofGridEdit;
    QLabel* lblRidgeOrient;
    QRadioButton* optComRoofDir13;
    QRadioButton* optComRoofDir24;
    QCheckBox* chkRoofMethod;
    GridCellEditor* editor_;
    QLineEdit* typing_ = nullptr;  // the height box being typed in keeps its text while it refreshes
    input::RoofRowEdit roofEdit_;  // the roof row being edited and its value before the edit
    // The common roof's sizes as last shown while no height was being typed: what a refused eave
    // height puts back.
    HeldValues<claDataSatBdg::Sizes> sizesBefore_;
};

}  // namespace brv
