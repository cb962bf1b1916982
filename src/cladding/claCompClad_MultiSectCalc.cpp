// Components and cladding of a building: walls (ASCE 7 Figure 6-11A, h <= 60 ft; Figure 6-17,
// h > 60 ft), parapets (ASCE 7-02 6.5.12.4.4), roofs of buildings over 60 ft (Figure 6-17), gable,
// hip and mansard roofs (Figures 6-11B to 6-11D) and their overhangs at every height (6.5.11.4.2),
// monoslope roofs (Figures 6-14A and 6-14B),
// multispan gable roofs (Figure 6-13), sawtooth roofs (Figure 6-15) and arched roofs (Figure 6-8
// with Note 4: 0.87 Cp inside, the gable values at the edges).
#include "cladding/claCompClad_MultiSectCalc.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "building/BuildingPlan.h"
#include "building/RoofGeometry.h"
#include "building/WallFaces.h"
#include "building/claDataMainBdg.h"
#include "building/claDataPointList.h"
#include "building/claDataWallList.h"
#include "cladding/ComponentListRules.h"
#include "factors/FactorInputs.h"
#include "factors/LoadRules.h"
#include "factors/StructureCalcSupport.h"
#include "factors/claCompClad_Factors.h"
#include "factors/claMWFRS_Factors.h"
#include "model/Codes.h"
#include "model/RoofSlope.h"
#include "model/claDataContainer.h"
#include "model/claDataFactors.h"
#include "model/claDataLocal.h"
#include "model/claDataSatBdg.h"
#include "model/modGlobalVariables.h"
#include "platform/ErrorReport.h"
#include "platform/MessageText.h"
#include "platform/MsgBox.h"
#include "platform/StatusText.h"
#include "platform/VbConvert.h"
#include "platform/VbError.h"

