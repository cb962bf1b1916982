#include <algorithm>
#include <string>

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
#include "reports/TextFit.h"
#include "reports/Typeset.h"
#include "reports/claPrint_DesignReports.h"

namespace brv {

namespace {
constexpr const char* kClass = "claPrint_DesignReports";

// The right end of the page's rules: no text passes it.
constexpr float kRuleRight = 11150;

// A label and its value on one line at `size` points from (x, y); a value too long for the line
// goes on beside the label in further lines, up to `maxLines`, set smaller where it must (down to 12
// points) and shortened at that size if it still does not fit. The lines are a line of the font apart;
// the result is the height they take.
float LabelledLines(Surface& p, const std::string& label, const std::string& value, float x, float y, float size,
                    size_t maxLines) {
    p.SetFontSize(size);
    if (p.TextWidth(label + value) <= kRuleRight - x) {
        typeset::Text(p, label + value, x, y);
        return p.TextHeight(label + value);
    }
    const typeset::FittedLines f = typeset::FitLines(p, value, kRuleRight - x, size, 12, maxLines, label);
    p.SetFontSize(f.Size);
    const float h = p.TextHeight(value);
    typeset::Text(p, label, x, y);
    for (size_t i = 0; i < f.Lines.size(); ++i)
        typeset::Text(p, f.Lines[i], x + p.TextWidth(label), y + h * static_cast<float>(i));
    p.SetFontSize(size);
    return h * static_cast<float>(f.Lines.size());
}

// "Project Name:" and the name, 20 points, on one line above the rule at 2700. A name too long for
// the line continues on a second, both lines moved up to stand above the rule; a name too long for
// two lines is set smaller, down to 12 points, and its second line shortened at that size.
void PrintProjectName(Surface& p, const std::string& name) {
    const std::string label = "Project Name:    ";
    constexpr float kX = 1250, kY = 2000, kRuleY = 2700, kGap = 60;
    p.SetFontSize(20);
    if (p.TextWidth(label + name) <= kRuleRight - kX) {
        typeset::Text(p, label + name, kX, kY);
        return;
    }
    // The lines' boxes (a line high each) end a gap above the rule.
    const typeset::FittedLines f = typeset::FitLines(p, name, kRuleRight - kX, 20, 12, 2, label);
    p.SetFontSize(f.Size);
    const float h = p.TextHeight(name);
    LabelledLines(p, label, name, kX, std::min(kY, kRuleY - kGap - h * static_cast<float>(f.Lines.size())), 20, 2);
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
        // The project lines 500 twips apart, a line and a gap; a location too long for its line goes
        // on in a second, as the project name does, and the lines below move down by it.
        p.SetFontSize(15);
        const struct {
            const char* label;
            std::string value;
            size_t lines;
        } lines[] = {
            {"Location: ", c.ProjLocation(), 2}, {"By: ", c.ProjDesigner(), 1}, {"Start Date: ", c.ProjDate(), 1}};
        float y = 9800;
        for (const auto& line : lines) {
            const float h = LabelledLines(p, line.label, line.value, 2000, y, 15, line.lines);
            y += std::max(500.0f, h + 500 - p.TextHeight(line.label));
        }
        typeset::Text(p, "Comments: ", 2000, y);
        typeset::LineWrap(p, static_cast<int32_t>(y), 3750, c.ProjComments(), 50, 6, kRuleRight - 3750);

        // The design file's name at the foot, shortened to at most 53 characters: at 10 points even
        // that many of the widest letters (an em, 200 twips, each) end inside the rules.
        p.SetFontSize(10);
        p.SetCurrentX(500);
        p.SetCurrentY(14200);
        p.Print(ShortenedPath(DesignFileName, 50));
    });
}

}  // namespace brv
