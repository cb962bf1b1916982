#pragma once
// What the building MWFRS calculations (one section by all heights or low-rise, several sections)
// share: the surface labels and notes of their rows, the wind-direction counters,
// the closing of a run that failed, the heights of windward-wall rows, the gust effect factor and
// the internal-pressure terms, and the trap of their row writers.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "building/RoofGeometry.h"
#include "mwfrs/MWFRSRowWriter.h"
#include "platform/ErrorReport.h"

namespace brv {

class claDataLocal;
class claDataMainBdg;
class claDataSatBdg;
class claMWFRS_Factors;

namespace mwfrs {

// Surface texts of the all-heights rows: walls 0 windward, 1 leeward, 2 side; 3 windward roof,
// 4 leeward roof, 5 parapet (its rows say more, ParapetLabel), 6 overhang.
inline constexpr const char* kSurfaceLabels[7] = {"Windward Wall", "Leeward Wall", "Side Wall", "Windward Roof",
                                                  "Leeward Roof",  "Parapet",      "OverHang"};
// Surface text of a parapet row. Its coefficient stands in the "Cp" column but is none: under ASCE
// 7-02 the combined net pressure coefficient GCpn of Eq. 6-20 (6.5.12.2.4, G in it), under ASCE 7-98
// the force coefficient Cf of a solid free-standing wall. The surface names which, since the column's
// heading cannot; the result window, the clipboard and the printed table all show it so.
inline const char* ParapetLabel(bool asce02) { return asce02 ? "Parapet (GCpn)" : "Parapet (Cf)"; }
// The note of the design wind load cases: the table is case 1 of Figure 6-9, and the load cases'
// table (window and report page, mwfrs/LoadCases) gives cases 2 to 4.
inline constexpr const char* kNote98 =
    "This is load case 1 in ASCE 7-98 Figure 6-9.  See the Load Cases table for cases 2 to 4.";
inline constexpr const char* kNote02 =
    "This is load case 1 in ASCE 7-02 Figure 6-9.  See the Load Cases table for cases 2 to 4.";
inline const char* LoadCaseNoteText(bool asce02) { return asce02 ? kNote02 : kNote98; }
inline constexpr const char* kDistanceNote = "* Distance from windward edge.";
// The note of a table in which an overhang of an open roof has no rows (OverhangUnderOpenRoof), or whose open
// roof's row is judged on an area that takes its overhangs (OpenRoofArea).
inline constexpr const char* kOpenRoofOverhangNote = "The Cf of an open roof covers its overhangs.";
// The marker an open building's wall rows hold in place of a height: the standard gives the walls of
// open buildings no values (their roofs have rows of their own, or a row naming why they have none).
inline constexpr const char* kOpenWallMarker = "N/A";
// What a marker means, naming the edition in force; empty for any other text.
std::string MarkerMeaning(const std::string& text, bool asce02);

// The last shown row of a wind direction's table (Wind1CurrCount .. Wind4CurrCount).
void SetCounter(claDataMainBdg& building, int16_t windDir, int16_t lastRow);
// After a run that failed: each direction from `finished` on shows the rows this run wrote (those of
// `writer`, the direction under way, if any) closed by an empty row, or that empty row alone, so no
// row of an earlier run is shown.
void CloseUnfinished(claDataMainBdg& building, int16_t finished, std::optional<MWFRSTableWriter>& writer);

// Wall index 0..3 (W1..W4) for wind direction index 0..3: 0 windward (the struck wall), 1 leeward
// (the opposite wall), 2 side wall.
int16_t CurrSurface(int16_t windDir, int16_t wall);

// The heights (ft) at which wall rows are listed, from the ground up: the height list with the
// structure's mean roof and ridge heights merged in, as SortList orders it, read without storing.
std::vector<float> ListedHeights(claDataLocal& local);
// Heights of a windward wall's rows (ft): the listed heights below the whole feet of its top, in
// their order, then the top itself. A face that rises from a lower roof at `bottom` (ft) lists only
// the heights above it: the row at a height stands for the band below it, down to the height before.
void WallHeights(const std::vector<float>& listed, float top, std::vector<float>& out, float bottom = 0);

// Top of a section's windward wall (ft) for a wind direction: the eave when the wind blows normal to
// the ridge, but the top of the high wall when it strikes the high wall of a monoslope or sawtooth
// roof; the ridge when it blows along the ridge (a gable end).
float WindwardWallTop(claDataSatBdg& sect, int16_t windDir);

// Height (ft) of the underside of the overhang on the wall the wind strikes, W(windDir + 1), under
// `roof` (the roof over the wall). The soffit is loaded as the windward wall below it (Cp 0.8,
// 6.5.11.4.1), so with q at its own height, whatever the roof's slope: the rule that takes h at the
// eave for roofs of 10 degrees or less chooses the roofs' coefficients, not where an overhang stands.
// Along an eave the eave (a flat or hipped roof has eaves all round); along the high wall of a
// monoslope its top; along a rake (a gable end, a monoslope's side, the end of a mansard or an arch)
// the middle of the sloping edge, halfway from the eave to the ridge.
float OverhangUndersideHeight(claDataSatBdg& roof, int16_t windDir);

// The labels of an overhang's rows in an all-heights table: its top (whose row kind is that of the roof
// plane it continues) and its underside. The writers of both methods label them so, and the drill-down
// knows an overhang's rows by them, on which no internal pressure acts.
inline constexpr const char* kOverhangTopLabel = "Overhang Top";
inline constexpr const char* kOverhangBottomLabel = "Overhang Bot";
bool IsOverhangRow(const std::string& label, int16_t kind);

// Roof angle in degrees of a stored slope (rise per 12), by the roof-slope rule (as the details
// windows take it too), as a single.
float SlopeAngle(double slope);

// Gust effect factor for a wind direction: rigid (Eq. 6-4) unless the natural frequency of the
// direction is below 1 Hz and a damping ratio is given, then flexible (Eq. 6-8); h the mean roof
// height, B and L the plan dimensions normal to and along the wind, ft. `ok` turns false when the
// factor could not be formed.
float GustFactor(claMWFRS_Factors& factors, int16_t windDir, float h, float B, float L, bool& ok);
// The internal-pressure terms of an enclosure at mean roof height h (ft), load case 2.
MWFRSInternal InternalTerms(claMWFRS_Factors& factors, const MWFRSUnits& units, int16_t enclosure, float h, bool& ok);

// An overhang continues the roof over its wall. The roof of an open building (an open section's own, or
// a common roof over an open building) is loaded by the net force coefficient Cf of open monoslope
// roofs, which acts on the whole roof, its overhangs included; the top surface's Cp of Figure 6-6 and
// the soffit's +0.8 of 6.5.11.4.1 are external pressure coefficients of enclosed and partially enclosed
// buildings. So an overhang under an open roof has no rows of its own, and where the roof's Af takes it its
// table says why in a note (kOpenRoofOverhangNote). `roof` is the roof over the overhang's wall (RoofOverWalls).
bool OverhangUnderOpenRoof(claDataSatBdg& roof);

// The notes under a direction's table: the load case of Figure 6-9 where the building has load cases
// (`loadCases`: both editions ask the cases of every enclosed or partially enclosed building whose MWFRS
// is computed by the all-heights method, 6.5.12.3; an open building's roof takes its force coefficient
// alone), that an open roof's Cf covers its overhangs where the roof's row is judged on an Af that takes
// them (nowhere else: a roof with no Cf, or a common roof's rectangle running on beyond walls inside its
// edge, has no overhang in an Af), and what the distances are measured from where roof rows give them.
void WriteNotes(MWFRSTableWriter& writer, bool asce02, bool openRoofOverhang, bool distances, bool loadCases);

// The area Af of an open roof (sq ft) that its force coefficient is given for: the roof's own surface, its
// overhangs included (the Cf covers them, kOpenRoofOverhangNote), its plan grown by them (PlanRoof::OverRange)
// stretched along its slope. `roof` is the roof on the plan with its overhangs, as the rows take it.
double OpenRoofArea(const roofgeometry::PlanRoof& roof);
// Whether that area takes an overhang: the table then says that the Cf covers it.
bool OpenRoofHasOverhang(const roofgeometry::PlanRoof& roof);

// Top of a wall's parapet (building/RoofGeometry.h), the one the C&C parapet rows take too.
using ::brv::ParapetTop;
// The top of the parapet on wall W(wall+1) (0..3) of a section standing on its own.
float ParapetTopOnWall(claDataSatBdg& sect, int16_t wall);
// Coefficient of the parapet row of a windward (side 0) or leeward (side 1) wall. ASCE 7-02: GCpn of
// Eq. 6-20, which holds the gust effect factor, so G is set to 1.00 for the row still to multiply
// out. ASCE 7-98: Cf of a solid free-standing wall by the ratio of B to the parapet's height (at
// least 1), negative on the leeward wall. `ok` turns false when the coefficient could not be formed.
float ParapetCoefficient(claMWFRS_Factors& factors, bool asce02, int16_t side, float B, float parapetHeight, float& G,
                         bool& ok);

// The parapet of wall W(wall+1) (0..3) of a building whose MWFRS is computed by the low-rise method,
// windward (side 0) or leeward (side 1): 6.5.12.2.4 loads it whichever method gives the building's
// pressures, so it takes the coefficient the all-heights rows take (ParapetCoefficient), with the gust
// effect factor of the wind that strikes the windward wall under ASCE 7-98 multiplied in (the low-rise
// table shows one coefficient), q at the parapet's top by Table 6-3 case 1 (the velocity pressure of
// the low-rise method's MWFRS), h the mean roof height (ft).
struct LowRiseParapet {
    float z = 0;     // the parapet's top, ft (ParapetTopOnWall)
    float q = 0;     // psf
    float coef = 0;  // GCpn (ASCE 7-02) or G Cf (ASCE 7-98)
    float B = 0;     // the windward wall's length, ft, by which Cf is read
};
LowRiseParapet LowRiseParapetTerms(claMWFRS_Factors& factors, claDataSatBdg& sect, bool asce02, int16_t wall,
                                   int16_t side, float h, bool& ok);

// A roof part the standard gives no values for (an arch beyond Figure 6-8, an open monoslope roof
// steeper than its table): one row naming the reason in place of the part's rows, the reason in
// the first column and kReasonRow in the row-kind column, which the grids spread across; never a
// row of 0 psf. The run names every such part once (NoteNotComputed, then
// factors::ShowNotComputed with kNotComputedHeading).
MWFRSRow ReasonRow(const std::string& reason);
inline constexpr const char* kNotComputedHeading = "MWFRS pressures cannot be computed for:";
// Adds "part: reason" to a run's list, once.
void NoteNotComputed(std::vector<std::string>& parts, const std::string& part, const std::string& reason);

// The main section of a building fits the low-rise method (Figure 6-10) as the program offers it: a
// gabled roof of mean roof height h <= 60 ft (ASCE 7 6.2). The results command asks besides that h
// is not above the least horizontal dimension and that the building is not open.
bool LowRiseRoofAndHeight(claDataSatBdg& main);

// The trap of a row writer: a reported error ends the writer and makes the results incomplete.
// Gives the body's value, or its type's empty value after an error.
template <class F>
auto TrapRows(const char* className, const char* source, bool& complete, F&& body) {
    auto out = TrapClassOptional(className, source, std::forward<F>(body));
    if (!out) complete = false;
    return detail::ValueOrEmpty(std::move(out));
}

}  // namespace mwfrs
}  // namespace brv
