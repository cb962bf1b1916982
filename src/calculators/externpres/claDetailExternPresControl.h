#pragma once
// State of one MWFRS external pressure and force coefficient calculator window: the structure type
// and its choices, the window's mode and five numeric inputs kept in US units (ft, sq ft, psf; roof
// angles as a rise per 12, solidity ratios as fractions, the dome's zone angle in degrees).
//
// The coefficients are those of the factor library (claMWFRS_Factors), fed from this state and
// rounded to two decimals as the window and the detail report show them, so that a details window
// always shows the number of the result cell it explains. Inputs that leave a ratio without a
// divisor (a length of 0, as in a window just opened) give 0 without a message.
//
// Structure types: 0 walls, 1 roofs, 2 low-rise buildings, 3 parapets, 4 overhangs, 5 chimneys and
// tanks, 6 signs, 7 trussed towers, 8 domed structures.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "factors/claMWFRS_Factors.h"

namespace brv {

class claDetailExternPresControl {
public:
    // The structure type. A new type starts with every input 0: an input of one type is another
    // quantity under the next (a parapet's hp and B are a chimney's h and D), so nothing stored under
    // the old type may enter the new coefficient unseen. Choosing the type in force again, or another
    // sub-type, keeps the inputs.
    int16_t StructureTypeIndex() const { return structureType_; }
    void SetStructureTypeIndex(int16_t Value);
    int16_t StructureTypeDetailIndex = 0;
    int16_t Combo1Index = 0;
    int16_t Combo2Index = 0;
    int16_t Combo3Index = 0;
    int16_t CheckBox1Value = 0;
    int16_t CheckBox2Value = 0;
    int16_t CalDesignFlag = 0;  // -1 calculator mode, 0 details mode

    // Texts of the current choices (the details window's labels and the report). An index outside
    // its list is reported and gives "".
    std::string StructureTypeLabel() const;
    std::string StructureTypeDetailLabel() const;
    std::string ComboList1() const;
    std::string ComboList2() const;
    std::string ComboList3() const;
    std::string CheckBoxList1() const;
    std::string CheckBoxList2() const;

    // Input Index from a value in the display units in force (Convert is not consulted). Inputs the
    // type does not use are ignored. A value that is not finite, or whose stored form would not be
    // a finite single (an overflow, a roof angle of 90 degrees or more), is no number: nothing is
    // stored and the result is false.
    bool SetDimension(int16_t Convert, int16_t Index, float Value);
    // Why SetDimension would refuse Value for input Index (the roof-slope rule's "a roof angle must be
    // at least 0 and less than 90 degrees", a stored form beyond a single named with the range a single
    // holds: calculators::UnheldNumberRefusal); "" when it would take it or ignore it.
    std::string DimensionRefusal(int16_t Index, float Value) const;
    // Why the result of the inputs held cannot be shown: a trussed tower's Cf beyond the six characters
    // of its place (999.99: calculators::ShownRangeRefusal); "" when it can. The other results are read
    // from the standard's figures and tables, whose coefficients end well within it.
    std::string ShownRangeRefusal() const;
    // Convert non-zero: the stored value; 0: the display value rounded by its pattern ("#0.0",
    // "##0.0" for a roof angle in degrees). Unused inputs read 0.
    float Dimension(int16_t Convert, int16_t Index) const;

    // Walls and sloped roofs of buildings of all heights (ASCE 7 Figure 6-6).
    float WallCp() const;
    float WindwardRoofCp(int16_t PosNegFlag) const;  // 0 the positive value, else the negative one
    float LeewardRoofCp() const;
    float ParallelToRidgeCp() const;  // zone Combo2Index: 0 to h/2, h/2 to h, h to 2h, beyond 2h
    // The second coefficient of every band with the wind along the ridge, as the rows write it
    // (claMWFRS_Factors::ParallelToRidgeSecondCp: -0.18 under ASCE 7-02, none under ASCE 7-98).
    std::optional<float> ParallelToRidgeSecondCp() const;
    bool RoofAreaNeeded() const;  // the roof area enters the current roof result
    // Arched roofs (Figure 6-8), wind normal to the ridge, part Combo2Index.
    float ArchedRoofCp(int16_t Alternate) const;
    bool ArchedRoofCpAlterCheck() const;  // the alternate 6r - 2.1 applies (0.2 <= r <= 0.3)
    // Why the roof in force has no coefficient where the figure gives none, "" when it has one (or
    // its inputs are not all given): an arch beyond Figure 6-8, an open monoslope roof over 30
    // degrees, a distance band that does not lie on the roof, a dome outside Figure 6-7 (the reasons
    // the results give). The coefficient is then 0, which the window and the report never show:
    // they show this.
    std::string NoValueReason() const;
    // How many distance bands from the windward edge the roof's L and h give it (the list offers
    // those; all four while L or h is 0).
    int16_t DistanceBandsOnRoof() const;
    // Their names, as the result tables name them (claMWFRS_Factors::ParallelBands: "20.0 to 30.0",
    // the last ending at the roof's end); while L or h is 0, the four bands by h ("h to 2h").
    std::vector<std::string> DistanceBandNames() const;
    // Low-rise GCpf (Figure 6-10) as text "#0.00"; "" when the surface has no value.
    std::string LowRiseCp() const;
    // Force coefficients of chimneys and tanks, signs and trussed towers.
    float ChimTankCf() const;
    float SignCf() const;
    float TrussedTowerCf() const;
    // The parts whose product the tower's Cf is (unrounded), for the report to show.
    claMWFRS_Factors::TowerCfParts TrussedTowerCfParts() const;
    // Parapets: Cf of a solid wall by B / hp, at least 1 (ASCE 7-98), and GCpn (ASCE 7-02, 0 windward, else leeward).
    float ParapetCf() const;
    float ParapetGCpn(int16_t WindLeeFlag) const;
    // Open building with a monoslope roof: Cf and the distance X of its centre of pressure (ft, or m
    // with SI in force, one decimal).
    float OpenMonoslopeCf() const;
    float OpenMonoslopeX() const;
    // Domed roof (ASCE 7-02 Figure 6-7), case Combo1Index at the zone angle of input 2.
    float DomedRoofCp() const;

    // The roof angle in degrees of the stored slope (input 2).
    float RoofAngle() const;

private:
    int16_t structureType_ = 0;
    float DimensionValues[5] = {0, 0, 0, 0, 0};
};

}  // namespace brv
