#pragma once
// The plan of a building as the outline and wall builders work on it: the sections' plan inputs and
// placed corners, the outline and the exterior walls of each point type. claDataPointList and
// claDataWallList read it from the building and its sections, build on it and write the results back;
// tests build it in code.
//
// Point types: 2 plan coordinates in whole feet; 1 the roof outline of the composite plan in drawing
// units; 0 the wall outline of the same drawing.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/VbError.h"

namespace brv {

struct PlanData {
    static constexpr int16_t kMaxPoints = 101;  // outline points and walls per point type
    static constexpr int16_t kMaxSectionList = 26;

    // One section: what the placement reads (in ft) and the corners it places.
    struct Section {
        bool IsMain = false;              // ISMainFlag
        int16_t Parent = 0;               // SatCollection index of SectConnTo; 0 when none or not in the building
        int16_t ConnWall = 0;             // MainConnWallIndex m: attached to the parent's wall W(m+1)
        float Position = 0;               // MainWallPosition(1), ft along the parent wall
        std::array<float, 4> Length{};    // WallDimen(1, 1, k) for W1..W4
        std::array<float, 4> Overhang{};  // WallDimen(1, 2, k) for W1..W4
        // PointCoords(type, corner, xy) for types 0..2, corners 0..3, xy 0 (x) and 1 (y).
        std::array<std::array<std::array<float, 2>, 4>, 3> Corners{};

        float L(int k) const { return Length[static_cast<size_t>(k - 1)]; }
        float O(int k) const { return Overhang[static_cast<size_t>(k - 1)]; }
        float X(int type, int corner) const { return Corners[size_t(type)][size_t(corner)][0]; }
        float Y(int type, int corner) const { return Corners[size_t(type)][size_t(corner)][1]; }
    };

    // One outline point: PointCoordsList columns 0..3 (whole numbers).
    struct Point {
        int16_t X = 0;
        int16_t Y = 0;
        int16_t Corner = 0;  // corner k of its section; the section's wall W(k+1) starts here
        int16_t Sect = 0;    // SatCollection index of its section
    };

    // One exterior wall: WallList columns 0..6.
    struct Wall {
        int16_t Code = 0;  // 0..3: the wall W(Code+1) of its section, struck by wind direction Code+1
        int16_t Sect = 0;
        int16_t Length = 0;
        int16_t X1 = 0;
        int16_t Y1 = 0;
        int16_t X2 = 0;
        int16_t Y2 = 0;
    };

    std::vector<Section> Sections;  // Sections[0] is SatCollection item 1

    std::array<std::array<Point, kMaxPoints>, 3> Outline{};
    std::array<int16_t, 4> OutlineCount{};
    std::array<std::array<Wall, kMaxPoints>, 3> Walls{};
    std::array<int16_t, 4> WallCount{};
    std::array<int16_t, kMaxSectionList> SectionIndexList{};
    int16_t SectionIndexlistCount = 0;

    int16_t SectionCount() const { return static_cast<int16_t>(Sections.size()); }
    // Section by SatCollection index 1..count; error 9 outside.
    Section& Sect(long index) {
        CheckIndex(index, 1, static_cast<long>(Sections.size()));
        return Sections[static_cast<size_t>(index - 1)];
    }
    // Outline point of a point type 0..2, index 0..100; error 9 outside.
    Point& OutlinePoint(long type, long index) {
        CheckIndex(type, 0, 2);
        CheckIndex(index, 0, kMaxPoints - 1);
        return Outline[static_cast<size_t>(type)][static_cast<size_t>(index)];
    }
};

}  // namespace brv
