#pragma once
// The composite building plan: every section of the building seen from above, with the exterior
// walls that take part in the loads (dotted blue, numbered in outline order), the walls that rise
// above a lower section's roof (dotted blue, numbered on after them, as the MWFRS rows number
// them), the roof edge (solid), the four wind-direction triangles and the roof lines and surface
// letters of the sections or of the common roof. The building assembly lays the outline out in the
// box; this class draws it.
//
//   claDrawComposite().DrawComposite(canvas, "frmCompDraw", building, W - 1050, H - 700,
//                                    (W - 1050) / 2, (H - 700) / 2);
//
// The target kind "frmCompDraw" draws for the composite sketch window (cleared first); anything else
// draws for paper. The letters are those of the building's one roof-surface list, the names the
// component list offers and the C&C calculation uses.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "building/RoofSurfaces.h"
#include "drawing/LabelLayout.h"

namespace brv {

class Surface;
class claDataMainBdg;
class claDataSatBdg;
struct WallFace;

class claDrawComposite {
public:
    // Box width (Max_X) before height (Max_Y), centre (CenX, CenY), all in twips.
    void DrawComposite(Surface& frm, const std::string& dstName, claDataMainBdg& Rec, float Max_X, float Max_Y,
                       float CenX, float CenY);

    // Feet of plan per twip of the drawing in progress.
    float Scalefactor() const { return scalefactor_; }

    // Where the wall numbers and roof letters may stand, twips: by default the box. A window that
    // frames the plan keeps them inside its frame as well (the box runs under the frame's edge and
    // its caption).
    void KeepLabelsWithin(float left, float top, float right, float bottom) {
        labelFrame_ = drawing::LabelArea{left, top, right, bottom};
    }

private:
    bool Window() const { return DestKind == "frmCompDraw"; }
    // A line of the drawing, twips.
    struct Segment {
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    };
    // A face of the outline the common roof reaches beyond, and its roof edge.
    struct ReachEdge {
        Segment wall, edge;
    };
    float DrawingX(float ft) const;
    float DrawingY(float ft) const;
    Segment WallOnDrawing(int16_t WallIndex) const;
    void DrawWall(const WallFace& face);
    std::vector<ReachEdge> ReachEdges(const std::vector<WallFace>& faces) const;
    void DrawRoofEdge(int16_t EdgeIndex, const std::vector<ReachEdge>& reach);
    void DrawReachEdge(const ReachEdge& e);
    void DrawFace(const WallFace& face);
    void AddWallNumber(const std::string& label, int16_t side, float x1, float y1, float x2, float y2, float outward);
    float ReSizeLabel(const std::string& label);
    void DrawTriangle(Surface& s, float angle, float X, float Y, float base, float length, const std::string& label);
    void DrawRoofLines(claDataSatBdg& section, int16_t sectionIndex);
    void DrawCommonRoofLines();
    // The labels of a roof's surfaces in the shared list (the common roof is section 0).
    std::vector<std::string> SurfaceLabels(int16_t sectionIndex) const;

    // A wall number (with the point it names, its wall's middle, and its wall's outside) or a roof
    // letter (without: it names the middle of its place), with its top-left corner where it asks to
    // stand; drawn when the plan is done.
    void AddLabel(const std::string& text, float x, float y, float anchorX = kNoAnchor, float anchorY = kNoAnchor,
                  float outward = kNoAnchor);
    static constexpr float kNoAnchor = std::numeric_limits<float>::quiet_NaN();

    Surface* DrawTarget = nullptr;  // the plan being recorded
    Surface* Measure = nullptr;     // the target, whose fonts measure the texts
    claDataMainBdg* BldgData = nullptr;
    std::string DestKind;
    float scalefactor_ = 0;
    float originX_ = 0, originY_ = 0;  // twips of the plan's origin (the main section's corner 0)
    int16_t RoofLetterIndex = 0;
    std::vector<RoofSurface> surfaces_;
    std::vector<drawing::Label> letters_, numbers_;  // roof letters (no anchor), wall numbers
    std::optional<drawing::LabelArea> labelFrame_;
};

}  // namespace brv
