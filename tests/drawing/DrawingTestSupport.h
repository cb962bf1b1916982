#pragma once
// Reading a recorded drawing back: its lines, boxes, arcs and texts, compared in twips.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../building/PlanTestBuildings.h"
#include "building/claDataMainBdg.h"
#include "model/claDataContainer.h"
#include "model/claDataStructure.h"
#include "model/modGlobalVariables.h"
#include "platform/RecordingSurface.h"

namespace brv::test {

inline std::vector<const SurfaceOp*> OpsOf(const RecordingSurface& s, SurfaceOpKind kind) { return s.Find(kind); }

// Twips are compared to a hundredth: the drawings compute in single precision.
constexpr float kTwipTol = 0.01f;

struct Seg {
    float x1, y1, x2, y2;
};

inline bool SameSeg(const SurfaceOp& op, const Seg& s, float tol = kTwipTol) {
    auto near = [&](float a, float b) { return std::fabs(a - b) <= tol; };
    return (near(op.X1, s.x1) && near(op.Y1, s.y1) && near(op.X2, s.x2) && near(op.Y2, s.y2)) ||
           (near(op.X1, s.x2) && near(op.Y1, s.y2) && near(op.X2, s.x1) && near(op.Y2, s.y1));
}

// The first line or box between these two points (either way round), or none.
inline const SurfaceOp* FindSeg(const RecordingSurface& s, SurfaceOpKind kind, const Seg& seg,
                                float tol = kTwipTol) {
    for (const SurfaceOp* op : s.Find(kind))
        if (SameSeg(*op, seg, tol)) return op;
    return nullptr;
}

inline std::string Describe(const RecordingSurface& s) {
    std::string out;
    for (const SurfaceOp& op : s.Ops()) {
        char buf[200];
        std::snprintf(buf, sizeof buf, "%d (%.3f, %.3f)-(%.3f, %.3f) w%d st%d c%X r%.3f [%.4f, %.4f] '%s'\n",
                      int(op.Kind), op.X1, op.Y1, op.X2, op.Y2, op.State.DrawWidth, op.Style, op.Color, op.R,
                      op.Start, op.End, op.Text.c_str());
        out += buf;
    }
    return out;
}

// A fresh structure of a kind (1 chimney or tank, 2 sign, 3 tower, 4 dome) with its sizes in ft.
inline claDataStructure& NewStructure(int16_t kind, double H, double W, double S = 0, double SW = 0, int16_t N = 0,
                                      int16_t shape = 0) {
    DataContainer().LoadDataClass(kind, true);
    claDataStructure& st = *DataContainer().CurrentStructData()->AsStructure();
    st.SetStructureHeight(0, Variant(H));
    st.SetStructureWidth(0, Variant(W));
    st.SetSupportHeight(0, Variant(S));
    st.SetSupportWidth(0, Variant(SW));
    st.SetNumSupports(N);
    st.SetStructureShapeIndex(shape);
    return st;
}

// An L of three sections: the main section 40 ft (W1) by 60 ft (W2), a 20 by 30 ft wing flush with
// its bottom on the main section's W3, and a second 20 by 30 ft wing on that wing's W3; nine exterior
// walls. The far wing is created first (SatCollection 2) and the near one second (3), so the plan
// meets the near wing first.
inline claDataMainBdg& LBuilding() {
    claDataMainBdg& b = NewBuilding(40, 60);
    NewSection(b, 20, 30);  // 2: far wing
    NewSection(b, 20, 30);  // 3: near wing
    Attach(b, 3, 1, 2, 0);
    Attach(b, 2, 3, 2, 0);
    return b;
}

}  // namespace brv::test
