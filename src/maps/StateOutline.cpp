#include "maps/StateOutline.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace brv::MapOutline {

namespace {
#define BRV_OUTLINE(name, ...) constexpr int16_t name[] = {__VA_ARGS__};
#include "maps/StateOutline.inc"
#undef BRV_OUTLINE

// A grid of one map unit per cell over the map frame: the boundary cells (each drawn boundary
// widened by one cell, so that no gap between two cells on a slant lets the fill through), then a
// fill from the frame's edge over every cell not on a boundary. Land is what the fill does not
// reach: the boundary cells and the cells they enclose.
class LandMask {
public:
    LandMask(std::span<const int16_t> outline, int width, int height)
        : w_(width), h_(height), cell_(static_cast<size_t>(width) * static_cast<size_t>(height), kUnknown) {
        for (size_t i = 0; i < outline.size();) {
            const size_t n = static_cast<size_t>(outline[i]);
            const size_t first = i + 1;
            for (size_t k = 0; k + 1 < n && first + 2 * k + 3 < outline.size(); ++k)
                Segment(outline[first + 2 * k], outline[first + 2 * k + 1], outline[first + 2 * k + 2],
                        outline[first + 2 * k + 3]);
            i = first + 2 * n;
        }
        Fill();
    }

    bool Land(float x, float y) const {
        if (!(x >= 0 && y >= 0 && x < static_cast<float>(w_) && y < static_cast<float>(h_))) return false;
        return cell_[Index(static_cast<int>(x), static_cast<int>(y))] != kOutside;
    }

private:
    static constexpr unsigned char kUnknown = 0, kBoundary = 1, kOutside = 2;

    size_t Index(int x, int y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x);
    }

    void Mark(int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int cx = x + dx, cy = y + dy;
                if (cx >= 0 && cy >= 0 && cx < w_ && cy < h_) cell_[Index(cx, cy)] = kBoundary;
            }
    }

    void Segment(int x0, int y0, int x1, int y1) {
        const double length = std::hypot(double(x1 - x0), double(y1 - y0));
        const int steps = static_cast<int>(std::ceil(length * 2)) + 1;
        for (int s = 0; s <= steps; ++s) {
            const double t = static_cast<double>(s) / steps;
            Mark(static_cast<int>(std::floor(x0 + (x1 - x0) * t)), static_cast<int>(std::floor(y0 + (y1 - y0) * t)));
        }
    }

    void Fill() {
        std::vector<size_t> todo;
        auto reach = [&](int x, int y) {
            if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
            unsigned char& c = cell_[Index(x, y)];
            if (c != kUnknown) return;
            c = kOutside;
            todo.push_back(Index(x, y));
        };
        for (int x = 0; x < w_; ++x) {
            reach(x, 0);
            reach(x, h_ - 1);
        }
        for (int y = 0; y < h_; ++y) {
            reach(0, y);
            reach(w_ - 1, y);
        }
        while (!todo.empty()) {
            const size_t i = todo.back();
            todo.pop_back();
            const int x = static_cast<int>(i % static_cast<size_t>(w_)),
                      y = static_cast<int>(i / static_cast<size_t>(w_));
            reach(x + 1, y);
            reach(x - 1, y);
            reach(x, y + 1);
            reach(x, y - 1);
        }
    }

    int w_, h_;
    std::vector<unsigned char> cell_;
};
}  // namespace

std::span<const int16_t> ContUS() { return ContUSOutline; }
std::span<const int16_t> Alaska() { return AlaskaOutline; }

bool OnLandContUS(float x, float y) {
    static const LandMask mask(ContUS(), 1800, 1200);
    return mask.Land(x, y);
}

bool OnLandAlaska(float x, float y) {
    static const LandMask mask(Alaska(), 1000, 836);
    return mask.Land(x, y);
}

void AddPolyline(std::vector<Edge>& edges, const MapTable& t) {
    for (long i = 0; i + 1 < t.Count(); ++i) edges.push_back({t.X(i), t.Y(i), t.X(i + 1), t.Y(i + 1)});
}

void AddQuads(std::vector<Edge>& edges, const MapTable& t, long stride) {
    for (long i = 0; i + 3 < t.Count(); i += stride)
        for (long k = 0; k < 4; ++k)
            edges.push_back({t.X(i + k), t.Y(i + k), t.X(i + (k + 1) % 4), t.Y(i + (k + 1) % 4)});
}

namespace {
std::optional<float> RingSearch(float x, float y, const std::function<std::optional<float>(float, float)>& speedAt) {
    // Rings of growing radius, their points about 12 map units apart (at least 8 on a ring).
    static const float radii[] = {2, 4, 7, 11, 16, 23, 32, 45, 63, 88, 123, 170};
    const double pi = 3.14159265358979;
    for (float r : radii) {
        const int n = std::max(8, static_cast<int>(std::ceil(2 * pi * r / 12)));
        std::optional<float> best;
        for (int k = 0; k < n; ++k) {
            const double a = 2 * pi * k / n;
            const std::optional<float> v =
                speedAt(x + r * static_cast<float>(std::cos(a)), y + r * static_cast<float>(std::sin(a)));
            if (v && (!best || *v > *best)) best = v;
        }
        if (best) return best;
    }
    return std::nullopt;
}
}  // namespace

std::optional<float> SpeedNearby(float x, float y, std::span<const Edge> edges,
                                 const std::function<std::optional<float>(float, float)>& speedAt) {
    // The nearest point of the nearest edge.
    double best = -1, qx = 0, qy = 0, nx = 0, ny = 0;
    for (const Edge& e : edges) {
        const double dx = e.X2 - e.X1, dy = e.Y2 - e.Y1, len2 = dx * dx + dy * dy;
        double t = len2 > 0 ? ((x - e.X1) * dx + (y - e.Y1) * dy) / len2 : 0;
        t = std::clamp(t, 0.0, 1.0);
        const double px = e.X1 + t * dx, py = e.Y1 + t * dy;
        const double d = (px - x) * (px - x) + (py - y) * (py - y);
        if (best < 0 || d < best) {
            best = d;
            qx = px;
            qy = py;
            const double len = std::sqrt(len2);
            nx = len > 0 ? -dy / len : 0;
            ny = len > 0 ? dx / len : 0;
        }
    }
    if (best >= 0) {
        const double dist = std::sqrt(best);
        const double ax = dist > 0 ? (qx - x) / dist : 0, ay = dist > 0 ? (qy - y) / dist : 0;
        const double probes[][2] = {{qx, qy}, {qx + nx, qy + ny}, {qx - nx, qy - ny}, {qx + 2 * ax, qy + 2 * ay}};
        std::optional<float> found;
        for (const auto& p : probes) {
            const std::optional<float> v = speedAt(static_cast<float>(p[0]), static_cast<float>(p[1]));
            if (v && (!found || *v > *found)) found = v;
        }
        if (found) return found;
    }
    return RingSearch(x, y, speedAt);
}

std::optional<float> NearbySpeeds::At(float x, float y, std::span<const Edge> edges,
                                      const std::function<std::optional<float>(float, float)>& speedAt) {
    constexpr float kCell = 2;
    const float cx = std::floor(x / kCell), cy = std::floor(y / kCell);
    const int64_t key = static_cast<int64_t>(cx) * 1000003 + static_cast<int64_t>(cy);
    auto found = cells_.find(key);
    if (found != cells_.end()) return found->second;
    const std::optional<float> v = SpeedNearby((cx + 0.5f) * kCell, (cy + 0.5f) * kCell, edges, speedAt);
    cells_.emplace(key, v);
    return v;
}

}  // namespace brv::MapOutline
