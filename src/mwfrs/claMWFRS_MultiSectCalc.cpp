// MWFRS of a building of several sections, all-heights method: p = q G Cp - qi (GCpi) (ASCE 7-98 /
// 7-02 Eq. 6-17) over the exterior walls (Figure 6-6) and the roofs of the sections or the common
// roof (Figures 6-6 and 6-8, open monoslope roofs), with parapets and overhangs.
#include "mwfrs/claMWFRS_MultiSectCalc.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <utility>

#include "building/WallFaces.h"
#include "building/claDataMainBdg.h"
#include "building/claDataPointList.h"
#include "building/claDataWallList.h"
#include "factors/StructureCalcSupport.h"
#include "factors/claMWFRS_Factors.h"
#include "model/Codes.h"
#include "model/RoofSlope.h"
#include "model/claDataContainer.h"
#include "model/claDataFactors.h"
#include "model/claDataLocal.h"
#include "model/claDataSatBdg.h"
#include "model/claMathFunctions.h"
#include "model/modGlobalVariables.h"
#include "mwfrs/LoadCases.h"
#include "mwfrs/MWFRSCalcSupport.h"
#include "mwfrs/MWFRSRowWriter.h"
#include "mwfrs/MinimumLoad.h"
#include "mwfrs/SectRoofGeometry.h"
#include "platform/ErrorReport.h"
#include "platform/MessageText.h"
#include "platform/StatusText.h"
#include "platform/VbConvert.h"
#include "platform/VbError.h"

