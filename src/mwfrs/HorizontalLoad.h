#pragma once
// The horizontal load of a building's MWFRS rows in one wind direction, on the area the building
// projects on a vertical plane normal to the wind (mwfrs/Projection): the one account that both the
// minimum load (ASCE 7 6.1.4.1) and the design wind load cases (Figure 6-9) take.
//
// Each method of a building hands its rows to a HorizontalLoad as it writes them (the pressures as
// computed, unrounded, psf), with the shapes they load:
// - a windward face: each row's pressure on the face's area in the band of its row (from the row before,
//   or the face's bottom, up to its own height), so a gable end, a monoslope's side wall or an arch's end
//   wall is loaded by its area, not its height;
// - a leeward face: its pressure, as suction, on the face's area;
// - a parapet: its net pressure on its area (outward on a leeward wall);
// - a roof, with its overhangs: each row's pressure on the rises or falls of the roof under it in the
//   wind's direction (positive where the surface faces the wind): the rows of the planes facing the wind
//   on their rises, those of the planes facing away on their falls, a row by distance from the windward
//   edge on the rises and falls of its stretch (where no row is given for the planes facing the wind,
//   which the planes along the wind of a hip leave to them). A flat roof and the planes along the wind
//   have none. Where the figure gives a roof two coefficients (the positive and the negative of a
//   windward plane, ASCE 7-02's -0.18 over the whole roof beside the distance bands, an arch's alternate
//   windward quarter), the minimum takes the reading of least load (the one that omits no load) and the
//   load cases the reading of largest load. Low-rise zones that split a plane each load their own part
//   of it (RoofPart's stretch or share).
// Side walls carry no horizontal load, nor an overhang's level soffit. The building's projected area is
// what its faces, parapets and roofs cover together seen from the wind; its B (Figure 6-9: its dimension
// normal to the wind) the extent of its walls across the wind.
#include <cstdint>
#include <string>
#include <vector>

#include "building/RoofGeometry.h"
#include "building/WallFaces.h"
#include "mwfrs/Projection.h"

namespace brv::mwfrs {

// The load of a direction's rows in a band of heights, as the load cases take it: the band's share of
// the projected area (sq ft) and, under the full pressures, the downwind forces (lbf) of the surfaces
// facing the wind (windward walls and parapets, roof rises) and of those facing away (leeward walls and
// parapets, roof falls), their moment about the ground (ft-lbf) and about the line across the wind at
// the building's centre (ft-lbf, positive where the force stands toward larger plan coordinates), and the
// moment about the ground of that moment (ft ft-lbf: the sum of F d z over the surfaces), so that the
// torsion of each surface can be shared between two heights by its own centroid.
struct CaseBand {
    double Bottom = 0, Top = 0;
    double Area = 0;
    double Windward = 0, Leeward = 0;
    double Moment = 0, Across = 0, AcrossMoment = 0;
    double Force() const { return Windward + Leeward; }
};
// Where the figure gives a roof two values, the one the load cases take: of a part's two coefficients
// the row taken and the pressures of both (psf); of the roof's readings by distance (ASCE 7-02's -0.18
// over the whole roof beside the distance bands), whether the whole roof's reading is taken, and the
// horizontal load of both readings (lbf).
struct RoofChoice {
    int32_t Row = 0;
    double Taken = 0, Other = 0;
    bool Reading = false, WholeRoof = false;
};
struct CaseLoads {
    std::vector<CaseBand> Bands;  // from the ground up
    double B = 0;                 // ft: the walls' extent across the wind
    double Centre = 0;            // ft: its centre (plan coordinate across the wind)
    std::vector<RoofChoice> Choices;
};

class HorizontalLoad {
public:
    // Wind direction index windDir (0..3): the wind strikes W(windDir + 1), blowing along +x, +y, -x, -y
    // of the type-2 plan.
    explicit HorizontalLoad(int16_t windDir);

