#include "drawing/claDrawComposite.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "building/PlanLines.h"
#include "building/WallFaces.h"
#include "building/claDataMainBdg.h"
#include "building/claDataPointList.h"
#include "building/claDataWallList.h"
#include "drawing/DrawingSupport.h"
#include "drawing/LabelLayout.h"
#include "model/Codes.h"
#include "model/claDataContainer.h"
#include "model/claDataFactors.h"
#include "model/claDataSatBdg.h"
#include "model/modGlobalVariables.h"
#include "platform/ErrorReport.h"
#include "platform/RecordingSurface.h"
#include "platform/Surface.h"
#include "platform/VbConvert.h"
#include "platform/VbError.h"

namespace brv {

namespace {

constexpr const char* kClass = "claDrawComposite";

float WallFt(claDataSatBdg& s, int16_t wall) { return CSng(Variant(s.WallDimen(1, 1, wall))); }

struct Triangle {
    float x, y, angle;
};

// The extent of the drawing's roof outline (type-1 points, twips); all 0 when it has no point.
struct Extent {
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
};
Extent RoofOutlineExtent(claDataMainBdg& b) {
    Extent e;
    const int16_t count = b.PointCoordsListCount(1);
    for (int16_t i = 0; i < count; ++i) {
        const float x = b.PointCoordsList(1, i, 0), y = b.PointCoordsList(1, i, 1);
        e.xmin = i == 0 ? x : std::min(e.xmin, x);
        e.xmax = i == 0 ? x : std::max(e.xmax, x);
        e.ymin = i == 0 ? y : std::min(e.ymin, y);
        e.ymax = i == 0 ? y : std::max(e.ymax, y);
    }
    return e;
}

}  // namespace

void claDrawComposite::DrawComposite(Surface& frm, const std::string& dstName, claDataMainBdg& Rec, float Max_X,
                                     float Max_Y, float CenX, float CenY) {
    // The plan is recorded first and drawn on the target with its labels set clear of each other and
    // of its lines (a small wing leaves no room inside it for its numbers).
    RecordingSurface plan(frm.State());
    letters_.clear();
    numbers_.clear();
    TrapClass(kClass, "DrawComposite", [&] {
        Surface& out = plan;
        DrawTarget = &plan;
        Measure = &frm;
        BldgData = &Rec;
        DestKind = dstName;
        claDataContainer& dc = DataContainer();

        if (Val(Rec.ValidInfo()) != 0) {
            if (Window()) out.Cls();
            out.SetCurrentX(CenX - 500);
            out.SetCurrentY(CenY);
            out.Print(" Unable to draw ");
            return;
        }

        // Wind directions 1 to 4 blow from the sides of walls 1 to 4: square to the walls for the all
        // heights method, from the corners otherwise.
        const bool square = dc.MWFRSMethodIndex == kAllHeightsMethod;
        if (Window()) {
            out.Cls();
            out.SetDrawWidth(1);
            const Triangle t[4] = {square ? Triangle{900, CenY, 180} : Triangle{900, Max_Y - 650, 135},
                                   square ? Triangle{CenX, 900, 270} : Triangle{900, 900, 225},
                                   square ? Triangle{Max_X - 700, CenY, 0} : Triangle{Max_X - 700, 900, 315},
                                   square ? Triangle{CenX, Max_Y - 650, 90} : Triangle{Max_X - 700, Max_Y - 650, 45}};
            for (int d = 0; d < 4; ++d) DrawTriangle(out, t[d].angle, t[d].x, t[d].y, 350, 500, CStr(d + 1));
        } else {
            out.SetDrawWidth(3);
            if (Max_Y > 9500) {  // the composite drawing page; the title page gets none
                const Triangle t[4] = {square ? Triangle{600, CenY, 180} : Triangle{700, 13500, 135},
                                       square ? Triangle{CenX, 2500, 270} : Triangle{700, 2500, 225},
                                       square ? Triangle{10750, CenY, 0} : Triangle{10750, 2500, 315},
                                       square ? Triangle{CenX, 13500, 90} : Triangle{10750, 13500, 45}};
                for (int d = 0; d < 4; ++d) DrawTriangle(out, t[d].angle, t[d].x, t[d].y, 400, 500, CStr(d + 1));
            }
        }
        out.SetFontName("arial");
        out.SetFontSize(8);

        scalefactor_ = claDataPointList().BuildPointList(1, Max_X, Max_Y, CenX, CenY);
        if (!drawing::UsableScale(scalefactor_)) return;
        claDataWallList walls;
        walls.BuildWallList(0);
        walls.BuildWallList(1);

        claDataPointList().BuildPointList(2, 0, 0, 0, 0);
        walls.BuildWallList(2);
        // The plan's feet on the drawing: the main section's corner 0 stands at the origin of the
        // outline in whole feet and at its corner 0 of the drawing's wall outline, which is that outline
        // scaled.
        claDataSatBdg& main = *Rec.SatCollection.Item(1);
        originX_ = main.PointCoords(0, 0, 0);
        originY_ = main.PointCoords(0, 0, 1);

        // The walls drawn and numbered are the faces of the outline, the walls the rows load, under
        // the rows' numbers; a wall left out of the loads disappears with its roof edge. Overhangs can
        // give the roof edge more segments than the walls have: it is drawn over its own count. A face
        // the common roof reaches beyond has its roof edge drawn at the roof's edge.
        const int16_t wallCount = Rec.WallListCount(2);
        const int16_t edgeCount = Rec.WallListCount(1);
        const std::vector<WallFace> faces = ListWallFaces(Rec);
        std::vector<const WallFace*> faceOfWall(size_t(std::max<int16_t>(wallCount, 0)), nullptr);
        for (const WallFace& f : faces)
            if (f.WallIndex >= 0 && f.WallIndex < wallCount) faceOfWall[size_t(f.WallIndex)] = &f;
        const std::vector<ReachEdge> reach = ReachEdges(faces);
        for (int16_t i = 0; i < std::max(wallCount, edgeCount); ++i) {
            const WallFace* face = i < wallCount ? faceOfWall[size_t(i)] : nullptr;
            if (face) DrawWall(*face);
            if (i < edgeCount && (face || i >= wallCount)) DrawRoofEdge(i, reach);
        }
        for (const ReachEdge& e : reach) DrawReachEdge(e);

        if (dc.PrintTitlePageFlag) return;
        // The walls above lower roofs carry rows of their own in the MWFRS tables, numbered on after
        // the outline's walls: the plan shows them under those numbers, so that every number of the
        // tables names a wall the engineer can find.
        for (const WallFace& face : faces)
            if (face.WallIndex < 0) DrawFace(face);
        surfaces_ = ListRoofSurfaces(Rec);
        if (dc.FactorData().CommonRoofFlag() == 1) {
            DrawCommonRoofLines();
            return;
        }
        walls.GetSectionIndexList();
        RoofLetterIndex = 0;
        for (int16_t h = 0; h <= Rec.SectionIndexlistCount; ++h) {
            const int16_t index = Rec.SectionIndexList(h);
            DrawRoofLines(*Rec.SatCollection.Item(index), index);
        }
    });
    TrapClass(kClass, "DrawComposite", [&] {
        drawing::LabelArea area{CenX - Max_X / 2, CenY - Max_Y / 2, CenX + Max_X / 2, CenY + Max_Y / 2,
                                Window() ? 15.0f : 1440.0f / 600};
        if (labelFrame_) {
            area.Left = std::max(area.Left, labelFrame_->Left);
            area.Top = std::max(area.Top, labelFrame_->Top);
            area.Right = std::min(area.Right, labelFrame_->Right);
            area.Bottom = std::min(area.Bottom, labelFrame_->Bottom);
        }
        // The roof letters first: each names a whole roof and stays near its middle; the wall numbers
        // move out of its way, to the outside of their walls where the plan has room.
        std::vector<drawing::Label> labels = std::move(letters_);
        labels.insert(labels.end(), numbers_.begin(), numbers_.end());
        drawing::DrawLabelled(plan, std::move(labels), frm, area);
    });
    letters_.clear();
    numbers_.clear();
    DrawTarget = nullptr;
    Measure = nullptr;
}

void claDrawComposite::AddLabel(const std::string& text, float x, float y, float anchorX, float anchorY,
                                float outward) {
    drawing::Label l{text, DrawTarget->State(), anchorX, anchorY, outward};
    l.State.CurrentX = x;
    l.State.CurrentY = y;
    (std::isfinite(anchorX) ? numbers_ : letters_).push_back(std::move(l));
}

// The drawing's twips of a point of the plan in whole feet, whole as the drawing's outlines hold theirs.
float claDrawComposite::DrawingX(float ft) const { return CheckedInt16(originX_ + VbDiv(ft, scalefactor_)); }
float claDrawComposite::DrawingY(float ft) const { return CheckedInt16(originY_ + VbDiv(ft, scalefactor_)); }

claDrawComposite::Segment claDrawComposite::WallOnDrawing(int16_t WallIndex) const {
    claDataMainBdg& b = *BldgData;
    return {DrawingX(b.WallList(2, WallIndex, 3)), DrawingY(b.WallList(2, WallIndex, 4)),
            DrawingX(b.WallList(2, WallIndex, 5)), DrawingY(b.WallList(2, WallIndex, 6))};
}

// A wall of the outline that takes part in the loads: dotted blue, with its face's number.
void claDrawComposite::DrawWall(const WallFace& face) {
    Surface& s = *DrawTarget;
    const Segment w = WallOnDrawing(face.WallIndex);
    s.SetDrawWidth(1);
    s.SetDrawStyle(vbDot);
    s.Line(w.x1, w.y1, w.x2, w.y2, vbBlue);
    if (DataContainer().PrintTitlePageFlag) return;
    // Where there is no room inside, the number moves out across its wall first: W1 faces left, W2
    // up, W3 right and W4 down on the plan.
    const int16_t side = face.Wall;
    const float outward = side >= 0 && side <= 3 ? drawing::kHalfPi * static_cast<float>(side + 2) : kNoAnchor;
    AddWallNumber(CStr(int32_t{face.Number}), side, w.x1, w.y1, w.x2, w.y2, outward);
}

// Under a common roof laid as one rectangle over the plan, a face standing 1 ft or more inside the
// rectangle's edge carries the overhang the rectangle gives it (its Reach): the loads take an overhang
// there, so the plan draws that face's roof edge out on the rectangle's edge, across from the face, not
// on the wall as the roof outline (the sections' entered overhangs) has it. The rectangle is the one the
// plan draws, the extent of the roof outline.
std::vector<claDrawComposite::ReachEdge> claDrawComposite::ReachEdges(const std::vector<WallFace>& faces) const {
    std::vector<ReachEdge> edges;
    claDataMainBdg& b = *BldgData;
    if (b.PointCoordsListCount(1) <= 0) return edges;
    const Extent extent = RoofOutlineExtent(b);
    const float xmin = extent.xmin, xmax = extent.xmax, ymin = extent.ymin, ymax = extent.ymax;
    for (const WallFace& f : faces) {
        if (f.WallIndex < 0 || !(f.Reach > 0)) continue;
        const Segment w = WallOnDrawing(f.WallIndex);
        Segment edge = w;
        switch (f.Wall) {
            case 0: edge.x1 = edge.x2 = xmin; break;
            case 1: edge.y1 = edge.y2 = ymin; break;
            case 2: edge.x1 = edge.x2 = xmax; break;
            case 3: edge.y1 = edge.y2 = ymax; break;
            default: continue;
        }
        edges.push_back({w, edge});
    }
    return edges;
}

// Edge EdgeIndex of the roof outline, solid, but for the stretches of it that lie on a face whose roof
// edge stands beyond it (ReachEdges).
void claDrawComposite::DrawRoofEdge(int16_t EdgeIndex, const std::vector<ReachEdge>& reach) {
    claDataMainBdg& b = *BldgData;
    const float x1 = b.WallList(1, EdgeIndex, 3), y1 = b.WallList(1, EdgeIndex, 4);
    const float x2 = b.WallList(1, EdgeIndex, 5), y2 = b.WallList(1, EdgeIndex, 6);
    const bool alongY = x1 == x2;  // the edges run along x or y
    // The stretches of the edge's line that such faces stand on, along it: a wall without an overhang of
    // its own lies on its edge where the drawing's outlines have one point.
    auto near = [](float a, float c) { return planlines::SamePoint(0, a, c); };
    std::vector<std::pair<float, float>> cut;
    for (const ReachEdge& e : reach) {
        const Segment& w = e.wall;
        if (alongY && near(w.x1, w.x2) && near(w.x1, x1)) cut.push_back(std::minmax(w.y1, w.y2));
        if (!alongY && near(w.y1, w.y2) && near(w.y1, y1)) cut.push_back(std::minmax(w.x1, w.x2));
    }
    Surface& s = *DrawTarget;
    s.SetDrawWidth(1);
    s.SetDrawStyle(vbSolid);
    if (cut.empty()) {
        s.Line(x1, y1, x2, y2, vbWindowText);
        return;
    }
    // What is left of the edge, from its start to its end: t runs along it from 0 to its length.
    const float from = alongY ? y1 : x1, to = alongY ? y2 : x2;
    const float sign = to < from ? -1.0f : 1.0f, length = std::fabs(to - from);
    std::vector<std::pair<float, float>> gone;
    for (const auto& [lo, hi] : cut) {
        const float a = std::max(0.0f, sign * ((sign > 0 ? lo : hi) - from));
        const float c = std::min(length, sign * ((sign > 0 ? hi : lo) - from));
        if (c > a) gone.emplace_back(a, c);  // a wall further along the line leaves the edge as it is
    }
    std::sort(gone.begin(), gone.end());
    auto stretch = [&](float ta, float tb) {
        if (!(tb > ta)) return;
        const float a = from + sign * ta, c = from + sign * tb;
        if (alongY)
            s.Line(x1, a, x2, c, vbWindowText);
        else
            s.Line(a, y1, c, y2, vbWindowText);
    };
    float t = 0;
    for (const auto& [a, c] : gone) {
        stretch(t, a);
        t = std::max(t, c);
    }
    stretch(t, length);
}

void claDrawComposite::DrawReachEdge(const ReachEdge& e) {
    Surface& s = *DrawTarget;
    s.SetDrawWidth(1);
    s.SetDrawStyle(vbSolid);
    s.Line(e.edge.x1, e.edge.y1, e.edge.x2, e.edge.y2, vbWindowText);
}

// A wall above a lower section's roof: the stretch of its section's wall that stands against the
// lower section, dotted blue as the outline's walls, with its number on the side of its own (the
// taller) section, where the face is; a number without room there looks for it inside that section
// first, not across the lower roof. The stretch is known in plan feet; the section's wall in the
// drawing is the same wall in twips (the outlines differ in scale and place only), so the stretch is
// taken to it in proportion.
void claDrawComposite::DrawFace(const WallFace& face) {
    Surface& s = *DrawTarget;
    claDataSatBdg& sect = *BldgData->SatCollection.Item(face.Section);
    // The section's wall line and the face's stretch along it, on the outline's whole feet.
    auto ft = [&](int16_t corner, int16_t axis) {
        return static_cast<float>(planlines::WholeFeet(sect.PointCoords(2, corner, axis)));
    };
    const float from = static_cast<float>(planlines::WholeFeet(face.From));
    const float to = static_cast<float>(planlines::WholeFeet(face.To));
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    switch (face.Wall) {
        case 0: x1 = x2 = DrawingX(std::min(ft(1, 0), ft(3, 0))), y1 = DrawingY(from), y2 = DrawingY(to); break;
        case 1: y1 = y2 = DrawingY(std::min(ft(1, 1), ft(3, 1))), x1 = DrawingX(from), x2 = DrawingX(to); break;
        case 2: x1 = x2 = DrawingX(std::max(ft(1, 0), ft(3, 0))), y1 = DrawingY(from), y2 = DrawingY(to); break;
        case 3: y1 = y2 = DrawingY(std::max(ft(1, 1), ft(3, 1))), x1 = DrawingX(from), x2 = DrawingX(to); break;
        default: return;
    }
    s.SetDrawWidth(1);
    s.SetDrawStyle(vbDot);
    s.Line(x1, y1, x2, y2, vbBlue);
    AddWallNumber(CStr(int32_t{face.Number}), face.Wall, x1, y1, x2, y2,
                  drawing::kHalfPi * static_cast<float>(face.Wall));
}

// A wall number asks to stand just inside the wall line (x1, y1)-(x2, y2) on its section's side
// (W1 to W4 as `side` 0 to 3), and names the wall's middle.
void claDrawComposite::AddWallNumber(const std::string& label, int16_t side, float x1, float y1, float x2, float y2,
                                     float outward) {
    float x = DrawTarget->CurrentX(), y = DrawTarget->CurrentY();
    switch (side) {
        case 0:
            x = x1 + 75;
            y = (y1 + y2) / 2 - 120;
            break;
        case 1:
            x = (x1 + x2) / 2 - 50;
            y = y1 + 50;
            break;
        case 2:
            x = x1 - ReSizeLabel(label);
            y = (y1 + y2) / 2 - 120;
            break;
        case 3:
            x = (x1 + x2) / 2 - 50;
            y = y1 - 240;
            break;
        default: break;
    }
    AddLabel(label, x, y, (x1 + x2) / 2, (y1 + y2) / 2, outward);
    drawing::Label& added = numbers_.back();
    added.LineX1 = x1, added.LineY1 = y1, added.LineX2 = x2, added.LineY2 = y2;
}

// The room a wall number needs left of a W3 wall, twips: its width in the target's font and the
// 75 twips a W1 number keeps from its wall.
float claDrawComposite::ReSizeLabel(const std::string& label) {
    return TrapClass(kClass, "ReSizeLabel", [&]() -> float {
        Measure->SetState(DrawTarget->State());
        return Measure->TextWidth(label) + 75;
    });
}

void claDrawComposite::DrawTriangle(Surface& s, float angle, float X, float Y, float base, float length,
                                    const std::string& label) {
    TrapClass(kClass, "DrawTriangle", [&] {
        const float deg = drawing::kPi / 180;
        const float L = std::sqrt(length * length + base * base);
        const float c = std::atan((base / 2) / length) / deg;  // half the apex angle, degrees
        const float p1x = X + L * std::cos((angle - c) * deg), p1y = Y + L * std::sin((angle - c) * deg);
        const float p2x = X + L * std::cos((angle + c) * deg), p2y = Y + L * std::sin((angle + c) * deg);
        s.Line(X, Y, p1x, p1y, vbWindowText);
        s.Line(p1x, p1y, p2x, p2y, vbWindowText);
        s.Line(p2x, p2y, X, Y, vbWindowText);
        // The number is centred on the triangle's incentre, where the widest box fits inside it: the
        // sides L, L and the base 2 L sin c, the height L cos c; the inscribed circle's radius is the
        // area over half the perimeter, its centre that far from the base.
        const float half = L * std::sin(c * deg), height = L * std::cos(c * deg);
        const float r = half * height / (L + half);
        const float g = height - r;
        s.SetFontSize(10);
        Measure->SetState(s.State());
        const float w = Measure->TextWidth(label), h = Measure->TextHeight(label);
        s.SetCurrentX(X + g * std::cos(angle * deg) - w / 2);
        s.SetCurrentY(Y + g * std::sin(angle * deg) - h / 2);
        s.Print(label);
    });
}

std::vector<std::string> claDrawComposite::SurfaceLabels(int16_t sectionIndex) const {
    std::vector<std::string> labels;
    const int32_t first = FirstRoofSurfaceOf(surfaces_, sectionIndex);
    if (first < 0) return labels;
    for (size_t i = size_t(first); i < surfaces_.size() && surfaces_[i].Section == sectionIndex; ++i)
        labels.push_back(surfaces_[i].Label);
    return labels;
}

void claDrawComposite::DrawRoofLines(claDataSatBdg& section, int16_t sectionIndex) {
    TrapClass(kClass, "DrawRoofLines", [&] {
        Surface& t = *DrawTarget;
        t.SetDrawStyle(vbSolid);
        t.SetDrawWidth(1);
        t.SetFontSize(8);
        const float s = scalefactor_;
        const int16_t shape = section.RoofShapeIndex();
        const bool main = section.ISMainFlag;
        const bool odd = section.RidgeDirect() % 2 != 0;
        const float L1 = WallFt(section, 1), L2 = WallFt(section, 2);
        const float S1 = CSng(section.RoofSlope(1, 1)), S2 = CSng(section.RoofSlope(1, 2));
        auto px = [&](int16_t type, int16_t corner) { return section.PointCoords(type, corner, 0); };
        auto py = [&](int16_t type, int16_t corner) { return section.PointCoords(type, corner, 1); };
        const float xW1 = px(0, 0), xW3 = px(0, 2), yW2 = py(0, 1), yW4 = py(0, 0);
        const float xE1 = px(1, 0), xE3 = px(1, 2), yE2 = py(1, 1), yE4 = py(1, 0);
        const float xM = xW1 + L2 / (2 * s), yM = yW2 + L1 / (2 * s);
        const bool mansard = shape == kMansardRoof && main;
        // A hipped roof's planes as its slopes give them, ends that would overlap included (its
        // ridge then runs the other way): the ends' depth d in ft.
        const bool hipSlopes = shape == kHippedRoof && S1 > 0 && S2 > 0;
        const drawing::HipPlan hip =
            hipSlopes ? drawing::HippedRoofPlan(L1, L2, odd ? S2 : S1, odd ? S1 : S2) : drawing::HipPlan{!odd, 0, 0};
        const float d = hip.EndDepth;

        // Ridge, hip, break and span lines: on a building of one section only.
        if (BldgData->SatCount == 1 && main) {
            auto line = [&](float x1, float y1, float x2, float y2) { t.Line(x1, y1, x2, y2); };
            if (shape == kGabledRoof) {
                if (odd)
                    line(xE1, yM, xE3, yM);
                else
                    line(xM, yE4, xM, yE2);
            } else if (hipSlopes) {
                if (!hip.RidgeAlongW1) {
                    const float Px = xW1 + d / s, Qx = xW3 - d / s;
                    line(xE1, yE2, Px, yM);
                    line(xE1, yE4, Px, yM);
                    line(xE3, yE2, Qx, yM);
                    line(xE3, yE4, Qx, yM);
                    line(Px, yM, Qx, yM);
                } else {
                    const float Ty = yW2 + d / s, By = yW4 - d / s;
                    line(xE1, yE2, xM, Ty);
                    line(xM, Ty, xE3, yE2);
                    line(xE1, yE4, xM, By);
                    line(xM, By, xE3, yE4);
                    line(xM, Ty, xM, By);
                }
            } else if (mansard) {
                // The breaks of the steep faces, which rise from the walls along the ridge.
                const float r = 12 * S2 / S1;
                if (odd) {
                    line(xE1, yW2 + r / s, xE3, yW2 + r / s);
                    line(xE1, yW4 - r / s, xE3, yW4 - r / s);
                } else {
                    line(xW1 + r / s, yE2, xW1 + r / s, yE4);
                    line(xW3 - r / s, yE2, xW3 - r / s, yE4);
                }
            } else if (IsMultiBay(shape)) {
                // The bays stand across the span, as the MWFRS rows and the mean roof height take
                // them: across W2 with the ridge 0 or 2, across W1 with 1 or 3.
                const int32_t n = CLng(Variant(S2));
                const int32_t lines = shape == kMultispanRoof ? 2 * n - 1 : n - 1;
                const float span = odd ? L1 : L2;
                const float step = shape == kMultispanRoof ? span / (2 * float(n) * s) : span / (float(n) * s);
                for (int32_t i = 1; i <= lines; ++i) {
                    if (odd)
                        line(xE1, yW2 + float(i) * step, xE3, yW2 + float(i) * step);
                    else
                        line(xW1 + float(i) * step, yE2, xW1 + float(i) * step, yE4);
                }
            }
        }

        // Letters: each text's top-left corner, the plane's reference point raised by 82 twips.
        struct Place {
            float x, y;
        };
        std::vector<Place> places;
        if (shape == kGabledRoof) {
            if (odd)
                places = {{xM, yW2 + L1 / (4 * s) - 82}, {xM, yW4 - L1 / (4 * s) - 82}};
            else
                places = {{xW1 + L2 / (4 * s), yM - 82}, {xW1 + 3 * L2 / (4 * s), yM - 82}};
        } else if (shape == kHippedRoof) {
            // Each plane's letter at the wall it rises from: a plane beside the ridge a quarter of the
            // span in from its wall, a hip end half its depth in, 50 to the left.
            for (int plane = 0; plane < 4; ++plane) {
                const int16_t wall = drawing::RoofPlaneWall(plane, odd);
                if (hip.RidgeAlongW1) {
                    if (wall == 1) places.push_back({xW1 + L2 / (4 * s), yM - 82});
                    if (wall == 3) places.push_back({xW1 + 3 * L2 / (4 * s), yM - 82});
                    if (wall == 2) places.push_back({xM - 50, yW2 + d / (2 * s) - 82});
                    if (wall == 4) places.push_back({xM - 50, yW4 - d / (2 * s) - 82});
                } else {
                    if (wall == 2) places.push_back({xM, yW2 + L1 / (4 * s) - 82});
                    if (wall == 4) places.push_back({xM, yW4 - L1 / (4 * s) - 82});
                    if (wall == 1) places.push_back({xW1 + d / (2 * s) - 50, yM - 82});
                    if (wall == 3) places.push_back({xW3 - d / (2 * s) - 50, yM - 82});
                }
            }
        } else if (mansard) {
            const float r = 12 * S2 / S1;
            if (odd)
                places = {{xM, yW2 + r / (2 * s) - 82}, {xM, yW4 - r / (2 * s) - 82}};
            else
                places = {{xW1 + r / (2 * s), yM - 82}, {xW3 - r / (2 * s), yM - 82}};
        } else if (shape >= kFlatRoof && shape <= kArchedRoof) {
            places = {{xM, yM - 82}};
        }
        const std::vector<std::string> labels = SurfaceLabels(sectionIndex);
        for (size_t k = 0; k < places.size() && k < labels.size(); ++k) AddLabel(labels[k], places[k].x, places[k].y);
        RoofLetterIndex = static_cast<int16_t>(RoofLetterIndex + RoofLetterCount(shape, main));
    });
}

void claDrawComposite::DrawCommonRoofLines() {
    TrapClass(kClass, "DrawRoofLines", [&] {
        Surface& t = *DrawTarget;
        claDataFactors& f = DataContainer().FactorData();
        claDataSatBdg& roof = f.CommonRoof();
        t.SetDrawStyle(vbDash);
        t.SetDrawWidth(1);
        const float oldSize = std::round(t.FontSize());
        t.SetFontSize(16);
        VbColor lineColor = vbWindowText;
        const VbColor oldFore = t.ForeColor();
        if (Window()) {
            lineColor = vb3DHighlight;
            t.SetForeColor(vb3DHighlight);
        }

        const Extent extent = RoofOutlineExtent(*BldgData);
        const float xmin = extent.xmin, xmax = extent.xmax, ymin = extent.ymin, ymax = extent.ymax;
        const float Wd = xmax - xmin, H = ymax - ymin, xc = (xmin + xmax) / 2, yc = (ymin + ymax) / 2;
        const int16_t shape = roof.RoofShapeIndex();
        const bool ridge1 = roof.RidgeDirect() % 2 == 1;  // 2 and 3 run as 0 and 1
        const float S1 = CSng(roof.RoofSlope(1, 1)), S2 = CSng(roof.RoofSlope(1, 2));
        auto line = [&](float x1, float y1, float x2, float y2) { t.Line(x1, y1, x2, y2, lineColor); };
        const bool rectangle = f.CommonRoofMethod() == 0;
        // A hipped roof's planes over the plan's extent as its slopes give them, ends that would
        // overlap included (its ridge then runs the other way), in twips.
        const bool hipSlopes = shape == kHippedRoof && S1 > 0 && S2 > 0;
        const drawing::HipPlan hip = hipSlopes ? drawing::HippedRoofPlan(H, Wd, ridge1 ? S2 : S1, ridge1 ? S1 : S2)
                                               : drawing::HipPlan{!ridge1, 0, 0};

        if (rectangle) {
            if (shape == kGabledRoof) {
                if (ridge1)
                    line(xmin, yc, xmax, yc);
                else
                    line(xc, ymax, xc, ymin);
            } else if (hipSlopes) {
                if (!hip.RidgeAlongW1) {
                    const float d = hip.EndDepth;
                    line(xmin, ymax, xmin + d, yc);
                    line(xmin + d, yc, xmin, ymin);
                    line(xmax, ymax, xmax - d, yc);
                    line(xmax - d, yc, xmax, ymin);
                    line(xmin + d, yc, xmax - d, yc);
                } else {
                    const float e = hip.EndDepth;
                    line(xmin, ymin, xc, ymin + e);
                    line(xc, ymin + e, xmax, ymin);
                    line(xmin, ymax, xc, ymax - e);
                    line(xc, ymax - e, xmax, ymax);
                    line(xc, ymin + e, xc, ymax - e);
                }
            } else if (shape == kMansardRoof) {
                const float r = 12 * S2 / S1 / scalefactor_;
                if (ridge1) {
                    line(xmin, ymin + r, xmax, ymin + r);
                    line(xmax, ymax - r, xmin, ymax - r);
                } else {
                    line(xmin + r, ymin, xmin + r, ymax);
                    line(xmax - r, ymin, xmax - r, ymax);
                }
            } else if (IsMultiBay(shape)) {
                const int32_t n = CLng(Variant(S2));
                const int32_t parts = shape == kMultispanRoof ? 2 * n : n;
                for (int32_t i = 1; i < parts; ++i) {
                    if (ridge1) {
                        const float y = ymin + float(i) * H / float(parts);
                        line(xmin, y, xmax, y);
                    } else {
                        const float x = xmin + float(i) * Wd / float(parts);
                        line(x, ymin, x, ymax);
                    }
                }
            }
        }

        // Letters, the same for both methods.
        struct Place {
            float x, y;
        };
        std::vector<Place> places;
        switch (shape) {
            case kGabledRoof:
                if (ridge1)
                    places = {{xc, ymin + H / 4 - 82}, {xc, ymax - H / 4 - 82}};
                else
                    places = {{xmin + Wd / 4 - 82, yc - 82}, {xmax - Wd / 4 - 82, yc - 82}};
                break;
            case kHippedRoof:
                // Each plane's letter at the wall it rises from: a plane beside the ridge a quarter of
                // the plan in, a hip end half its depth in.
                for (int plane = 0; plane < 4; ++plane) {
                    const int16_t wall = drawing::RoofPlaneWall(plane, ridge1);
                    const float half = hip.EndDepth / 2;
                    if (hip.RidgeAlongW1) {
                        if (wall == 1) places.push_back({xmin + Wd / 4 - 100, yc - 120});
                        if (wall == 3) places.push_back({xmax - Wd / 4 - 100, yc - 120});
                        if (wall == 2) places.push_back({xc - 100, ymin + half - 120});
                        if (wall == 4) places.push_back({xc - 100, ymax - half - 120});
                    } else {
                        if (wall == 2) places.push_back({xc - 100, ymin + H / 4 - 120});
                        if (wall == 4) places.push_back({xc - 100, ymax - H / 4 - 120});
                        if (wall == 1) places.push_back({xmin + half - 100, yc - 120});
                        if (wall == 3) places.push_back({xmax - half - 100, yc - 120});
                    }
                }
                break;
            case kMansardRoof: {
                const float r = 12 * S2 / S1 / scalefactor_;
                if (ridge1)
                    places = {{xc - 100, ymin + r / 2 - 120}, {xc - 100, ymax - r / 2 - 120}};
                else
                    places = {{xmin + r / 2 - 100, yc - 120}, {xmax - r / 2 - 100, yc - 120}};
                break;
            }
            case kMultispanRoof: places = {{xc - 400, yc - 120}}; break;
            case kSawtoothRoof: places = {{xc - 120, yc - 120}}; break;
            case kFlatRoof:
            case kMonoslopeRoof:
            case kArchedRoof: places = {{xc - 100, yc - 120}}; break;
            default: break;
        }
        const std::vector<std::string> labels = SurfaceLabels(0);
        for (size_t k = 0; k < places.size() && k < labels.size(); ++k) AddLabel(labels[k], places[k].x, places[k].y);

        if (rectangle) {
            line(xmin, ymax, xmin, ymin);
            line(xmin, ymin, xmax, ymin);
            line(xmax, ymin, xmax, ymax);
            line(xmax, ymax, xmin, ymax);
        }
        t.SetFontSize(oldSize);
        if (Window()) t.SetForeColor(oldFore);
    });
}

}  // namespace brv
