#pragma once
// Labels set clear of a drawing: the drawing is recorded first (its lines and the texts that stay
// where they are), then drawn on its target, and each label after it, at the place it asks for when
// that place is clear, else at the nearest clear place around it. A place is clear when the label
// stays inside the drawing's area, keeps a gap to every other text (two blanks beside it, so that two labels never read
// as one) and crosses no line. The search goes round the asked place in widening rings, towards the outside of the area
// first (where a plan has its margins); a label that ends further from the point it names than its own height gets a
// thin leader line from that point, and a leader crosses no text either. A label hemmed in by the
// labels around it, where every leader would cross one, takes the nearest clear place without a
// leader; a label with no clear place anywhere stays where it asked to be. A label that names a line
// and has no leader stands no further from that line than from the lines the other labels name.
//
//   RecordingSurface plan(target.State());
//   ... draw the lines on plan ...
//   labels.push_back({"12", state, x, y, wallMidX, wallMidY});
//   drawing::DrawLabelled(plan, labels, target, {left, top, right, bottom, 15});
//
// Every text is measured on the target (its own font metrics), with the label's own state.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/Surface.h"

namespace brv {

class RecordingSurface;

namespace drawing {

struct LabelArea {
    float Left = 0, Top = 0, Right = 0, Bottom = 0;
    // Twips a unit of line width covers on the target: 15 on a window (pixels), 1440 / dpi on paper.
    float PenTwips = 15;
};

struct Label {
    std::string Text;
    // The font and colour; CurrentX and CurrentY: the top-left corner the label asks for.
    SurfaceState State;
    // The point the label names (a wall's middle); a leader joins it to a label that moved away.
    // None (not finite): the middle of the place it asks for.
    float AnchorX = std::numeric_limits<float>::quiet_NaN(), AnchorY = std::numeric_limits<float>::quiet_NaN();
    // The way out of the drawing from the point it names (radians, 0 right, pi/2 down: a wall's
    // outside), where a label that must move looks first. None: away from the middle of the area.
    float Outward = std::numeric_limits<float>::quiet_NaN();
    // The line the label names (a wall), if any: a label without a leader stands no further from its
    // own line than from any other label's, so that it is not read as the number of the wall beside
    // it (a short piece of wall ends on another wall).
    float LineX1 = std::numeric_limits<float>::quiet_NaN(), LineY1 = 0, LineX2 = 0, LineY2 = 0;
    bool NamesLine() const { return std::isfinite(LineX1); }
};

// Draws `drawing` on `target` (every operation, texts included, where it was recorded), then the
// labels as above. With textsMove, the recording's own texts are labels too, each naming the
// middle of the place it was printed at, and none is drawn where it was recorded unless clear.
void DrawLabelled(const RecordingSurface& drawing, std::vector<Label> labels, Surface& target, const LabelArea& area,
                  bool textsMove = false);

}  // namespace drawing
}  // namespace brv
