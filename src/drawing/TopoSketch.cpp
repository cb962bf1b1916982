#include "drawing/TopoSketch.h"

#include <cmath>
#include <string>

namespace brv::drawing {

namespace {

constexpr float kWidth = 5535;
constexpr float kHeight = 3255;
constexpr float kGround = 2700;  // the upwind terrain
constexpr float kCrestX = 2900;
constexpr float kCrestY = 1000;    // H is kGround - kCrestY
constexpr float kHalfBase = 1700;  // the ridge reaches the terrain this far from its crest
constexpr float kPi = 3.14159265f;
constexpr VbColor kOutline = vbButtonText;
constexpr VbColor kMarks = 0x800000;  // dark blue: dimensions and the wind

void Text(Surface& s, float x, float y, const std::string& text) {
    s.SetCurrentX(x);
    s.SetCurrentY(y);
    s.Print(text);
}

// An arrow head at (x, y) pointing along (dx, dy).
void Head(Surface& s, float x, float y, float dx, float dy) {
    const float len = std::sqrt(dx * dx + dy * dy);
    if (len == 0) return;
    const float ux = dx / len, uy = dy / len, size = 90;
    s.Line(x, y, x - size * ux - size * 0.5f * uy, y - size * uy + size * 0.5f * ux, kMarks);
    s.Line(x, y, x - size * ux + size * 0.5f * uy, y - size * uy - size * 0.5f * ux, kMarks);
}

// A dimension between two points with heads at both ends.
void Dimension(Surface& s, float x1, float y1, float x2, float y2) {
    s.Line(x1, y1, x2, y2, kMarks);
    Head(s, x2, y2, x2 - x1, y2 - y1);
    Head(s, x1, y1, x1 - x2, y1 - y2);
}

// The height of the ridge's profile above the terrain at x: a smooth hill H high at the crest.
float RidgeY(float x) {
    const float d = std::fabs(x - kCrestX);
    if (d >= kHalfBase) return kGround;
    const float h = kGround - kCrestY;
    return kGround - h * 0.5f * (1 + std::cos(kPi * d / kHalfBase));
}

// The escarpment: the upwind terrain, a straight slope up to the crest, the upper level beyond.
float EscarpY(float x) {
    const float foot = kCrestX - kHalfBase;
    if (x <= foot) return kGround;
    if (x >= kCrestX) return kCrestY;
    return kGround - (kGround - kCrestY) * (x - foot) / kHalfBase;
}

void DrawShape(Surface& s, int16_t shape) {
    const bool escarpment = shape == 2;
    auto y = [&](float x) { return escarpment ? EscarpY(x) : RidgeY(x); };
    s.SetDrawStyle(vbSolid);
    s.SetDrawWidth(1);
    s.SetFontSize(8.25f);
    s.SetFontBold(false);

    // The ground profile in short chords.
    const float left = 150, right = kWidth - 150, step = 50;
    for (float x = left; x < right; x += step)
        s.Line(x, y(x), std::fmin(x + step, right), y(std::fmin(x + step, right)), kOutline);
    if (escarpment) {
        // The upwind terrain carried on under the upper level, for the height H.
        s.SetDrawStyle(vbDash);
        s.Line(kCrestX - kHalfBase, kGround, right, kGround, kOutline);
        s.SetDrawStyle(vbSolid);
    }

    // H: from the upwind terrain up to the crest.
    const float hX = kCrestX + 120;
    s.SetDrawStyle(vbDot);
    s.Line(kCrestX, kCrestY, hX + 150, kCrestY, kMarks);
    s.SetDrawStyle(vbSolid);
    Dimension(s, hX, kCrestY, hX, kGround);
    Text(s, hX + 60, (kCrestY + kGround) / 2 + 60, "H");

    // Lh: upwind of the crest to where the ground lies H/2 below it.
    const float halfY = (kCrestY + kGround) / 2;
    // Both profiles lie H/2 below the crest halfway down their upwind slope.
    const float halfX = kCrestX - kHalfBase / 2;
    s.SetDrawStyle(vbDot);
    s.Line(halfX, halfY, kCrestX, halfY, kMarks);
    s.Line(kCrestX, kCrestY, kCrestX, halfY + 150, kMarks);
    s.SetDrawStyle(vbSolid);
    Text(s, halfX - 420, halfY - 110, "H/2");
    Dimension(s, halfX, kCrestY - 260, kCrestX, kCrestY - 260);
    Text(s, (halfX + kCrestX) / 2 - 80, kCrestY - 500, "Lh");
    s.Line(halfX, halfY, halfX, kCrestY - 360, kMarks);

    // x: the distance of the building from the crest, upwind (-) or downwind (+).
    const float xTop = 450;
    Dimension(s, kCrestX, xTop, kCrestX + 1150, xTop);
    Text(s, kCrestX + 150, xTop - 230, "x (downwind)");
    Dimension(s, kCrestX - 1150, xTop, kCrestX, xTop);
    Text(s, kCrestX - 1100, xTop - 230, "x (upwind)");
    s.Line(kCrestX, xTop - 120, kCrestX, kCrestY - 60, kMarks);
    // The building downwind of the crest.
    const float bx = kCrestX + 1150, by = y(bx);
    s.Box(bx - 130, by - 330, bx + 130, by, kOutline);
    s.SetDrawStyle(vbDot);
    s.Line(bx, by - 330, bx, xTop + 120, kMarks);
    s.SetDrawStyle(vbSolid);

    // The wind, from the left.
    for (float wy : {1500.0f, 1900.0f, 2300.0f}) {
        s.Line(250, wy, 850, wy, kMarks);
        Head(s, 850, wy, 1, 0);
    }
    Text(s, 280, 1150, "Wind");
    Text(s, 150, kHeight - 330, escarpment ? "2-D Escarpment" : "2-D Ridge or 3-D Axisymmetric Hill");
}

}  // namespace

Picture TopographyPicture(int16_t shape) {
    Picture p;
    p.Width = kWidth;
    p.Height = kHeight;
    if (shape < 1 || shape > 3) {
        p.Name = "None";
        p.Draw = [](Surface&) {};
        return p;
    }
    p.Name = shape == 2 ? "Escarpment" : "Ridge";
    p.Draw = [shape](Surface& s) { DrawShape(s, shape); };
    return p;
}

}  // namespace brv::drawing
