#pragma once
// MWFRS of a building of one section by the all-heights method (ASCE 7-98 / 7-02, 6.5.12.2.1):
// fills the building's MWFRS result table for the four wind directions, one row per surface and
// height, walls, parapets, overhangs and roof, followed by the notes of each direction; and beside the
// tables the design wind load cases of Figure 6-9 formed from the wall pressures (mwfrs/LoadCases).
//
// The Results command creates one object per run and calls GetSectMWFRSData with the building's
// main section, after it has blanked the table and validated the input. The result tells whether
// every row was computed: false when an error was reported or a factor could not be formed (such a
// row shows the value the factor returned). A row writer that fails ends its own rows and the run
// goes on; a failure of the run itself ends it, and each direction it did not finish shows the rows
// written so far followed by an empty last row (counter 0 when there are none). Rows 0 to a
// direction's counter always belong to this run.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace brv {

class claDataSatBdg;
class claMWFRS_Factors;

namespace loadcases {
struct DirectionInput;
struct Results;
}  // namespace loadcases

namespace mwfrs {
class MWFRSRow;
class MWFRSTableWriter;
struct SectRoof;
}  // namespace mwfrs

class claMWFRS_SectCalc {
public:
    claMWFRS_SectCalc();
    ~claMWFRS_SectCalc();
    claMWFRS_SectCalc(const claMWFRS_SectCalc&) = delete;
    claMWFRS_SectCalc& operator=(const claMWFRS_SectCalc&) = delete;

    // Computes the four wind directions of the section into the current structure's table (the
    // building record) and sets Wind1CurrCount..Wind4CurrCount. Shows "Calculating" in the status
    // bar while it runs and "Ready" afterwards, whatever happens; then names the parts without
    // values, if any, in one message. Returns ResultsComplete().
    bool GetSectMWFRSData(claDataSatBdg& Currsect);
    // False when the last run reported an error or met a factor it could not form.
    bool ResultsComplete() const { return complete_; }
    // False when a part of the last run has no values in the standard (an arch beyond Figure 6-8, an
    // open monoslope roof over 30 degrees): its rows name the reason, and the run has said so once.
    bool EveryPartComputed() const { return notComputed_.empty(); }

private:
    struct Direction;  // the values all rows of one wind direction share

    // Helpers of the row writers.
    int16_t CurrRidgeDirect(int16_t windDir, claDataSatBdg& sect);
    void getCurrentZList(int16_t windDir, claDataSatBdg& sect);
    std::string RoofLabel(claDataSatBdg& sect, int16_t windDir, int16_t plane);
    float EquivRoofWidth(int16_t windDir, claDataSatBdg& sect);
    float WindwardRoofArea(int16_t windDir, claDataSatBdg& sect, float angle);
    float RoofAngle(claDataSatBdg& sect, int16_t row);

    // Row writers; each traps its own errors.
    void Calcs_WindwardWall(Direction& d, int16_t wall);
    void Calcs_OtherWall(Direction& d, int16_t wall);
    void Calcs_Parapet(Direction& d, int16_t wall);
    // The windward wall's overhang: the upper surface by one of the four below, then the underside.
    void Calcs_Overhang(Direction& d, int16_t wall);
    void Calcs_OverHangWindward(Direction& d, float angle, int16_t wall);
    void Calcs_OverHangLeeward(Direction& d, float angle, int16_t wall);
    void Calcs_OverHangParallel(Direction& d, int16_t wall);
    void Calcs_OverHangWindwardArched(Direction& d, int16_t wall);
    // Overhang rows of the writers above: the upper surface at h, the soffit at its own height
    // (written), and the upper surface by the first distance band (written); errors go to the
    // caller's trap.
    static mwfrs::MWFRSRow OverhangTop(const Direction& d, int16_t wall, float cp, int16_t kind);
    void WriteOverhangBottom(Direction& d, int16_t wall);
    void WriteOverhangFirstBand(Direction& d, int16_t wall);
    void Calcs_Roof(Direction& d);
    // The design wind load cases (Figure 6-9) of the run's wall pressures, section's mean roof height h.
    loadcases::Results LoadCasesOf(const std::array<loadcases::DirectionInput, 4>& cases,
                                   const std::vector<double>& levels, float h);
    void Calcs_WindwardRoof(Direction& d, float angle);
    void Calcs_LeewardRoof(Direction& d, float angle);
    void Calcs_ParallelToRidge(Direction& d);
    void Calcs_ArchedRoof(Direction& d);
    void Calcs_OpenMonoslopeRoof(Direction& d, float angle, int16_t flag);

    // Runs a writer's body under its own error trap; a trapped error makes the results incomplete.
    template <class F>
    void Trap(const char* source, F&& body);
    // Notes a factor that could not be formed.
    void Check(bool ok) {
        if (!ok) complete_ = false;
    }
    claMWFRS_Factors& Factors();

    std::unique_ptr<claMWFRS_Factors> factors_;
    std::vector<float> heights_;  // the sorted height list, rows 1..HghtLstCounter (ft)
    std::vector<float> zList_;    // heights of the windward-wall rows of the wall at hand
    int16_t DistanceNoteFlag = 0;
    bool complete_ = true;
    std::vector<std::string> notComputed_;  // "part: reason" of each part without values
};

}  // namespace brv
