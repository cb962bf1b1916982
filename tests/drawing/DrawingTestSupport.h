#pragma once
// Reading a recorded drawing back: its lines, boxes, arcs and texts, compared in twips.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Designs.h"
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
inline const SurfaceOp* FindSeg(const RecordingSurface& s, SurfaceOpKind kind, const Seg& seg, float tol = kTwipTol) {
    for (const SurfaceOp* op : s.Find(kind))
        if (SameSeg(*op, seg, tol)) return op;
    return nullptr;
}

inline std::string Describe(const RecordingSurface& s) {
    std::string out;
    for (const SurfaceOp& op : s.Ops()) {
        char buf[200];
        std::snprintf(buf, sizeof buf, "%d (%.3f, %.3f)-(%.3f, %.3f) w%d st%d c%X r%.3f [%.4f, %.4f] '%s'\n",
                      int(op.Kind), op.X1, op.Y1, op.X2, op.Y2, op.State.DrawWidth, op.Style, op.Color, op.R, op.Start,
                      op.End, op.Text.c_str());
        out += buf;
    }
    return out;
}

}  // namespace brv::test
