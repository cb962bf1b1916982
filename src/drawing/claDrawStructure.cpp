#include "drawing/claDrawStructure.h"

#include <cmath>

#include "drawing/DrawingSupport.h"
#include "model/Codes.h"
#include "model/claCurrentStruct.h"
#include "model/claDataContainer.h"
#include "model/claDataStructure.h"
#include "model/modGlobalVariables.h"
#include "platform/ErrorReport.h"
#include "platform/Surface.h"
#include "platform/VbConvert.h"
#include "platform/VbError.h"

namespace brv {

namespace {

constexpr const char* kClass = "claDrawStructure";

claDataStructure& CurrentStructure() {
    claCurrentStruct* current = DataContainer().CurrentStructData();
    claDataStructure* structure = current ? current->AsStructure() : nullptr;
    if (!structure) throw VbError(91);
    return *structure;
}

// The outline colour of every picture.
constexpr VbColor kOutline = vbButtonText;

void Thin(Surface& s, bool window) {
    s.SetDrawStyle(vbSolid);
    s.SetDrawWidth(drawing::ThinWidth(window));
}

void Thick(Surface& s, bool window) {
    s.SetDrawStyle(vbSolid);
    s.SetDrawWidth(drawing::ThickWidth(window));
}

// A structure without its height or its width has no picture: the window shows its box empty.
bool NoPicture(Surface& dest, bool window, float H, float W) {
    if (H != 0 && W != 0) return false;
    if (window) dest.Cls();
    return true;
}

}  // namespace

void claDrawStructure::PrintChimneyDrawing(Surface& dest, const std::string& destType, float BoxH, float BoxW,
                                           float CenX, float CenY) {
    TrapClass(kClass, "PrintChimneyDrawing", [&] {
        claDataStructure& st = CurrentStructure();
        const bool window = destType == "frmChimTank";
        const float H = CSng(st.StructureHeight(1));
        const float W = CSng(st.StructureWidth(1));
        if (NoPicture(dest, window, H, W)) return;
        const float s = H >= W ? H / BoxH : W / BoxW;
        if (!drawing::UsableScale(s)) return;
        const float Hp = H / s, Wp = W / s;
        const float x0 = CenX - Wp / 2;
        const float y0 = CenY + Hp / 2;
        Thin(dest, window);
        dest.Box(x0, y0, x0 + Wp, y0 - Hp, kOutline);
        // A hexagonal or octagonal stack shows the edge between its two visible faces.
        if (st.StructureShapeIndex() == kHexOctShape) dest.Line(x0 + Wp / 2, y0 - Hp, x0 + Wp / 2, y0, kOutline);
        Thick(dest, window);
        dest.Line(x0 - 400, y0, x0 + Wp + 400, y0, kOutline);
    });
}

void claDrawStructure::PrintDomedDrawing(Surface& dest, const std::string& destType, float BoxH, float BoxW, float CenX,
                                         float CenY) {
    TrapClass(kClass, "PrintDomedDrawing", [&] {
        claDataStructure& st = CurrentStructure();
        const bool window = destType == "frmDomed";
        const float H = CSng(st.StructureHeight(1));  // roof rise
        const float D = CSng(st.StructureWidth(1));   // diameter
        const float S = CSng(st.SupportHeight(1));    // eave height of the drum
        if (NoPicture(dest, window, H, D)) return;
        // The dome's base lies on the box centre line: each half of the box height holds the larger
        // of the cap and the drum.
        const float V = 2 * (H > S ? H : S);
        const float s = 1.5f * D > V ? 1.5f * D / BoxW : V / BoxH;
        if (!drawing::UsableScale(s)) return;
        const float Hp = H / s, Dp = D / s, Sp = S / s;
        Thick(dest, window);
        dest.Line(CenX - 0.75f * Dp, CenY + Sp, CenX + 0.75f * Dp, CenY + Sp, kOutline);
        Thin(dest, window);
        dest.Box(CenX - Dp / 2, CenY, CenX + Dp / 2, CenY + Sp, kOutline);
        // The cap is the arc through the drum's top corners and the crown. With l = H / D its half
        // angle t has sin t = 4l / (4l² + 1); a cap higher than half the diameter is more than a half
        // circle, so t lies beyond a right angle there (the arcsine alone would give the lower arc,
        // which misses the drum).
        const float l = H / D;
        const float sinT = 4 * l / (4 * l * l + 1);
        float t = sinT == 1 ? drawing::kHalfPi : std::asin(sinT);
        if (H > D / 2) t = drawing::kPi - t;
        const float R = Dp / (2 * std::sin(t));
        float start = drawing::kHalfPi - t;
        if (start < 0) start += 2 * drawing::kPi;  // a negative angle would mean a radius line
        dest.Circle(CenX, CenY - Hp + R, R, start, drawing::kHalfPi + t);
    });
}

void claDrawStructure::PrintSignDrawing(Surface& dest, const std::string& destType, float BoxH, float BoxW, float CenX,
                                        float CenY) {
    TrapClass(kClass, "PrintSignDrawing", [&] {
        claDataStructure& st = CurrentStructure();
        const bool window = destType == "frmSigns";
        const float H = CSng(st.StructureHeight(1));
        const float W = CSng(st.StructureWidth(1));
        const float S = CSng(st.SupportHeight(1));
        const float SW = CSng(st.SupportWidth(1));
        const int16_t N = st.NumSupports();
        const float T = H + S;
        if (NoPicture(dest, window, H, W)) return;
        const float s = (T > W ? T : W) / (BoxH <= BoxW ? BoxH : BoxW);
        if (!drawing::UsableScale(s)) return;
        const float Hp = H / s, Wp = W / s, Sp = S / s, Tp = T / s, SWp = SW / s;
        Thin(dest, window);
        const float x0 = CenX - Wp / 2;
        const float yb = CenY + Tp / 2 - Sp;  // the panel's lower edge; the ground lies Sp below it
        dest.Box(x0, yb, x0 + Wp, yb - Hp, kOutline);
        if (N > 0) {
            const float p = Wp / static_cast<float>(N + 1);
            for (int i = 1; i <= N; ++i) {
                const float xc = x0 + static_cast<float>(i) * p;
                dest.Box(xc - SWp / 2, yb, xc + SWp / 2, yb + Sp, kOutline);
            }
        }
        Thick(dest, window);
        dest.Line(x0 - 100, yb + Sp, x0 + Wp + 100, yb + Sp, kOutline);
    });
}

void claDrawStructure::PrintTowerPicture(Surface& dest, const std::string& destType, float BoxH, float BoxW, float CenX,
                                         float CenY) {
    TrapClass(kClass, "PrintTowerPicture", [&] {
        claDataStructure& st = CurrentStructure();
        const bool window = destType == "frmTrussedTowers";
        float H = CSng(st.StructureHeight(1));
        float W = CSng(st.StructureWidth(1));
        int32_t P = 0;
        if (H != 0 && W != 0) {
            // A slenderer tower than 83.4 to 1 is drawn with the proportions 90 to 1.
            if (H / W >= 83.4f) {
                H = 90;
                W = 1;
            }
            // Square panels: the height in whole feet over the width in whole feet. A tower narrower
            // than half a foot has no whole-foot panel; it gets the single diagonal.
            // Whole feet rounded as the integer conversion rounds (half to even), in double: a tower
            // wider than the range of a long still gets its few panels.
            const double h = std::nearbyint(double(H));
            const double w = std::nearbyint(double(W));
            P = w == 0 ? 0 : static_cast<int32_t>(std::trunc(h / w));
        }
        if (window) dest.Cls();
        if (H == 0 || W == 0) return;
        const float s = H > W ? H / BoxH : W / BoxW;
        if (!drawing::UsableScale(s)) return;
        const float Hp = H / s, Wp = W / s;
        const float x0 = CenX - Wp / 2;
        const float y0 = CenY + Hp / 2;
        Thin(dest, window);
        dest.Box(x0, y0, x0 + Wp, y0 - Hp, kOutline);
        // The web: one diagonal per square panel, alternating in direction, from the top down.
        float x = x0, y = y0 - Hp;
        for (int32_t i = 1; i <= P; ++i) {
            if (i % 2 == 1) {
                dest.Line(x, y, x + Wp, y + Wp, kOutline);
                x += Wp;
            } else {
                dest.Line(x, y, x - Wp, y + Wp, kOutline);
                x -= Wp;
            }
            y += Wp;
            if (y > y0) break;
        }
        dest.Line(x, y, P % 2 == 1 ? x0 : x0 + Wp, y0, kOutline);
        Thick(dest, window);
        dest.Line(x0 - 200, y0, x0 + Wp + 200, y0, kOutline);
    });
}

}  // namespace brv
