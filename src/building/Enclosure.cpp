#include "building/Enclosure.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "building/BuildingPlan.h"
#include "building/PlanData.h"
#include "building/PlanLines.h"
#include "building/RoofEdges.h"
#include "building/RoofGeometry.h"
#include "building/WallFaces.h"
#include "building/claDataMainBdg.h"
#include "building/claDataPointList.h"
#include "building/claDataWallList.h"
#include "model/Codes.h"
#include "model/RecordChanges.h"
#include "model/claDataContainer.h"
#include "model/claDataFactors.h"
#include "model/claDataSatBdg.h"
#include "model/modGlobalVariables.h"
#include "platform/VbConvert.h"
#include "platform/VbError.h"

namespace brv::enclosure {

namespace {

bool IsNumberCell(const Variant& v) { return IsNumeric(v); }

// "Rounded to a 32-bit float" products and quotients of the tests.
float Single(double v) { return static_cast<float>(v); }

// An entered area: a number (or a text that reads as one); and for a gross area one other than 0,
// which gives the wall's default back.
bool Given(const Variant& v) { return claDataMainBdg::SizeGiven(v); }
bool GrossGiven(const Variant& v) { return Given(v) && CDbl(v) != 0; }

bool InTable(const EnclosureWall& w) {
    return (w.Included || w.Inside) && !w.SectionOpen && w.Code >= 0 && w.Code <= 3;
}

void InitializeEnclTableRow(std::array<Variant, 8>& row) {
    for (size_t c : {0, 1, 4, 5, 6}) row[c] = Variant("");
}

// The roofs the walls of a building rise to, on the type-2 plan: each section's own, or while a common
// roof is in use, that roof laid over the plan (CommonRoofOverPlan), which every wall stands under.
class WallTops {
public:
    explicit WallTops(claDataMainBdg& Building) {
        const std::optional<roofgeometry::PlanRoof> common = CommonRoofOverPlan(Building);
        common_ = common.has_value();
        if (common_) roof_ = *common;
    }
    bool Common() const { return common_; }

