#include "building/BuildingPlan.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "building/PlanData.h"
#include "building/claDataMainBdg.h"
#include "model/Codes.h"
#include "model/Units.h"
#include "model/claDataContainer.h"
#include "model/claDataSatBdg.h"
#include "model/modGlobalVariables.h"
#include "platform/VbConvert.h"
#include "platform/VbError.h"

namespace brv::buildingplan {

claDataMainBdg& CurrentBuilding() {
    claCurrentStruct* current = DataContainer().CurrentStructData();
    claDataMainBdg* building = current ? current->AsBuilding() : nullptr;
    if (!building) Raise(vbErrObjectNotSet);
    return *building;
}

bool FitsPlan(claDataMainBdg& Building) {
    // A section is placed on its parent's wall: its corners lie at most its own two sides, its
    // overhangs on both ends and its offset beyond its parent's. The chain of parents from the main
    // section therefore bounds every plan coordinate; sections on different walls do not add up.
    const long count = Building.SatCollection.Count();
    std::vector<double> own(size_t(count), 0.0);
    std::vector<long> parent(size_t(count), 0);
    for (long k = 1; k <= count; ++k) {
        claDataSatBdg& sect = *Building.SatCollection.Item(k);
        float length[4] = {}, overhang = 0;
        for (int16_t w = 1; w <= 4; ++w) {
            length[w - 1] = std::fabs(CSng(Variant(sect.WallDimen(1, 1, w))));
            overhang = std::max(overhang, std::fabs(CSng(Variant(sect.WallDimen(1, 2, w)))));
        }
        double reach = double(std::max(length[0], length[2])) + std::max(length[1], length[3]) + 2.0 * overhang;
        if (!sect.ISMainFlag) {
            reach += std::fabs(sect.MainWallPosition(1));
            if (const std::shared_ptr<claDataSatBdg> p = sect.SectConnTo())
                parent[size_t(k - 1)] = Building.SatCollection.IndexOf(p.get());
        }
        own[size_t(k - 1)] = reach;
    }
    for (long k = 1; k <= count; ++k) {
        double reach = 0;
        // At most one step per section: a loop of parents stored in a file cannot run for ever.
        for (long at = k, steps = 0; at >= 1 && at <= count && steps < count; at = parent[size_t(at - 1)], ++steps)
            reach += own[size_t(at - 1)];
        if (!(reach <= kMaxPlanReach)) return false;
    }
    return true;
}

claDataSatBdg* SectionApart(claDataMainBdg& Building) {
    // The window compares the position with the lengths as it shows them, in m to two decimals under
    // SI: a position typed at a bound may lie up to half a shown hundredth of a metre beyond it.
    constexpr double kShownTolerance = 0.005 / units::kFtToM;
    for (const std::shared_ptr<claDataSatBdg>& sect : Building.SatCollection) {
        const std::shared_ptr<claDataSatBdg> parent = sect->SectConnTo();
        const int16_t wall = sect->MainConnWallIndex();
        if (sect->ISMainFlag || !parent || wall < 0 || wall > 3) continue;
        const double parentLength = CDbl(Variant(parent->WallDimen(1, 1, int16_t(wall + 1))));
        const double ownLength = CDbl(Variant(sect->WallDimen(1, 1, int16_t(OppositeWall(wall) + 1))));
        const double position = sect->MainWallPosition(1);
        if (position > parentLength + kShownTolerance || position < -ownLength - kShownTolerance) return sect.get();
    }
    return nullptr;
}

bool IsValid(claDataMainBdg& Building) { return Val(Building.ValidInfo()) == 0 && FitsPlan(Building); }

void ReadSections(claDataMainBdg& Building, PlanData& Plan) {
    const long count = Building.SatCollection.Count();
    Plan.Sections.assign(size_t(count), PlanData::Section{});
    for (long k = 1; k <= count; ++k) {
        claDataSatBdg& sect = *Building.SatCollection.Item(k);
        PlanData::Section& s = Plan.Sections[size_t(k - 1)];
        s.IsMain = sect.ISMainFlag;
        const std::shared_ptr<claDataSatBdg> parent = sect.SectConnTo();
        s.Parent = parent ? int16_t(Building.SatCollection.IndexOf(parent.get())) : int16_t(0);
        s.ConnWall = sect.MainConnWallIndex();
        s.Position = sect.MainWallPosition(1);
        for (int16_t w = 1; w <= 4; ++w) {
            s.Length[size_t(w - 1)] = CSng(Variant(sect.WallDimen(1, 1, w)));
            s.Overhang[size_t(w - 1)] = CSng(Variant(sect.WallDimen(1, 2, w)));
        }
        for (int16_t t = 0; t <= 2; ++t)
            for (int16_t c = 0; c <= 3; ++c)
                for (int16_t xy = 0; xy <= 1; ++xy)
                    s.Corners[size_t(t)][size_t(c)][size_t(xy)] = sect.PointCoords(t, c, xy);
    }
}

void ReadOutline(claDataMainBdg& Building, PlanData& Plan, int16_t PointType) {
    const int16_t count = Building.PointCoordsListCount(PointType);
    CheckIndex(count, 0, PlanData::kMaxPoints);
    Plan.OutlineCount[size_t(PointType)] = count;
    for (int16_t i = 0; i < count; ++i) {
        PlanData::Point& pt = Plan.OutlinePoint(PointType, i);
        pt.X = Building.PointCoordsList(PointType, i, 0);
        pt.Y = Building.PointCoordsList(PointType, i, 1);
        pt.Corner = Building.PointCoordsList(PointType, i, 2);
        pt.Sect = Building.PointCoordsList(PointType, i, 3);
    }
}

void ReadWalls(claDataMainBdg& Building, PlanData& Plan, int16_t PointType) {
    const int16_t count = Building.WallListCount(PointType);
    CheckIndex(count, 0, PlanData::kMaxPoints);
    Plan.WallCount[size_t(PointType)] = count;
    for (int16_t i = 0; i < count; ++i) {
        PlanData::Wall& w = Plan.Walls[size_t(PointType)][size_t(i)];
        w.Code = Building.WallList(PointType, i, 0);
        w.Sect = Building.WallList(PointType, i, 1);
        w.Length = Building.WallList(PointType, i, 2);
        w.X1 = Building.WallList(PointType, i, 3);
        w.Y1 = Building.WallList(PointType, i, 4);
        w.X2 = Building.WallList(PointType, i, 5);
        w.Y2 = Building.WallList(PointType, i, 6);
    }
}

void WriteOutline(claDataMainBdg& Building, const PlanData& Plan, int16_t PointType) {
    const size_t t = size_t(PointType);
    const int16_t count = Plan.OutlineCount[t];
    Building.SetPointCoordsListCount(PointType, count);
    for (int16_t i = 0; i < count && i < PlanData::kMaxPoints; ++i) {
        const PlanData::Point& pt = Plan.Outline[t][size_t(i)];
        Building.SetPointCoordsList(PointType, i, 0, pt.X);
        Building.SetPointCoordsList(PointType, i, 1, pt.Y);
        Building.SetPointCoordsList(PointType, i, 2, pt.Corner);
        Building.SetPointCoordsList(PointType, i, 3, pt.Sect);
    }
    const long sections = std::min<long>(Building.SatCollection.Count(), long(Plan.Sections.size()));
    for (long k = 1; k <= sections; ++k) {
        claDataSatBdg& sect = *Building.SatCollection.Item(k);
        const PlanData::Section& s = Plan.Sections[size_t(k - 1)];
        for (int16_t c = 0; c <= 3; ++c)
            for (int16_t xy = 0; xy <= 1; ++xy)
                sect.SetPointCoords(PointType, c, xy, s.Corners[t][size_t(c)][size_t(xy)]);
    }
}

void WriteWalls(claDataMainBdg& Building, const PlanData& Plan, int16_t PointType) {
    const size_t t = size_t(PointType);
    const int16_t count = Plan.WallCount[t];
    for (int16_t i = 0; i < count && i < PlanData::kMaxPoints; ++i) {
        const PlanData::Wall& w = Plan.Walls[t][size_t(i)];
        const int16_t values[7] = {w.Code, w.Sect, w.Length, w.X1, w.Y1, w.X2, w.Y2};
        for (int16_t c = 0; c < 7; ++c) Building.SetWallList(PointType, i, c, values[c]);
    }
    Building.SetWallListCount(PointType, count);
}

void WriteSectionIndexList(claDataMainBdg& Building, const PlanData& Plan) {
    for (int16_t i = 0; i <= Plan.SectionIndexlistCount && i < PlanData::kMaxSectionList; ++i)
        Building.SetSectionIndexList(i, Plan.SectionIndexList[size_t(i)]);
    Building.SectionIndexlistCount = Plan.SectionIndexlistCount;
}

}  // namespace brv::buildingplan
