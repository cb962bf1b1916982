#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "building/claDataMainBdg.h"
#include "drawing/claDrawComposite.h"
#include "drawing/claDrawStructure.h"
#include "model/Codes.h"
#include "model/claCurrentStruct.h"
#include "model/claDataContainer.h"
#include "model/modGlobalVariables.h"
#include "platform/ErrorReport.h"
#include "platform/PageSurface.h"
#include "platform/PathText.h"
#include "reports/DesignPageFrame.h"
#include "reports/TextFit.h"
#include "reports/Typeset.h"
#include "reports/claPrint_DesignReports.h"

namespace brv {

namespace {
constexpr const char* kClass = "claPrint_DesignReports";

// The right end of the page's rules: no text passes it.
constexpr float kRuleRight = 11150;
// A value too long for its label's line goes on beside the label in a second line, set smaller where
// two lines do not hold it, down to 12 points, and in further lines at 12 points where two do not
// hold it there: the title page prints every project text whole, as long as its room holds it.
constexpr float kFloor = kProjectTextFloor;
constexpr size_t kLinesBeforeSmaller = 2;

// A label and its value, laid out from X `x` to the rules' end: on one line at `size` points where
// they fit it; else the value in lines beside the label (no Lines: one line).
struct LabelledText {
    std::string Label, Value;
    typeset::FittedLines Fit;
    float LineHeight = 0;
    float Height() const { return LineHeight * static_cast<float>(std::max<size_t>(1, Fit.Lines.size())); }
};

LabelledText LayOut(Surface& p, const std::string& label, const std::string& value, float x, float size,
                    size_t roomLines) {
    const float held = p.FontSize();
    LabelledText t{label, value, {}, 0};
    t.Fit.Size = size;
    p.SetFontSize(size);
    if (!typeset::Fits(p, value, kRuleRight - x, label))
        t.Fit = typeset::FitLinesInRoom(p, value, kRuleRight - x, size, kFloor,
                                        std::min(kLinesBeforeSmaller, roomLines), roomLines, label);
    p.SetFontSize(t.Fit.Size);
    // A line of the font: whatever its text (the value may be millions of characters).
    t.LineHeight = p.TextHeight(label);
    p.SetFontSize(held);
    return t;
}

// Prints a label and its value from (x, y), its lines a line of their font apart; the size stays
// the one they were set at.
void Print(Surface& p, const LabelledText& t, float x, float y) {
    p.SetFontSize(t.Fit.Size);
    if (t.Fit.Lines.empty()) {
        typeset::Text(p, t.Label + t.Value, x, y);
        return;
    }
    typeset::Text(p, t.Label, x, y);
    const float at = x + p.TextWidth(t.Label);
    for (size_t i = 0; i < t.Fit.Lines.size(); ++i)
        typeset::Text(p, t.Fit.Lines[i], at, y + t.LineHeight * static_cast<float>(i));
}

// "Project Name:" and the name, 20 points, at (1250, 2000) above the rule at 2700; a name in more
// than one line is moved up so that its last line ends a gap above the rule, and may take the room
// from the top of the page (300, where the numbered pages print it) down to there.
void PrintProjectName(Surface& p, const std::string& name) {
    constexpr float kX = 1250, kY = 2000, kTop = 300, kRuleY = 2700, kGap = 60;
    p.SetFontSize(kFloor);
    constexpr const char* kLabel = "Project Name:    ";
    const auto room = static_cast<size_t>((kRuleY - kGap - kTop) / p.TextHeight(kLabel));
    const LabelledText t = LayOut(p, kLabel, name, kX, 20, room);
    Print(p, t, kX, std::min(kY, kRuleY - kGap - t.Height()));
    p.SetFontSize(20);
}

// The project lines between the rule at 9500 and the design file's name at 14200: "Location: ",
// "By: " and "Start Date: " with their values from (2000, 9800), 500 twips apart or a gap of 155
// below a value in more lines, then "Comments: " and the comments beside it (LineWrap: six lines of
// at most 50 characters, a line apart). At 15 points where that ends a gap (100 twips) above the
// file name's line; else all of it smaller, down to 12 points; and where even that does not end
// there, the longest values keep fewer lines, their last shortened.
void PrintProjectLines(Surface& p, const claDataContainer& c) {
    constexpr float kX = 2000, kTop = 9800, kBottom = 14200 - 100, kPitch = 500, kGap = 155;
    constexpr int32_t kCommentsX = 3750, kCommentsLength = 50;
    constexpr int16_t kCommentsLines = 6;
    const std::pair<const char*, std::string> values[] = {
        {"Location: ", c.ProjLocation()}, {"By: ", c.ProjDesigner()}, {"Start Date: ", c.ProjDate()}};
    struct Layout {
        float Size = 0;
        std::vector<LabelledText> Fields;
        float CommentsY = kTop;
        float Bottom = 0;
        size_t Longest = 0;  // the lines of the longest value
    };
    auto layOut = [&](float size, size_t roomLines) {
        Layout l;
        l.Size = size;
        for (const auto& [label, value] : values) {
            l.Fields.push_back(LayOut(p, label, value, kX, size, roomLines));
            l.CommentsY += std::max(kPitch, l.Fields.back().Height() + kGap);
            l.Longest = std::max(l.Longest, l.Fields.back().Fit.Lines.size());
        }
        p.SetFontSize(size);
        const typeset::WrappedText comments =
            typeset::WrapLines(p, c.ProjComments(), kCommentsLength, kCommentsLines, kRuleRight - kCommentsX);
        l.Bottom = l.CommentsY + static_cast<float>(std::max(1, comments.InkLines()) - 1) * float(comments.Spacing) +
                   p.TextHeight("Comments: ");
        return l;
    };
    // A value may take every line of the band at 12 points.
    p.SetFontSize(kFloor);
    const auto band = static_cast<size_t>((kBottom - kTop) / p.TextHeight("Comments: "));
    Layout l = layOut(15, band);
    for (float size = 14; l.Bottom > kBottom && size >= kFloor; size -= 1) l = layOut(size, band);
    for (size_t lines = l.Longest; l.Bottom > kBottom && lines > 1; --lines) l = layOut(kFloor, lines - 1);

    float y = kTop;
    for (const LabelledText& field : l.Fields) {
        Print(p, field, kX, y);
        y += std::max(kPitch, field.Height() + kGap);
    }
    p.SetFontSize(l.Size);
    typeset::Text(p, "Comments: ", kX, y);
    typeset::LineWrap(p, static_cast<int32_t>(y), kCommentsX, c.ProjComments(), kCommentsLength, kCommentsLines,
                      kRuleRight - kCommentsX);
}
}  // namespace

void claPrint_DesignReports::PrintTitlePage() {
    claDataContainer& c = DataContainer();
    TrapClass(kClass, "PrintTitlePage", [&] {
        PageSurface& p = printer_;
        PrintProjectName(p, c.ProjName());
        p.SetDrawWidth(8);
        p.Line(425, 2700, kRuleRight, 2700);

        // The picture: the bare outline of a building (no wall numbers or roof lines while the
        // flag is set), or the outline of the structure.
        c.PrintTitlePageFlag = true;
        struct ClearFlag {
            claDataContainer& c;
            ~ClearFlag() { c.PrintTitlePageFlag = false; }
        } clear{c};
        claCurrentStruct* s = c.CurrentStructData();
        switch (c.StructureIndex()) {
            case kBuilding:
                if (s && s->AsBuilding())
                    claDrawComposite().DrawComposite(p, "printer", *s->AsBuilding(), 6000, 6000, 5700, 6000);
                break;
            case kChimneyTank: claDrawStructure().PrintChimneyDrawing(p, "printer", 5000, 5000, 5700, 6000); break;
            case kSign: claDrawStructure().PrintSignDrawing(p, "printer", 5000, 5000, 5700, 6000); break;
            case kTrussedTower: claDrawStructure().PrintTowerPicture(p, "printer", 5000, 5000, 5700, 6000); break;
            case kDomedStructure: claDrawStructure().PrintDomedDrawing(p, "printer", 5000, 5000, 5700, 6000); break;
            default: break;
        }
        c.PrintTitlePageFlag = false;

        p.SetDrawWidth(8);
        p.Line(425, 9500, 11150, 9500);
        PrintProjectLines(p, c);

        // The design file's name at the foot, shortened to at most 53 characters: at 10 points even
        // that many of the widest letters (an em, 200 twips, each) end inside the rules.
        p.SetFontSize(10);
        p.SetCurrentX(500);
        p.SetCurrentY(14200);
        p.Print(ShortenedPath(DesignFileName, 50));
    });
}

}  // namespace brv