namespace brv {

using mwfrs::MWFRSRow;
using namespace cladding;

namespace {
const char* const kClass = "claCompClad_MultisectCalc";
const char* const kCoefPattern = "###0.00";
// The table's rows are numbered by 32-bit integers; the largest design the inputs allow (2,000
// components over 800 heights) stays far below this.
const int32_t kLastRow = 0x7FFFFFFE;

Variant Int(int v) { return Variant(static_cast<int16_t>(v)); }

double Number(const std::string& text) { return text.empty() ? 0.0 : ParseNumber(text); }

bool ZoneChosen(int16_t value, int16_t zone) { return value < 0 || value > 2 || value == zone; }

// What a building has of a kind of surface, as a list reads, for the reason of a component on one it
// has not: "it has no wall", "its wall is 1", "its walls are 1 and 2", "its walls are 1 to 4".
std::string SurfacesHeld(const std::string& kind, size_t count, const std::string& first, const std::string& last) {
    if (count == 0) return "it has no " + kind;
    if (count == 1) return "its " + kind + " is " + first;
    return "its " + kind + "s are " + first + (count == 2 ? " and " : " to ") + last;
}
}  // namespace

// What the rows of one component (or of one parapet's back surface) share: the component's texts,
// its area, the height of q with q and the internal pressures, and the section's roof values.
struct claCompClad_MultiSectCalc::Zone {
    claDataSatBdg* sect = nullptr;
    // The section the rows name (column 17): the roof's, 0 the common roof; a wall's own section, whose
    // enclosure its internal pressure is, under a common roof too.
    int16_t section = 0;
    bool parapet = false;  // the back surface of a parapet: only the suction row of one zone
    std::string desc;
    Variant surface;
    Variant area;       // effective area in display units (column 11)
    float A = 0;        // effective area in sq ft for the coefficient functions
    int16_t value = 0;  // the component's zone choice
    float z = 0;
    float q = 0;  // psf, as computed
    std::string zText, qText;
    mwfrs::MWFRSInternal in;
    int16_t parapetFlag = 0;  // a parapet of 3 ft or more stands along the roof edge
    int16_t hipFlag = 0;      // the roof is hipped: the gable and hip figures' rule of hips
    float angle = 0;
    int16_t slopeRow = 0;  // a hipped section's roof-grid row of theta (column 19); 0 on other roofs
    // A roof component of a mansard with a flat top may lie on a face or on the top: it takes the
    // more severe of the two (SevereGCp). Where the faces are steeper than the figure, the top's alone.
    bool flatTop = false;
    bool facesBeyond = false;
};

// GCp of a roof row, and whether it is that of a mansard's flat top (column 19).
struct claCompClad_MultiSectCalc::RoofGCp {
    RoofGCp(float g, bool top = false) : GCp(g), FlatTop(top) {}
    float GCp;
    bool FlatTop;
};

claCompClad_MultiSectCalc::claCompClad_MultiSectCalc() = default;
claCompClad_MultiSectCalc::~claCompClad_MultiSectCalc() = default;

claMWFRS_Factors& claCompClad_MultiSectCalc::Factors() {
    if (!factors_) factors_ = std::make_unique<claMWFRS_Factors>();
    return *factors_;
}

claCompClad_Factors& claCompClad_MultiSectCalc::CCFactors() {
    if (!ccFactors_) ccFactors_ = std::make_unique<claCompClad_Factors>();
    return *ccFactors_;
}

template <class F>
void claCompClad_MultiSectCalc::Trap(const char* source, F&& body) {
    if (!TrapClass(kClass, source, std::forward<F>(body))) complete_ = false;
}

// ------------------------------------------------------------------------------------------ driver

bool claCompClad_MultiSectCalc::GetMultiSectCompCladData(claDataMainBdg& Rec) {
    complete_ = true;
    componentLeftOut_ = false;
    notComputed_.clear();
    bdg_ = &Rec;
    roofOverhangs_.reset();
    RowCounter = 0;
    lastBlank_ = false;
    bool valid = false;
    // An invalid building is not calculated; the results command has named what is missing.
    if (!TrapSilent([&] { valid = buildingplan::IsValid(Rec); }) || !valid) {
        complete_ = false;
        return complete_;
    }
    std::optional<CalculatingStatus> status(std::in_place);
    Rec.Minimum.ClearCompClad();
    bool ran = TrapClass(kClass, "GetMultiCompCladData", [&] {
        claDataContainer& dc = DataContainer();
        claDataLocal& local = dc.LocalData();
        units_ = units::DisplayUnits::ForSystem(dc.SysofUnits());
        minimum_.emplace(dc.SysofUnits(), units_.PressurePattern);

        // Parapets are C&C components of ASCE 7-02 only: under ASCE 7-98 they are walls.
        for (const std::string& message : ParapetsToWalls(Rec)) MsgBox(message, vbOKOnly);

        local.SortList();
        heights_.clear();
        for (int16_t r = 1; r <= local.HghtLstCounter() && r <= claDataLocal::kMaxHeightRow; ++r)
            heights_.push_back(local.HeightIncrementList(1, r, 0));
        HighestMRH = Rec.HighestBuildingMRH(1);
        HighestRidge = Rec.HighestBuildingRidge(1);
        getCurrentZList();

        claDataPointList().BuildPointList(2, 0, 0, 0, 0);
        claDataWallList walls;
        walls.BuildWallList(2);
        walls.GetSectionIndexList();
        roofSurfaces_ = ListRoofSurfaces(Rec);
        loadWalls_ = 0;
        for (int16_t w = 0; w < Rec.WallListCount(2); ++w)
            if (CBool(Rec.WallCheckList(w, 1))) ++loadWalls_;

        local.ExposureIndex = factors::CCExposure(factors::ExposuresByDirection());

        // The wall rows over 60 ft list q at the heights of ZList: form them once for all components.
        zText_.clear();
        qText_.clear();
        qZ_.clear();
        if (factors::CCHighBuilding(HighestMRH))
            for (float z : ZList) {
                bool ok = true;
                float q = Factors().Getq(z, 1, &ok);
                Check(ok);
                zText_.push_back(units_.CCHeight(z));
                qText_.push_back(units_.Pressure(q));
                qZ_.push_back(q);
            }

        const int16_t count = Rec.CompCladDataCurrCount;
        for (int16_t r = 1; r <= count - 1; ++r) {
            const int32_t start = RowCounter;
            // A component whose kind or label is no small number (a damaged design file) ends
            // alone, reported; the run goes on.
            Trap("GetMultiCompCladData", [&] {
                const int16_t kind = CInt(Rec.ComponentandCladding_DataTable(1, kCompSurfaceType, r));
                const int16_t label = CInt(Rec.ComponentandCladding_DataTable(1, kCompSurfaceLabel, r));
                // A parapet's notes name its faces, not the wall it stands on.
                const std::string desc = "\"" + CStr(Rec.ComponentandCladding_DataTable(1, kCompDescription, r)) + "\"";
                minimum_->Component(kind == kParapetComponent
                                        ? desc
                                        : desc + " on " +
                                              CStr(Rec.ComponentandCladding_DataTable(1, kCompLabelText, r)));
                // A surface the building no longer has (its shape changed) carries no component.
                const std::string missing = MissingSurfaceReason(r, kind, label);
                if (!missing.empty()) {
                    ReasonRow(r, missing);
                    return;
                }
                switch (kind) {
                    case kWallComponent: Calcs_Walls(r, Rec.WallCheckListIndexConv(label)); break;
                    case kRoofComponent: Calcs_Roof(r, label); break;
                    case kParapetComponent: Calcs_Parapets(r, Rec.WallCheckListIndexConv(label)); break;
                    default: break;
                }
            });
            // A component that failed half way is closed by its blank row all the same, so the
            // next component's rows stay apart from its rows.
            if (RowCounter > start) CloseRows();
            minimum_->EndComponent(Rec.Minimum.CompClad);
            // A full table takes no more rows: its error has been reported once.
            if (RowCounter > kLastRow) break;
        }
    });
    if (!ran) complete_ = false;
    // The rows written are followed by the empty row every table ends with (a run that failed
    // ends with such a row too, after the rows it wrote), and the count names that row.
    TrapClass(kClass, "GetMultiCompCladData", [&] {
        CloseRows();
        Rec.CompCladCurrOutputCount = RowCounter - 1;
        if (minimum_) Rec.Minimum.CompCladNotes = minimum_->Notes();
    });
    status.reset();  // "Ready" while the message is read
    factors::ShowNotComputed("Components and cladding pressures cannot be computed for:", notComputed_);
    return complete_;
}

void claCompClad_MultiSectCalc::CloseRows() {
    if (RowCounter == 0 || lastBlank_) return;
    // A full table gives its last row to the closing blank row.
    if (RowCounter > kLastRow) RowCounter = kLastRow;
    Blank();
}

// ------------------------------------------------------------------------------------------ helpers

claDataSatBdg& claCompClad_MultiSectCalc::GetCurrSect(int16_t RoofFlag, int16_t LabelIndex) {
    claDataMainBdg& b = *bdg_;
    // A surface that no longer exists is named by the driver and never reaches here; the main
    // section stands for it all the same.
    CurrSectIndex = 1;
    if (RoofFlag != 0) {
        // The stored index is the position in the editor's list of roof surfaces.
        if (LabelIndex >= 0 && LabelIndex < static_cast<long>(roofSurfaces_.size()) &&
            roofSurfaces_[static_cast<size_t>(LabelIndex)].Section > 0)
            CurrSectIndex = roofSurfaces_[static_cast<size_t>(LabelIndex)].Section;
    } else if (LabelIndex >= 0 && LabelIndex < b.WallListCount(2)) {
        CurrSectIndex = b.WallList(2, LabelIndex, 1);
    }
    if (CurrSectIndex < 1 || CurrSectIndex > b.SatCollection.Count()) CurrSectIndex = 1;
    return *b.SatCollection.Item(CurrSectIndex);
}

// Every component lies on the common roof where the design has one (section index 0).
claDataSatBdg& claCompClad_MultiSectCalc::ComponentSect(int16_t RoofFlag, int16_t LabelIndex) {
    claDataFactors& f = DataContainer().FactorData();
    if (f.CommonRoofFlag() == 0) return GetCurrSect(RoofFlag, LabelIndex);
    claDataSatBdg& roof = f.CommonRoof();
    CurrSectIndex = 0;
    return roof;
}

// A wall's internal pressure is that of the section it encloses, under a common roof too: the common
// roof gives a wall the figures of the roof over it, not the enclosure of another section, and the
// wall's MWFRS rows take its own section's enclosure as well.
claDataSatBdg& claCompClad_MultiSectCalc::WallOwner(int16_t wall, int16_t& index) {
    const int16_t kept = CurrSectIndex;
    claDataSatBdg& owner = GetCurrSect(0, wall);
    index = CurrSectIndex;
    CurrSectIndex = kept;
    return owner;
}

// A roof overhangs where it reaches beyond a wall that carries its top, as the faces answer it
// (WallFace::Overhang, the answer the MWFRS rows take): a section's roof past one of its walls (a wall of
// the outline, or a face above a lower roof or behind an open section), the common roof past any wall of
// the plan's outline. A wall inside the building, against a neighbour that covers it, has no roof edge.
// A wall of the outline the user left out of the loads keeps its roof edge: the roof still reaches
// beyond it, so its overhang is asked of the faces' own rule (RoofOverhangsWall).
bool claCompClad_MultiSectCalc::HasOverhang(claDataSatBdg& sect) {
    claDataMainBdg& b = *bdg_;
    // The outline is the run's: the answers hold for every component of the run.
    if (!roofOverhangs_) {
        roofOverhangs_.emplace(size_t(b.SatCollection.Count()) + 1, false);
        auto mark = [&](int16_t owner) {
            if (owner >= 1 && size_t(owner) < roofOverhangs_->size()) (*roofOverhangs_)[size_t(owner)] = true;
        };
        for (const WallFace& f : ListWallFaces(b))
            if (f.Overhang) mark(f.Section);
        for (int16_t w = 0; w < b.WallListCount(2); ++w) {
            const int16_t owner = b.WallList(2, w, 1), code = b.WallList(2, w, 0);
            if (CBool(b.WallCheckList(w, 1)) || owner < 1 || owner > b.SatCollection.Count() || code < 0 || code > 3)
                continue;
            if (RoofOverhangsWall(b, *b.SatCollection.Item(owner), code)) mark(owner);
        }
    }
    if (sect.IsCommonRoof())
        return std::find(roofOverhangs_->begin(), roofOverhangs_->end(), true) != roofOverhangs_->end();
    for (size_t k = 1; k < roofOverhangs_->size(); ++k)
        if (b.SatCollection.Item(long(k)).get() == &sect) return (*roofOverhangs_)[k];
    return false;
}

std::optional<double> claCompClad_MultiSectCalc::ArchRiseOverSpan(claDataSatBdg& sect) {
    const int16_t ridge = sect.RidgeDirect();
    double span;
    if (ridge == 1 || ridge == 3)
        span = Number(sect.WallDimen(1, 1, 1));
    else if (ridge == 0 || ridge == 2)
        span = Number(sect.WallDimen(1, 1, 2));
    else
        return std::nullopt;
    return VbDiv(CDbl(sect.RoofSlope(1, 1)), span);
}

int16_t claCompClad_MultiSectCalc::SlopeRow(claDataSatBdg& sect, int16_t plane) {
    if (plane == kWholeRoof) return sect.WholeRoofSlopeRow();
    return RoofPlaneSlopeRow(sect.RoofShapeIndex(), plane);
}

double claCompClad_MultiSectCalc::GetAngle(claDataSatBdg& sect, int16_t plane) {
    const int16_t shape = sect.RoofShapeIndex();
    auto slope = [&](int16_t row) { return CDbl(sect.RoofSlope(1, row)); };
    if (IsArchedRoof(shape, sect.ISMainFlag)) {
        const std::optional<double> r = ArchRiseOverSpan(sect);
        return r ? factors::ArchedRoofAngle(*r) : 0;
    }
    double s = 0;
    switch (shape) {
        case kMonoslopeRoof:
        case kGabledRoof:
        case kMansardRoof:
        case kMultispanRoof:
        case kSawtoothRoof: s = slope(1); break;
        // theta of Figures 6-11B to 6-11D is the angle of the plane of the roof: each plane of a hip
        // takes its own slope.
        case kHippedRoof: s = slope(SlopeRow(sect, plane)); break;
        default: break;
    }
    return roofslope::DegreesOfRise(s);
}

// The heights of the wall rows over 60 ft: the listed heights below the whole feet of the highest
// ridge, then the ridge itself.
void claCompClad_MultiSectCalc::getCurrentZList() {
    ZList.clear();
    const float whole = std::floor(HighestRidge);
    for (float h : heights_) {
        if (!(h < whole)) break;
        ZList.push_back(h);
    }
    ZList.push_back(HighestRidge);
}

void claCompClad_MultiSectCalc::OpenSectionMessage(int16_t row, claDataSatBdg& sect, const char* reason) {
    componentLeftOut_ = true;
    MsgBox("Compenent and Cladding Calculations could not be performed for " +
               QuotedValue(CStr(bdg_->ComponentandCladding_DataTable(1, kCompDescription, row))) + "\r" +
               "  becuase Section " + InQuotes(sect.SectionName()) + reason,
           vbOKOnly);
}

std::string claCompClad_MultiSectCalc::MissingSurfaceReason(int16_t row, int16_t kind, int16_t label) {
    if (kind == kRoofComponent) {
        if (label >= 0 && label < static_cast<long>(roofSurfaces_.size())) return "";
        const std::string text = CStr(bdg_->ComponentandCladding_DataTable(1, kCompLabelText, row));
        const std::string has = roofSurfaces_.empty()
                                    ? SurfacesHeld("roof surface", 0, "", "")
                                    : SurfacesHeld("roof surface", roofSurfaces_.size(), roofSurfaces_.front().Label,
                                                   roofSurfaces_.back().Label);
        return "Roof surface " + (text.empty() ? std::to_string(label + 1) : text) + " is not on the building: " + has;
    }
    if (kind != kWallComponent && kind != kParapetComponent) return "";
    const int16_t wall = bdg_->WallCheckListIndexConv(label);
    if (label >= 0 && wall >= 0 && wall < bdg_->WallListCount(2)) return "";
    return "Wall " + std::to_string(label + 1) + " is not on the building: " +
           SurfacesHeld("wall", size_t(std::max<int16_t>(loadWalls_, 0)), "1", std::to_string(loadWalls_));
}

void claCompClad_MultiSectCalc::ReasonRow(int16_t row, const std::string& reason) {
    // No row of 0 psf, which is no load, but the reason.
    const std::string desc = CStr(bdg_->ComponentandCladding_DataTable(1, kCompDescription, row));
    MWFRSRow r;
    r.SetText(kCCDescription, Variant(desc));
    r.SetText(kCCSurface, bdg_->ComponentandCladding_DataTable(1, kCompLabelText, row));
    r.Set(kCCZone, Variant(reason));
    Write(r);
    componentLeftOut_ = true;
    notComputed_.push_back(QuotedValue(desc) + ": " + reason);
}

claCompClad_MultiSectCalc::Zone claCompClad_MultiSectCalc::SetUpRoof(claDataSatBdg& sect, int16_t row, int16_t mode,
                                                                     int16_t plane, int16_t enclosure) {
    claDataMainBdg& b = *bdg_;
    Zone c;
    c.sect = &sect;
    c.section = CurrSectIndex;
    c.parapet = mode != 0;
    c.desc = CStr(b.ComponentandCladding_DataTable(1, kCompDescription, row));
    c.surface = b.ComponentandCladding_DataTable(1, kCompLabelText, row);
    c.area = b.ComponentandCladding_DataTable(0, kCompArea, row);
    c.A = CSng(b.ComponentandCladding_DataTable(1, kCompArea, row));
    c.value = CInt(b.ComponentandCladding_DataTable(1, kCompZone, row));
    c.parapetFlag = sect.ParapetHeight(1) >= 3.0f ? 1 : 0;
    c.hipFlag = sect.RoofShapeIndex() == kHippedRoof ? 1 : 0;

    // Roofs and walls take q at h; the back of a parapet at the top of the parapet (6.5.12.4.4), with
    // the GCpi of the parapet's own enclosure. A parapet component may stand anywhere along its section's
    // parapet, which crowns the section's walls: its top over the highest of them (HighestWallTop), where
    // the MWFRS parapet rows stand (ParapetTop; a mansard's at its ridge).
    c.z = c.parapet ? ParapetTop(sect, HighestWallTop(sect)) : HighestMRH;
    const int16_t E = enclosure < 0 ? sect.EnclosureIndex() : enclosure;
    const int16_t code = c.parapet ? sect.ParapetEnclosureIndex() : E;
    CheckIndex(code, 0, 2);
    bool ok = true;
    const float q = Factors().Getq(c.z, 1, &ok);
    Check(ok);
    // A parapet's net pressure is qp (GCp - GCpi) (ASCE 7-02 Eq. 6-24): qi is qp for both signs,
    // whatever the building's enclosure and openings. A roof or wall takes qi by the rule of its
    // building's h (qh for both signs up to 60 ft, Eq. 6-22).
    claCompClad_Factors::InternalVelocity pos{q, c.z}, neg{q, c.z};
    if (!c.parapet) {
        pos = claCompClad_Factors::ComponentInternalVelocity(Factors(), 0, E, c.z, &ok);
        Check(ok);
        neg = claCompClad_Factors::ComponentInternalVelocity(Factors(), 1, E, c.z, &ok);
        Check(ok);
    }
    const float Ri = Factors().LargeVolumeReductFactor(E, &ok);
    Check(ok);
    c.in = mwfrs::MWFRSInternal(units_, static_cast<float>(factors::GCpiMagnitude(code)), Ri, pos.qi, pos.z, neg.qi,
                                neg.z);
    c.zText = units_.CCHeight(c.z);
    c.qText = units_.Pressure(q);
    c.q = q;
    c.angle = static_cast<float>(GetAngle(sect, plane));
    if (sect.RoofShapeIndex() == kHippedRoof) c.slopeRow = SlopeRow(sect, plane);
    return c;
}

// Zones 1 to 3 of a roof, coef(zone index, sign) giving GCp: a positive and a negative row for each
// zone the component chose; for the back of a parapet only the suction of its own zone.
template <class Coef>
void claCompClad_MultiSectCalc::WriteZoneRows(const Zone& c, int16_t zone, Coef&& coef, bool overhang) {
    if (c.parapet) {
        Write(RoofRow(c, Int(zone + 1), coef(zone, 1), zone, 1));
        return;
    }
    for (int16_t k = 0; k <= 2; ++k) {
        if (!ZoneChosen(c.value, k)) continue;
        Write(RoofRow(c, Int(k + 1), coef(k, 0), k, 0));
        Write(RoofRow(c, Int(k + 1), coef(k, 1), k, 1));
        if (overhang) OverhangRow(c, k);
    }
}

void claCompClad_MultiSectCalc::OverhangRow(const Zone& c, int16_t k) {
    // A zone without an overhang in the figure gets no row: a row of 0 psf would read as no load.
    // The overhangs stand at the eaves, a mansard's at its faces: the faces' angle and parapet.
    if (c.facesBeyond || !CCFactors().GableOverhangInZone(k, c.angle)) return;
    // The overhang: the coefficient of its lower surface included (Figure 6-11B note), no internal
    // pressure. Its surface is the overhang, not the roof: without the name the row would read as a
    // third pressure on the roof's zone.
    float A = c.A;
    bool ok = true;
    const float GCp = CCFactors().GCpLowGabledRoofs(k, c.angle, 1, A, 1, c.parapetFlag, c.hipFlag, &ok);
    Check(ok);
    const std::string g = Format(GCp, kCoefPattern);
    MWFRSRow r;
    r.SetText(kCCDescription, Variant(c.desc));
    r.SetText(kCCSurface, Variant("Overhang"));
    r.Set(kCCZone, Int(k + 1));
    r.Set(kCCz, Variant(c.zText));
    r.Set(kCCq, Variant(c.qText));
    r.Set(kCCGCp, Variant(g));
    r.Set(kCCGCpi, Int(0));
    r.Set(kCCExt, Variant(Format(Number(c.qText) * Number(g), units_.PressurePattern)));
    // An overhang is a surface of its own beside the roof's zone: its external pressure is its net.
    pending_ = {
        true, true, double(c.q) * GCp, 0, 0, kOverhang * 1000000 + k * 10, "Overhang zone " + std::to_string(k + 1)};
    r.Set(kCCZoneIndex, Int(k));
    r.Set(kCCArea, c.area);
    r.Set(kCCqiPos, Variant(c.in.qiPos));
    r.Set(kCCziPos, Int(0));
    r.Set(kCCqiNeg, Int(0));
    r.Set(kCCziNeg, Int(0));
    r.Set(kCCSign, Int(1));
    r.Set(kCCSection, Int(c.section));
    r.Set(kCCOverhang, Int(1));
    if (c.slopeRow != 0) r.Set(kCCSlopeRow, Int(c.slopeRow));
    Write(r);
}

// The flat top of a mansard stands at 0 degrees, and no parapet runs along its edges (a parapet stands
// at the faces' eaves): at(angle, parapetFlag) gives the figure's GCp.
template <class At>
claCompClad_MultiSectCalc::RoofGCp claCompClad_MultiSectCalc::SevereGCp(const Zone& c, int16_t sign, At&& at) {
    if (!c.flatTop) return at(c.angle, c.parapetFlag);
    const float top = at(0.0f, int16_t(0));
    if (c.facesBeyond) return {top, true};
    const float face = at(c.angle, c.parapetFlag);
    return (sign == 0 ? top > face : top < face) ? RoofGCp(top, true) : RoofGCp(face);
}

MWFRSRow claCompClad_MultiSectCalc::RoofRow(const Zone& c, const Variant& zoneLabel, const RoofGCp& g,
                                            int16_t zoneIndex, int16_t sign) {
    MWFRSRow r = PressureRow(c, zoneLabel, g.GCp, zoneIndex, sign);
    if (g.FlatTop) r.Set(kCCFlatTop, Int(1));
    return r;
}

void claCompClad_MultiSectCalc::FlatTop(Zone& c, factors::CCFigure figure) {
    if (c.parapet || !HasFlatTop(*c.sect)) return;
    c.flatTop = true;
    c.facesBeyond = !claCompClad_Factors::RoofBeyondFigureReason(figure, c.angle, 0).empty();
}

bool claCompClad_MultiSectCalc::HasFlatTop(claDataSatBdg& sect) {
    if (sect.RoofShapeIndex() != kMansardRoof || !sect.ISMainFlag) return false;
    // The faces rise from the walls along the ridge, each by the rise at the slope, across the span.
    const int16_t ridge = sect.RidgeDirect();
    const double across = Number(sect.WallDimen(1, 1, ridge == 1 || ridge == 3 ? 1 : 2));
    const double slope = CDbl(sect.RoofSlope(1, 1)), rise = CDbl(sect.RoofSlope(1, 2));
    // Faces that meet at mid-span leave only the remainder of single precision (1.6:12 rising 4 ft
    // over 60 ft: 1.8E-6 ft): no flat top. A top counts from half the hundredth of a foot that
    // lengths are kept to.
    constexpr double kLeastFlatTopFt = 0.005;
    return slope > 0 && across - 2 * (12 * rise / slope) > kLeastFlatTopFt;
}

MWFRSRow claCompClad_MultiSectCalc::PressureRow(const Zone& c, const Variant& zoneLabel, float GCp, int16_t zoneIndex,
                                                int16_t sign) {
    return PressureRow(c, c.zText, c.qText, c.q, zoneLabel, GCp, zoneIndex, sign);
}

MWFRSRow claCompClad_MultiSectCalc::PressureRow(const Zone& c, const std::string& zText, const std::string& qText,
                                                float q, const Variant& zoneLabel, float GCp, int16_t zoneIndex,
                                                int16_t sign) {
    // The row's net pressures as computed, for the minimum: the face and zone they load.
    const double ext = double(q) * GCp, ri = c.in.Ri, gcpi = c.in.GCpi;
    pending_ = {true,
                false,
                ext,
                factors::NetPressure(ext, double(c.in.qiPosPsf), gcpi, ri),
                factors::NetPressure(ext, double(c.in.qiNegPsf), -gcpi, ri),
                0,
                ""};
    if (face_ == kParapetFront || face_ == kParapetBack) {
        pending_.Key = face_ * 1000000 + parapetZone_;
        pending_.Words =
            std::string(face_ == kParapetFront ? "Front" : "Back") + " zone " + std::to_string(parapetZone_);
    } else {
        pending_.Key = face_ * 1000000 + zoneIndex * 10 + span_;
        pending_.Words = "zone " + CStr(zoneLabel);
    }
    MWFRSRow r;
    r.SetText(kCCDescription, Variant(c.desc));
    r.SetText(kCCSurface, c.surface);
    r.Set(kCCZone, zoneLabel);
    r.Set(kCCz, Variant(zText));
    r.Set(kCCq, Variant(qText));
    std::string g = Format(GCp, kCoefPattern);
    const double external = Number(qText) * Number(g);
    r.Set(kCCGCp, Variant(std::move(g)));
    r.Set(kCCExt, Variant(Format(external, units_.PressurePattern)));
    r.SetInternal(units_, c.in, external);
    r.Set(kCCZoneIndex, Int(zoneIndex));
    r.Set(kCCArea, c.area);
    r.Set(kCCSign, Int(sign));
    r.Set(kCCSection, Int(c.section));
    r.Set(kCCOverhang, Int(0));
    if (c.slopeRow != 0) r.Set(kCCSlopeRow, Int(c.slopeRow));
    return r;
}

void claCompClad_MultiSectCalc::Write(const MWFRSRow& row) {
    // The table's rows are numbered by 32-bit integers: past the last an overflow (6).
    if (RowCounter > kLastRow) Raise(vbErrOverflow);
    const int32_t at = RowCounter;
    for (int16_t col = 0; col < mwfrs::kMWFRSCols; ++col) bdg_->SetCompCladTable(col, at, row.Cell(col));
    Judge(row);
    RowCounter += 1;
    lastBlank_ = false;
}

void claCompClad_MultiSectCalc::Judge(const MWFRSRow& row) {
    if (!pending_.Set || !minimum_) return;
    pending_.Set = false;
    auto net = [&](double psf, int16_t col) {
        const Variant& cell = row.Cell(col);
        return factors::ComponentMinimum::Net{psf, col, cell.IsString() ? &cell.Str() : nullptr};
    };
    const std::vector<factors::ComponentMinimum::Net> nets =
        pending_.External ? std::vector<factors::ComponentMinimum::Net>{net(pending_.Ext, kCCExt)}
                          : std::vector<factors::ComponentMinimum::Net>{net(pending_.NetPos, kCCNetPos),
                                                                        net(pending_.NetNeg, kCCNetNeg)};
    const Variant& z = row.Cell(kCCz);
    static const std::string none;
    minimum_->Row(RowCounter, pending_.Key, pending_.Words, at_, z.IsString() ? z.Str() : none, nets);
}

// The blank row after a component, written as empty cells so that no cell of an earlier run stays.
void claCompClad_MultiSectCalc::Blank() {
    Write(MWFRSRow());
    lastBlank_ = true;
}

// ------------------------------------------------------------------------------------------ walls

void claCompClad_MultiSectCalc::Calcs_Walls(int16_t row, int16_t wall) {
    Trap("Calcs_Walls", [&] {
        claDataSatBdg& sect = ComponentSect(0, wall);
        int16_t ownerIndex = 0;
        claDataSatBdg& owner = WallOwner(wall, ownerIndex);
        const int16_t E = owner.EnclosureIndex();
        if (owner.IsOpen()) {
            OpenSectionMessage(row, owner, " is classified as open");
            return;
        }
        Zone c = SetUpRoof(sect, row, 0, kWholeRoof, E);
        c.section = ownerIndex;
        const bool high = factors::CCHighBuilding(HighestMRH);
        const factors::CCFigure figure = factors::CCWallFigure(high);
        // A monoslope of 3 to 10 degrees lists walls 4 and 5 at positions 5 and 6 of its zone list;
        // the coefficients are those of zones 4 and 5.
        const int16_t shift =
            !high && sect.RoofShapeIndex() == kMonoslopeRoof && factors::MonoslopeFiveZones(c.angle) ? 2 : 0;
        for (int16_t n = 0; n <= 1; ++n) {
            if ((c.value == 0 && n == 1) || (c.value == 1 && n == 0)) continue;
            const int16_t i = static_cast<int16_t>(3 + n + shift);
            const Variant zone = Int(4 + n);
            bool ok = true;
            if (high) {
                float A = c.A;
                const float pos = CCFactors().GCpByFigure(figure, {i, c.angle, 0}, A, &ok);
                Check(ok);
                // The positive pressure at every listed height up to the ridge, each a place of its own
                // for the minimum; the suction at h, which holds at every height.
                for (size_t k = 0; k < ZList.size(); ++k) {
                    at_ = static_cast<int32_t>(k);
                    Write(PressureRow(c, zText_[k], qText_[k], qZ_[k], zone, pos, i, 0));
                }
                at_ = -1;
                A = c.A;
                const float neg = CCFactors().GCpByFigure(figure, {i, c.angle, 1}, A, &ok);
                Check(ok);
                Write(PressureRow(c, zone, neg, i, 1));
            } else {
                for (int16_t sign = 0; sign <= 1; ++sign) {
                    float A = c.A;
                    const float g = CCFactors().GCpByFigure(figure, {i, c.angle, sign}, A, &ok);
                    Check(ok);
                    Write(PressureRow(c, zone, g, i, sign));
                }
            }
        }
        Blank();
    });
}

// ------------------------------------------------------------------------------------------ parapets

void claCompClad_MultiSectCalc::Calcs_Parapets(int16_t row, int16_t wall) {
    Trap("Calcs_Parapets", [&] {
        claDataSatBdg& sect = ComponentSect(0, wall);
        if (sect.ParapetHeight(1) == 0) {
            OpenSectionMessage(row, sect, " has a parapet height equal to zero");
            return;
        }
        const int16_t section = CurrSectIndex;
        Zone c = SetUpRoof(sect, row, -1, kWholeRoof);
        // The back of the parapet takes the roof plane that rises from the parapet's wall.
        const int16_t behind =
            RoofPlaneOnWall(static_cast<int16_t>(bdg_->WallList(2, wall, 0) + 1), sect.RidgeDirect() % 2 == 1);
        // A parapet takes the figures its wall and its roof take, by the building's h (its back takes
        // the roof's edge or corner zone, 6.5.12.4.4); only q is taken at its own top.
        const bool high = factors::CCHighBuilding(HighestMRH);
        const factors::CCFigure wallFigure = factors::CCWallFigure(high);
        const factors::CCFigure roofFigure = factors::CCRoofFigure(RoofKindOf(sect), high);
        const int16_t shift =
            !high && sect.RoofShapeIndex() == kMonoslopeRoof && factors::MonoslopeFiveZones(c.angle) ? 2 : 0;
        auto wallRow = [&](const char* label, int16_t i, int16_t sign) {
            face_ = label[0] == 'F' ? kParapetFront : kParapetBack;
            float A = c.A;
            bool ok = true;
            const float g = CCFactors().GCpByFigure(wallFigure, {i, c.angle, sign}, A, &ok);
            Check(ok);
            MWFRSRow r = PressureRow(c, Int(i == 3 || i == 5 ? 4 : 5), g, i, sign);
            r.Set(kCCSurface, Variant(label));
            Write(r);
        };
        for (int16_t n = 0; n <= 1; ++n) {
            if ((c.value == 0 && n == 1) || (c.value == 1 && n == 0)) continue;
            const int16_t i = static_cast<int16_t>(3 + n + shift);
            // Load case A: the positive wall pressure on the front, the roof edge (zone 2) or corner
            // (zone 3) suction on the back. Load case B: the wall suction on the front, the positive
            // wall pressure on the back.
            parapetZone_ = static_cast<int16_t>(4 + n);
            wallRow("Front (A)", i, 0);
            const int32_t before = RowCounter;
            const int16_t roofZone = static_cast<int16_t>(i - 2);
            face_ = kParapetBack;
            RoofByFigure(roofFigure, sect, row, -1, roofZone, behind);
            CurrSectIndex = section;
            // Every row the roof wrote for a parapet is its back: the suction of its zone, one for each
            // place where the zone's value differs (a sawtooth's zone 3 on the first span and on the
            // others), or the reason the figure gives none.
            for (int32_t k = before; k < RowCounter; ++k) bdg_->SetCompCladTable(kCCSurface, k, Variant("Back (A)"));
            wallRow("Front (B)", i, 1);
            wallRow("Back (B)", i, 0);
        }
        face_ = kSurface;
        Blank();
    });
}

// ------------------------------------------------------------------------------------------ roofs

void claCompClad_MultiSectCalc::Calcs_Roof(int16_t row, int16_t label) {
    Trap("Calcs_Roof", [&] {
        claDataSatBdg& sect = ComponentSect(1, label);
        if (sect.IsOpen()) {
            OpenSectionMessage(row, sect, " is classified as open");
            return;
        }
        // The driver has made sure the label names one of the building's roof surfaces.
        const int16_t plane = roofSurfaces_[static_cast<size_t>(label)].Plane;
        RoofByFigure(factors::CCRoofFigure(RoofKindOf(sect), factors::CCHighBuilding(HighestMRH)), sect, row, 0, 0,
                     plane);
        Blank();
    });
}

factors::CCRoofKind claCompClad_MultiSectCalc::RoofKindOf(claDataSatBdg& sect) {
    using factors::CCRoofKind;
    switch (sect.RoofShapeIndex()) {
        case kFlatRoof:
        case kGabledRoof:
        case kHippedRoof: return CCRoofKind::Gable;
        case kMonoslopeRoof: return CCRoofKind::Monoslope;
        // Shape 4 is a mansard on the main section (and the common roof), an arch elsewhere.
        case kMansardRoof: return sect.ISMainFlag ? CCRoofKind::Gable : CCRoofKind::Arched;
        case kMultispanRoof: return CCRoofKind::Multispan;
        case kSawtoothRoof: return CCRoofKind::Sawtooth;
        case kArchedRoof: return CCRoofKind::Arched;
        default: return CCRoofKind::None;
    }
}

std::string claCompClad_MultiSectCalc::RoofBeyondFigure(factors::CCFigure figure, claDataSatBdg& sect, int16_t plane) {
    const std::optional<double> ratio = ArchRiseOverSpan(sect);
    const bool arch = IsArchedRoof(sect.RoofShapeIndex(), sect.ISMainFlag);
    return claCompClad_Factors::RoofBeyondFigureReason(figure, static_cast<float>(GetAngle(sect, plane)),
                                                       arch && ratio ? static_cast<float>(*ratio) : 0.0f);
}

void claCompClad_MultiSectCalc::RoofByFigure(factors::CCFigure figure, claDataSatBdg& sect, int16_t row, int16_t mode,
                                             int16_t zone, int16_t plane) {
    using factors::CCFigure;
    const std::string beyond = RoofBeyondFigure(figure, sect, plane);
    // The figures have no values there: a row names the reason in place of the rows. A mansard's flat
    // top has its values all the same: its rows, and the reason for the faces after them.
    const bool flatTop = mode == 0 && HasFlatTop(sect);
    if (!beyond.empty() && !flatTop) {
        ReasonRow(row, beyond);
        return;
    }
    Dispatch(figure, sect, row, mode, zone, plane);
    if (!beyond.empty())
        ReasonRow(row, claCompClad_Factors::RoofBeyondFigureReason(figure, static_cast<float>(GetAngle(sect, plane)), 0,
                                                                   "Slope of the mansard's faces") +
                           "; its rows are those of the flat top");
}

void claCompClad_MultiSectCalc::Dispatch(factors::CCFigure figure, claDataSatBdg& sect, int16_t row, int16_t mode,
                                         int16_t zone, int16_t plane) {
    using factors::CCFigure;
    switch (figure) {
        case CCFigure::HighRoof: Calcs_HighRoof(sect, row, mode, zone, plane); break;
        case CCFigure::GableRoof: Calcs_GabledRoof(sect, row, mode, zone, plane); break;
        case CCFigure::MonoslopeRoof: Calcs_MonoSlopedRoof(sect, row, mode, zone, plane); break;
        case CCFigure::MultispanRoof: Calcs_MultiSpanRoof(sect, row, mode, zone, plane); break;
        case CCFigure::SawtoothRoof: Calcs_SawtoothRoof(sect, row, mode, zone, plane); break;
        case CCFigure::ArchedRoof: Calcs_ArchedRoof(sect, row, mode, zone, plane); break;
        default: break;
    }
}

void claCompClad_MultiSectCalc::Calcs_HighRoof(claDataSatBdg& sect, int16_t row, int16_t mode, int16_t zone,
                                               int16_t plane) {
    Trap("Calcs_HighRoof", [&] {
        Zone c = SetUpRoof(sect, row, mode, plane);
        FlatTop(c, factors::CCFigure::HighRoof);
        auto coef = [&](int16_t k, int16_t sign) {
            return SevereGCp(c, sign, [&](float angle, int16_t parapetFlag) {
                float A = c.A;
                bool ok = true;
                const float g = CSng(CCFactors().GCpHighRoof(k, angle, sign, A, 0, parapetFlag, c.hipFlag, &ok));
                Check(ok);
                return g;
            });
        };
        // Figure 6-17 gives roof overhangs no values; they take those of Figures 6-11B to D at every
        // height (6.5.11.4.2), on the roofs whose overhangs have rows up to 60 ft.
        WriteZoneRows(c, zone, coef, RoofKindOf(sect) == factors::CCRoofKind::Gable && HasOverhang(sect));
    });
}

void claCompClad_MultiSectCalc::Calcs_GabledRoof(claDataSatBdg& sect, int16_t row, int16_t mode, int16_t zone,
                                                 int16_t plane) {
    Trap("Calcs_GabledRoof", [&] {
        Zone c = SetUpRoof(sect, row, mode, plane);
        FlatTop(c, factors::CCFigure::GableRoof);
        auto coef = [&](int16_t k, int16_t sign) {
            return SevereGCp(c, sign, [&](float angle, int16_t parapetFlag) {
                float A = c.A;
                bool ok = true;
                const float g = CCFactors().GCpLowGabledRoofs(k, angle, sign, A, 0, parapetFlag, c.hipFlag, &ok);
                Check(ok);
                return g;
            });
        };
        WriteZoneRows(c, zone, coef, HasOverhang(sect));
    });
}

void claCompClad_MultiSectCalc::Calcs_MonoSlopedRoof(claDataSatBdg& sect, int16_t row, int16_t mode, int16_t zone,
                                                     int16_t plane) {
    Trap("Calcs_MonoSlopedRoof", [&] {
        Zone c = SetUpRoof(sect, row, mode, plane);
        // From 3 to 10 degrees Figure 6-14A has five zones; otherwise three.
        const bool five = c.angle > 3.0f && c.angle <= 10.0f;
        static const char* const kFive[5] = {"1", "2", "2'", "3", "3'"};
        static const char* const kThree[3] = {"1", "2", "3"};
        const int16_t last = five ? 4 : 2;
        auto label = [&](int16_t k) {
            CheckIndex(k, 0, last);
            return Variant(five ? kFive[k] : kThree[k]);
        };
        auto coef = [&](int16_t k, int16_t sign) {
            float A = c.A;
            bool ok = true;
            const float g = CCFactors().GCpMonoslopedRoofs(k, c.angle, sign, A, &ok);
            Check(ok);
            return g;
        };
        if (c.parapet) {
            Write(PressureRow(c, label(zone), coef(zone, 1), zone, 1));
            return;
        }
        for (int16_t k = 0; k <= last; ++k) {
            // A zone choice takes every label of its zone number ("2" and "2'", "3" and "3'").
            bool chosen;
            if (c.value < 0 || c.value > 2)
                chosen = true;
            else if (!five || c.value == 0)
                chosen = k == c.value;
            else
                chosen = c.value == 1 ? (k == 1 || k == 2) : (k == 3 || k == 4);
            if (!chosen) continue;
            Write(PressureRow(c, label(k), coef(k, 0), k, 0));
            Write(PressureRow(c, label(k), coef(k, 1), k, 1));
        }
    });
}

void claCompClad_MultiSectCalc::Calcs_MultiSpanRoof(claDataSatBdg& sect, int16_t row, int16_t mode, int16_t zone,
                                                    int16_t plane) {
    Trap("Calcs_MultiSpanRoof", [&] {
        Zone c = SetUpRoof(sect, row, mode, plane);
        auto coef = [&](int16_t k, int16_t sign) {
            float A = c.A;
            bool ok = true;
            const float g = CCFactors().GCpMultispanRoofs(k, c.angle, sign, A, &ok);
            Check(ok);
            return g;
        };
        WriteZoneRows(c, zone, coef);
    });
}

void claCompClad_MultiSectCalc::Calcs_SawtoothRoof(claDataSatBdg& sect, int16_t row, int16_t mode, int16_t zone,
                                                   int16_t plane) {
    Trap("Calcs_SawtoothRoof", [&] {
        Zone c = SetUpRoof(sect, row, mode, plane);
        // Zone 3 of Figure 6-15 differs between the first span (A) and the other spans.
        auto write = [&](int16_t k, int16_t sign, int16_t span) {
            float A = c.A;
            bool ok = true;
            const float g = CCFactors().GcpSawtoothRoofs(k, c.angle, sign, span, A, &ok);
            Check(ok);
            const Variant label = k == 2 ? Variant(span == 0 ? "3 (A)" : "3 (n)") : Int(k + 1);
            span_ = span;
            MWFRSRow r = PressureRow(c, label, g, k, sign);
            span_ = 0;
            r.Set(kCCSpan, Int(span));
            Write(r);
        };
        for (int16_t k = 0; k <= 2; ++k) {
            if (c.parapet ? k != zone : !ZoneChosen(c.value, k)) continue;
            if (!c.parapet) {
                write(k, 0, 0);
                if (k == 2) write(k, 0, 1);
            }
            write(k, 1, 0);
            if (k == 2) write(k, 1, 1);
        }
    });
}

void claCompClad_MultiSectCalc::Calcs_ArchedRoof(claDataSatBdg& sect, int16_t row, int16_t mode, int16_t zone,
                                                 int16_t plane) {
    Trap("Calcs_ArchedRoof", [&] {
        Zone c = SetUpRoof(sect, row, mode, plane);
        static const char* const kLabels[5] = {"1 (Wind)", "1 (Cen)", "1 (Lee)", "2", "3"};
        const int16_t ground = sect.WallHeight(1) <= 0 ? 1 : 0;  // the arch springs from the ground
        const int16_t ridge = sect.RidgeDirect();
        float span = 0;
        if (ridge == 0 || ridge == 2)
            span = static_cast<float>(Number(sect.WallDimen(1, 1, 2)));
        else if (ridge == 1 || ridge == 3)
            span = static_cast<float>(Number(sect.WallDimen(1, 1, 1)));
        const float rise = CSng(sect.RoofSlope(1, 1));
        auto write = [&](int16_t k, int16_t sign) {
            float A = c.A;
            bool ok = true;
            const float g = CCFactors().GCpArchedRoof(k, rise, span, sign, A, HighestMRH, ground, &ok);
            Check(ok);
            Write(PressureRow(c, Variant(kLabels[k]), g, k, sign));
        };
        int16_t from = 0, to = 4;
        if (c.parapet) {
            from = to = zone == 1 ? 3 : 4;
        } else if (c.value == 0) {
            to = 2;
        } else if (c.value == 1 || c.value == 2) {
            from = to = static_cast<int16_t>(c.value + 2);
        }
        for (int16_t k = from; k <= to; ++k) {
            // The centre half and the leeward quarter have suction only: one row each.
            if (!c.parapet) write(k, 0);
            if (k == 0 || k == 3 || k == 4) write(k, 1);
        }
    });
}

}  // namespace brv
