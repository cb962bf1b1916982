#include "drawing/claDrawSectionView.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "drawing/DrawingSupport.h"
#include "drawing/LabelLayout.h"
#include "model/Codes.h"
#include "model/Units.h"
#include "model/claDataContainer.h"
#include "model/claDataSatBdg.h"
#include "model/modGlobalVariables.h"
#include "platform/ErrorReport.h"
#include "platform/MsgBox.h"
#include "platform/RecordingSurface.h"
#include "platform/Surface.h"
#include "platform/VbConvert.h"
#include "platform/VbError.h"

namespace brv {

namespace {

constexpr const char* kClass = "claDrawSectionView";
constexpr VbColor kText = vbButtonText;  // outlines and roof lines
constexpr const char kCR = '\r';

float WallFt(claDataSatBdg& s, int16_t kind, int16_t wall) { return CSng(Variant(s.WallDimen(1, kind, wall))); }

// The arcsine of the arched roof, or -1 for exactly 1 (a half circle), where the formula has no value.
double ArcSin(double X) {
    if (X == 1) return -1;
    return std::atan(X / std::sqrt(1 - X * X));
}

}  // namespace

// ---- Loading and scaling ----

void claDrawSectionView::LoadData(claDataSatBdg& Rec, Surface& frm, const std::string& destType, float BoxW, float BoxH,
                                  float CenX, float CenY, SectionViewHost* host) {
    loaded_ = false;
    notDrawn_.clear();
    TrapClass(kClass, "LoadData", [&] {
        SectData = &Rec;
        DrawTarget = &frm;
        DestKind = destType;
        host_ = host;
        BoxWidth = BoxW;
        BoxHeight = BoxH;
        CenterX = CenX;
        CenterY = CenY;
        ThinLineWidth = 1;
        ThickLineWidth = Window() ? 3 : 10;
        frm.SetFontSize(8);

        in_ = Input();
        in_.W1 = WallFt(Rec, 1, 1);
        in_.W2 = WallFt(Rec, 1, 2);
        for (int16_t w = 1; w <= 4; ++w) in_.Overhang[size_t(w - 1)] = WallFt(Rec, 2, w);
        in_.Shape = Rec.RoofShapeIndex();
        in_.Main = Rec.ISMainFlag;
        in_.Ridge = Rec.RidgeDirect();
        in_.View = Rec.ViewModeIndex;
        in_.ConnWall = Rec.MainConnWallIndex();
        in_.S1 = CSng(Rec.RoofSlope(1, 1));
        in_.S2 = CSng(Rec.RoofSlope(1, 2));
        in_.Eave = Rec.WallHeight(1);
        // An arch springing from the ground is drawn on a wall of 0.1 ft.
        if (Arched() && in_.Eave == 0) in_.Eave = 0.1f;
        in_.Parapet = Rec.ParapetHeight(1);
        ApplyParapetRule();
        // On paper an arch higher than half its width is drawn as the half circle the window would
        // have corrected it to; the section itself keeps its value.
        if (!Window() && Arched() && ArchWidthFt() / 2 < in_.S1) in_.S1 = ArchWidthFt() / 2;
        loaded_ = true;
    });
}

void claDrawSectionView::ApplyParapetRule() {
    if (!in_.Main || in_.Shape == 4 || !CheckOverhangs() || in_.Parapet <= 0) return;
    in_.Parapet = 0;
    if (!Window()) return;  // paper draws without the parapet and leaves the section as it is
    MsgBox("Overhangs and parapets cannot co-exist unless roof shape is mansard.", vbOKOnly, "Warning");
    SectData->SetParapetHeight(0, 0);
    if (host_) host_->SectionCorrected();
}

float claDrawSectionView::ArchWidthFt() const {
    return RidgeOdd() ? in_.W1 + in_.Overhang[1] + in_.Overhang[3] : in_.W2 + in_.Overhang[0] + in_.Overhang[2];
}

// The height of the roof above the eave, ft: it scales the drawing and centres wall and roof together.
float claDrawSectionView::ComputeRoofRise() const {
    const float span = RidgeOdd() ? in_.W1 : in_.W2;
    const float n = in_.S2;
    switch (in_.Shape) {
        case kFlatRoof: return in_.Parapet;
        case kMonoslopeRoof: return in_.S1 * span / 12;
        case kGabledRoof: return in_.S1 * (span / 2) / 12;
        case kHippedRoof:
            if (in_.S1 > 0 && in_.S2 > 0)
                return drawing::HippedRoofPlan(in_.W1, in_.W2, WallSlope(1), WallSlope(2)).Rise;
            return in_.S1 * (span / 2) / 12;
        case kMansardRoof: return in_.Main ? in_.S2 : in_.S1;
        case kMultispanRoof: return n > 0 ? in_.S1 * (span / n / 2) / 12 : 0;
        case kSawtoothRoof: return n > 0 ? in_.S1 * (span / n) / 12 : 0;
        case kArchedRoof: return in_.S1;
        default: return 0;
    }
}

bool claDrawSectionView::SetScale() {
    bool ok = false;
    TrapClass(kClass, "SetScale", [&] {
        const float rise = ComputeRoofRise();
        const float D1 = in_.W1 + in_.Overhang[1] + in_.Overhang[3];
        const float D2 = in_.W2 + in_.Overhang[0] + in_.Overhang[2];
        // The height: the roof above the eave and, below it, the wall or an overhang dropping further.
        const float D3 = std::max(in_.Eave, DeepestDropFt()) + rise;
        if (D1 >= D2 && D1 >= D3)
            ScaleFactor = D1 / BoxHeight;
        else if (D2 >= D1 && D2 >= D3)
            ScaleFactor = D2 / BoxWidth;
        else
            ScaleFactor = D3 / BoxHeight;
        if (!drawing::UsableScale(ScaleFactor)) return;
        W1Length = in_.W1 / ScaleFactor;
        W2Length = in_.W2 / ScaleFactor;
        EaveHeight = in_.Eave / ScaleFactor;
        // The drop of each overhang below the eave, along the slope of its wall's roof plane.
        for (int16_t w = 1; w <= 4; ++w) {
            const float o = in_.Overhang[size_t(w - 1)];
            OverhangDrop[size_t(w)] = WallSlope(w) * o / 12 / ScaleFactor;
            Overhang[size_t(w)] = o / ScaleFactor;
        }
        RoofRise = rise / ScaleFactor;
        ParapetHgt = in_.Parapet / ScaleFactor;
        ok = true;
    });
    return ok;
}

void claDrawSectionView::SetLocalViewIndex() {
    TrapClass(kClass, "SetLocalViewIndex", [&] {
        // The view relative to the ridge, by RidgeDirect (rows) and the requested view (columns).
        static constexpr int16_t kLocal[4][5] = {{0, 1, 2, 3, 4}, {0, 3, 4, 2, 1}, {0, 2, 1, 4, 3}, {0, 4, 3, 1, 2}};
        LocalViewIndex = 0;
        if (in_.Ridge >= 0 && in_.Ridge <= 3 && in_.View >= 0 && in_.View <= 4)
            LocalViewIndex = kLocal[in_.Ridge][in_.View];
    });
}

void claDrawSectionView::DrawSection() {
    if (!loaded_ || !DrawTarget) return;
    // The view is recorded first and drawn on the target with its labels set clear of its lines and
    // of each other (a wall's label beside a wall a few twips high would cross the roof line).
    Surface& target = *DrawTarget;
    RecordingSurface view(target.State());
    DrawTarget = &view;
    DrawView();
    DrawTarget = &target;
    TrapClass(kClass, " DrawSection", [&] {
        const float grow = 450;  // the room around the box the labels take: W1 stands 270 outside it
        drawing::LabelArea area{CenterX - BoxWidth / 2 - grow, CenterY - BoxHeight / 2 - grow,
                                CenterX + BoxWidth / 2 + grow, CenterY + BoxHeight / 2 + grow, Window() ? 15.0f : 2.4f};
        if (labelArea_) area = *labelArea_, area.PenTwips = Window() ? 15.0f : 2.4f;
        drawing::DrawLabelled(view, {}, target, area, true);
        // On paper a view left empty says why, in lines that fit its box, about the box's middle (the
        // window shows an empty sketch while a value is being typed).
        if (Window() || notDrawn_.empty() || !view.Ops().empty()) return;
        std::vector<std::string> lines{"Not drawn:"};
        std::string word;
        const float room = area.Right - area.Left - 60;
        for (size_t i = 0; i <= notDrawn_.size(); ++i) {
            if (i < notDrawn_.size() && notDrawn_[i] != ' ') {
                word += notDrawn_[i];
                continue;
            }
            const std::string joined = lines.back() + " " + word;
            if (lines.size() > 1 && target.TextWidth(joined) <= room)
                lines.back() = joined;
            else
                lines.push_back(word);
            word.clear();
        }
        const float h = target.TextHeight("N");
        float y = CenterY - h * static_cast<float>(lines.size()) / 2;
        for (const std::string& line : lines) {
            target.SetCurrentX(CenterX - target.TextWidth(line) / 2);
            target.SetCurrentY(y);
            target.Print(line);
            y += h;
        }
    });
}

void claDrawSectionView::DrawView() {
    TrapClass(kClass, " DrawSection", [&] {
        DrawTarget->SetDrawWidth(ThinLineWidth);
        if (in_.W1 == 0 || in_.W2 == 0) {
            notDrawn_ = "a wall length is 0.";
            return;
        }
        // The plan needs the wall lengths only; the views from the sides stand on the eave (a common
        // roof ticked before its eave is typed gives every section an eave of 0: their plans stay).
        SetLocalViewIndex();
        if (in_.Eave == 0 && LocalViewIndex != 0) {
            notDrawn_ = "the eave height is 0.";
            return;
        }
        if (!SetScale()) return;
        if (in_.Shape == kHippedRoof && (in_.S1 == 0 || in_.S2 == 0)) {
            notDrawn_ = in_.S1 == 0 ? "the slope of roofs A & B is 0." : "the slope of roofs C & D is 0.";
            return;
        }
        if (LocalViewIndex == 0)
            DrawTopView();
        else if (LocalViewIndex <= 2)
            DrawFrontBackView();
        else
            DrawRightLeftView();
    });
}

void claDrawSectionView::DrawRoofView(const RoofViews& views) {
    switch (in_.Shape) {
        case kFlatRoof: DrawFlatRoof(); break;
        case kMonoslopeRoof: (this->*views.Monoslope)(); break;
        case kGabledRoof: (this->*views.Gabled)(); break;
        case kHippedRoof: (this->*views.Hipped)(); break;
        case kMansardRoof:
            if (in_.Main) {
                if (!CheckMansardRoof())
                    (this->*views.Mansard)();
                else
                    notDrawn_ = RidgeOdd() ? "the roof rise and slope do not fit the width between W2 and W4."
                                           : "the roof rise and slope do not fit the width between W1 and W3.";
            } else if (!CheckArchedRoof()) {
                (this->*views.Arched)();
            }
            break;
        case kMultispanRoof: (this->*views.Multispan)(); break;
        case kSawtoothRoof: (this->*views.Sawtooth)(); break;
        case kArchedRoof:
            if (!CheckArchedRoof()) (this->*views.Arched)();
            break;
        default: break;
    }
}

void claDrawSectionView::DrawTopView() {
    TrapClass(kClass, "DrawTopView", [&] {
        DrawRoofView({&claDrawSectionView::DrawMonoslopeRoofTop, &claDrawSectionView::DrawGabledRoofTop,
                      &claDrawSectionView::DrawHippedRoofTop, &claDrawSectionView::DrawMansardRoofTop,
                      &claDrawSectionView::DrawMultispanRoofTop, &claDrawSectionView::DrawSawtoothRoofTop,
                      &claDrawSectionView::DrawArchedRoofTop});
    });
}

void claDrawSectionView::DrawFrontBackView() {
    TrapClass(kClass, "DrawFrontBackView", [&] {
        DrawRoofView({&claDrawSectionView::DrawMonoslopeRoofFrBk, &claDrawSectionView::DrawGabledRoofFrBk,
                      &claDrawSectionView::DrawHippedRoofElevation, &claDrawSectionView::DrawMansardRoofFrBk,
                      &claDrawSectionView::DrawMultispanRoofFrBk, &claDrawSectionView::DrawSawtoothRoofFrBk,
                      &claDrawSectionView::DrawArchedRoofFrBk});
    });
}

void claDrawSectionView::DrawRightLeftView() {
    TrapClass(kClass, "DrawRightLeftView", [&] {
        DrawRoofView({&claDrawSectionView::DrawMonoslopeRoofRtLt, &claDrawSectionView::DrawGabledRoofRtLt,
                      &claDrawSectionView::DrawHippedRoofElevation, &claDrawSectionView::DrawMansardRoofRtLt,
                      &claDrawSectionView::DrawMultispanRoofRtLt, &claDrawSectionView::DrawSawtoothRoofRtLt,
                      &claDrawSectionView::DrawArchedRoofRtLt});
    });
}

// ---- Geometry checks ----

bool claDrawSectionView::CheckOverhangs() const {
    for (float o : in_.Overhang)
        if (o > 0) return true;
    return false;
}

bool claDrawSectionView::CheckMansardRoof() {
    return TrapClass(kClass, "CheckMansardRoof", [&]() -> bool {
        bool result = false;
        if (in_.S1 == 0 || in_.S2 == 0) return result;
        // The steep faces rise from the walls along the ridge and share the span across it.
        const float run = in_.S2 * 12 / in_.S1;
        if ((RidgeOdd() ? in_.W1 : in_.W2) / 2 >= run) return result;
        result = true;
        MsgBox(std::string("The building width(lines ") + (RidgeOdd() ? "1 & 3" : "2 & 4") +
                   "), roof rise, and roof slope entered have created an impossible roof." + kCR + "To remedy this," +
                   kCR + "1. Increase building width, " + kCR + "2. Decrease roof rise, or" + kCR +
                   "3. Increase roof slope",
               vbOKOnly, "Warning");
        if (Window() && host_) host_->FocusRoofGrid();
        return result;
    });
}

bool claDrawSectionView::CheckArchedRoof() {
    return TrapClass(kClass, "CheckArchedRoof", [&]() -> bool {
        bool result = false;
        const float half = ArchWidthFt() / 2;
        if (half >= in_.S1) return result;
        if (!Window()) {  // paper: draw the corrected arch, change nothing
            in_.S1 = half;
            return result;
        }
        result = true;
        MsgBox("The roof rise can not be more than half of the building width.", vbOKOnly, "Warning");
        // The roof grid takes a rise in the unit system in force.
        const double shown = units::SIInForce() ? double(half) * units::kFtToM : double(half);
        SectData->SetRoofSlope(0, 1, Variant(shown));
        if (host_) {
            host_->SectionCorrected();
            host_->FocusRoofGrid();
        }
        return result;
    });
}

// ---- Helpers ----

void claDrawSectionView::SolidThin() {
    DrawTarget->SetDrawStyle(vbSolid);
    DrawTarget->SetDrawWidth(ThinLineWidth);
}

void claDrawSectionView::Seg(float x1, float y1, float x2, float y2) { DrawTarget->Line(x1, y1, x2, y2, kText); }

void claDrawSectionView::To(float x, float y) {
    DrawTarget->Line(DrawTarget->CurrentX(), DrawTarget->CurrentY(), x, y, kText);
}

void claDrawSectionView::Label(const std::string& text, float x, float y) {
    DrawTarget->SetCurrentX(x);
    DrawTarget->SetCurrentY(y);
    DrawTarget->Print(text);
}

// A letter is taken as 135 twips wide and 165 high.
void claDrawSectionView::Centred(const std::string& text, float x, float y) { Label(text, x - 67.5f, y - 82.5f); }

claDrawSectionView::ViewSides claDrawSectionView::Sides() const {
    // Front looks at W4 (W1 left, W3 right), back at W2, right at W3, left at W1.
    static constexpr ViewSides kSides[5] = {{0, 0, 0}, {4, 1, 3}, {2, 3, 1}, {3, 4, 2}, {1, 2, 4}};
    return in_.View >= 0 && in_.View <= 4 ? kSides[in_.View] : ViewSides{};
}

float claDrawSectionView::WallSlope(int16_t wall) const {
    // A hipped roof's planes beside its ridge take row 1, its ends row 2; every other roof row 1.
    if (in_.Shape == kHippedRoof) return drawing::RoofPlaneWall(0, RidgeOdd()) % 2 == wall % 2 ? in_.S1 : in_.S2;
    return in_.S1;
}

std::string claDrawSectionView::PlaneLetter(int16_t wall) const {
    const bool twoPlanes = in_.Shape == kGabledRoof || (in_.Shape == kMansardRoof && in_.Main);
    const int planes = in_.Shape == kHippedRoof ? 4 : twoPlanes ? 2 : 0;
    for (int plane = 0; plane < planes; ++plane)
        if (drawing::RoofPlaneWall(plane, RidgeOdd()) == wall) return std::string(1, static_cast<char>('A' + plane));
    return "";
}

drawing::HipPlan claDrawSectionView::Hip() const {
    return drawing::HippedRoofPlan(in_.W1 / ScaleFactor, in_.W2 / ScaleFactor, WallSlope(1), WallSlope(2));
}

float claDrawSectionView::DeepestDropFt() const {
    float deepest = 0;
    if (Arched()) return deepest;  // an arch's row 1 is its rise, not a slope
    for (int16_t w = 1; w <= 4; ++w) deepest = std::max(deepest, WallSlope(w) * in_.Overhang[size_t(w - 1)] / 12);
    return deepest;
}

float claDrawSectionView::SpanTwips() const { return (RidgeOdd() ? in_.W1 : in_.W2) / ScaleFactor; }

int16_t claDrawSectionView::Bays() const {
    // More bays than the sketch can tell apart are drawn as that many: a mistyped count (3e10) neither
    // overflows an integer nor draws for ever.
    constexpr float kMostBays = 500;
    if (!(in_.S2 > 0)) return 0;
    return CInt(Variant(in_.S2 < kMostBays ? in_.S2 : kMostBays));
}

// ---- Outline and wall labels ----

void claDrawSectionView::DrawRectangle(float vertical, float horizontal) {
    TrapClass(kClass, "DrawRectangle", [&] {
        Surface& s = *DrawTarget;
        const bool elevation = LocalViewIndex != 0;
        const float d = elevation ? RoofRise / 2 : 0;
        // An elevation is centred from the top of the roof to the ground, or to an overhang's edge
        // that drops below the ground (a very steep roof).
        float below = vertical;
        if (elevation && !Arched())
            for (int w = 1; w <= 4; ++w) below = std::max(below, OverhangDrop[size_t(w)]);
        const float x0 = CenterX - horizontal / 2;
        const float x1 = x0 + horizontal;
        const float yb = CenterY + vertical / 2 + d - (below - vertical) / 2;
        const float yt = yb - vertical;
        LineX1 = {x0, x0, x1, x1};
        LineY1 = {yb, yt, yt, yb};
        LineX2 = {x0, x1, x1, x0};
        LineY2 = {yt, yt, yb, yb};

        if (!elevation) {
            // The walls, inside the roof edge by the overhangs; an attached section's wall against
            // its parent is solid and thick.
            const int facing = OppositeWall(in_.ConnWall);
            const float wx0 = x0 + Overhang[1], wx1 = x1 - Overhang[3];
            const float wyt = yt + Overhang[2], wyb = yb - Overhang[4];
            const float px[5] = {wx0, wx0, wx1, wx1, wx0};
            const float py[5] = {wyb, wyt, wyt, wyb, wyb};
            for (int w = 0; w < 4; ++w) {
                const bool party = !in_.Main && w == facing;
                s.SetDrawStyle(party ? vbSolid : vbDot);
                s.SetDrawWidth(party ? ThickLineWidth : ThinLineWidth);
                s.Line(px[w], py[w], px[w + 1], py[w + 1], vbBlue);
            }
        }
        SolidThin();
        for (int i = 0; i < 4; ++i) {
            if (i == 1 && elevation && in_.Shape != 0) {
                // The eave line seen behind the roof.
                s.SetDrawStyle(vbDot);
                s.Line(LineX1[1], LineY1[1], LineX2[1], LineY2[1], vbBlue);
                s.SetDrawStyle(vbSolid);
                continue;
            }
            s.Line(LineX1[size_t(i)], LineY1[size_t(i)], LineX2[size_t(i)], LineY2[size_t(i)], kText);
        }
        if (elevation) {
            s.SetDrawWidth(ThickLineWidth);
            s.Line(x0 - 200, yb, x1 + 200, yb, kText);
            s.SetDrawWidth(ThinLineWidth);
            if (ParapetHgt > 0 && in_.Main && in_.Shape != 4) {
                s.Line(x0, yt, x0, yt - ParapetHgt, kText);
                To(x1, yt - ParapetHgt);
                To(x1, yt);
            }
        }
        // Labels are placed as if 255 twips wide and 165 high, 15 twips from the rectangle.
        const float ym = (yt + yb) / 2 - 82.5f;
        const float left = x0 - 270, right = x1 + 15, centre = CenterX - 127.5f;
        switch (in_.View) {
            case 0:
                Label("W1", left, ym);
                Label("W3", right, ym);
                Label("W2", (x0 + x1) / 2 - 127.5f, yt - 180);
                Label("W4", (x0 + x1) / 2 - 127.5f, yb + 15);
                break;
            case 1:
                Label("W1", left, ym);
                Label("W4", centre, ym);
                Label("W3", right, ym);
                break;
            case 2:
                Label("W3", left, ym);
                Label("W2", centre, ym);
                Label("W1", right, ym);
                break;
            case 3:
                Label("W4", left, ym);
                Label("W3", centre, ym);
                Label("W2", right, ym);
                break;
            case 4:
                Label("W2", left, ym);
                Label("W1", centre, ym);
                Label("W4", right, ym);
                break;
            default: break;
        }
        SolidThin();
    });
}

// ---- Flat, monoslope and gabled roofs ----

void claDrawSectionView::DrawFlatRoof() {
    TrapClass(kClass, "DrawFlatRoof", [&] {
        const bool flat = in_.Shape == kFlatRoof;
        const float* O = Overhang.data();
        switch (in_.View) {
            case 0:
                if (CheckOverhangs()) {
                    W1Length = W1Length + O[2] + O[4];
                    W2Length = W2Length + O[1] + O[3];
                }
                DrawRectangle(W1Length, W2Length);
                break;
            case 1:
                DrawRectangle(EaveHeight, W2Length);
                if (flat) DrawOverhangsFlatRoof(O[1], O[3]);
                break;
            case 2:
                DrawRectangle(EaveHeight, W2Length);
                if (flat) DrawOverhangsFlatRoof(O[3], O[1]);
                break;
            case 3:
                DrawRectangle(EaveHeight, W1Length);
                if (flat) DrawOverhangsFlatRoof(O[4], O[2]);
                break;
            case 4:
                DrawRectangle(EaveHeight, W1Length);
                if (flat) DrawOverhangsFlatRoof(O[2], O[4]);
                break;
            default: break;
        }
    });
}

void claDrawSectionView::DrawOverhangsFlatRoof(float LeftOverhang, float RightOverhang) {
    TrapClass(kClass, "DrawOverhangsFlatRoof", [&] {
        SolidThin();
        Seg(X0(), Yt(), X0() - LeftOverhang, Yt());
        Seg(X1(), Yt(), X1() + RightOverhang, Yt());
    });
}

void claDrawSectionView::DrawMonoGabledRtLt(float RoofHgt, float LeftOverhang, float RightOverhang, float FrontDrop) {
    TrapClass(kClass, "DrawMonoGabledRtLt", [&] {
        SolidThin();
        const float l = X0() - LeftOverhang, r = X1() + RightOverhang, yt = Yt();
        Seg(l, yt + FrontDrop, l, yt - RoofHgt);
        To(r, yt - RoofHgt);
        To(r, yt + FrontDrop);
        To(l, yt + FrontDrop);
        // Roofs of one surface are "A" from either side; a gabled roof shows the plane of the wall
        // looked at; otherwise the far slope shows.
        const bool single = in_.Shape == 1 || in_.Shape == 7 || (in_.Shape == 4 && !in_.Main);
        const std::string letter = in_.Shape == kGabledRoof        ? PlaneLetter(Sides().Facing)
                                   : single || LocalViewIndex == 4 ? "A"
                                                                   : "B";
        Centred(letter, CenterX, yt - RoofHgt / 2);
    });
}

void claDrawSectionView::DrawLeftViewMonoSaw(float RoofHgt) {
    TrapClass(kClass, "DrawLeftViewMonoSaw", [&] {
        SolidThin();
        const float x0 = X0(), x1 = X1(), ye = Yt() + OverhangDrop[3];
        const float top = ye - RoofHgt - OverhangDrop[1];
        Seg(x0, ye, x0 - Overhang[2], ye);
        To(x0 - Overhang[2], top);
        To(x1 + Overhang[4], top);
        To(x1 + Overhang[4], ye);
        To(x1, ye);
        To(x1, ye - RoofHgt);
        Seg(x0, ye, x0, ye - RoofHgt);
        To(x1, ye - RoofHgt);
    });
}

void claDrawSectionView::DrawGableEnd(float RoofHgt) {
    // The overhangs of the walls at the view's sides, the drop of the one looked at.
    const ViewSides v = Sides();
    DrawMonoGabledRtLt(RoofHgt, Overhang[size_t(v.Left)], Overhang[size_t(v.Right)], OverhangDrop[size_t(v.Facing)]);
}

void claDrawSectionView::DrawEndOn(float RoofHgt) {
    TrapClass(kClass, "DrawEndOn", [&] {
        const ViewSides v = Sides();
        const float Ol = Overhang[size_t(v.Left)], Dl = OverhangDrop[size_t(v.Left)];
        const float Or = Overhang[size_t(v.Right)], Dr = OverhangDrop[size_t(v.Right)];
        SolidThin();
        const float x0 = X0(), x1 = X1(), yt = Yt();
        Seg(x0 - Ol, yt + Dl, (x0 + x1) / 2, yt - RoofHgt);
        To(x1 + Or, yt + Dr);
        Label(PlaneLetter(v.Left), x0 - Ol - 135, yt + Dr - 165);
        Label(PlaneLetter(v.Right), x1 + Or + 25, yt + Dr - 165);
    });
}

void claDrawSectionView::DrawMonoslopeRoofTop() {
    TrapClass(kClass, "DrawMonoslopeRoofTop", [&] {
        DrawFlatRoof();
        DrawTarget->SetFontSize(8);
        Label("A", CenterX - 67.5f, CenterY - 82.5f);
    });
}

void claDrawSectionView::DrawMonoslopeRoofFrBk() {
    TrapClass(kClass, "DrawMonoslopeRoofFrBk", [&] {
        const float Rm = SpanTwips() * in_.S1 / 12;
        DrawFlatRoof();
        SolidThin();
        const float x0 = X0(), x1 = X1(), yt = Yt();
        const float *O = Overhang.data(), *D = OverhangDrop.data();
        if (LocalViewIndex == 1) {  // the high wall on the left
            Seg(x0, yt, x0, yt - Rm);
            Seg(x0 - O[1], yt - Rm - D[1], x1 + O[3], yt + D[3]);
        } else {
            Seg(x1, yt, x1, yt - Rm);
            Seg(x1 + O[1], yt - Rm - D[1], x0 - O[3], yt + D[3]);
        }
        DrawTarget->SetFontSize(8);
        Label("A", CenterX - 67.5f, yt - Rm);
    });
}

void claDrawSectionView::DrawMonoslopeRoofRtLt() {
    TrapClass(kClass, "DrawMonoslopeRoofRtLt", [&] {
        const float Rm = SpanTwips() * in_.S1 / 12;
        DrawFlatRoof();
        if (LocalViewIndex == 3)
            DrawMonoGabledRtLt(Rm, Overhang[4], Overhang[2], OverhangDrop[3]);
        else
            DrawLeftViewMonoSaw(Rm);
    });
}

void claDrawSectionView::DrawGabledRoofTop() {
    TrapClass(kClass, "DrawGabledRoofTop", [&] {
        DrawFlatRoof();
        SolidThin();
        const float x0 = X0(), x1 = X1(), yt = Yt(), yb = Yb();
        if (!RidgeOdd()) {
            const float x = ((x0 + Overhang[1]) + (x1 - Overhang[3])) / 2;  // midway between W1 and W3
            Seg(x, yb, x, yt);
            Centred("A", x0 + (x1 - x0) / 4, (yt + yb) / 2);
            Centred("B", x1 - (x1 - x0) / 4, (yt + yb) / 2);
        } else {
            const float y = ((yb - Overhang[4]) + (yt + Overhang[2])) / 2;  // midway between W2 and W4
            Seg(x0, y, x1, y);
            Centred("A", (x0 + x1) / 2, yt + (yb - yt) / 4);
            Centred("B", (x0 + x1) / 2, yb - (yb - yt) / 4);
        }
    });
}

void claDrawSectionView::DrawGabledRoofFrBk() {
    TrapClass(kClass, "DrawGabledRoofFrBk", [&] {
        const float Rg = (SpanTwips() / 2) * in_.S1 / 12;
        DrawFlatRoof();
        DrawEndOn(Rg);
    });
}

void claDrawSectionView::DrawGabledRoofRtLt() {
    TrapClass(kClass, "DrawGabledRoofRtLt", [&] {
        const float Rg = (SpanTwips() / 2) * in_.S1 / 12;
        DrawFlatRoof();
        DrawGableEnd(Rg);
    });
}

// ---- Hipped and mansard roofs ----

void claDrawSectionView::DrawHippedRoofTop() {
    TrapClass(kClass, "DrawHippedRoofTop", [&] {
        DrawFlatRoof();
        SolidThin();
        const drawing::HipPlan hip = Hip();
        const float E = hip.EndDepth;  // depth of each hipped end, from the outline's ends
        const float x0 = X0(), x1 = X1(), yt = Yt(), yb = Yb();
        if (hip.RidgeAlongW1) {
            const float xm = x0 + (x1 - x0) / 2, ym = (yt + yb) / 2;
            Seg(x0, yb, xm, yb - E);
            Seg(x1, yb, xm, yb - E);
            To(xm, yt + E);
            Seg(x0, yt, xm, yt + E);
            Seg(x1, yt, xm, yt + E);
            Centred(PlaneLetter(1), x0 + (x1 - x0) / 4, ym);
            Centred(PlaneLetter(3), x1 - (x1 - x0) / 4, ym);
            Centred(PlaneLetter(4), xm, yb - E / 2);
            Centred(PlaneLetter(2), xm, yt + E / 2);
        } else {
            const float ym = (yt + yb) / 2;
            Seg(x0, yb, x0 + E, ym);
            Seg(x0, yt, x0 + E, ym);
            To(x1 - E, ym);
            Seg(x1, yt, x1 - E, ym);
            Seg(x1, yb, x1 - E, ym);
            Centred(PlaneLetter(2), (x0 + x1) / 2, yt + (yb - yt) / 4);
            Centred(PlaneLetter(4), (x0 + x1) / 2, yb - (yb - yt) / 4);
            Centred(PlaneLetter(1), x0 + E / 2, ym);
            Centred(PlaneLetter(3), x1 - E / 2, ym);
        }
    });
}

void claDrawSectionView::DrawHippedRoofElevation() {
    const int16_t facing = Sides().Facing;
    if (Hip().RidgeAlongW1 == (facing == 1 || facing == 3))
        DrawHippedRoofRtLt();
    else
        DrawHippedRoofFrBk();
}

void claDrawSectionView::DrawHippedRoofFrBk() {
    TrapClass(kClass, "DrawHippedRoofFrBk", [&] {
        const float Rh = Hip().Rise;
        DrawFlatRoof();
        DrawEndOn(Rh);
        SolidThin();
        const ViewSides v = Sides();
        const float x0 = X0(), x1 = X1(), yt = Yt();
        const float Dr = OverhangDrop[size_t(v.Right)];
        Seg(x1 + Overhang[size_t(v.Right)], yt + Dr, x0 - Overhang[size_t(v.Left)], yt + Dr);
        Centred(PlaneLetter(v.Facing), (x0 + x1) / 2, yt - Rh / 2);
    });
}

void claDrawSectionView::DrawHippedRoofRtLt() {
    TrapClass(kClass, "DrawHippedRoofRtLt", [&] {
        const drawing::HipPlan hip = Hip();
        const float Rh = hip.Rise, E = hip.EndDepth;
        DrawFlatRoof();
        const ViewSides v = Sides();
        const float lo = Overhang[size_t(v.Left)], ld = OverhangDrop[size_t(v.Left)];
        const float ro = Overhang[size_t(v.Right)], rd = OverhangDrop[size_t(v.Right)];
        SolidThin();
        const float x0 = X0(), x1 = X1(), yt = Yt();
        Seg(x0 - lo, yt + ld, x0 + E, yt - Rh);
        To(x1 - E, yt - Rh);
        To(x1 + ro, yt + rd);
        To(x0 - lo, yt + ld);
        Centred(PlaneLetter(v.Facing), (x0 + x1) / 2, yt - Rh / 2);
        Label(PlaneLetter(v.Left), x0 - lo - 67.5f, yt - Rh - 82.5f);
        Label(PlaneLetter(v.Right), x1 + ro, yt - Rh - 82.5f);
    });
}

void claDrawSectionView::DrawMansardRoofTop() {
    TrapClass(kClass, "DrawMansardRoofTop", [&] {
        if (in_.S1 == 0 || in_.S2 == 0) {
            notDrawn_ = in_.S1 == 0 ? "the roof slope is 0." : "the roof rise is 0.";
            return;
        }
        const float run = in_.S2 * 12 / in_.S1 / ScaleFactor;
        DrawFlatRoof();
        SolidThin();
        const float x0 = X0(), x1 = X1(), yt = Yt(), yb = Yb();
        // The steep faces along W1 and W3, or along W2 and W4 with the ridge turned.
        if (!RidgeOdd()) {
            Seg(x0 + run, yb, x0 + run, yt);
            Seg(x1 - run, yt, x1 - run, yb);
            Centred("A", x0 + run / 2, (yt + yb) / 2);
            Centred("B", x1 - run / 2, (yt + yb) / 2);
        } else {
            Seg(x0, yt + run, x1, yt + run);
            Seg(x1, yb - run, x0, yb - run);
            Centred("A", (x0 + x1) / 2, yt + run / 2);
            Centred("B", (x0 + x1) / 2, yb - run / 2);
        }
    });
}

void claDrawSectionView::DrawMansardRoofFrBk() {
    TrapClass(kClass, "DrawMansardRoofFrBk", [&] {
        // Without a slope the steep faces have no run: the view stays empty, as the plan does.
        if (in_.S1 == 0) {
            notDrawn_ = "the roof slope is 0.";
            return;
        }
        const float Rm = in_.S2 / ScaleFactor;
        const float run = in_.S2 * 12 / in_.S1 / ScaleFactor;
        // The steep faces rise from the walls at the view's sides.
        const ViewSides v = Sides();
        const float lo = Overhang[size_t(v.Left)], ld = OverhangDrop[size_t(v.Left)];
        const float ro = Overhang[size_t(v.Right)], rd = OverhangDrop[size_t(v.Right)];
        DrawFlatRoof();
        SolidThin();
        const float x0 = X0(), x1 = X1(), yt = Yt(), P = ParapetHgt;
        Seg(x0 - lo, yt + ld, x0 + run, yt - Rm);
        To(x1 - run, yt - Rm);
        To(x1 + ro, yt + rd);
        Seg(x0 + run, yt - Rm, x0 + run, yt - Rm + P);  // the recess of the flat top
        To(x1 - run, yt - Rm + P);
        To(x1 - run, yt - Rm);
        Label(PlaneLetter(v.Left), x0 - lo - 135, yt + ld - 165);
        Label(PlaneLetter(v.Right), x1 + ro, yt + ld - 165);
    });
}

void claDrawSectionView::DrawMansardRoofRtLt() {
    TrapClass(kClass, "DrawMansardRoofRtLt", [&] {
        const float Rm = in_.S2 / ScaleFactor;
        DrawFlatRoof();
        DrawGableEnd(Rm);
        // The recess of the flat top, hidden behind the steep face.
        DrawTarget->SetDrawStyle(vbDot);
        DrawTarget->SetDrawWidth(ThinLineWidth);
        const float x0 = X0(), x1 = X1(), yt = Yt(), P = ParapetHgt;
        Seg(x0, yt - Rm, x0, yt - Rm + P);
        To(x1, yt - Rm + P);
        To(x1, yt - Rm);
    });
}

// ---- Multispan, sawtooth and arched roofs ----

void claDrawSectionView::DrawBayLines(int parts) {
    // The bays stand across the span, as the MWFRS rows (the wind normal to the ridges) and the mean
    // roof height take them: across W2 with the ridge 0 or 2, across W1 with 1 or 3. Each of `parts`
    // steps ends on a line, the last on the outline.
    SolidThin();
    if (!RidgeOdd()) {
        const float c = (X1() - X0()) / static_cast<float>(parts);
        float x = X0();
        for (int i = 0; i < parts; ++i) {
            x = x + c;
            Seg(x, Yb(), x, Yt());
        }
    } else {
        const float c = (Yb() - Yt()) / static_cast<float>(parts);
        float y = Yt();
        for (int i = 0; i < parts; ++i) {
            y = y + c;
            Seg(X0(), y, X1(), y);
        }
    }
}

void claDrawSectionView::DrawMultispanRoofTop() {
    TrapClass(kClass, "DrawMultispanRoofTop", [&] {
        DrawFlatRoof();
        const int16_t n = Bays();
        if (n == 0) return;
        DrawBayLines(2 * n);  // ridges and valleys alternate every half bay
    });
}

void claDrawSectionView::DrawMultispanRoofFrBk() {
    TrapClass(kClass, "DrawMultispanRoofFrBk", [&] {
        DrawFlatRoof();
        const int16_t n = Bays();
        if (n == 0) return;
        const float b = SpanTwips() / n;
        const float rise = (b / 2) * in_.S1 / 12;
        SolidThin();
        float x = X0();
        const float yt = Yt();
        for (int i = 0; i < n; ++i) {
            Seg(x, yt, x + b / 2, yt - rise);
            To(x + b, yt);
            x = x + b;
        }
    });
}

void claDrawSectionView::DrawMultispanRoofRtLt() {
    TrapClass(kClass, "DrawMultispanRoofRtLt", [&] {
        const int16_t n = Bays();
        const float rise = n == 0 ? 0 : (SpanTwips() / n / 2) * in_.S1 / 12;
        DrawFlatRoof();
        DrawGableEnd(rise);
    });
}

void claDrawSectionView::DrawSawtoothRoofTop() {
    TrapClass(kClass, "DrawSawtoothRoofTop", [&] {
        DrawFlatRoof();
        const int16_t n = Bays();
        if (n == 0) return;
        DrawBayLines(n);
    });
}

void claDrawSectionView::DrawSawtoothRoofFrBk() {
    TrapClass(kClass, "DrawSawtoothRoofFrBk", [&] {
        DrawFlatRoof();
        const int16_t n = Bays();
        if (n == 0) return;
        const float b = SpanTwips() / n;
        const float rise = b * in_.S1 / 12;
        SolidThin();
        float x = X0();
        const float yt = Yt();
        for (int i = 0; i < n; ++i) {
            if (LocalViewIndex == 1) {  // steep face at the left of each bay
                Seg(x, yt, x, yt - rise);
                To(x + b, yt);
            } else {
                Seg(x, yt, x + b, yt - rise);
                To(x + b, yt);
            }
            x = x + b;
        }
    });
}

void claDrawSectionView::DrawSawtoothRoofRtLt() {
    TrapClass(kClass, "DrawSawtoothRoofRtLt", [&] {
        const int16_t n = Bays();
        const float rise = n == 0 ? 0 : (SpanTwips() / n) * in_.S1 / 12;
        DrawFlatRoof();
        if (LocalViewIndex == 3)
            DrawMonoGabledRtLt(rise, Overhang[4], Overhang[2], OverhangDrop[3]);
        else
            DrawLeftViewMonoSaw(rise);
    });
}

void claDrawSectionView::DrawArchedRoofTop() {
    TrapClass(kClass, "DrawArchedRoofTop", [&] { DrawMonoslopeRoofTop(); });
}

void claDrawSectionView::DrawArchedRoofFrBk() {
    TrapClass(kClass, "DrawArchedRoofFrBk", [&] {
        DrawFlatRoof();
        const float L = RidgeOdd() ? Overhang[2] + W1Length + Overhang[4] : Overhang[1] + W2Length + Overhang[3];
        const float Ra = in_.S1 / ScaleFactor;
        const bool first = LocalViewIndex == 1;
        const float lo = Overhang[first ? 1 : 3], Dl = OverhangDrop[first ? 1 : 3];
        const float ro = Overhang[first ? 3 : 1];
        const float x0 = X0(), x1 = X1(), yt = Yt();
        // An arch of no rise (before one is entered) is its chord alone.
        if (Ra > 0 && L > 0) {
            const double k = double(Ra) / double(L);
            const double X = 4 * k / (4 * std::pow(k, 2) + 1);
            const float t = static_cast<float>(ArcSin(X));
            float radius, start, end;
            if (t == -1) {  // a half circle
                radius = L / 2;
                start = 0;
                end = drawing::kPi;
            } else {
                radius = L / (2 * std::sin(t));
                start = drawing::kPi / 2 - t;
                end = drawing::kPi / 2 + t;
            }
            DrawTarget->Circle((x0 + x1) / 2, yt - Ra + radius + Dl, radius, start, end);
        }
        Seg(x0 - lo, yt + Dl, x1 + ro, yt + Dl);
        Centred("A", (x0 + x1) / 2, yt - Ra / 2);
    });
}

void claDrawSectionView::DrawArchedRoofRtLt() {
    TrapClass(kClass, "DrawArchedRoofRtLt", [&] {
        const float Ra = in_.S1 / ScaleFactor;
        DrawFlatRoof();
        DrawGableEnd(Ra);
    });
}

}  // namespace brv
