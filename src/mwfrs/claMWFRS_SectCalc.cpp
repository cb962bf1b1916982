// MWFRS of a one-section building, all-heights method: external pressures p = q G Cp and net
// pressures p = q G Cp - qi (GCpi) (ASCE 7-98 / 7-02 Eq. 6-17) of the walls (Figure 6-6), roofs
// (Figures 6-6 and 6-8, and the open monoslope roofs), parapets (7-98: free-standing walls; 7-02
// Eq. 6-20) and overhangs, for the four wind directions.
#include "mwfrs/claMWFRS_SectCalc.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "building/RoofEdges.h"
#include "building/RoofGeometry.h"
#include "building/WallFaces.h"
#include "building/claDataMainBdg.h"
#include "factors/StructureCalcSupport.h"
#include "factors/claMWFRS_Factors.h"
#include "model/Codes.h"
#include "model/RoofSlope.h"
#include "model/claDataContainer.h"
#include "model/claDataFactors.h"
#include "model/claDataLocal.h"
#include "model/claDataSatBdg.h"
#include "model/modGlobalVariables.h"
#include "mwfrs/LoadCases.h"
#include "mwfrs/MWFRSCalcSupport.h"
#include "mwfrs/MWFRSRowWriter.h"
#include "mwfrs/MinimumLoad.h"
#include "mwfrs/SectRoofGeometry.h"
#include "platform/ErrorReport.h"
#include "platform/StatusText.h"
#include "platform/VbConvert.h"
#include "platform/VbError.h"

