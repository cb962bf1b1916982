#pragma once
// MWFRS of a building of several connected sections by the all-heights method (ASCE 7-98 / 7-02,
// 6.5.12.2.1), optionally under a common roof. The building is taken as a whole: its wall faces
// (building/WallFaces.h: the walls of the plan outline and the parts of walls above a lower
// neighbour's roof) carry the wall rows, each with the parapet and overhang of the roof over it, and
// G, the wall coefficients and the internal pressure use the building's plan extents B and L for the
// wind direction and its highest mean roof height h. After the walls come the roofs: the common roof
// when there is one, else the roof of every section that owns exterior walls. Beside the tables the
// run leaves the design wind load cases of Figure 6-9 formed from the wall pressures (mwfrs/LoadCases).
//
// The rows follow the all-heights layout of the one-section rows (MWFRSRowWriter) and add:
// column 16 the wall index within its section (wall rows) or the plane text (roof rows), 17 the
// section number (0 for the common roof), 18 0 for a wall row and 1 for a roof row, 19 the roof
// angle of a windward or leeward roof row. Column 0 of a wall row is the wall's number among the
// walls that take part in the loads; of a roof row the letter of its plane in the building's one
// roof-surface list (building/RoofSurfaces.h), the letter the composite plan prints on that plane.
//
// The Results command creates one object per run and calls GetMultiSectMWFRSData with the building,
// after it has blanked the table and validated the input. Failures follow claMWFRS_SectCalc.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "building/RoofGeometry.h"
#include "building/RoofSurfaces.h"

namespace brv {

struct WallFace;
namespace loadcases {
struct DirectionInput;
struct Results;
}  // namespace loadcases

namespace mwfrs {
class MWFRSRow;
}

class claDataMainBdg;
class claDataSatBdg;
class claMWFRS_Factors;

class claMWFRS_MultiSectCalc {
public:
    claMWFRS_MultiSectCalc();
    ~claMWFRS_MultiSectCalc();
    claMWFRS_MultiSectCalc(const claMWFRS_MultiSectCalc&) = delete;
    claMWFRS_MultiSectCalc& operator=(const claMWFRS_MultiSectCalc&) = delete;

    // Computes the four wind directions of the building (the current structure) into its table and
    // sets Wind1CurrCount..Wind4CurrCount. A building whose geometry is not valid (ValidInfo other
    // than "0") is left untouched and the result is false. Otherwise shows "Calculating" while it
    // runs and "Ready" afterwards, whatever happens, and returns ResultsComplete().
    bool GetMultiSectMWFRSData(claDataMainBdg& Rec);
    // False when the last run did not compute, reported an error or met a factor it could not form.
    bool ResultsComplete() const { return complete_; }
    // False when a part of the last run has no values in the standard (an arch beyond Figure 6-8, an
    // open monoslope roof over 30 degrees): its rows name the reason, and the run has said so once.
    bool EveryPartComputed() const { return notComputed_.empty(); }

private:
    struct Direction;  // the values all rows of one wind direction share
    struct Wall;       // one exterior wall taking part in the loads

    // The minimum load (ASCE 7 6.1.4.1, mwfrs::HorizontalLoad): the roof of a section on the plan, the
    // building's outline seen from the wind, and a face's outline before its rows.
    static const roofgeometry::PlanRoof* PlanRoofOf(const Direction& d, int16_t sectNo);

    std::string RoofLabel(claDataSatBdg& sect, int16_t kind);
    float EquivRoofWidth(int16_t windDir, claDataSatBdg& sect);
    float WindwardRoofArea(int16_t windDir, claDataSatBdg& sect, float angle);

    void Calcs_WindwardWall(Direction& d, const Wall& w);
    void Calcs_OtherWall(Direction& d, const Wall& w);
    void Calcs_Parapet(Direction& d, const Wall& w);
    void Calcs_Overhang(Direction& d, const Wall& w);
    void Calcs_OverHangWindward(Direction& d, float angle, const Wall& w);
    void Calcs_OverHangParallel(Direction& d, const Wall& w);
    void OverhangTopFirstBand(Direction& d, const Wall& w);
    void Calcs_OverHangLeeward(Direction& d, float angle, const Wall& w);
    void Calcs_OverHangWindwardArched(Direction& d, const Wall& w);
    static float RoofLength(const Direction& d, const Wall& w);
    mwfrs::MWFRSRow OverhangRow(const Direction& d, const Wall& w, bool top, float z, float q, float cp, int16_t kind);
    void OverhangBottom(Direction& d, const Wall& w);

    void Calcs_Roof(Direction& d, claDataSatBdg& sect, int16_t sectNo);
    void Calcs_WindwardRoof(Direction& d, float angle, claDataSatBdg& sect, int16_t sectNo, const char* plane);
    void Calcs_LeewardRoof(Direction& d, float angle, claDataSatBdg& sect, int16_t sectNo, const char* plane);
    void Calcs_ParallelToRidge(Direction& d, claDataSatBdg& sect, int16_t sectNo, const char* plane);
    void Calcs_ArchedRoof(Direction& d, claDataSatBdg& sect, int16_t sectNo, const char* plane);
    void Calcs_OpenMonoslopeRoof(Direction& d, float angle, int16_t flag, claDataSatBdg& sect, int16_t sectNo,
                                 const char* plane);

    // The design wind load cases (Figure 6-9) of the run's wall pressures, the building's h.
    loadcases::Results LoadCasesOf(const std::array<loadcases::DirectionInput, 4>& cases,
                                   const std::vector<double>& levels, float h);

    template <class F>
    auto Trap(const char* source, F&& body);
    void Check(bool ok) {
        if (!ok) complete_ = false;
    }
    claMWFRS_Factors& Factors();
    void NextLetter();
    // A roof part without values: its reason row, and the part named for the run's message.
    void NotComputed(Direction& d, const std::string& part, const std::string& reason);
    static std::string PartName(claDataSatBdg& sect, int16_t sectNo, const char* part);

    std::unique_ptr<claMWFRS_Factors> factors_;
    std::vector<float> heights_;             // the height list with the sections' roof heights (ft), ascending
    std::vector<float> zList_;               // heights of the rows of the windward wall at hand
    std::vector<RoofSurface> roofSurfaces_;  // the building's lettered roof surfaces
    int16_t RoofLetterCount = 0;
    int16_t DistanceNoteFlag = 0;
    bool complete_ = true;
    std::vector<std::string> notComputed_;  // "part: reason" of each part without values
};

}  // namespace brv