    // A wall face the wind strikes or leaves, as the wind sees it (WallFaces' outline of the face, or of
    // a section's wall standing on its own). Its rows follow: Windward and Leeward load it.
    void Face(const FaceOutline& outline);
    // A row of the face in hand: psf as computed. A windward row loads the band from the row before it
    // (the face's bottom for the first) up to its height z (ft); a leeward row the whole face.
    void Windward(int32_t row, double z, double psf);
    void Leeward(int32_t row, double psf);
    // A parapet's row: psf on the parapet of the stretch `line` of a wall under `roof`, `height` above the
    // wall's top (or up to `top` ft where that is given: a mansard's, at its ridge), on the wall the wind
    // strikes or, `leeward`, leaves.
    void Parapet(int32_t row, double psf, const roofgeometry::PlanRoof& roof, const roofgeometry::Stretch& line,
                 double height, double top, bool leeward);

    // An enclosed section's walls standing on the ground across the wind from lo to hi (ft, plan
    // coordinates), up to `top` ft: part of the building seen from the wind, with the section's own
    // width, though the rows load the faces by the plan's outline, which is in whole feet.
    void Walls(double lo, double hi, double top);

    // A roof over its rectangle with its overhangs (PlanRoof::Overhangs); its rows follow, each a
    // coefficient of a part of it. Where a part has two, the minimum takes the one of less load and the
    // load cases the one of more. OtherReading begins another reading of the roof's rows by distance
    // (rows that hold in place of those before, ASCE 7-02's -0.18 over the whole roof): the rows of the
    // planes facing the wind or away from it hold in every reading.
    void Roof(const roofgeometry::PlanRoof& roof);
    void RoofRow(int32_t row, const RoofPart& part, double psf);
    void OtherReading();

    // The minimum's decision: the load (lbf) on the projected area (sq ft), whether the minimum governs,
    // and the rows whose pressures make up the load.
    struct Verdict {
        double Load = 0, Area = 0;
        bool Governs = false;
        std::vector<int32_t> Rows;
    };
    Verdict Decide() const;

    // The load cases' account of the direction: its bands between the heights where a row, a face, a
    // parapet or a roof begins or ends, or a level of the building stands (ft: `levels`, so that no band
    // reaches across a level), with the roof's readings of largest load.
    CaseLoads Cases(const std::vector<double>& levels) const;

private:
    struct RowPressure {
        int32_t Row = 0;
        double Psf = 0;
        double Z = 0;  // a windward row's height, ft
    };
    struct FaceRows {
        FaceOutline Outline;
        double Low = 0, High = 0;
        std::vector<RowPressure> Windward, Leeward;
    };
    struct ParapetRow {
        RowPressure Row;
        bool Leeward = false;
        FaceOutline Outline;
        double Low = 0, High = 0;
    };
    struct Part {
        RoofPart Where;
        std::vector<RowPressure> Choices;
    };
    struct RoofRows {
        RoofView View;
        std::vector<std::vector<Part>> Readings;
    };
    // The rows of a roof a decision takes: the least or the largest load of each part's coefficients and of
    // the readings by distance; with the load (lbf) of the whole roof.
    struct Taken {
        std::vector<std::pair<const Part*, const RowPressure*>> Rows;
        double Load = 0;
        bool Projects = false;         // a part of it rises or falls along the wind
        std::vector<int32_t> Loading;  // the rows taken whose parts rise or fall along the wind
    };
    Taken Take(const RoofRows& roof, bool largest, std::vector<RoofChoice>* choices) const;
    // The steps of Cases(): the walls' extent across the wind; the heights the bands lie between; the
    // loads of the faces and parapets, and of the roofs, on the bands; the projected area of each band.
    bool WallsAcross(CaseLoads& c) const;
    std::vector<double> BandHeights(const std::vector<Taken>& taken, const std::vector<double>& levels) const;
    void LoadWallsAndParapets(const std::vector<double>& heights, double centre, std::vector<CaseBand>& bands) const;
    void LoadRoofs(const std::vector<double>& heights, const std::vector<Taken>& taken, double centre,
                   std::vector<CaseBand>& bands) const;
    void ProjectedAreas(const std::vector<double>& heights, std::vector<CaseBand>& bands) const;
    void Pick(const RoofRows& roof, const Part& p, bool largest, Taken& t, std::vector<RoofChoice>* choices) const;
    Part& PartOf(const RoofPart& part);

    int16_t windDir_;
    std::vector<FaceRows> faces_;
    std::vector<FaceOutline> walls_;
    std::vector<ParapetRow> parapets_;
    std::vector<RoofRows> roofs_;
};

}  // namespace brv::mwfrs
