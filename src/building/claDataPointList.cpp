#include "building/claDataPointList.h"

#include <algorithm>
#include <vector>

#include "building/BuildingPlan.h"
#include "building/PlanData.h"
#include "building/claDataMainBdg.h"
#include "platform/ErrorReport.h"
#include "platform/VbError.h"

namespace brv {

namespace {

constexpr const char* kClass = "claDataPointList";

// The corners of a section attached to its parent's wall W(m+1), in the order in which they follow
// the parent's corner m in the outline (clockwise in the drawing).
constexpr int16_t kInsertOrder[4][4] = {{3, 0, 1, 2}, {0, 1, 2, 3}, {1, 2, 3, 0}, {2, 3, 0, 1}};

// Sub-cases of a roof outline along the parent wall: the section reaches past the wall's end corner,
// past its start corner, or lies within the wall.
enum class Reach { End, Start, Within };

}  // namespace

float claDataPointList::BuildPointList(int16_t PointType, float Max_X, float Max_Y, float CenX, float CenY) {
    return TrapClass(kClass, "BuildPointList", [&]() -> float {
        float result = 0;
        claDataMainBdg& building = buildingplan::CurrentBuilding();
        if (!buildingplan::IsValid(building)) return result;
        PlanData plan;
        buildingplan::ReadSections(building, plan);
        result = BuildPointList(plan, PointType, Max_X, Max_Y, CenX, CenY);
        if (PointType == 2) {
            buildingplan::WriteOutline(building, plan, 2);
        } else if (PointType == 1) {
            buildingplan::WriteOutline(building, plan, 1);
            buildingplan::WriteOutline(building, plan, 0);
        }
        return result;
    });
}

float claDataPointList::BuildPointList(PlanData& plan, int16_t PointType, float Max_X, float Max_Y, float CenX,
                                       float CenY) {
    float result = 0;
    plan_ = &plan;
    TrapClass(kClass, "BuildPointList", [&] {
        int16_t passes[3] = {0, 0, 0};
        int passCount = 0;
        if (PointType == 2) {
            passes[passCount++] = 2;
        } else if (PointType == 1) {
            passes[passCount++] = 1;  // at scale 1: the fit finds the scale
            passes[passCount++] = 1;  // at that scale, centred in the box
            passes[passCount++] = 0;  // the wall outline inside the roof outline
        } else {
            return;
        }
        // The drawing's outlines are the plan's outline in whole feet, scaled: every section is drawn with
        // the corners the type-2 outline gives it, so the drawing shows the walls the rows load, no
        // more and no fewer.
        if (PointType == 1) StandOnWholeFeet(plan);
        maxX_ = Max_X;
        maxY_ = Max_Y;
        cenX_ = CenX;
        cenY_ = CenY;
        usable_ = Max_Y > Max_X ? Max_X - 1000.0f : Max_Y - 2000.0f;
        scale_ = 1;
        // The offsets belong to this build: a later build of the same builder starts without them.
        WallOffset = {0, 0};
        if (plan.SectionCount() == 0) {
            // A building whose main section has not joined it yet has no outline.
            for (int k = 0; k < passCount; ++k) plan.OutlineCount[size_t(passes[k])] = 0;
            return;
        }
        for (int k = 0; k < passCount; ++k) {
            const int16_t type = passes[k];
            plan.OutlineCount[size_t(type)] = 0;
            PlotPoints(type, 1);
            UpdatePointList(type, 1);
            for (int16_t i = 2; i <= plan.SectionCount(); ++i) {
                CheckIndex(i - 2, 0, long(SectTable.size()) - 1);
                SectEntry& e = SectTable[size_t(i - 2)];
                e.Pending = 1;
                e.Waiting = 1;
                e.Parent = plan.Sect(i).Parent;
            }
            for (;;) {
                const int16_t next = UpdateSectList(type);
                if (next == 0) break;
                PlotPoints(type, next);
                UpdatePointList(type, next);
                SectTable[size_t(next - 2)].Pending = 0;
            }
            ScaleDrawing(type);
        }
        result = scale_;
    });
    plan_ = nullptr;
    return result;
}

// Gives each section on the plan the sides and the position along its parent's wall that its corners
// take on the outline in whole feet (each corner rounded as AddPnttoPntList rounds it), so that a build
// of any point type from these places every corner on a whole foot of that outline. The overhangs stay as
// typed: they move the roof's edge, not the walls.
void claDataPointList::StandOnWholeFeet(PlanData& plan) {
    PlanData feet = plan;
    claDataPointList().BuildPointList(feet, 2, 0, 0, 0, 0);
    const int16_t count = feet.SectionCount();
    std::vector<bool> placed(size_t(count) + 1, false);
    for (int16_t i = 0; i < feet.OutlineCount[2]; ++i) {
        const int16_t k = feet.OutlinePoint(2, i).Sect;
        if (k >= 1 && k <= count) placed[size_t(k)] = true;
    }
    auto whole = [&](int16_t k, int corner, int axis) {
        return float(CheckedInt16(feet.Sect(k).Corners[2][size_t(corner)][size_t(axis)]));
    };
    for (int16_t k = 1; k <= count; ++k) {
        if (!placed[size_t(k)]) continue;
        PlanData::Section& s = plan.Sect(k);
        const float x0 = whole(k, 0, 0), y0 = whole(k, 0, 1), y1 = whole(k, 1, 1), x2 = whole(k, 2, 0);
        const float L1 = y0 - y1, L2 = x2 - x0;
        s.Length = {L1, L2, L1, L2};
        if (s.IsMain || s.Parent < 1 || s.Parent > count || !placed[size_t(s.Parent)]) continue;
        // The placement of PlotPoints solved for the position.
        const int16_t p = s.Parent;
        switch (s.ConnWall) {
            case 0: s.Position = y0 - whole(p, 1, 1) - L1; break;
            case 1: s.Position = whole(p, 2, 0) - x0 - L2; break;
            case 2: s.Position = whole(p, 3, 1) - y0; break;
            case 3: s.Position = x0 - whole(p, 0, 0); break;
            default: break;
        }
    }
}

bool claDataPointList::InOutline(int16_t PointType, int16_t SectIndex) {
    const int16_t count = plan_->OutlineCount[size_t(PointType)];
    for (int16_t i = 0; i < count; ++i)
        if (plan_->OutlinePoint(PointType, i).Sect == SectIndex) return true;
    return false;
}

// The first pending section, in index order, whose parent has points in the outline; 0 when none.
int16_t claDataPointList::UpdateSectList(int16_t PointType) {
    int16_t found = 0;
    TrapClass(kClass, "UpdateSectList", [&] {
        for (int16_t i = 2; i <= plan_->SectionCount(); ++i) {
            CheckIndex(i - 2, 0, long(SectTable.size()) - 1);
            SectEntry& e = SectTable[size_t(i - 2)];
            if (e.Pending == 0) continue;
            if (e.Parent != 0 && InOutline(PointType, e.Parent)) {
                e.Waiting = 0;
                found = i;
                return;
            }
            e.Waiting = 1;
        }
    });
    return found;
}

void claDataPointList::PlotPoints(int16_t PointType, int16_t SectIndex) {
    TrapClass(kClass, "PlotPoints", [&] {
        if (PointType == 1) {
            PlotRoofPoints(SectIndex);
            return;
        }
        if (PointType != 0 && PointType != 2) return;
        const size_t t = size_t(PointType);
        PlanData::Section& s = plan_->Sect(SectIndex);
        // Lengths in the units of the point type: feet, or drawing units at the scale of the build.
        auto u = [&](float v) { return PointType == 2 ? v : VbDiv(v, scale_); };
        float x0 = 0;
        float y0 = 0;
        if (s.IsMain) {
            if (PointType == 0) {
                // The wall outline sits inside the main section's roof corner 0 of the fitted roof outline.
                const PlanData::Point& roof = plan_->OutlinePoint(1, 0);
                x0 = float(roof.X) + u(s.O(1)) + WallOffset[0];
                y0 = float(roof.Y) - u(s.O(4)) + WallOffset[1];
            }
        } else {
            const PlanData::Section& p = plan_->Sect(s.Parent);
            const float P = s.Position;
            switch (s.ConnWall) {
                case 0: x0 = p.X(t, 1) - u(s.L(2)), y0 = p.Y(t, 1) + u(P + s.L(1)); break;
                case 1: x0 = p.X(t, 2) - u(P + s.L(2)), y0 = p.Y(t, 1); break;
                case 2: x0 = p.X(t, 3), y0 = p.Y(t, 3) - u(P); break;
                case 3: x0 = p.X(t, 0) + u(P), y0 = p.Y(t, 0) + u(s.L(1)); break;
                default: Raise(vbErrSubscript);
            }
        }
        const float y1 = y0 - u(s.L(1));
        const float x2 = x0 + u(s.L(2));
        s.Corners[t] = {{{x0, y0}, {x0, y1}, {x2, y1}, {x2, y0}}};
    });
}

// Roof outline (point type 1) of one section, in drawing units at the scale of the build. Where an
// attached section lies within its parent's wall its roof stops at the parent's roof edge; where it
// reaches past an end of the wall it keeps its own overhang and the parent's roof corner at that end
// moves to meet it.
void claDataPointList::PlotRoofPoints(int16_t SectIndex) {
    PlanData::Section& s = plan_->Sect(SectIndex);
    const float S = scale_;
    auto u = [&](float v) { return VbDiv(v, S); };
    auto L = [&](int k) { return s.L(k); };
    auto O = [&](int k) { return s.O(k); };
    float x[4] = {0, 0, 0, 0};
    float y[4] = {0, 0, 0, 0};

    if (s.IsMain) {
        x[0] = cenX_ - VbDiv(L(2), 2 * S);
        y[0] = cenY_ + VbDiv(L(1), 2 * S);
        x[1] = x[0];
        y[1] = y[0] - u(L(1) + O(2) + O(4));
        x[2] = x[0] + u(L(2) + O(1) + O(3));
        y[2] = y[1];
        x[3] = x[2];
        y[3] = y[0];
    } else {
        const PlanData::Section& p = plan_->Sect(s.Parent);
        auto Lp = [&](int k) { return p.L(k); };
        auto Op = [&](int k) { return p.O(k); };
        auto xp = [&](int k) { return p.X(1, k); };
        auto yp = [&](int k) { return p.Y(1, k); };
        // The grandparent is read only where the parent is itself attached.
        auto g = [&]() -> const PlanData::Section& { return plan_->Sect(p.Parent); };
        const bool attachedParent = !p.IsMain;
        const int16_t m = s.ConnWall;
        const int16_t mp = p.ConnWall;
        const float P = s.Position;
        const float Pp = p.Position;

        // Step 1: the coordinate along the parent wall. Variant B where the parent's roof corner at
        // that end stops at the grandparent's roof edge.
        bool variantB = false;
        switch (m) {
            case 0:
                variantB = attachedParent && mp == 3 && (g().L(4) < Lp(2) || Pp >= 0);
                y[0] = yp(1) + u(variantB ? P + L(1) + O(4) - g().O(4) : P + L(1) + Op(2) + O(4));
                break;
            case 1:
                variantB = attachedParent && mp == 0 && Pp >= 0;
                x[0] = xp(2) - u(variantB ? L(2) + P + O(1) - g().O(1) : L(2) + P + Op(3) + O(1));
                break;
            case 2:
                variantB = attachedParent && mp == 1 && Pp >= 0;
                y[0] = yp(3) - u(variantB ? P - O(4) - g().O(2) : P + Op(4) - O(4));
                break;
            case 3:
                variantB = attachedParent && mp == 2 && g().L(3) >= Lp(1) && Pp <= g().L(3) - Lp(1);
                x[0] = xp(1) + u(variantB ? P - O(1) - g().O(3) : P + Op(1) - O(1));
                break;
            default: Raise(vbErrSubscript);
        }

        // Step 2: which end of the parent wall the section reaches past, if any.
        Reach reach = Reach::Within;
        switch (m) {
            case 0: reach = P < 0 ? Reach::End : (Lp(1) < L(3) + P ? Reach::Start : Reach::Within); break;
            case 1: reach = P < 0 ? Reach::End : (Lp(2) < L(4) + P ? Reach::Start : Reach::Within); break;
            case 2: reach = P < 0 ? Reach::End : (Lp(3) < L(1) + P ? Reach::Start : Reach::Within); break;
            case 3: reach = Lp(4) < L(2) + P ? Reach::Start : (P < 0 ? Reach::End : Reach::Within); break;
        }

        switch (m) {
            case 0:  // left of the parent; end corner 1, start corner 0
                x[0] = xp(1) - u(L(2) + O(1) - Op(1));
                x[1] = x[0];
                y[1] = y[0] - u(L(1) + O(2) + O(4));
                y[2] = y[1];
                y[3] = y[0];
                if (reach == Reach::End) {
                    x[2] = x[0] + u(L(2) + O(1) + O(3));
                    x[3] = x[0] + u(L(2) + O(1) - Op(1));
                    AdjustPoint(SectIndex, 1, 0, u(O(3) + Op(1)));
                } else if (reach == Reach::Start) {
                    x[2] = x[0] + u(L(2) + O(1) - Op(1));
                    x[3] = x[0] + u(L(2) + O(1) + O(3));
                    AdjustPoint(SectIndex, 0, 0, u(O(3) + Op(1)));
                    if (p.IsMain) WallOffset[0] = -u(O(3) + Op(1));
                } else {
                    x[2] = x[0] + u(L(2) + O(1) - Op(1));
                    x[3] = x[2];
                }
                break;
            case 1:  // above the parent; end corner 2, start corner 1
                x[1] = x[0];
                x[2] = x[0] + u(L(2) + O(1) + O(3));
                x[3] = x[2];
                if (reach == Reach::End) {
                    y[0] = yp(1);
                    y[1] = y[0] - u(L(1) + O(2) - Op(2));
                    y[2] = y[1];
                    y[3] = y[0] + u(O(4) + Op(2));
                    AdjustPoint(SectIndex, 2, 1, u(Op(2) + O(4)));
                } else if (reach == Reach::Start) {
                    y[0] = yp(1) + u(O(4) + Op(2));
                    y[1] = y[0] - u(L(1) + O(2) + O(4));
                    y[2] = y[1];
                    y[3] = y[0] - u(O(4) + Op(2));
                    AdjustPoint(SectIndex, 1, 1, u(O(4) + Op(2)));
                } else {
                    y[0] = yp(1);
                    y[1] = y[0] - u(L(1) + O(2) - Op(2));
                    y[2] = y[1];
                    y[3] = y[0];
                }
                break;
            case 2:  // right of the parent; end corner 3, start corner 2
                y[1] = y[0] - u(L(1) + O(2) + O(4));
                y[2] = y[1];
                y[3] = y[0];
                if (reach == Reach::End) {
                    x[0] = xp(3) - u(Op(3) + O(1));
                    x[1] = x[0] + u(Op(3) + O(1));
                    x[2] = x[0] + u(L(2) + O(1) + O(3));
                    if (Lp(3) < L(1)) {
                        AdjustPoint(SectIndex, 2, 0, -u(Op(3) + O(1)));
                        x[1] = x[0];
                    }
                    AdjustPoint(SectIndex, 3, 0, -u(Op(3) + O(1)));
                } else if (reach == Reach::Start) {
                    x[0] = xp(3);
                    x[1] = x[0] - u(Op(3) + O(1));
                    x[2] = x[1] + u(L(2) + O(1) + O(3));
                    AdjustPoint(SectIndex, 2, 0, -u(Op(3) + O(1)));
                } else {
                    x[0] = xp(3);
                    x[1] = x[0];
                    x[2] = x[0] + u(L(2) + O(3) - Op(3));
                }
                x[3] = x[2];
                break;
            case 3:  // below the parent; end corner 0, start corner 3
                y[0] = yp(0) + u(L(1) - Op(4) + O(4));
                x[1] = x[0];
                x[2] = x[0] + u(L(2) + O(1) + O(3));
                x[3] = x[2];
                y[3] = y[0];
                if (reach == Reach::Start) {
                    y[1] = y[0] - u(L(1) + O(4) - Op(4));
                    y[2] = y[1] - u(O(2) + Op(4));
                    AdjustPoint(SectIndex, 3, 1, -u(O(2) + Op(4)));
                } else if (reach == Reach::End) {
                    y[1] = y[0] - u(L(1) + O(2) + O(4));
                    y[2] = y[1] + u(O(2) + Op(4));
                    AdjustPoint(SectIndex, 0, 1, -u(O(2) + Op(4)));
                    if (p.IsMain) WallOffset[1] = u(O(2) + Op(4));
                } else {
                    y[1] = y[0] - u(L(1) + O(4) - Op(4));
                    y[2] = y[1];
                }
                break;
        }
    }
    for (size_t k = 0; k < 4; ++k) s.Corners[1][k] = {x[k], y[k]};
}

// Moves the parent's roof corner `Corner` of a section in the type-1 outline (the parent's own
// PointCoords stay).
void claDataPointList::AdjustPoint(int16_t SectIndex, int16_t Corner, int16_t Axis, float Distance) {
    TrapClass(kClass, "AdjustPoint", [&] {
        const int16_t parent = plan_->Sect(SectIndex).Parent;
        const int16_t count = plan_->OutlineCount[1];
        for (int16_t i = 0; i < count; ++i) {
            PlanData::Point& pt = plan_->OutlinePoint(1, i);
            if (pt.Sect != parent || pt.Corner != Corner) continue;
            if (Axis == 0)
                pt.X = CheckedInt16(float(pt.X) + Distance);
            else
                pt.Y = CheckedInt16(float(pt.Y) + Distance);
        }
    });
}

// Whether a section is Root or hangs from it through its chain of parents. The main section hangs
// from nothing, whatever its own attachment says.
bool claDataPointList::InSubtree(int16_t SectIndex, int16_t Root) {
    for (int steps = 0; steps <= PlanData::kMaxSectionList; ++steps) {
        if (SectIndex == Root) return true;
        if (SectIndex <= 1 || SectIndex > plan_->SectionCount()) return false;
        SectIndex = plan_->Sect(SectIndex).Parent;
    }
    return false;
}

void claDataPointList::UpdatePointList(int16_t PointType, int16_t SectIndex) {
    TrapClass(kClass, "UpdatePointList", [&] {
        if (SectIndex == 1) {
            for (int16_t k = 0; k < 4; ++k) AddPnttoPntList(PointType, k, 1, k);
            return;
        }
        const PlanData::Section& s = plan_->Sect(SectIndex);
        const int16_t parent = s.Parent;
        const int16_t m = s.ConnWall;
        if (m < 0 || m > 3) Raise(vbErrSubscript);
        const int16_t count = plan_->OutlineCount[size_t(PointType)];
        int16_t d = -1;
        for (int16_t i = 0; i < count && d < 0; ++i) {
            const PlanData::Point& pt = plan_->OutlinePoint(PointType, i);
            if (pt.Sect == parent && pt.Corner == m) d = i;
        }
        if (d < 0) Raise(vbErrSubscript);

        // Pass the sections already standing on the same parent wall before this one, each together
        // with every section attached to it (their points follow it in one run).
        const float x0 = s.X(PointType, 0);
        const float y0 = s.Y(PointType, 0);
        while (d + 1 < count) {
            const PlanData::Point& first = plan_->OutlinePoint(PointType, d + 1);
            const int16_t sibling = first.Sect;
            if (sibling == parent || sibling < 1 || sibling > plan_->SectionCount()) break;
            const PlanData::Section& sb = plan_->Sect(sibling);
            if (sb.Parent != parent || sb.ConnWall != m) break;
            bool further = false;
            switch (m) {
                case 0: further = y0 < float(first.Y); break;
                case 1: further = x0 > float(first.X); break;
                case 2: further = y0 > float(first.Y); break;
                case 3: further = x0 < float(first.X); break;
            }
            if (!further) break;
            int16_t last = d + 1;
            while (last + 1 < count && InSubtree(plan_->OutlinePoint(PointType, last + 1).Sect, sibling)) ++last;
            d = last;
        }

        InsertSpaceToList(PointType, d);
        for (int16_t j = 0; j < 4; ++j) AddPnttoPntList(PointType, d + 1 + j, SectIndex, kInsertOrder[m][j]);
    });
}

void claDataPointList::AddPnttoPntList(int16_t PointType, int16_t PointIndex, int16_t SectIndex, int16_t Corner) {
    TrapClass(kClass, "AddPnttoPntList", [&] {
        int16_t& count = plan_->OutlineCount.at(size_t(PointType));
        count = CheckedInt16(double(count) + 1);
        PlanData::Point& pt = plan_->OutlinePoint(PointType, PointIndex);
        const PlanData::Section& s = plan_->Sect(SectIndex);
        pt.X = CheckedInt16(s.X(PointType, Corner));
        pt.Y = CheckedInt16(s.Y(PointType, Corner));
        pt.Corner = Corner;
        pt.Sect = SectIndex;
    });
}

// Opens four places after Position: every later point moves four places up.
void claDataPointList::InsertSpaceToList(int16_t PointType, int16_t Position) {
    TrapClass(kClass, "InsertSpaceToList", [&] {
        const int16_t count = plan_->OutlineCount[size_t(PointType)];
        for (int16_t i = count - 1; i > Position; --i)
            plan_->OutlinePoint(PointType, i + 4) = plan_->OutlinePoint(PointType, i);
    });
}

// Fits the roof outline into the box: the first pass finds the scale, every pass centres the outline
// (and the sections' roof corners) on the box centre.
void claDataPointList::ScaleDrawing(int16_t PointType) {
    TrapClass(kClass, "ScaleDrawing", [&] {
        if (PointType != 1) return;
        const int16_t count = plan_->OutlineCount[1];
        if (count == 0) return;
        float xMin = plan_->OutlinePoint(1, 0).X;
        float xMax = xMin;
        float yMin = plan_->OutlinePoint(1, 0).Y;
        float yMax = yMin;
        for (int16_t i = 1; i < count; ++i) {
            const PlanData::Point& pt = plan_->OutlinePoint(1, i);
            xMin = std::min(xMin, float(pt.X));
            xMax = std::max(xMax, float(pt.X));
            yMin = std::min(yMin, float(pt.Y));
            yMax = std::max(yMax, float(pt.Y));
        }
        if (scale_ == 1) scale_ = VbDiv(std::max(xMax - xMin, yMax - yMin), usable_);
        const float dx = cenX_ - (xMax + xMin) / 2;
        const float dy = cenY_ - (yMax + yMin) / 2;
        for (int16_t i = 0; i < count; ++i) {
            PlanData::Point& pt = plan_->OutlinePoint(1, i);
            pt.X = CheckedInt16(float(pt.X) + dx);
            pt.Y = CheckedInt16(float(pt.Y) + dy);
        }
        for (PlanData::Section& s : plan_->Sections)
            for (auto& corner : s.Corners[1]) {
                corner[0] += dx;
                corner[1] += dy;
            }
    });
}

}  // namespace brv