namespace brv {

using namespace mwfrs;

namespace {
const char* const kClass = "claMWFRS_SectCalc";

MWFRSRow RoofRow(const std::string& label, const std::string& surface, const std::string& height) {
    MWFRSRow row;
    row.Set(WallNumber, Variant(label));
    row.Set(SurfaceLabel, Variant(surface));
    row.Set(HeightText, Variant(height));
    return row;
}
}  // namespace

// What every row of one wind direction shares: the section's h, B and L, G, q at h and the
// internal pressures. All are fixed once the exposure of the direction is set.
struct claMWFRS_SectCalc::Direction {
    int16_t windDir = 0;
    claDataSatBdg* sect = nullptr;
    MWFRSTableWriter* writer = nullptr;
    MWFRSUnits units;
    bool asce02 = false;
    bool normal = false;  // wind normal to the ridge
    int16_t enclosure = 0;
    float h = 0, B = 0, L = 0;
    float G = 0;
    float qh = 0;
    MWFRSInternal internal;
    bool openRoofOverhang = false;  // an open roof's row judged on an Af that takes an overhang
    // The horizontal load of the direction's rows (the minimum load and the load cases), and the section
    // on the plan with its overhangs.
    HorizontalLoad* load = nullptr;
    roofgeometry::PlanRoof plan;
    std::vector<MinimumCase> openRoof;  // an open building's roof row, judged on its own area
};

claMWFRS_SectCalc::claMWFRS_SectCalc() = default;
claMWFRS_SectCalc::~claMWFRS_SectCalc() = default;

claMWFRS_Factors& claMWFRS_SectCalc::Factors() {
    if (!factors_) factors_ = std::make_unique<claMWFRS_Factors>();
    return *factors_;
}

template <class F>
void claMWFRS_SectCalc::Trap(const char* source, F&& body) {
    if (!TrapClass(kClass, source, std::forward<F>(body))) complete_ = false;
}

// ------------------------------------------------------------------------------------------ driver

bool claMWFRS_SectCalc::GetSectMWFRSData(claDataSatBdg& Currsect) {
    complete_ = true;
    notComputed_.clear();
    std::optional<CalculatingStatus> status(std::in_place);
    claDataMainBdg* building = nullptr;
    int16_t finished = 0;                    // directions 0 .. finished - 1 are complete
    std::optional<MWFRSTableWriter> writer;  // the writer of the direction being computed
    bool ran = TrapClass(kClass, "GetSectMWFRSData", [&] {
        claDataContainer& dc = DataContainer();
        claCurrentStruct* current = dc.CurrentStructData();
        building = current ? current->AsBuilding() : nullptr;
        if (!building) Raise(vbErrObjectNotSet);
        claDataLocal& local = dc.LocalData();
        claDataSatBdg& s = Currsect;

        // The sorted list holds the section's mean roof and ridge heights (the heights read hold them
        // even where a full list had no room for them); read it once.
        local.SortList();
        heights_ = ListedHeights(local);
        building->LoadCases = loadcases::Results();
        std::array<loadcases::DirectionInput, 4> cases;
        std::vector<FaceOutline> walls;
        for (int16_t wall = 0; wall <= 3; ++wall) walls.push_back(StandingWallOutline(s, wall));
        const std::vector<double> levels = loadcases::LevelsOfBuilding(heights_, walls);

        for (int16_t windDir = 0; windDir <= 3; ++windDir) {
            writer.emplace(*building, windDir);
            DistanceNoteFlag = 0;
            local.ExposureIndex = local.ExposureIndexList(windDir);

            Direction d;
            d.windDir = windDir;
            d.sect = &s;
            d.writer = &*writer;
            d.units = MWFRSUnits::ForSystem(dc.SysofUnits());
            d.asce02 = dc.StandardType() != kASCE7_98;
            d.normal = CurrRidgeDirect(windDir, s) == 1;
            d.enclosure = s.EnclosureIndex();
            CheckIndex(d.enclosure, kOpenBuilding, kEnclosed);
            d.h = s.MeanRoofHeight(0);
            d.B = s.B(1, windDir);
            d.L = s.L(1, windDir);
            bool ok = true;
            d.G = GustFactor(Factors(), windDir, d.h, d.B, d.L, ok);
            Check(ok);
            d.qh = Factors().Getq(d.h, 2, &ok);
            Check(ok);
            d.internal = InternalTerms(Factors(), d.units, d.enclosure, d.h, ok);
            Check(ok);
            HorizontalLoad load(windDir);
            d.load = &load;
            d.plan = roofgeometry::PlanRoof::Standing(s);
            for (int16_t wall = 0; wall <= 3; ++wall) d.plan.Overhangs[size_t(wall)] = OverhangReach(s, wall);

            const bool parapet = s.ParapetHeight(1) > 0;
            for (int16_t wall = 0; wall <= 3; ++wall) {
                int16_t surface = CurrSurface(windDir, wall);
                if (surface == 0)
                    Calcs_WindwardWall(d, wall);
                else
                    Calcs_OtherWall(d, wall);
                if (parapet && surface != 2) Calcs_Parapet(d, wall);
                if (RoofOverhangsWall(s, wall)) Calcs_Overhang(d, wall);
                writer->Blank();
            }
            Calcs_Roof(d);
            writer->Blank();

            // The minimum: an enclosed building's on its projected area, an open building's roof on its own area
            // (6.1.4.1).
            const bool open = d.enclosure == kOpenBuilding;
            WriteMinimumLoad(*writer, building->Minimum.MWFRS[static_cast<size_t>(windDir)],
                             open ? d.openRoof : std::vector<MinimumCase>{{"", load.Decide()}}, dc.SysofUnits());
            WriteNotes(*writer, d.asce02, d.openRoofOverhang, DistanceNoteFlag == -1, !open);
            cases[size_t(windDir)] = loadcases::DirectionInputFor(windDir, d.h, d.B, d.L);
            if (!open) cases[size_t(windDir)].Loads = load.Cases(levels);
            SetCounter(*building, windDir, writer->LastShownRow());
            finished = static_cast<int16_t>(windDir + 1);
            writer.reset();
        }
        // An open building's MWFRS is its roof's force coefficient: Figure 6-9's cases are those of enclosed
        // and partially enclosed buildings.
        if (s.EnclosureIndex() != kOpenBuilding) building->LoadCases = LoadCasesOf(cases, levels, s.MeanRoofHeight(0));
    });
    if (!ran) {
        complete_ = false;
        // A direction that was not finished shows the rows written in this run, closed by an empty
        // row as every table is; one not begun shows that empty row only (counter 0). No row of an
        // earlier run is shown.
        if (building) CloseUnfinished(*building, finished, writer);
    }
    status.reset();  // "Ready" while the message is read
    factors::ShowNotComputed(kNotComputedHeading, notComputed_);
    return complete_;
}

// ------------------------------------------------------------------------------------------ helpers

// The load cases of Figure 6-9 from the wall pressures of the four directions (h: the mean roof height).
loadcases::Results claMWFRS_SectCalc::LoadCasesOf(const std::array<loadcases::DirectionInput, 4>& cases,
                                                  const std::vector<double>& levels, float h) {
    loadcases::Results r;
    Trap("LoadCases", [&] {
        bool ok = true;
        r = loadcases::ComputeCases(cases, levels, h, DataContainer().StandardType(), Factors(), ok);
        Check(ok);
    });
    return r;
}

int16_t claMWFRS_SectCalc::CurrRidgeDirect(int16_t windDir, claDataSatBdg& sect) {
    int16_t result = 0;
    Trap("CurrRidgeDirect", [&] { result = WindNormalToRidge(windDir, sect.RidgeDirect()) ? 1 : 0; });
    return result;
}

// Heights of the windward-wall rows: the listed heights below the whole feet of the wall's top,
// then the top itself.
void claMWFRS_SectCalc::getCurrentZList(int16_t windDir, claDataSatBdg& sect) {
    zList_.clear();
    Trap("getCurrentZList", [&] { WallHeights(heights_, WindwardWallTop(sect, windDir), zList_); });
}

// Label of a roof plane (column 0): plane 0 the whole roof or the rows by distance, 1 the windward
// plane, 2 the leeward plane. A and B are the planes either side of the ridge (A on the W1 side
// when the ridge runs along W1, on the W2 side when it runs along W2), C and D the hip ends (C at
// W2 or W1, D opposite).
std::string claMWFRS_SectCalc::RoofLabel(claDataSatBdg& sect, int16_t windDir, int16_t plane) {
    std::string result;
    Trap("RoofLabel", [&] {
        const bool normal = WindNormalToRidge(windDir, sect.RidgeDirect());
        const bool first = windDir == 0 || windDir == 1;  // the wind strikes W1 or W2
        auto pick = [&](const char* a, const char* b) -> std::string {
            const char* windward = first ? a : b;
            const char* leeward = first ? b : a;
            return plane == 1 ? windward : leeward;
        };
        switch (sect.RoofShapeIndex()) {
            case kGabledRoof:
            case kMultispanRoof:
            case kMansardRoof: {
                const bool multi = sect.RoofShapeIndex() == kMultispanRoof;
                if (sect.RoofShapeIndex() == kMansardRoof && !sect.ISMainFlag) {
                    result = "A";
                } else if (plane == 0) {
                    result = multi ? "Ai&Bi" : "A&B";
                } else if (normal) {
                    result = multi ? pick("Ai", "Bi") : pick("A", "B");
                }
                break;
            }
            case kHippedRoof:
                if (plane == 0) {
                    if (normal)
                        result = CDbl(sect.RoofSlope(1, 1)) >= roofslope::TenDegreeRise() ? "C&D" : "All";
                    else
                        result = CDbl(sect.RoofSlope(1, 2)) < roofslope::TenDegreeRise() ? "All" : "A&B";
                } else {
                    result = normal ? pick("A", "B") : pick("C", "D");
                }
                break;
            case kSawtoothRoof: result = "Ai"; break;
            case kFlatRoof:
            case kMonoslopeRoof:
            case kArchedRoof: result = "A"; break;
            default: break;
        }
    });
    return result;
}

float claMWFRS_SectCalc::EquivRoofWidth(int16_t windDir, claDataSatBdg& sect) {
    float result = 0;
    Trap("EquivRoofWidth",
         [&] { result = mwfrs::EquivRoofWidth(SectRoof::Read(sect, windDir), windDir, WidthRule::OneSection); });
    return result;
}

float claMWFRS_SectCalc::WindwardRoofArea(int16_t windDir, claDataSatBdg& sect, float angle) {
    float result = 0;
    Trap("WindwardRoofArea", [&] { result = mwfrs::WindwardRoofArea(SectRoof::Read(sect, windDir), angle); });
    return result;
}

// Roof angle in degrees of a roof-grid row holding a slope (rise per 12).
float claMWFRS_SectCalc::RoofAngle(claDataSatBdg& sect, int16_t row) {
    return SlopeAngle(CSng(sect.RoofSlope(1, row)));
}

// ------------------------------------------------------------------------------------------ walls

namespace {
// The one row of a wall of an open building: no pressures (the roof rows carry the net loads).
MWFRSRow OpenWallRow(int16_t wall, int16_t surface) {
    MWFRSRow row;
    row.Set(WallNumber, Variant(static_cast<int16_t>(wall + 1)));
    row.Set(SurfaceLabel, Variant(kSurfaceLabels[surface]));
    row.Set(HeightText, Variant(kOpenWallMarker));
    return row;
}
}  // namespace

void claMWFRS_SectCalc::Calcs_WindwardWall(Direction& d, int16_t wall) {
    Trap("Calcs_WindwardWall", [&] {
        const int16_t surface = CurrSurface(d.windDir, wall);
        if (d.enclosure == kOpenBuilding) {
            d.writer->Write(OpenWallRow(wall, surface));
            return;
        }
        getCurrentZList(d.windDir, *d.sect);
        bool ok = true;
        const float cp = Factors().WallCp(surface, d.windDir, d.h, d.L, d.B, &ok);
        Check(ok);
        d.load->Face(StandingWallOutline(*d.sect, wall));
        for (float z : zList_) {
            const float q = Factors().Getq(z, 2, &ok);
            Check(ok);
            MWFRSRow row;
            row.Set(WallNumber, Variant(static_cast<int16_t>(wall + 1)));
            row.Set(SurfaceLabel, Variant(kSurfaceLabels[surface]));
            row.Set(HeightText, Variant(d.units.Height(z)));
            row.SetInternal(d.units, d.internal, row.SetPressure(d.units, q, d.G, cp));
            row.Set(RowKind, Variant(static_cast<int16_t>(kKindWindwardWall)));
            d.load->Windward(d.writer->Index(), z, row.Psf());
            d.writer->Write(row);
        }
    });
}

void claMWFRS_SectCalc::Calcs_OtherWall(Direction& d, int16_t wall) {
    Trap("Calcs_OtherWall", [&] {
        const int16_t surface = CurrSurface(d.windDir, wall);
        if (d.enclosure == kOpenBuilding) {
            d.writer->Write(OpenWallRow(wall, surface));
            return;
        }
        bool ok = true;
        const float cp = Factors().WallCp(surface, d.windDir, d.h, d.L, d.B, &ok);
        Check(ok);
        MWFRSRow row;
        row.Set(WallNumber, Variant(static_cast<int16_t>(wall + 1)));
        row.Set(SurfaceLabel, Variant(kSurfaceLabels[surface]));
        row.Set(HeightText, Variant(d.units.Height(d.h)));
        row.SetInternal(d.units, d.internal, row.SetPressure(d.units, d.qh, d.G, cp));
        row.Set(RowKind, Variant(static_cast<int16_t>(cp == -0.7f ? kKindSideWall : kKindLeewardWall)));
        if (surface == 1) {
            d.load->Face(StandingWallOutline(*d.sect, wall));
            d.load->Leeward(d.writer->Index(), row.Psf());
        }
        d.writer->Write(row);
    });
}

// ------------------------------------------------------------------------------------------ parapets

void claMWFRS_SectCalc::Calcs_Parapet(Direction& d, int16_t wall) {
    Trap("Calcs_Parapet", [&] {
        claDataSatBdg& s = *d.sect;
        const float z = ParapetTopOnWall(s, wall);
        bool ok = true;
        const float q = Factors().Getq(z, 2, &ok);
        Check(ok);
        const int16_t side = CurrSurface(d.windDir, wall) == 1 ? 1 : 0;  // 0 windward, 1 leeward
        float g = d.G;
        const float coef = ParapetCoefficient(Factors(), d.asce02, side, d.B, s.ParapetHeight(1), g, ok);
        Check(ok);
        MWFRSRow row;
        row.Set(SurfaceLabel, Variant(ParapetLabel(d.asce02)));
        row.Set(HeightText, Variant(d.units.Height(z)));
        row.SetPressure(d.units, q, g, coef);
        row.Set(GCpiValue, Variant(int16_t(0)));
        row.Set(RowKind, Variant(static_cast<int16_t>(kKindParapet)));
        row.Set(RowSubKind, Variant(side));
        d.load->Parapet(d.writer->Index(), row.Psf(), d.plan, roofgeometry::WallStretch(d.plan, wall),
                        s.ParapetHeight(1), ParapetAtRidge(s) ? s.RidgeHeight() : 0, side == 1);
        d.writer->Write(row);
    });
}

// ------------------------------------------------------------------------------------------ overhangs

namespace {
MWFRSRow OverhangRow(int16_t wall, bool top) {
    MWFRSRow row;
    row.Set(WallNumber, Variant(static_cast<int16_t>(wall + 1)));
    row.Set(SurfaceLabel, Variant(top ? kOverhangTopLabel : kOverhangBottomLabel));
    row.Set(GCpiValue, Variant(int16_t(0)));
    return row;
}
}  // namespace

MWFRSRow claMWFRS_SectCalc::OverhangTop(const Direction& d, int16_t wall, float cp, int16_t kind) {
    MWFRSRow top = OverhangRow(wall, true);
    top.Set(HeightText, Variant(d.units.Height(d.h)));
    top.SetPressure(d.units, d.qh, d.G, cp);
    top.Set(RowKind, Variant(kind));
    return top;
}

// The soffit takes the pressure of the windward wall below it (Cp 0.8) at its own height
// (OverhangUndersideHeight); at the eave the height as the section's getter gives it.
void claMWFRS_SectCalc::WriteOverhangBottom(Direction& d, int16_t wall) {
    claDataSatBdg& s = *d.sect;
    const float z = OverhangUndersideHeight(s, d.windDir);
    bool ok = true;
    const float q = z == d.h ? d.qh : Factors().Getq(z, 2, &ok);
    Check(ok);
    MWFRSRow bottom = OverhangRow(wall, false);
    bottom.Set(HeightText, Variant(z == s.WallHeight(1) ? Format(s.WallHeight(0), "###0.0") : d.units.Height(z)));
    bottom.SetPressure(d.units, q, d.G, 0.8f);
    bottom.Set(RowKind, Variant(static_cast<int16_t>(kKindOverhangBottom)));
    d.writer->Write(bottom);
}

// The overhang of the windward wall: its upper surface by the roof it continues (a row procedure
// by roof shape), then its underside, which takes the windward wall's Cp 0.8 whatever the roof
// above (ASCE 7 6.5.11.4.1): every roof that carries an overhang, arches included, and every wind
// direction.
void claMWFRS_SectCalc::Calcs_Overhang(Direction& d, int16_t wall) {
    Trap("Calcs_Overhang", [&] {
        if (CurrSurface(d.windDir, wall) != 0) return;  // only the windward wall's overhang
        claDataSatBdg& s = *d.sect;
        // The open roof's row covers it, where its Af takes it (Calcs_OpenMonoslopeRoof); a roof that has
        // no Cf leaves it without rows as well.
        if (OverhangUnderOpenRoof(s)) return;
        switch (s.RoofShapeIndex()) {
            case kFlatRoof: Calcs_OverHangParallel(d, wall); break;
            case kMonoslopeRoof: {
                const float angle = RoofAngle(s, 1);
                if (angle < 10 || !d.normal)
                    Calcs_OverHangParallel(d, wall);
                else if (s.RidgeDirect() == d.windDir)  // under the high wall: the roof falls away
                    Calcs_OverHangLeeward(d, angle, wall);
                else
                    Calcs_OverHangWindward(d, angle, wall);
                break;
            }
            case kGabledRoof:
            case kMansardRoof:
                if (s.RoofShapeIndex() == kMansardRoof && !s.ISMainFlag) {
                    Calcs_OverHangWindwardArched(d, wall);
                } else {
                    const float angle = RoofAngle(s, 1);
                    if (angle < 10 || !d.normal)
                        Calcs_OverHangParallel(d, wall);
                    else
                        Calcs_OverHangWindward(d, angle, wall);
                }
                break;
            case kHippedRoof: {
                // The overhang continues the plane facing the wind: A or B across the ridge, C or D
                // at a hip end.
                const float angle = RoofAngle(s, d.normal ? 1 : 2);
                if (angle < 10)
                    Calcs_OverHangParallel(d, wall);
                else
                    Calcs_OverHangWindward(d, angle, wall);
                break;
            }
            case kArchedRoof: Calcs_OverHangWindwardArched(d, wall); break;
            default: return;  // multispan and sawtooth roofs carry no overhangs
        }
        WriteOverhangBottom(d, wall);
    });
}

void claMWFRS_SectCalc::Calcs_OverHangWindward(Direction& d, float angle, int16_t wall) {
    Trap("Calcs_OverHangWindward", [&] {
        claDataSatBdg& s = *d.sect;
        const float area = WindwardRoofArea(d.windDir, s, angle);
        bool ok = true;
        for (int16_t posNeg = 0; posNeg <= 1; ++posNeg) {
            const float cp = Factors().WindwardRoofCp(angle, posNeg, d.h, d.L, area, &ok);
            Check(ok);
            if (cp == 0) continue;
            d.writer->Write(OverhangTop(d, wall, cp, kKindOverhangTop));
        }
    });
}

void claMWFRS_SectCalc::Calcs_OverHangLeeward(Direction& d, float angle, int16_t wall) {
    Trap("Calcs_OverHangLeeward", [&] {
        bool ok = true;
        const float cp = Factors().LeewardRoofCp(angle, d.h, d.L, &ok);
        Check(ok);
        d.writer->Write(OverhangTop(d, wall, cp, kKindLeewardRoof));
    });
}

// The upper surface by the first distance band from the windward edge, as the roof behind it.
void claMWFRS_SectCalc::WriteOverhangFirstBand(Direction& d, int16_t wall) {
    const std::vector<claMWFRS_Factors::DistanceBand> bands =
        claMWFRS_Factors::ParallelBands(d.h, d.L, EquivRoofWidth(d.windDir, *d.sect));
    if (bands.empty()) Raise(vbErrInvalidCall);  // a roof of no length has no band
    bool ok = true;
    const float cp = Factors().ParallelBandCp(bands.front(), d.h, d.L, &ok);
    Check(ok);
    MWFRSRow top = OverhangTop(d, wall, cp, kKindRoofByDistance);
    top.Set(RowSubKind, Variant(int16_t(0)));
    d.writer->Write(top);
}

void claMWFRS_SectCalc::Calcs_OverHangParallel(Direction& d, int16_t wall) {
    Trap("Calcs_OverHangParallel", [&] { WriteOverhangFirstBand(d, wall); });
}

void claMWFRS_SectCalc::Calcs_OverHangWindwardArched(Direction& d, int16_t wall) {
    Trap("Calcs_OverHangWindwardArched", [&] {
        if (!d.normal) {  // wind along the arch: the first distance band's coefficient
            WriteOverhangFirstBand(d, wall);
            return;
        }
        claDataSatBdg& s = *d.sect;
        bool ok = true;
        const float r = VbDiv(CSng(s.RoofSlope(1, 1)), d.L);
        if (const std::string reason = claMWFRS_Factors::ArchedRoofReason(r); !reason.empty()) {
            d.writer->Write(ReasonRow(reason));
            NoteNotComputed(notComputed_, "Overhang", reason);
            return;
        }
        const bool elevated = s.WallHeight(1) > 0;
        auto write = [&](int16_t alternate) {
            const float cp = Factors().ArchedRoofCp(r, 0, elevated, alternate, &ok);
            Check(ok);
            d.writer->Write(OverhangTop(d, wall, cp, kKindArchedWindward));
        };
        write(0);
        if (elevated && r >= 0.2f && r <= 0.3f) write(1);  // Figure 6-8 note: 0.2 <= r <= 0.3
    });
}

// ------------------------------------------------------------------------------------------ roofs

void claMWFRS_SectCalc::Calcs_Roof(Direction& d) {
    Trap("Calcs_Roof", [&] {
        claDataSatBdg& s = *d.sect;
        const double row1 = CDbl(s.RoofSlope(1, 1));
        const bool flat1 = row1 < roofslope::TenDegreeRise();
        // The windward and the leeward slope of a roof normal to the wind, apart by an empty row.
        auto bothSlopes = [&](float angle) {
            Calcs_WindwardRoof(d, angle);
            d.writer->Blank();
            Calcs_LeewardRoof(d, angle);
        };
        // An open building's roof takes the net force coefficient of an open monoslope roof, or none:
        // never the coefficients of an enclosed building's roof.
        if (d.enclosure == kOpenBuilding) {
            Calcs_OpenMonoslopeRoof(d, RoofAngle(s, 1), s.RidgeDirect() == d.windDir ? 1 : 0);
            return;
        }
        d.load->Roof(d.plan);
        switch (s.RoofShapeIndex()) {
            case kFlatRoof: Calcs_ParallelToRidge(d); break;
            case kMonoslopeRoof: {
                const float angle = RoofAngle(s, 1);
                const bool highWallStruck = s.RidgeDirect() == d.windDir;
                if (flat1 || !d.normal) {
                    Calcs_ParallelToRidge(d);
                } else if (highWallStruck) {
                    Calcs_LeewardRoof(d, angle);
                } else {
                    Calcs_WindwardRoof(d, angle);
                }
                break;
            }
            case kGabledRoof:
                if (flat1 || !d.normal) {
                    Calcs_ParallelToRidge(d);
                } else {
                    const float angle = RoofAngle(s, 1);
                    bothSlopes(angle);
                }
                break;
            case kHippedRoof: {
                // Slopes normal to the wind: A and B when it blows normal to the ridge, the hip ends
                // C and D when it blows along it; the rest of the roof by distance.
                const float angle = RoofAngle(s, d.normal ? 1 : 2);
                if (angle >= 10) {
                    bothSlopes(angle);
                    d.writer->Blank();
                }
                Calcs_ParallelToRidge(d);
                break;
            }
            case kMansardRoof:
                if (!s.ISMainFlag) {
                    if (d.normal)
                        Calcs_ArchedRoof(d);
                    else
                        Calcs_ParallelToRidge(d);
                } else if (!d.normal) {
                    Calcs_ParallelToRidge(d);
                } else {
                    const float angle = RoofAngle(s, 1);  // the steep lower slope
                    if (angle < 10) {
                        Calcs_ParallelToRidge(d);
                    } else {
                        bothSlopes(angle);
                    }
                }
                break;
            case kMultispanRoof: {
                const float angle = RoofAngle(s, 1);
                if (!d.normal || angle < 10) {
                    Calcs_ParallelToRidge(d);
                } else {
                    bothSlopes(angle);
                }
                break;
            }
            case kSawtoothRoof:
                if (flat1 || !d.normal) {
                    Calcs_ParallelToRidge(d);
                } else {
                    const float angle = RoofAngle(s, 1);
                    if (s.RidgeDirect() == d.windDir)
                        Calcs_LeewardRoof(d, angle);
                    else
                        Calcs_WindwardRoof(d, angle);
                }
                break;
            case kArchedRoof:
                if (d.normal)
                    Calcs_ArchedRoof(d);
                else
                    Calcs_ParallelToRidge(d);
                break;
            default: break;
        }
    });
}

void claMWFRS_SectCalc::Calcs_WindwardRoof(Direction& d, float angle) {
    Trap("Calcs_WindwardRoof", [&] {
        const std::string label = RoofLabel(*d.sect, d.windDir, 1);
        const float area = WindwardRoofArea(d.windDir, *d.sect, angle);
        bool ok = true;
        // One row for each coefficient of Figure 6-6 that is not 0: the positive, then the negative.
        for (int16_t posNeg = 0; posNeg <= 1; ++posNeg) {
            const float cp = Factors().WindwardRoofCp(angle, posNeg, d.h, d.L, area, &ok);
            Check(ok);
            if (cp == 0) continue;
            MWFRSRow row = RoofRow(label, kSurfaceLabels[3], d.units.Height(d.h));
            row.SetInternal(d.units, d.internal, row.SetPressure(d.units, d.qh, d.G, cp));
            row.Set(RowKind, Variant(static_cast<int16_t>(kKindWindwardRoof)));
            d.load->RoofRow(d.writer->Index(), {RoofPart::Rising}, row.Psf());
            d.writer->Write(row);
        }
    });
}

void claMWFRS_SectCalc::Calcs_LeewardRoof(Direction& d, float angle) {
    Trap("Calcs_LeewardRoof", [&] {
        bool ok = true;
        const float cp = Factors().LeewardRoofCp(angle, d.h, d.L, &ok);
        Check(ok);
        MWFRSRow row = RoofRow(RoofLabel(*d.sect, d.windDir, 2), kSurfaceLabels[4], d.units.Height(d.h));
        row.SetInternal(d.units, d.internal, row.SetPressure(d.units, d.qh, d.G, cp));
        row.Set(RowKind, Variant(static_cast<int16_t>(kKindLeewardRoof)));
        d.load->RoofRow(d.writer->Index(), {RoofPart::Falling}, row.Psf());
        d.writer->Write(row);
    });
}

// Rows by distance from the windward edge (Figure 6-6, wind parallel to the ridge or roof flatter
// than 10 degrees): a row for each band that lies on the roof (claMWFRS_Factors::ParallelBands), then
// under ASCE 7-02 -0.18 over the whole roof.
void claMWFRS_SectCalc::Calcs_ParallelToRidge(Direction& d) {
    Trap("Calcs_ParallelToRidge", [&] {
        DistanceNoteFlag = -1;
        const float h = d.h, L = d.L;
        const std::vector<claMWFRS_Factors::DistanceBand> bands =
            claMWFRS_Factors::ParallelBands(h, L, EquivRoofWidth(d.windDir, *d.sect));
        if (bands.empty()) Raise(vbErrInvalidCall);  // no height or no length: no band
        const std::string label = RoofLabel(*d.sect, d.windDir, 0);
        const MWFRSUnits& u = d.units;
        auto write = [&](const std::string& band, float cp, int16_t kind, int16_t sub, const RoofPart& part) {
            MWFRSRow row = RoofRow(label, "Roof", band + " *");
            row.SetInternal(u, d.internal, row.SetPressure(u, d.qh, d.G, cp));
            row.Set(RowKind, Variant(kind));
            row.Set(RowSubKind, Variant(sub));
            d.load->RoofRow(d.writer->Index(), part, row.Psf());
            d.writer->Write(row);
        };
        bool ok = true;
        for (size_t k = 0; k < bands.size(); ++k) {
            const float cp = Factors().ParallelBandCp(bands[k], h, L, &ok);
            Check(ok);
            write(bands[k].Name, cp, kKindRoofByDistance, static_cast<int16_t>(k),
                  {RoofPart::Stretch, bands[k].Start, bands[k].End});
        }
        if (const std::optional<float> second = Factors().ParallelToRidgeSecondCp()) {
            d.load->OtherReading();  // the whole roof's -0.18 holds in place of the bands
            write("0 to " + u.Height(L), *second, static_cast<int16_t>(kKindRoofWhole02), 0, {RoofPart::Stretch, 0, L});
        }
    });
}

// Arched roof (Figure 6-8) by quarters across the wind; r = rise / span.
void claMWFRS_SectCalc::Calcs_ArchedRoof(Direction& d) {
    Trap("Calcs_ArchedRoof", [&] {
        claDataSatBdg& s = *d.sect;
        const float r = VbDiv(CSng(s.RoofSlope(1, 1)), d.L);
        if (const std::string reason = claMWFRS_Factors::ArchedRoofReason(r); !reason.empty()) {
            d.writer->Write(ReasonRow(reason));
            NoteNotComputed(notComputed_, "Roof", reason);
            return;
        }
        const bool elevated = s.WallHeight(1) > 0;
        const std::string label = RoofLabel(s, d.windDir, 0);
        bool ok = true;
        auto write = [&](const char* surface, int16_t section, int16_t alternate, int16_t kind) {
            const float cp = Factors().ArchedRoofCp(r, section, elevated, alternate, &ok);
            Check(ok);
            MWFRSRow row = RoofRow(label, surface, d.units.Height(d.h));
            row.SetInternal(d.units, d.internal, row.SetPressure(d.units, d.qh, d.G, cp));
            row.Set(RowKind, Variant(kind));
            d.load->RoofRow(d.writer->Index(), ArchPart(section, d.L), row.Psf());
            d.writer->Write(row);
        };
        write("Windward Quarter", 0, 0, kKindArchedWindward);
        if (elevated && r >= 0.2f && r <= 0.3f) write("Windward Quarter", 0, 1, kKindArchedWindward);
        write("Center Half", 1, 0, kKindArchedCenter);
        write("Leeward Quarter", 2, 0, kKindArchedLeeward);
    });
}

// The roof of an open building: one net-pressure row q G Cf of an open monoslope roof (flag 1: wind on
// the high wall; 0: on the low wall), or, where the standard gives this roof no coefficient for the
// direction, one row naming why (claMWFRS_Factors::OpenRoofReason).
void claMWFRS_SectCalc::Calcs_OpenMonoslopeRoof(Direction& d, float angle, int16_t flag) {
    Trap("Calcs_OpenMonoslopeRoof", [&] {
        claDataSatBdg& s = *d.sect;
        if (const std::string reason =
                claMWFRS_Factors::OpenRoofReason(s.RoofShapeIndex(), s.ISMainFlag, CDbl(s.RoofSlope(1, 1)), d.normal);
            !reason.empty()) {
            d.writer->Write(ReasonRow(reason));
            NoteNotComputed(notComputed_, "Roof", reason);
            return;
        }
        bool ok = true;
        float cf = Factors().OpenMonoslopeCf(angle, d.L, d.B, &ok);
        Check(ok);
        if (flag == 1) cf = -cf;
        if (cf == 0) return;
        MWFRSRow row = RoofRow("A", flag == 1 ? "Leeward Roof" : "Windward Roof", d.units.Height(d.h));
        row.SetPressure(d.units, d.qh, d.G, cf);
        row.Set(GCpiValue, Variant(int16_t(0)));
        row.Set(RowKind, Variant(static_cast<int16_t>(flag == 1 ? kKindOpenMonoslopeHigh : kKindOpenMonoslopeLow)));
        row.Set(SurfaceRef, Variant("A"));
        row.Set(SectionNumber, Variant(int16_t(1)));
        row.Set(RoofFlag, Variant(int16_t(1)));
        // Its Af takes the roof's overhangs, which have no rows of their own: the table says so.
        d.openRoof.push_back({"", OpenRoofVerdict(d.writer->Index(), row.Psf(), OpenRoofArea(d.plan)), true});
        if (OpenRoofHasOverhang(d.plan)) d.openRoofOverhang = true;
        d.writer->Write(row);
    });
}

}  // namespace brv
