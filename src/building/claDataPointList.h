#pragma once
// The plan outline builder: places the main section and every attached section on the plan, each on
// its parent's wall, and merges their corners into the building's closed outline. Point type 2 gives
// plan coordinates in whole feet; point type 1 the roof outline of the composite plan drawing, fitted
// into a drawing box and centred, together with point type 0, the wall outline of that drawing. The
// drawing's outlines are the whole-feet outline scaled: the sections stand in them as their corners
// stand on the type-2 outline, with the overhangs as typed.
//
// Users create an instance when needed and drop it after use:
//   claDataPointList().BuildPointList(2, 0, 0, 0, 0);
#include <array>
#include <cstdint>

namespace brv {

struct PlanData;

class claDataPointList {
public:
    // Builds the outline of the current structure's building and stores it (PointCoordsList) with
    // the sections' corners (PointCoords). PointType 2, or 1 (which builds type 0 as well) with the
    // drawing box. Returns the scale (feet per drawing unit) after a type-1 build, 1 after a type-2
    // build, 0 when nothing was built (an invalid building, an error).
    float BuildPointList(int16_t PointType, float Max_X, float Max_Y, float CenX, float CenY);

    // The same build on plan data read from a building (or built in code).
    float BuildPointList(PlanData& plan, int16_t PointType, float Max_X, float Max_Y, float CenX, float CenY);

private:
    struct SectEntry {
        int16_t Parent = 0;
        int16_t Waiting = 0;  // 1 while its parent has no points in the outline
        int16_t Pending = 0;  // 1 while the section is not placed
    };

    static void StandOnWholeFeet(PlanData& plan);
    int16_t UpdateSectList(int16_t PointType);
    void PlotPoints(int16_t PointType, int16_t SectIndex);
    void PlotRoofPoints(int16_t SectIndex);
    void AdjustPoint(int16_t SectIndex, int16_t Corner, int16_t Axis, float Distance);
    void UpdatePointList(int16_t PointType, int16_t SectIndex);
    void AddPnttoPntList(int16_t PointType, int16_t PointIndex, int16_t SectIndex, int16_t Corner);
    void InsertSpaceToList(int16_t PointType, int16_t Position);
    void ScaleDrawing(int16_t PointType);
    bool InSubtree(int16_t SectIndex, int16_t Root);
    bool InOutline(int16_t PointType, int16_t SectIndex);

    PlanData* plan_ = nullptr;
    float maxX_ = 0;
    float maxY_ = 0;
    float cenX_ = 0;
    float cenY_ = 0;
    float usable_ = 0;
    float scale_ = 1;
    std::array<float, 2> WallOffset{};
    std::array<SectEntry, 24> SectTable{};  // SatCollection indexes 2..25
};

}  // namespace brv