namespace brv {

using namespace mwfrs;

namespace {
const char* const kClass = "claMWFRS_MultiSectCalc";

// Roof angles from 10 degrees on take the coefficients of sloped roofs.
const float kSteep = 10.0f;

Variant I16(int v) { return Variant(static_cast<int16_t>(v)); }

// The height a windward face's rows run up to: the top of the wall under its roof (a gable end's ridge, an
// eave wall's eave), or higher where the face stands higher: a section's wall under a common roof reaches
// up to the roof's slope over it, above the section's own eave, and takes q at those heights too
// (6.5.12.2.1: the windward wall at qz).
float WindwardRowsTop(claDataSatBdg& roof, int16_t windDir, const FaceOutline& outline) {
    double low = 0, high = 0;
    HeightRange(outline, low, high);
    const float top = WindwardWallTop(roof, windDir);
    return std::isfinite(high) && high > top ? static_cast<float>(high) : top;
}
}  // namespace

struct claMWFRS_MultiSectCalc::Direction {
    int16_t windDir = 0;
    MWFRSTableWriter* writer = nullptr;
    MWFRSUnits units;
    bool asce02 = false;
    float h = 0;                    // the building's highest mean roof height, ft
    float B = 0;                    // the building's extent normal to the wind, ft
    float L = 0;                    // and along it
    float G = 0;                    // gust effect factor of the building for this direction
    float qh = 0;                   // q at h, psf
    MWFRSInternal internal[3];      // by EnclosureIndex
    bool openRoofOverhang = false;  // an open roof's row judged on an Af that takes an overhang
    // Windward-wall rows by height and enclosure (the wall's own cells left blank).
    std::unordered_map<uint64_t, MWFRSRow> windwardRows;
    // The horizontal load of the direction's rows (the minimum load and the load cases), the roofs on the
    // plan with their overhangs, and the open roofs' rows, each judged on its own area.
    HorizontalLoad* load = nullptr;
    const PlanRoofSet* roofs = nullptr;
    std::vector<MinimumCase> openRoofs;
};

struct claMWFRS_MultiSectCalc::Wall {
    claDataSatBdg* sect = nullptr;
    claDataSatBdg* roof = nullptr;  // the roof over it: its top, parapet and overhang (RoofOverWalls)
    int16_t index = 0;              // W1..W4 of its section as 0..3
    int16_t number = 0;             // the face's number (ListWallFaces)
    int16_t sectNo = 0;             // the section's index in SatCollection
    int16_t surface = 0;            // 0 windward, 1 leeward, 2 side wall
    float bottom = 0;               // ft: 0 from the ground, else the lower roof it rises from
    float top = 0;                  // ft: the top of a face behind an open section, 0 the wall's own
    float parapetBase = 0;          // ft: the wall's top along the face, where its parapet stands (TopHeight)
    const WallFace* face = nullptr;
    const FaceOutline* outline = nullptr;  // the face as the wind sees it
};

claMWFRS_MultiSectCalc::claMWFRS_MultiSectCalc() = default;
claMWFRS_MultiSectCalc::~claMWFRS_MultiSectCalc() = default;

claMWFRS_Factors& claMWFRS_MultiSectCalc::Factors() {
    if (!factors_) factors_ = std::make_unique<claMWFRS_Factors>();
    return *factors_;
}

// Runs a body under the class's trap; a reported error makes the results incomplete. Gives the
// body's value, or its type's empty value after an error.
template <class F>
auto claMWFRS_MultiSectCalc::Trap(const char* source, F&& body) {
    return TrapRows(kClass, source, complete_, std::forward<F>(body));
}

void claMWFRS_MultiSectCalc::NotComputed(Direction& d, const std::string& part, const std::string& reason) {
    d.writer->Write(ReasonRow(reason));
    NoteNotComputed(notComputed_, part, reason);
}

std::string claMWFRS_MultiSectCalc::PartName(claDataSatBdg& sect, int16_t sectNo, const char* part) {
    return sectNo == kCommonRoofSection ? std::string("Common Roof")
                                        : "Section " + InQuotes(sect.SectionName()) + " " + part;
}

loadcases::Results claMWFRS_MultiSectCalc::LoadCasesOf(const std::array<loadcases::DirectionInput, 4>& cases,
                                                       const std::vector<double>& levels, float h) {
    loadcases::Results r;
    Trap("LoadCases", [&] {
        bool ok = true;
        r = loadcases::ComputeCases(cases, levels, h, DataContainer().StandardType(), Factors(), ok);
        Check(ok);
    });
    return r;
}

void claMWFRS_MultiSectCalc::NextLetter() { RoofLetterCount = CheckedInt16(static_cast<double>(RoofLetterCount) + 1); }

// The roof over a section's walls on the plan: the common roof, or the section's own (none for a
// section not on the plan).
const roofgeometry::PlanRoof* claMWFRS_MultiSectCalc::PlanRoofOf(const Direction& d, int16_t sectNo) {
    if (sectNo == kCommonRoofSection || d.roofs->Common) return d.roofs->Common ? &*d.roofs->Common : nullptr;
    if (sectNo < 1 || static_cast<size_t>(sectNo) >= d.roofs->Sections.size()) return nullptr;
    const std::optional<roofgeometry::PlanRoof>& r = d.roofs->Sections[static_cast<size_t>(sectNo)];
    return r ? &*r : nullptr;
}

// ------------------------------------------------------------------------------------------ driver

bool claMWFRS_MultiSectCalc::GetMultiSectMWFRSData(claDataMainBdg& Rec) {
    complete_ = false;
    if (!TrapClass(kClass, "GetMultiMWFRSData", [&] { return Rec.ValidInfo() == "0"; })) return false;
    complete_ = true;
    notComputed_.clear();
    std::optional<CalculatingStatus> status(std::in_place);
    claDataMainBdg& building = Rec;
    int16_t finished = 0;
    std::optional<MWFRSTableWriter> writer;
    bool ran = TrapClass(kClass, "GetMultiMWFRSData", [&] {
        claDataContainer& dc = DataContainer();
        claDataLocal& local = dc.LocalData();
        claDataFactors& factorData = dc.FactorData();

        claDataPointList().BuildPointList(2, 0, 0, 0, 0);
        claDataWallList walls;
        walls.BuildWallList(2);
        walls.GetSectionIndexList();
        const std::vector<WallFace> faces = ListWallFaces(building);
        const std::vector<FaceOutline> outlines = ListFaceOutlines(building, faces);
        building.LoadCases = loadcases::Results();
        std::array<loadcases::DirectionInput, 4> cases;

        // The heights of the windward walls' rows, read once, from the ground up: the height list
        // with the sections' mean roof and ridge heights, sorted and merged as the one-section and
        // C&C calculations have it, but read without storing it, so the design stays as it was and
        // the rows do not depend on whether anything sorted the list before.
        heights_ = ListedHeights(local);
        const std::vector<double> levels = loadcases::LevelsOfBuilding(heights_, outlines);

        roofSurfaces_ = ListRoofSurfaces(building);
        const bool common = factorData.CommonRoofFlag() != 0;
        const float h = building.HighestBuildingMRH(1);
        PlanRoofSet roofs = ListPlanRoofs(building);
        AddOverhangs(building, faces, roofs);
        building.Minimum.ClearMWFRS();
        // The enclosed and partially enclosed sections take the minimum on the projected area and the load
        // cases; the open ones their roofs' force coefficients alone (6.1.4.1, 6.5.12.3).
        bool enclosed = false;
        if (common) {
            enclosed = !factorData.CommonRoof().IsOpen();
        } else {
            for (long k = 1; k <= building.SatCollection.Count(); ++k)
                if (!building.SatCollection.Item(k)->IsOpen()) enclosed = true;
        }

        for (int16_t windDir = 0; windDir <= 3; ++windDir) {
            writer.emplace(building, windDir);
            RoofLetterCount = 0;
            DistanceNoteFlag = 0;
            local.ExposureIndex = local.ExposureIndexList(windDir);

            Direction d;
            d.windDir = windDir;
            d.writer = &*writer;
            d.units = MWFRSUnits::ForSystem(dc.SysofUnits());
            d.asce02 = dc.StandardType() != kASCE7_98;
            d.h = h;
            d.B = building.TotalB(1, windDir);
            d.L = building.TotalL(1, windDir);
            bool ok = true;
            d.G = GustFactor(Factors(), windDir, d.h, d.B, d.L, ok);
            Check(ok);
            d.qh = Factors().Getq(d.h, 2, &ok);
            Check(ok);
            for (int16_t e = 0; e <= 2; ++e) d.internal[e] = InternalTerms(Factors(), d.units, e, d.h, ok);
            Check(ok);
            HorizontalLoad load(windDir);
            d.load = &load;
            d.roofs = &roofs;
            // Each enclosed section stands across the wind with its own width, to the fraction of a foot,
            // up to its eave (or the common roof's).
            for (long k = 1; k <= building.SatCollection.Count(); ++k) {
                const std::optional<roofgeometry::PlanRoof>& r =
                    size_t(k) < roofs.Sections.size() ? roofs.Sections[size_t(k)] : std::nullopt;
                if (!r || building.SatCollection.Item(k)->IsOpen()) continue;
                const bool alongX = windDir % 2 == 0;
                load.Walls(alongX ? r->y0 : r->x0, alongX ? r->y1 : r->x1, roofs.Common ? roofs.Common->e : r->e);
            }

            // The table of a large building holds tens of thousands of rows: grow it once to what
            // this direction can write at the most, rather than row by row.
            double rows = 12.0 * (building.SectionIndexlistCount + 2) + 8;  // roofs and notes
            for (const WallFace& f : faces) {
                rows += 5;  // a wall or leeward row, parapet, overhang and separator rows
                if (CurrSurface(windDir, f.Wall) != 0) continue;
                const float top = WindwardRowsTop(RoofOverWalls(*building.SatCollection.Item(f.Section)), windDir,
                                                  outlines[size_t(&f - faces.data())]);
                rows += std::lower_bound(heights_.begin(), heights_.end(), std::floor(top)) - heights_.begin();
            }
            building.SetMWFRSTable(windDir, WallNumber, static_cast<int16_t>(std::min(rows, 32767.0)), Variant(""));

            // Each face the wind strikes, with the roof over it: its rows, its parapet's and its
            // overhang's, then an empty row.
            for (const WallFace& f : faces) {
                Wall wall;
                wall.sectNo = f.Section;
                wall.sect = building.SatCollection.Item(f.Section).get();
                wall.roof = &RoofOverWalls(*wall.sect);
                wall.index = f.Wall;
                wall.number = f.Number;
                wall.surface = CurrSurface(windDir, wall.index);
                wall.bottom = f.Bottom;
                wall.top = f.Top;
                wall.parapetBase = f.TopHeight;
                wall.face = &f;
                wall.outline = &outlines[size_t(&f - faces.data())];
                if (wall.surface == 0)
                    Calcs_WindwardWall(d, wall);
                else
                    Calcs_OtherWall(d, wall);
                // The face that carries the wall's top carries its parapet and overhang (ListWallFaces).
                if (f.CarriesTop && wall.roof->ParapetHeight(1) > 0 && wall.surface != 2) Calcs_Parapet(d, wall);
                if (f.EdgeRows) Calcs_Overhang(d, wall);
                writer->Blank();
            }

            if (common) {
                Calcs_Roof(d, factorData.CommonRoof(), 0);
            } else {
                for (int16_t k = 0; k <= building.SectionIndexlistCount; ++k) {
                    const int16_t n = building.SectionIndexList(k);
                    Calcs_Roof(d, *building.SatCollection.Item(n), n);
                    writer->Blank();
                }
            }

            std::vector<MinimumCase> minimum;
            if (enclosed) minimum.push_back({"", load.Decide()});
            minimum.insert(minimum.end(), d.openRoofs.begin(), d.openRoofs.end());
            WriteMinimumLoad(*writer, building.Minimum.MWFRS[static_cast<size_t>(windDir)], minimum, dc.SysofUnits());
            WriteNotes(*writer, d.asce02, d.openRoofOverhang, DistanceNoteFlag == -1, enclosed);
            loadcases::DirectionInput& in = cases[size_t(windDir)];
            in = loadcases::DirectionInputFor(windDir, d.h, d.B, d.L);
            in.Loads = load.Cases(levels);
            // An open main section beside enclosed wings: the cases stand about the wings' walls.
            const std::optional<roofgeometry::PlanRoof>& main =
                roofs.Sections.size() > 1 ? roofs.Sections[1] : std::nullopt;
            if (!common && main && building.SatCollection.Count() > 1 && building.SatCollection.Item(1)->IsOpen()) {
                in.MainOpen = true;
                in.MainCentre = windDir % 2 == 0 ? (main->y0 + main->y1) / 2 : (main->x0 + main->x1) / 2;
            }
            SetCounter(building, windDir, writer->LastShownRow());
            finished = static_cast<int16_t>(windDir + 1);
            writer.reset();
        }
        if (enclosed) building.LoadCases = LoadCasesOf(cases, levels, h);
    });
    if (!ran) {
        complete_ = false;
        CloseUnfinished(building, finished, writer);
    }
    status.reset();  // "Ready" while the message is read
    factors::ShowNotComputed(kNotComputedHeading, notComputed_);
    return complete_;
}

// ------------------------------------------------------------------------------------------ helpers

// The letter of the plane at hand (kind 1), or the label of a roof's rows that stand for several
// planes (any other kind): "A&B" for two planes, "Ai&Bi" and "Ai" for the spans of multispan and
// sawtooth roofs. RoofLetterCount counts the roof's letters from the first its surfaces have in the
// building's list, so the rows carry the letters the plan and the component list give the planes.
std::string claMWFRS_MultiSectCalc::RoofLabel(claDataSatBdg& sect, int16_t kind) {
    return Trap("RoofLabel", [&]() -> std::string {
        auto letter = [&](int k) { return RoofLetter(k - 1); };
        const int k = RoofLetterCount;
        if (kind == 1) return letter(k);
        const int16_t shape = sect.RoofShapeIndex();
        if (shape == kGabledRoof || shape == kHippedRoof || (shape == kMansardRoof && sect.ISMainFlag))
            return letter(k) + "&" + letter(k + 1);
        if (shape == kMultispanRoof) return letter(k) + "i&" + letter(k + 1) + "i";
        if (shape == kSawtoothRoof) return letter(k) + "i";
        if (shape == kFlatRoof || shape == kMonoslopeRoof || shape == kMansardRoof || shape == kArchedRoof)
            return letter(k);
        return "";
    });
}

float claMWFRS_MultiSectCalc::EquivRoofWidth(int16_t windDir, claDataSatBdg& sect) {
    return Trap("EquivRoofWidth",
                [&] { return mwfrs::EquivRoofWidth(SectRoof::Read(sect, windDir), windDir, WidthRule::MultiSection); });
}

float claMWFRS_MultiSectCalc::WindwardRoofArea(int16_t windDir, claDataSatBdg& sect, float angle) {
    return Trap("WindwardRoofArea", [&] { return mwfrs::WindwardRoofArea(SectRoof::Read(sect, windDir), angle); });
}

// ------------------------------------------------------------------------------------------ walls

namespace {
// The cells that name a row's surface: column 0 (the wall number, or the plane letter of a roof
// row), the surface text, the wall index within its section (or the roof's plane text), the
// section number, and whether the row belongs to a roof.
MWFRSRow SurfaceRow(const Variant& first, const char* surface, const Variant& ref, int16_t sectNo, bool roof) {
    MWFRSRow row;
    row.Set(WallNumber, first);
    row.Set(SurfaceLabel, Variant(surface));
    row.Set(SurfaceRef, ref);
    row.Set(SectionNumber, Variant(sectNo));
    row.Set(RoofFlag, I16(roof ? 1 : 0));
    return row;
}

MWFRSRow WallRow(int16_t number, const char* surface, int16_t index, int16_t sectNo) {
    return SurfaceRow(Variant(number), surface, Variant(index), sectNo, false);
}
}  // namespace

void claMWFRS_MultiSectCalc::Calcs_WindwardWall(Direction& d, const Wall& w) {
    Trap("Calcs_WindwardWall", [&] {
        claDataSatBdg& s = *w.sect;
        WallHeights(heights_, w.top > 0 ? w.top : WindwardRowsTop(*w.roof, d.windDir, *w.outline), zList_, w.bottom);
        const int16_t e = s.EnclosureIndex();
        CheckIndex(e, kOpenBuilding, kEnclosed);
        if (s.IsOpen()) {
            // An open section: the roof rows carry its net loads.
            MWFRSRow row = WallRow(w.number, kSurfaceLabels[w.surface], w.index, w.sectNo);
            row.Set(HeightText, Variant(kOpenWallMarker));
            d.writer->Write(row);
            return;
        }
        bool ok = true;
        const float cp = Factors().WallCp(w.surface, d.windDir, d.h, d.L, d.B, &ok);
        Check(ok);
        d.load->Face(*w.outline);
        for (float z : zList_) {
            // Within a direction a windward row depends only on its height and the section's
            // enclosure (G, Cp and the internal pressures are the building's): walls of one height
            // list share their rows, computed once.
            const uint64_t key = (uint64_t(std::bit_cast<uint32_t>(z)) << 2) | uint64_t(e);
            auto found = d.windwardRows.find(key);
            if (found == d.windwardRows.end()) {
                const float q = Factors().Getq(z, 2, &ok);
                Check(ok);
                MWFRSRow row;
                row.Set(HeightText, Variant(d.units.Height(z)));
                row.SetInternal(d.units, d.internal[e], row.SetPressure(d.units, q, d.G, cp));
                row.Set(RowKind, I16(kKindWindwardWall));
                found = d.windwardRows.emplace(key, std::move(row)).first;
            }
            MWFRSRow row = found->second;
            row.Set(WallNumber, Variant(w.number));
            row.Set(SurfaceLabel, Variant(kSurfaceLabels[w.surface]));
            row.Set(SurfaceRef, Variant(w.index));
            row.Set(SectionNumber, Variant(w.sectNo));
            row.Set(RoofFlag, I16(0));
            d.load->Windward(d.writer->Index(), z, row.Psf());
            d.writer->Write(row);
        }
    });
}

void claMWFRS_MultiSectCalc::Calcs_OtherWall(Direction& d, const Wall& w) {
    Trap("Calcs_OtherWall", [&] {
        claDataSatBdg& s = *w.sect;
        const int16_t e = s.EnclosureIndex();
        CheckIndex(e, kOpenBuilding, kEnclosed);
        MWFRSRow row = WallRow(w.number, kSurfaceLabels[w.surface], w.index, w.sectNo);
        if (s.IsOpen()) {
            row.Set(HeightText, Variant(kOpenWallMarker));
            d.writer->Write(row);
            return;
        }
        bool ok = true;
        const float cp = Factors().WallCp(w.surface, d.windDir, d.h, d.L, d.B, &ok);
        Check(ok);
        row.Set(HeightText, Variant(d.units.Height(d.h)));
        row.SetInternal(d.units, d.internal[e], row.SetPressure(d.units, d.qh, d.G, cp));
        row.Set(RowKind, I16(cp == -0.7f ? kKindSideWall : kKindLeewardWall));
        if (w.surface == 1) {
            d.load->Face(*w.outline);
            d.load->Leeward(d.writer->Index(), row.Psf());
        }
        d.writer->Write(row);
    });
}

// Parapet of a windward or leeward wall, at the parapet's top on the wall's top along the face: ASCE 7-98 as a solid
// free-standing wall (Cf by B / height, Figure 6-18 / Table 6-9), ASCE 7-02 Eq. 6-20 with GCpn, whose G the row shows
// as 1.00 so that it multiplies out.
void claMWFRS_MultiSectCalc::Calcs_Parapet(Direction& d, const Wall& w) {
    Trap("Calcs_Parapet", [&] {
        claDataSatBdg& s = *w.roof;
        const float z = ParapetTop(s, w.parapetBase);
        bool ok = true;
        const float q = Factors().Getq(z, 2, &ok);
        Check(ok);
        const int16_t side = w.surface == 1 ? 1 : 0;
        float g = d.G;
        const float coef = ParapetCoefficient(Factors(), d.asce02, side, d.B, s.ParapetHeight(1), g, ok);
        Check(ok);
        MWFRSRow row = WallRow(w.number, ParapetLabel(d.asce02), w.index, w.sectNo);
        row.Set(HeightText, Variant(d.units.Height(z)));
        row.SetPressure(d.units, q, g, coef);
        row.Set(GCpiValue, I16(0));
        row.Set(RowKind, I16(kKindParapet));
        row.Set(RowSubKind, Variant(side));
        if (const roofgeometry::PlanRoof* plan = PlanRoofOf(d, w.sectNo); plan && !w.sect->IsOpen())
            d.load->Parapet(d.writer->Index(), row.Psf(), *plan, w.face->Line, s.ParapetHeight(1),
                            ParapetAtRidge(s) ? s.RidgeHeight() : 0, side == 1);
        d.writer->Write(row);
    });
}

// ------------------------------------------------------------------------------------------ overhangs

// The top of an overhang takes the pressure of the roof surface it continues (ASCE 7 6.5.11.4.1 with
// Figure 6-6), so its coefficient uses the same h/L as that roof's own rows: h the building's, L the
// length along the wind of the roof over the wall, the section's own or the common roof over the
// building, not the whole building's plan.
float claMWFRS_MultiSectCalc::RoofLength(const Direction& d, const Wall& w) { return w.roof->L(1, d.windDir); }

// An overhang's top at the building's h with q at h, or its underside at height z (ft) with q at z
// and Cp 0.8 (pressure on the soffit, as on a windward wall); no internal pressure.
MWFRSRow claMWFRS_MultiSectCalc::OverhangRow(const Direction& d, const Wall& w, bool top, float z, float q, float cp,
                                             int16_t kind) {
    MWFRSRow row = WallRow(w.number, top ? kOverhangTopLabel : kOverhangBottomLabel, w.index, w.sectNo);
    row.Set(HeightText, Variant(d.units.Height(z)));
    row.SetPressure(d.units, q, d.G, cp);
    row.Set(GCpiValue, I16(0));
    row.Set(RowKind, I16(kind));
    // The top by distance from the windward edge, or under a leeward slope, lies in the first band.
    if (top && (kind == kKindRoofByDistance || kind == kKindLeewardRoof)) row.Set(RowSubKind, I16(0));
    return row;
}

// The underside at its own height under the roof over the wall (OverhangUndersideHeight).
void claMWFRS_MultiSectCalc::OverhangBottom(Direction& d, const Wall& w) {
    const float z = OverhangUndersideHeight(*w.roof, d.windDir);
    bool ok = true;
    const float q = z == d.h ? d.qh : Factors().Getq(z, 2, &ok);
    Check(ok);
    d.writer->Write(OverhangRow(d, w, false, z, q, 0.8f, kKindOverhangBottom));
}

// Only the overhang of a windward wall is loaded: its top by the roof it continues, the roof over
// the wall (under a common roof the common roof, whatever the sections' own), then its underside by
// the windward-wall pressure at its own height (Cp 0.8, ASCE 7 6.5.11.4.1), whatever that roof's
// shape. Under an open roof neither: the roof's Cf covers it.
void claMWFRS_MultiSectCalc::Calcs_Overhang(Direction& d, const Wall& w) {
    Trap("Calcs_Overhang", [&] {
        if (w.surface != 0) return;
        claDataSatBdg& s = *w.roof;
        // The open roof's row covers it, where its Af takes it (Calcs_OpenMonoslopeRoof); a roof that has
        // no Cf leaves it without rows as well.
        if (OverhangUnderOpenRoof(s)) return;
        const bool normal = WindNormalToRidge(d.windDir, s.RidgeDirect());
        auto angle = [&](int16_t row) { return SlopeAngle(CDbl(s.RoofSlope(1, row))); };
        switch (s.RoofShapeIndex()) {
            case kFlatRoof: Calcs_OverHangParallel(d, w); break;
            case kMonoslopeRoof: {
                const float a = angle(1);
                const int16_t r = s.RidgeDirect();
                if (a < kSteep || !normal)
                    Calcs_OverHangParallel(d, w);
                else if (r == d.windDir)  // under the high wall: the roof falls away from the wind
                    Calcs_OverHangLeeward(d, a, w);
                else
                    Calcs_OverHangWindward(d, a, w);
                break;
            }
            case kGabledRoof: {
                const float a = angle(1);
                if (a >= kSteep && normal)
                    Calcs_OverHangWindward(d, a, w);
                else
                    Calcs_OverHangParallel(d, w);
                break;
            }
            case kHippedRoof: {
                // The overhang continues the plane facing the wind: A or B across the ridge, the hip
                // ends C or D along it.
                const float a = angle(normal ? 1 : 2);
                if (a >= kSteep)
                    Calcs_OverHangWindward(d, a, w);
                else
                    Calcs_OverHangParallel(d, w);
                break;
            }
            case kMansardRoof:
                if (!s.ISMainFlag) {
                    Calcs_OverHangWindwardArched(d, w);
                } else {
                    const float a = angle(1);
                    if (a >= kSteep && normal)
                        Calcs_OverHangWindward(d, a, w);
                    else
                        Calcs_OverHangParallel(d, w);
                }
                break;
            case kArchedRoof: Calcs_OverHangWindwardArched(d, w); break;
            default: return;  // multispan and sawtooth roofs carry no overhangs
        }
        OverhangBottom(d, w);
    });
}

void claMWFRS_MultiSectCalc::Calcs_OverHangWindward(Direction& d, float angle, const Wall& w) {
    Trap("Calcs_OverHangWindward", [&] {
        claDataSatBdg& s = *w.roof;
        bool ok = true;
        for (int16_t posNeg = 0; posNeg <= 1; ++posNeg) {
            const float area = WindwardRoofArea(d.windDir, s, angle);
            const float cp = Factors().WindwardRoofCp(angle, posNeg, d.h, RoofLength(d, w), area, &ok);
            Check(ok);
            if (cp != 0) d.writer->Write(OverhangRow(d, w, true, d.h, d.qh, cp, kKindOverhangTop));
        }
    });
}

// The top of an overhang by the first distance band of the roof beside it (0 to h/2 from the
// windward edge, or to the roof's end where that comes first), as that roof's first row takes it.
void claMWFRS_MultiSectCalc::OverhangTopFirstBand(Direction& d, const Wall& w) {
    const float L = RoofLength(d, w);
    const std::vector<claMWFRS_Factors::DistanceBand> bands =
        claMWFRS_Factors::ParallelBands(d.h, L, EquivRoofWidth(d.windDir, *w.roof));
    if (bands.empty()) Raise(vbErrInvalidCall);  // a roof of no length has no band
    bool ok = true;
    const float cp = Factors().ParallelBandCp(bands.front(), d.h, L, &ok);
    Check(ok);
    d.writer->Write(OverhangRow(d, w, true, d.h, d.qh, cp, kKindRoofByDistance));
}

// An overhang along a flat roof's edge, a rake (the wind along the ridge) or the edge of a roof of
// less than 10 degrees: its top by the first band.
void claMWFRS_MultiSectCalc::Calcs_OverHangParallel(Direction& d, const Wall& w) {
    Trap("Calcs_OverHangParallel", [&] { OverhangTopFirstBand(d, w); });
}

// Overhang of the high wall of a monoslope struck by the wind: its top takes the leeward slope's
// coefficient.
void claMWFRS_MultiSectCalc::Calcs_OverHangLeeward(Direction& d, float angle, const Wall& w) {
    Trap("Calcs_OverHangLeeward", [&] {
        bool ok = true;
        const float cp = Factors().LeewardRoofCp(angle, d.h, RoofLength(d, w), &ok);
        Check(ok);
        MWFRSRow top = OverhangRow(d, w, true, d.h, d.qh, cp, kKindLeewardRoof);
        top.Set(RoofAngle, Variant(angle));  // the calculators read a leeward row's angle here
        d.writer->Write(top);
    });
}

// Overhang under an arched roof: normal to the ridge the windward quarter's coefficients (Figure
// 6-8, with the alternate row for 0.2 <= r <= 0.3), along it the first distance band's.
void claMWFRS_MultiSectCalc::Calcs_OverHangWindwardArched(Direction& d, const Wall& w) {
    Trap("Calcs_OverHangWindwardArched", [&] {
        claDataSatBdg& s = *w.roof;
        bool ok = true;
        if (WindNormalToRidge(d.windDir, s.RidgeDirect())) {
            const float r = VbDiv(CSng(s.RoofSlope(1, 1)), s.L(1, d.windDir));
            if (const std::string reason = claMWFRS_Factors::ArchedRoofReason(r); !reason.empty()) {
                NotComputed(d, PartName(*w.sect, w.sectNo, "overhang"), reason);
                return;
            }
            const bool elevated = s.WallHeight(1) > 0;
            const bool alternate = elevated && r >= 0.2f && r <= 0.3f;
            for (int16_t alt = 0; alt <= (alternate ? 1 : 0); ++alt) {
                const float cp = Factors().ArchedRoofCp(r, 0, elevated, alt, &ok);
                Check(ok);
                d.writer->Write(OverhangRow(d, w, true, d.h, d.qh, cp, kKindArchedWindward));
            }
        } else {
            OverhangTopFirstBand(d, w);
        }
    });
}

// ------------------------------------------------------------------------------------------ roofs

// Routes one roof by shape, wind direction and slope to its row writers; one empty row separates
// the row groups of one roof. A slope just under 10 degrees on a sloped-roof branch is taken as 10.
// The roof's letters start where its surfaces start in the building's list, whatever order the
// sections are walked in and whatever rows the roofs before it had.
void claMWFRS_MultiSectCalc::Calcs_Roof(Direction& d, claDataSatBdg& s, int16_t n) {
    Trap("Calcs_Roof", [&] {
        if (const int32_t first = FirstRoofSurfaceOf(roofSurfaces_, n); first >= 0)
            RoofLetterCount = roofSurfaces_[size_t(first)].FirstLetter;
        const int16_t shape = s.RoofShapeIndex();
        const double s1 = CDbl(s.RoofSlope(1, 1));
        const bool flat1 = s1 < roofslope::TenDegreeRise();
        const bool normal = WindNormalToRidge(d.windDir, s.RidgeDirect());
        const bool firstWindward = d.windDir == 0 || d.windDir == 1;
        auto sloped = [&](double slope) { return std::max(kSteep, SlopeAngle(slope)); };
        // A pair of planes normal to the wind: the first plane named is windward for directions 1
        // and 2, leeward for 3 and 4; it is written first.
        auto pair = [&](float angle, const char* first, const char* second) {
            if (firstWindward)
                Calcs_WindwardRoof(d, angle, s, n, first);
            else
                Calcs_LeewardRoof(d, angle, s, n, first);
            d.writer->Blank();
            if (firstWindward)
                Calcs_LeewardRoof(d, angle, s, n, second);
            else
                Calcs_WindwardRoof(d, angle, s, n, second);
        };
        // The roof of an open section, and a common roof over an open building, take the net force
        // coefficient of an open monoslope roof, or none: never the coefficients of an enclosed roof.
        if (s.IsOpen()) {
            Calcs_OpenMonoslopeRoof(d, SlopeAngle(s1), s.RidgeDirect() == d.windDir ? 1 : 0, s, n, "A");
            return;
        }
        if (const roofgeometry::PlanRoof* plan = PlanRoofOf(d, n)) d.load->Roof(*plan);
        switch (shape) {
            case kFlatRoof: Calcs_ParallelToRidge(d, s, n, "A"); break;
            case kMonoslopeRoof: {
                const bool highWallStruck = s.RidgeDirect() == d.windDir;
                if (!normal || flat1) {
                    Calcs_ParallelToRidge(d, s, n, "A");
                } else if (highWallStruck) {
                    Calcs_LeewardRoof(d, sloped(s1), s, n, "A");
                } else {
                    Calcs_WindwardRoof(d, sloped(s1), s, n, "A");
                }
                break;
            }
            case kGabledRoof:
            case kMansardRoof:
            case kMultispanRoof: {
                if (IsArchedRoof(shape, s.ISMainFlag)) {  // an attached section's shape 4 is arched
                    if (normal)
                        Calcs_ArchedRoof(d, s, n, "A");
                    else
                        Calcs_ParallelToRidge(d, s, n, "A");
                    break;
                }
                // Gabled, mansard (the main section's shape 4) and multispan roofs: two planes, or a
                // series of spans of two planes each.
                const bool spans = shape == kMultispanRoof;
                if (flat1 || !normal)
                    Calcs_ParallelToRidge(d, s, n, spans ? "Ai&Bi" : "A&B");
                else
                    pair(sloped(s1), spans ? "Ai" : "A", spans ? "Bi" : "B");
                break;
            }
            case kHippedRoof: {
                // The pair of planes facing the struck wall takes the windward and leeward rows with
                // its own slope: A and B (row 1) across the ridge, the hip ends C and D (row 2)
                // along it; the other pair takes the rows by distance.
                const float angle = SlopeAngle(CDbl(s.RoofSlope(1, normal ? 1 : 2)));
                if (angle < kSteep) {
                    Calcs_ParallelToRidge(d, s, n, "A&B&C&D");
                } else if (normal) {
                    pair(angle, "A", "B");
                    d.writer->Blank();
                    Calcs_ParallelToRidge(d, s, n, "C&D");
                } else {
                    Calcs_ParallelToRidge(d, s, n, "A&B");
                    d.writer->Blank();
                    pair(angle, "C", "D");
                }
                break;
            }
            case kSawtoothRoof:
                if (flat1 || !normal)
                    Calcs_ParallelToRidge(d, s, n, "Ai");
                else if (s.RidgeDirect() == d.windDir)
                    Calcs_LeewardRoof(d, sloped(s1), s, n, "Ai");
                else
                    Calcs_WindwardRoof(d, sloped(s1), s, n, "Ai");
                break;
            case kArchedRoof:
                if (normal)
                    Calcs_ArchedRoof(d, s, n, "A");
                else
                    Calcs_ParallelToRidge(d, s, n, "A");
                break;
            default: break;
        }
    });
}

namespace {
MWFRSRow RoofRow(const std::string& label, const char* surface, const char* plane, int16_t sectNo) {
    return SurfaceRow(Variant(label), surface, Variant(plane), sectNo, true);
}
}  // namespace

// A windward plane normal to the ridge: a row for each coefficient of the pair in Figure 6-6 that
// is not 0 (h/L by the section's own length, the -1.3 value reduced by the plane's area).
void claMWFRS_MultiSectCalc::Calcs_WindwardRoof(Direction& d, float angle, claDataSatBdg& s, int16_t n,
                                                const char* plane) {
    Trap("Calcs_WindwardRoof", [&] {
        const int16_t e = s.EnclosureIndex();
        CheckIndex(e, kOpenBuilding, kEnclosed);
        const float L = s.L(1, d.windDir);
        const float area = WindwardRoofArea(d.windDir, s, angle);
        NextLetter();
        const std::string label = RoofLabel(s, 1);
        bool ok = true;
        for (int16_t posNeg = 0; posNeg <= 1; ++posNeg) {
            const float cp = Factors().WindwardRoofCp(angle, posNeg, d.h, L, area, &ok);
            Check(ok);
            if (cp == 0) continue;
            MWFRSRow row = RoofRow(label, kSurfaceLabels[3], plane, n);
            row.Set(HeightText, Variant(d.units.Height(d.h)));
            row.SetInternal(d.units, d.internal[e], row.SetPressure(d.units, d.qh, d.G, cp));
            row.Set(RowKind, I16(kKindWindwardRoof));
            row.Set(RoofAngle, Variant(angle));
            d.load->RoofRow(d.writer->Index(), {RoofPart::Rising}, row.Psf());
            d.writer->Write(row);
        }
    });
}

void claMWFRS_MultiSectCalc::Calcs_LeewardRoof(Direction& d, float angle, claDataSatBdg& s, int16_t n,
                                               const char* plane) {
    Trap("Calcs_LeewardRoof", [&] {
        const int16_t e = s.EnclosureIndex();
        CheckIndex(e, kOpenBuilding, kEnclosed);
        NextLetter();
        bool ok = true;
        const float cp = Factors().LeewardRoofCp(angle, d.h, s.L(1, d.windDir), &ok);
        Check(ok);
        MWFRSRow row = RoofRow(RoofLabel(s, 1), kSurfaceLabels[4], plane, n);
        row.Set(HeightText, Variant(d.units.Height(d.h)));
        row.SetInternal(d.units, d.internal[e], row.SetPressure(d.units, d.qh, d.G, cp));
        row.Set(RowKind, I16(kKindLeewardRoof));
        row.Set(RoofAngle, Variant(angle));
        d.load->RoofRow(d.writer->Index(), {RoofPart::Falling}, row.Psf());
        d.writer->Write(row);
    });
}

// Rows by distance from the windward edge (Figure 6-6, wind along the ridge or a roof flatter than
// 10 degrees): a row for each band that lies on the section's length L (claMWFRS_Factors::
// ParallelBands), h the building's. ASCE 7-02 adds -0.18 over the whole roof.
void claMWFRS_MultiSectCalc::Calcs_ParallelToRidge(Direction& d, claDataSatBdg& s, int16_t n, const char* plane) {
    Trap("Calcs_ParallelToRidge", [&] {
        DistanceNoteFlag = -1;
        const float h = d.h;
        const int16_t e = s.EnclosureIndex();
        CheckIndex(e, kOpenBuilding, kEnclosed);
        const float L = s.L(1, d.windDir);
        const std::vector<claMWFRS_Factors::DistanceBand> bands =
            claMWFRS_Factors::ParallelBands(h, L, EquivRoofWidth(d.windDir, s));
        if (bands.empty()) Raise(vbErrInvalidCall);  // no height or no length: no band
        NextLetter();
        const std::string label = RoofLabel(s, 2);
        const MWFRSUnits& u = d.units;
        bool ok = true;
        auto write = [&](const std::string& band, float cp, int16_t kind, int16_t sub, const RoofPart& part) {
            MWFRSRow row = RoofRow(label, "Roof", plane, n);
            row.Set(HeightText, Variant(band));
            row.SetInternal(u, d.internal[e], row.SetPressure(u, d.qh, d.G, cp));
            row.Set(RowKind, Variant(kind));
            row.Set(RowSubKind, Variant(sub));
            d.load->RoofRow(d.writer->Index(), part, row.Psf());
            d.writer->Write(row);
        };
        for (size_t k = 0; k < bands.size(); ++k) {
            const float cp = Factors().ParallelBandCp(bands[k], h, L, &ok);
            Check(ok);
            write(bands[k].Name + " *", cp, kKindRoofByDistance, static_cast<int16_t>(k),
                  {RoofPart::Stretch, bands[k].Start, bands[k].End});
        }
        if (const std::optional<float> second = Factors().ParallelToRidgeSecondCp()) {
            d.load->OtherReading();  // the whole roof's -0.18 holds in place of the bands
            write("0 to " + u.Height(L) + " *", *second, kKindRoofWhole02, 0, {RoofPart::Stretch, 0, L});
        }
        const int16_t shape = s.RoofShapeIndex();
        if (shape == kGabledRoof || shape == kHippedRoof || shape == kMultispanRoof ||
            (shape == kMansardRoof && s.ISMainFlag))
            NextLetter();
    });
}

// Arched roof (Figure 6-8) by quarters across the wind, r = rise / span. The arch is one roof
// surface with one letter, as on the plan; its rows tell the parts apart by their surface texts.
void claMWFRS_MultiSectCalc::Calcs_ArchedRoof(Direction& d, claDataSatBdg& s, int16_t n, const char* plane) {
    Trap("Calcs_ArchedRoof", [&] {
        const int16_t e = s.EnclosureIndex();
        CheckIndex(e, kOpenBuilding, kEnclosed);
        const float r = VbDiv(CSng(s.RoofSlope(1, 1)), s.L(1, d.windDir));
        if (const std::string reason = claMWFRS_Factors::ArchedRoofReason(r); !reason.empty()) {
            NotComputed(d, PartName(s, n, "roof"), reason);
            return;
        }
        const bool elevated = s.WallHeight(1) > 0;
        bool ok = true;
        auto write = [&](const char* surface, int16_t part, int16_t alternate, int16_t kind) {
            const float cp = Factors().ArchedRoofCp(r, part, elevated, alternate, &ok);
            Check(ok);
            MWFRSRow row = RoofRow(RoofLabel(s, 1), surface, plane, n);
            row.Set(HeightText, Variant(d.units.Height(d.h)));
            row.SetInternal(d.units, d.internal[e], row.SetPressure(d.units, d.qh, d.G, cp));
            row.Set(RowKind, I16(kind));
            d.load->RoofRow(d.writer->Index(), ArchPart(part, s.L(1, d.windDir)), row.Psf());
            d.writer->Write(row);
        };
        NextLetter();
        write("Windward Quarter", 0, 0, kKindArchedWindward);
        if (elevated && r >= 0.2f && r <= 0.3f) write("Windward Quarter", 0, 1, kKindArchedWindward);
        write("Center Half", 1, 0, kKindArchedCenter);
        write("Leeward Quarter", 2, 0, kKindArchedLeeward);
    });
}

// The roof of an open section (or the common roof of an open building): one net-pressure row q G Cf
// of an open monoslope roof (flag 1: wind on the high wall; 0: on the low wall), or, where the standard
// gives this roof no coefficient for the direction, one row naming why (OpenRoofReason).
void claMWFRS_MultiSectCalc::Calcs_OpenMonoslopeRoof(Direction& d, float angle, int16_t flag, claDataSatBdg& s,
                                                     int16_t n, const char* plane) {
    Trap("Calcs_OpenMonoslopeRoof", [&] {
        NextLetter();
        const std::string label = RoofLabel(s, 1);
        if (const std::string reason =
                claMWFRS_Factors::OpenRoofReason(s.RoofShapeIndex(), s.ISMainFlag, CDbl(s.RoofSlope(1, 1)),
                                                 WindNormalToRidge(d.windDir, s.RidgeDirect()));
            !reason.empty()) {
            NotComputed(d, PartName(s, n, "roof"), reason);
            return;
        }
        bool ok = true;
        float cf = Factors().OpenMonoslopeCf(angle, s.L(1, d.windDir), s.B(1, d.windDir), &ok);
        Check(ok);
        if (flag == 1) cf = -cf;
        if (cf == 0) return;
        MWFRSRow row = RoofRow(label, flag == 1 ? "Leeward Roof" : "Windward Roof", plane, n);
        row.Set(HeightText, Variant(d.units.Height(d.h)));
        row.SetPressure(d.units, d.qh, d.G, cf);
        row.Set(GCpiValue, I16(0));
        row.Set(RowKind, I16(flag == 1 ? kKindOpenMonoslopeHigh : kKindOpenMonoslopeLow));
        // Its Af takes the roof's overhangs, which have no rows of their own: the table says so.
        const roofgeometry::PlanRoof* plan = PlanRoofOf(d, n);
        const roofgeometry::PlanRoof roof = plan ? *plan : roofgeometry::PlanRoof::Standing(s);
        d.openRoofs.push_back({n == kCommonRoofSection ? "" : PartName(s, n, "roof"),
                               OpenRoofVerdict(d.writer->Index(), row.Psf(), OpenRoofArea(roof)), true});
        if (OpenRoofHasOverhang(roof)) d.openRoofOverhang = true;
        d.writer->Write(row);
    });
}

}  // namespace brv