    // The area of a section's wall above `eave` up to its top along [lo, hi] of its line (x = at for a
    // wall along y, y = at along x), sq ft: the roof's height over the line, taken at the points where
    // its profile turns and between them.
    double AboveEave(claDataSatBdg& sect, bool alongX, double at, double lo, double hi, double eave) const {
        if (!(hi > lo)) return 0;
        const roofgeometry::PlanRoof roof = common_ ? roof_ : roofgeometry::PlanRoof::Read(sect);
        const std::vector<roofgeometry::ProfilePoint> profile =
            roofgeometry::Profile(roof, {alongX, at, lo, hi}, roof, at, lo, hi);
        double area = 0;
        for (size_t k = 1; k < profile.size(); ++k)
            area += (std::max(0.0, profile[k - 1].top - eave) + std::max(0.0, profile[k].top - eave)) / 2 *
                    (profile[k].p - profile[k - 1].p);
        return area;
    }

private:
    bool common_ = false;
    roofgeometry::PlanRoof roof_;
};

}  // namespace

bool InsideRow(const std::array<Variant, 8>& row) { return row[1] == Variant(kInsideWall); }

bool HasASize(claDataSatBdg& Section) {
    auto positive = [](const Variant& v) { return IsNumeric(v) && CDbl(v) > 0; };
    return positive(Variant(Section.WallDimen(1, 1, 1))) && positive(Variant(Section.WallDimen(1, 1, 2))) &&
           Section.WallHeight(1) > 0;
}

bool HoldsOpeningsInside(const EnclosureWall& w) {
    const std::shared_ptr<claDataSatBdg> against = w.Key.Against.lock();
    return against && w.Key.Segment == 1 && !w.SectionOpen && !against->OpenThroughItsBox() && Given(w.Entered.Ao);
}

bool WallKey::Same(const WallKey& other) const {
    return OnSection(other.Section) && Code == other.Code && Segment == other.Segment &&
           SameRecord(Against, other.Against);
}

namespace {
// The gross area of a wall only up to its section's eave, as earlier versions took every wall.
float UpToTheEave(const EnclosureWall& w) {
    return w.Gross >= 0 ? w.Gross : w.Length * std::max(0.0f, w.EaveHeight - w.Bottom);
}
bool SameArea(double a, double b) { return std::fabs(a - b) <= 1e-6 * std::max(std::fabs(a), std::fabs(b)); }
}  // namespace

float DefaultGross(const EnclosureWall& w) {
    // A wall whose top is the eave all along keeps the product as it always was.
    return w.AboveEave > 0 ? UpToTheEave(w) + w.AboveEave : UpToTheEave(w);
}

bool IsDefaultGross(const EnclosureWall& w, double area, bool earlierRule) {
    return SameArea(area, DefaultGross(w)) || (earlierRule && SameArea(area, UpToTheEave(w)));
}

void InitializeEnclTable(EnclosureCells& Table) {
    for (auto& row : Table) InitializeEnclTableRow(row);
}

void FillEnclosureTable(EnclosureCells& Table, int16_t& Count, const std::vector<EnclosureWall>& Walls, float RoofAo,
                        float RoofAg, RowWalls* rowWalls) {
    // A building whose walls need more rows than the table holds is refused before anything is
    // changed, so the table stays whole and consistent with its labels.
    const auto walls = static_cast<size_t>(std::count_if(Walls.begin(), Walls.end(), InTable));
    if (walls > size_t(kMaxEnclosureWalls))
        Raise(vbErrSubscript, "The openings table holds at most " + std::to_string(kMaxEnclosureWalls) +
                                  " walls; this building has " + std::to_string(walls) + ".");
    // Every area the table holds or adds up is part of this total: when it is beyond a single, some
    // gross area or sum would be infinite, and the table is refused as it stands.
    double total = double(RoofAo) + double(RoofAg);
    for (const EnclosureWall& w : Walls) {
        if (!InTable(w) || w.Length == 0) continue;
        total += GrossGiven(w.Entered.Ag) ? std::fabs(CDbl(w.Entered.Ag)) : double(DefaultGross(w));
        if (Given(w.Entered.Ao)) total += std::fabs(CDbl(w.Entered.Ao));
    }
    if (!FitsSingle(total))
        Raise(vbErrOverflow,
              "The areas of the walls and the roof are too large to be added up: check the wall "
              "lengths, the eave heights and the areas entered.");
    // Every row anew: the rows past the last as a new building has them.
    for (auto& row : Table) {
        InitializeEnclTableRow(row);
        row[2] = Variant(int16_t(0));
        row[3] = Variant();
    }
    RowWalls rows;
    rows.fill(-1);
    Count = 0;
    for (int16_t d = 1; d <= 4; ++d) {
        int16_t leftOut = 0;
        for (size_t i = 0; i < Walls.size(); ++i) {
            const EnclosureWall& w = Walls[i];
            if (!w.Included && !w.Inside) {
                ++leftOut;
                continue;
            }
            if (w.Code != d - 1 || w.SectionOpen) continue;
            CheckIndex(Count, 0, long(Table.size()) - 1);
            auto& row = Table[size_t(Count)];
            rows[size_t(Count)] = int16_t(i);
            row[0] = Variant(d);
            row[1] =
                w.Inside ? Variant(kInsideWall) : Variant(w.Number != 0 ? w.Number : int16_t(long(i) + 1 - leftOut));
            if (w.Length == 0) {
                // A wall without length has no surface: no gross area and no opening.
                row[3] = Variant(0.0f);
            } else {
                if (Given(w.Entered.Ao)) row[2] = w.Entered.Ao;
                row[3] = GrossGiven(w.Entered.Ag) ? w.Entered.Ag : Variant(DefaultGross(w));
            }
            ++Count;
        }
        CheckIndex(Count, 0, long(Table.size()) - 1);
        for (size_t c = 0; c <= 6; ++c) Table[size_t(Count)][c] = Variant("");
        ++Count;
    }
    SumEnclosureTable(Table, Count, RoofAo, RoofAg);
    if (rowWalls) *rowWalls = rows;
}

void SumEnclosureTable(EnclosureCells& Table, int16_t Count, float RoofAo, float RoofAg) {
    std::array<float, 4> sumAo{};
    std::array<float, 4> sumAg{};
    for (int16_t r = 0; r < Count && r < int16_t(Table.size()); ++r) {
        const auto& row = Table[size_t(r)];
        if (!row[0].IsNumber() || InsideRow(row)) continue;
        const int d = int(row[0].Number());
        if (d < 1 || d > 4) continue;
        if (IsNumberCell(row[2])) sumAo[size_t(d - 1)] += CSng(row[2]);
        if (IsNumberCell(row[3])) sumAg[size_t(d - 1)] += CSng(row[3]);
    }
    for (int16_t r = 0; r < Count && r < int16_t(Table.size()); ++r) {
        auto& row = Table[size_t(r)];
        if (!row[0].IsNumber()) continue;
        const int d = int(row[0].Number());
        if (d < 1 || d > 4) continue;
        float aoi = RoofAo;
        float agi = RoofAg;
        for (int k = 1; k <= 4; ++k) {
            if (k == d) continue;
            aoi += sumAo[size_t(k - 1)];
            agi += sumAg[size_t(k - 1)];
        }
        row[4] = Variant(aoi);
        row[5] = Variant(agi);
        row[6] = InsideRow(row) ? Variant("")
                                : Variant(GetEnclClassLabel(sumAo[size_t(d - 1)], sumAg[size_t(d - 1)], aoi, agi));
    }
}

bool MeetsPartiallyEnclosed(float Ao, float Ag, float Aoi, float Agi) {
    if (!(Ao > Single(1.1 * double(Aoi)))) return false;
    const float limit = 0.01 * double(Ag) > 4 ? 4.0f : Single(0.01 * double(Ag));
    const float ratio = Agi == 0 ? 0.0f : Single(double(Aoi) / double(Agi));
    return ratio <= 0.2f && Ao > limit;
}

std::string GetEnclClassLabel(float Ao, float Ag, float Aoi, float Agi) {
    if (Ao >= Single(0.8 * double(Ag))) return "0";
    if (Ao <= Single(1.1 * double(Aoi))) return "2";
    return MeetsPartiallyEnclosed(Ao, Ag, Aoi, Agi) ? "1" : "2";
}

int16_t BuildingEnclosureClass(const EnclosureCells& Table, int16_t Count) {
    std::array<bool, 4> present{};
    std::array<float, 4> ao{};
    std::array<float, 4> ag{};
    std::array<float, 4> aoi{};
    std::array<float, 4> agi{};
    bool allOpen = true;
    for (int16_t r = 0; r < Count && r < int16_t(Table.size()); ++r) {
        const auto& row = Table[size_t(r)];
        if (!row[0].IsNumber() || InsideRow(row)) continue;
        const int d = int(row[0].Number());
        if (d < 1 || d > 4) continue;
        const size_t k = size_t(d - 1);
        present[k] = true;
        if (!(row[6] == Variant("0"))) allOpen = false;
        if (IsNumberCell(row[2])) ao[k] += CSng(row[2]);
        if (IsNumberCell(row[3])) ag[k] += CSng(row[3]);
        if (IsNumberCell(row[4])) aoi[k] = CSng(row[4]);
        if (IsNumberCell(row[5])) agi[k] = CSng(row[5]);
    }
    if (allOpen) return kOpenBuilding;
    for (size_t k = 0; k < 4; ++k)
        if (present[k] && MeetsPartiallyEnclosed(ao[k], ag[k], aoi[k], agi[k])) return kPartiallyEnclosed;
    return kEnclosed;
}

std::vector<EnclosureWall> ReadWalls(claDataMainBdg& Building) {
    std::vector<EnclosureWall> walls;
    const WallTops tops(Building);
    const int16_t count = Building.WallListCount(2);
    for (int16_t i = 0; i < count; ++i) {
        EnclosureWall w;
        w.Code = Building.WallList(2, i, 0);
        w.Length = Building.WallList(2, i, 2);
        w.Included = CDbl(Building.WallCheckList(i, 1)) != 0;
        const int16_t owner = Building.WallList(2, i, 1);
        // A wall left out may stand in a wall list that a building no longer valid kept (a section
        // removed since): it only needs its section when there is one.
        if (w.Included || (owner >= 1 && owner <= Building.SatCollection.Count())) {
            const std::shared_ptr<claDataSatBdg> sect = Building.SatCollection.Item(owner);
            w.SectionOpen = sect->OpenThroughItsBox();
            w.EaveHeight = sect->WallHeight(1);
            w.Key.Section = sect;
            w.Key.Code = w.Code;
            for (const EnclosureWall& before : walls)
                if (before.Key.Code == w.Code && before.Key.OnSection(w.Key.Section)) ++w.Key.Segment;
            w.Entered = Building.EnteredWallAreas(w.Key);
        }
        const float x1 = Building.WallList(2, i, 3), y1 = Building.WallList(2, i, 4);
        const float x2 = Building.WallList(2, i, 5), y2 = Building.WallList(2, i, 6);
        w.AlongX = w.Code % 2 == 1;
        w.At = w.AlongX ? y1 : x1;
        w.From = w.AlongX ? std::min(x1, x2) : std::min(y1, y2);
        w.To = w.AlongX ? std::max(x1, x2) : std::max(y1, y2);
        if (const std::shared_ptr<claDataSatBdg> sect = w.Key.Section.lock())
            w.AboveEave = static_cast<float>(tops.AboveEave(*sect, w.AlongX, w.At, w.From, w.To, w.EaveHeight));
        walls.push_back(w);
    }
    return walls;
}

std::vector<EnclosureWall> ReadSharedWalls(claDataMainBdg& Building) {
    std::vector<EnclosureWall> walls;
    const WallTops tops(Building);
    const std::vector<WallFace> faces = ListWallFaces(Building);
    for (const WallContact& c : ListWallContacts(Building)) {
        const std::shared_ptr<claDataSatBdg> sect = Building.SatCollection.Item(c.Section);
        const std::shared_ptr<claDataSatBdg> against = Building.SatCollection.Item(c.Against);
        auto faceOf = [&](bool behind) {
            return std::find_if(faces.begin(), faces.end(), [&](const WallFace& f) {
                return f.WallIndex < 0 && f.Behind == behind && f.Section == c.Section && f.Wall == c.Wall &&
                       f.Below == c.Against;
            });
        };
        const auto above = faceOf(false);
        const auto behind = faceOf(true);
        const bool raised = above != faces.end();
        // Two parts of the wall: above the neighbour's roof (a face of the building, numbered as its rows
        // are, where the wall rises above that roof), and below it (or all of it where the wall does not
        // rise above), which bounds the enclosed part only while the neighbour is marked open, and is then
        // a face of its own. Each as the roof's outline divides the wall.
        for (int16_t part = 0; part <= 1; ++part) {
            EnclosureWall w;
            w.Code = c.Wall;
            w.Length = c.To - c.From;
            w.SectionOpen = sect->OpenThroughItsBox();
            w.EaveHeight = sect->WallHeight(1);
            w.Key.Section = sect;
            w.Key.Code = c.Wall;
            w.Key.Segment = part;
            w.Key.Against = against;
            w.Entered = Building.EnteredWallAreas(w.Key);
            w.AlongX = c.Wall % 2 == 1;
            w.At = c.At;
            w.From = c.From;
            w.To = c.To;
            if (part == 0) {
                w.Included = raised;
                w.Bottom = raised ? above->Bottom : 0.0f;
                w.Number = raised ? above->Number : int16_t(0);
                w.Gross = c.AreaAbove;
            } else {
                w.Included = against->OpenThroughItsBox();
                if (behind != faces.end()) w.Number = behind->Number;
                w.Gross = c.AreaBelow;
                // Under a common roof the wall rises to that roof, above the eave where it does.
                if (tops.Common())
                    w.AboveEave = static_cast<float>(tops.AboveEave(*sect, w.AlongX, w.At, w.From, w.To, w.EaveHeight));
            }
            walls.push_back(w);
        }
    }
    return walls;
}

namespace {
// The type-2 outline and walls the table is built on. A building valid as a whole has its plan; one that
// is not (a New Section not sized yet, a wing's eave or wall set to 0, a gable without its slope) still
// has the walls of its sections that have a size, and those keep their rows and their areas: the plan is
// built of those sections alone (HasASize), and the others' walls are out of the table, their areas held.
// Without a main section that has a size there is no wall at all.
void BuildPlan() {
    claDataMainBdg& b = buildingplan::CurrentBuilding();
    if (buildingplan::IsValid(b) || !buildingplan::FitsPlan(b)) {
        claDataPointList().BuildPointList(2, 0, 0, 0, 0);
        claDataWallList().BuildWallList(2);
        return;
    }
    PlanData plan;
    buildingplan::ReadSections(b, plan);
    // A section left off has no parent on the plan: the builder places neither it nor the sections that
    // stand on it.
    for (long k = 1; k <= b.SatCollection.Count(); ++k)
        if (!HasASize(*b.SatCollection.Item(k))) plan.Sect(k).Parent = 0;
    if (!HasASize(*b.MainBuildSect)) plan.Sections.clear();
    claDataPointList().BuildPointList(plan, 2, 0, 0, 0, 0);
    claDataWallList().BuildWallList(plan, 2);
    buildingplan::WriteOutline(b, plan, 2);
    buildingplan::WriteWalls(b, plan, 2);
}

// Fills the table from the walls, and `rowKeys` (optional) with the wall of each row.
void FillWithKeys(EnclosureCells& Table, int16_t& Count, const std::vector<EnclosureWall>& walls, float RoofAo,
                  float RoofAg, std::array<WallKey, kEnclosureRows>* rowKeys) {
    RowWalls rows;
    FillEnclosureTable(Table, Count, walls, RoofAo, RoofAg, &rows);
    if (rowKeys)
        for (size_t r = 0; r < rows.size(); ++r) (*rowKeys)[r] = rows[r] >= 0 ? walls[size_t(rows[r])].Key : WallKey{};
}
}  // namespace

std::vector<EnclosureWall> SharedWalls(claDataMainBdg& Building) {
    BuildPlan();
    return ReadSharedWalls(Building);
}

std::vector<EnclosureWall> EveryWall(claDataMainBdg& Building) {
    BuildPlan();
    std::vector<EnclosureWall> walls = ReadWalls(Building);
    for (EnclosureWall& w : ReadSharedWalls(Building)) walls.push_back(std::move(w));
    return walls;
}

std::vector<JoinedWall> JoinedWalls(const std::vector<EnclosureWall>& before, const std::vector<EnclosureWall>& after) {
    std::vector<JoinedWall> joined;
    // The outline's walls stand on whole feet: an earlier wall lies within a wall of now where it does on
    // them.
    using planlines::WholeFeet;
    for (const EnclosureWall& n : after) {
        if (n.Key.Shared() || n.Key.Section.expired()) continue;
        std::vector<const EnclosureWall*> within;
        bool entered = false, grossEntered = false, itself = false;
        for (const EnclosureWall& o : before) {
            if (!o.Key.OnSection(n.Key.Section) || o.Code != n.Code || o.AlongX != n.AlongX ||
                !planlines::OnOneLine(o.At, n.At) || WholeFeet(o.From) < WholeFeet(n.From) ||
                WholeFeet(o.To) > WholeFeet(n.To))
                continue;
            within.push_back(&o);
            entered = entered || Given(o.Entered.Ao) || GrossGiven(o.Entered.Ag);
            grossEntered = grossEntered || GrossGiven(o.Entered.Ag);
            itself = itself || (o.Key.Same(n.Key) && WholeFeet(o.From) == WholeFeet(n.From) &&
                                WholeFeet(o.To) == WholeFeet(n.To));
        }
        if (!entered || itself) continue;
        JoinedWall j;
        j.Wall = n.Key;
        double ao = 0, ag = 0;
        for (const EnclosureWall* o : within) {
            if (Given(o->Entered.Ao)) ao += CDbl(o->Entered.Ao);
            ag += GrossGiven(o->Entered.Ag) ? CDbl(o->Entered.Ag) : double(DefaultGross(*o));
            j.Joined.push_back(o->Key);
        }
        j.Entered.Ao = Variant(static_cast<float>(ao));
        if (grossEntered) j.Entered.Ag = Variant(static_cast<float>(ag));
        joined.push_back(std::move(j));
    }
    return joined;
}

namespace {
// A side's parts as they share openings out: an exterior part alone, or the two parts of the wall where
// the side meets another section (above and below its roof) together, on their stretch of the side in
// whole feet from the side's first foot.
struct SideUnit {
    std::vector<const EnclosureWall*> Parts;
    double From = 0, To = 0;
    double Length() const { return To - From; }
    bool Shared() const { return Parts.front()->Key.Shared(); }
};

std::vector<SideUnit> SideUnits(const std::vector<const EnclosureWall*>& walls) {
    using planlines::WholeFeet;
    double origin = HUGE_VAL;
    for (const EnclosureWall* w : walls) origin = std::min(origin, WholeFeet(w->From));
    std::vector<SideUnit> units;
    for (const EnclosureWall* w : walls) {
        const double from = WholeFeet(w->From) - origin, to = WholeFeet(w->To) - origin;
        auto pair = std::find_if(units.begin(), units.end(), [&](const SideUnit& u) {
            return w->Key.Shared() && u.Shared() && WallKey::SameRecord(u.Parts.front()->Key.Against, w->Key.Against) &&
                   u.From == from && u.To == to;
        });
        if (pair != units.end())
            pair->Parts.push_back(w);
        else
            units.push_back({{w}, from, to});
    }
    return units;
}

bool SameUnit(const SideUnit& a, const SideUnit& b) {
    return a.From == b.From && a.To == b.To && a.Shared() == b.Shared() &&
           WallKey::SameRecord(a.Parts.front()->Key.Against, b.Parts.front()->Key.Against);
}

double Overlap(const SideUnit& a, const SideUnit& b) {
    return std::max(0.0, std::min(a.To, b.To) - std::max(a.From, b.From));
}

double OpeningsOf(const EnclosureWall& w) { return Given(w.Entered.Ao) ? CDbl(w.Entered.Ao) : 0; }
double UnitOpenings(const SideUnit& u) {
    double held = 0;
    for (const EnclosureWall* p : u.Parts) held += OpeningsOf(*p);
    return held;
}
// The area a part offers openings: none where it has no length or no height (above a roof at its eave).
double AreaOf(const EnclosureWall& w) { return w.Length > 0 ? std::max(0.0, double(DefaultGross(w))) : 0; }
double UnitArea(const SideUnit& u) {
    double area = 0;
    for (const EnclosureWall* p : u.Parts) area += AreaOf(*p);
    return area;
}
double GrossOf(const EnclosureWall& w) {
    return GrossGiven(w.Entered.Ag) ? CDbl(w.Entered.Ag) : double(DefaultGross(w));
}

// The part of an earlier unit on the same side of the neighbour's roof as `part`.
const EnclosureWall* Counterpart(const SideUnit& earlier, const EnclosureWall& part) {
    for (const EnclosureWall* p : earlier.Parts)
        if (p->Key.Segment == part.Key.Segment || !part.Key.Shared()) return p;
    return nullptr;
}

double Number(const Variant& v) { return Given(v) ? CDbl(v) : 0; }
}  // namespace

std::vector<ResharedWall> ReshareWalls(const std::vector<EnclosureWall>& before,
                                       const std::vector<EnclosureWall>& after) {
    std::vector<ResharedWall> result;
    std::vector<WallKey> sides;
    for (const EnclosureWall& o : before)
        if (!o.Key.Section.expired() && std::none_of(sides.begin(), sides.end(), [&](const WallKey& k) {
                return k.OnSection(o.Key.Section) && k.Code == o.Key.Code;
            }))
            sides.push_back({o.Key.Section, o.Key.Code, 0, {}});
    for (const WallKey& side : sides) {
        auto onSide = [&](const std::vector<EnclosureWall>& walls) {
            std::vector<const EnclosureWall*> on;
            for (const EnclosureWall& w : walls)
                if (w.Key.OnSection(side.Section) && w.Key.Code == side.Code) on.push_back(&w);
            return on;
        };
        const std::vector<const EnclosureWall*> was = onSide(before), now = onSide(after);
        ResharedWall r;
        r.Wall = side;
        bool grossEntered = false;
        for (const EnclosureWall* o : was) {
            r.Openings += OpeningsOf(*o);
            grossEntered = grossEntered || GrossGiven(o->Entered.Ag);
            r.Before.push_back(o->Key);
        }
        // Nothing entered, or a side the building no longer has (its section taken off).
        if (now.empty() || (!(r.Openings > 0) && !grossEntered)) continue;
        if (grossEntered)
            for (const EnclosureWall* o : was) r.Gross += GrossOf(*o);
        r.Split = was.size() == 1 && !was.front()->Key.Shared() && now.size() > 1;
        const std::vector<SideUnit> old = SideUnits(was), units = SideUnits(now);
        // A unit that stands where one stood keeps what its parts held; the others' openings go to the
        // units now along their stretches.
        std::vector<int> same(units.size(), -1);
        std::vector<bool> kept(old.size(), false);
        for (size_t u = 0; u < units.size(); ++u)
            for (size_t k = 0; k < old.size() && same[u] < 0; ++k)
                if (!kept[k] && SameUnit(units[u], old[k])) {
                    same[u] = int(k);
                    kept[k] = true;
                }
        std::vector<double> extra(units.size(), 0.0);
        double spread = 0;
        for (size_t k = 0; k < old.size(); ++k) {
            const double held = UnitOpenings(old[k]);
            if (kept[k] || !(held > 0)) continue;
            double taken = 0;
            if (old[k].Length() > 0)
                for (size_t u = 0; u < units.size(); ++u) {
                    const double share = held * Overlap(units[u], old[k]) / old[k].Length();
                    extra[u] += share;
                    taken += share;
                }
            spread += std::max(0.0, held - taken);
        }
        // A unit with no area holds none of it.
        std::vector<bool> holds(units.size(), false);
        double length = 0;
        for (size_t u = 0; u < units.size(); ++u) {
            holds[u] = UnitArea(units[u]) > 0;
            if (holds[u]) {
                length += units[u].Length();
                continue;
            }
            spread += extra[u];
            extra[u] = 0;
            if (same[u] >= 0)
                for (const EnclosureWall* p : old[size_t(same[u])].Parts)
                    if (OpeningsOf(*p) > 0) {
                        r.NoArea.push_back({p->Key, OpeningsOf(*p), std::nullopt});
                        spread += OpeningsOf(*p);
                    }
        }
        // Below the rounding of the shares, nothing stood elsewhere.
        if (spread <= 1e-9 * r.Openings) spread = 0;
        r.Uncovered = spread;
        for (const ResharedWall::Emptied& e : r.NoArea) r.Uncovered -= e.Openings;
        if (spread > 0 && length > 0) {
            for (size_t u = 0; u < units.size(); ++u)
                if (holds[u]) extra[u] += spread * units[u].Length() / length;
        } else {
            r.Dropped = spread;
        }
        bool changed = false;
        for (size_t u = 0; u < units.size(); ++u) {
            const SideUnit& n = units[u];
            const SideUnit* earlier = same[u] >= 0 && holds[u] ? &old[size_t(same[u])] : nullptr;
            const size_t parts = n.Parts.size();
            std::vector<double> base(parts, 0.0), value(parts, 0.0), area(parts, 0.0);
            double baseSum = 0, areaSum = 0;
            for (size_t i = 0; i < parts; ++i) {
                if (earlier)
                    if (const EnclosureWall* p = Counterpart(*earlier, *n.Parts[i])) base[i] = OpeningsOf(*p);
                area[i] = AreaOf(*n.Parts[i]);
                baseSum += base[i];
                areaSum += area[i];
            }
            for (size_t i = 0; i < parts; ++i) {
                // The openings that come to a pair share as the pair held its own, else by the parts' areas.
                const double share = baseSum > 0 ? base[i] / baseSum : areaSum > 0 ? area[i] / areaSum : 1.0 / parts;
                value[i] = base[i] + extra[u] * share;
            }
            // A part with no area (above a roof raised to its eave) hands its openings to the part beside it.
            for (size_t i = 0; parts == 2 && i < parts; ++i)
                if (!(area[i] > 0) && value[i] > 0 && area[1 - i] > 0) {
                    if (base[i] > 0) r.NoArea.push_back({n.Parts[i]->Key, base[i], n.Parts[1 - i]->Key});
                    value[1 - i] += value[i];
                    value[i] = 0;
                }
            // A gross area entered goes with the stretch as the openings do, shared by the parts' areas.
            std::vector<double> gross(parts, 0.0);
            bool grossHere = false;
            if (!earlier && grossEntered)
                for (size_t k = 0; k < old.size(); ++k) {
                    if (kept[k] || !(old[k].Length() > 0) || !(Overlap(n, old[k]) > 0)) continue;
                    double g = 0;
                    for (const EnclosureWall* p : old[k].Parts) {
                        g += GrossOf(*p);
                        grossHere = grossHere || GrossGiven(p->Entered.Ag);
                    }
                    for (size_t i = 0; i < parts; ++i)
                        gross[i] += g * Overlap(n, old[k]) / old[k].Length() *
                                    (areaSum > 0 ? area[i] / areaSum : 1.0 / double(parts));
                }
            for (size_t i = 0; i < parts; ++i) {
                const EnclosureWall* p = earlier ? Counterpart(*earlier, *n.Parts[i]) : nullptr;
                EnteredAreas a;
                // A part that keeps what it held keeps it as entered (a text as typed, or a 0 typed).
                if (p && value[i] == base[i])
                    a.Ao = p->Entered.Ao;
                else if (value[i] > 0)
                    a.Ao = Variant(Single(value[i]));
                if (p)
                    a.Ag = p->Entered.Ag;
                else if (grossHere && gross[i] > 0)
                    a.Ag = Variant(Single(gross[i]));
                // Compared with what the same part held before.
                EnteredAreas held;
                for (const EnclosureWall* o : was)
                    if (o->Key.Same(n.Parts[i]->Key)) held = o->Entered;
                changed = changed || Single(Number(a.Ao)) != Single(Number(held.Ao)) ||
                          (GrossGiven(a.Ag) ? Single(CDbl(a.Ag)) : 0.0f) !=
                              (GrossGiven(held.Ag) ? Single(CDbl(held.Ag)) : 0.0f);
                r.Parts.emplace_back(n.Parts[i]->Key, a);
            }
        }
        // A part of before that is none now, with areas of its own.
        for (const EnclosureWall* o : was)
            if (std::none_of(r.Parts.begin(), r.Parts.end(), [&](const auto& part) { return part.first.Same(o->Key); }))
                changed = changed || OpeningsOf(*o) > 0 || GrossGiven(o->Entered.Ag);
        if (changed) result.push_back(std::move(r));
    }
    return result;
}

void DetermineEnclosureClass(claDataMainBdg& Building, EnclosureCells& Table, float RoofAo, float RoofAg,
                             std::array<WallKey, kEnclosureRows>* rowKeys) {
    BuildPlan();
    std::vector<EnclosureWall> walls = ReadWalls(Building);
    for (EnclosureWall& w : ReadSharedWalls(Building)) {
        w.Inside = !w.Included && HoldsOpeningsInside(w);
        if (w.Included || w.Inside) walls.push_back(std::move(w));
    }
    FillWithKeys(Table, Building.EnclosureTableCount, walls, RoofAo, RoofAg, rowKeys);
}

void FileLayoutTable(claDataMainBdg& Building, EnclosureCells& Table, int16_t& Count, float RoofAo, float RoofAg,
                     bool bySelection, std::array<WallKey, kEnclosureRows>* rowKeys) {
    BuildPlan();
    std::vector<EnclosureWall> walls = ReadWalls(Building);
    for (EnclosureWall& w : walls) {
        if (!bySelection) w.Included = true;
        w.SectionOpen = false;
    }
    FillWithKeys(Table, Count, walls, RoofAo, RoofAg, rowKeys);
}

}  // namespace brv::enclosure
