#include <algorithm>
#include <filesystem>
#include <string>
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
#include "reports/TextFit.h"
#include "reports/Typeset.h"
#include "reports/claPrint_DesignReports.h"

namespace brv {

namespace {
constexpr const char* kClass = "claPrint_DesignReports";

bool IsSeparator(char ch) { return ch == '\\' || ch == std::filesystem::path::preferred_separator; }

// The right end of the page's rules: no text passes it.
constexpr float kRuleRight = 11150;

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
    float size = 20;
    std::vector<std::string> lines;
    for (;; size -= 1) {
        p.SetFontSize(size);
        lines = typeset::Lines(p, name, kRuleRight - kX - p.TextWidth(label));
        if (lines.size() <= 2 || size <= 12) break;
    }
    const float room = kRuleRight - kX - p.TextWidth(label);
    if (lines.size() > 2) {
        std::string rest;
        for (size_t i = 1; i < lines.size(); ++i) rest += (i > 1 ? " " : "") + lines[i];
        lines = {lines[0], typeset::Shortened(p, rest, room)};
    }
    // The lines' boxes (a line high each) end a gap above the rule.
    const float h = p.TextHeight(name);
    const float y = std::min(kY, kRuleY - kGap - h * static_cast<float>(lines.size()));
    typeset::Text(p, label, kX, y);
    for (size_t i = 0; i < lines.size(); ++i)
        typeset::Text(p, lines[i], kX + p.TextWidth(label), y + h * static_cast<float>(i));
}
}  // namespace

std::string ShortenedFileName(const std::string& name) {
    const size_t n = name.size();
    if (n <= 50) return name;
    // The leftmost separator among positions n - 50 to n - 1 (from 1): the tail after it is at most
    // 50 characters and starts with a folder or file name. Either separator counts, so a path of
    // this platform is shortened too.
    for (size_t pos = n - 50; pos <= n - 1; ++pos) {
        if (IsSeparator(name[pos - 1])) return std::string("..") + name[pos - 1] + name.substr(pos);
    }
    return std::string("..") + static_cast<char>(std::filesystem::path::preferred_separator) + name;
}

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
        p.SetFontSize(15);
        const struct {
            const char* label;
            std::string value;
            float y;
        } lines[] = {{"Location: ", c.ProjLocation(), 9800},
                     {"By: ", c.ProjDesigner(), 10300},
                     {"Start Date: ", c.ProjDate(), 10800},
                     {"Comments: ", "", 11300}};
        for (const auto& line : lines) {
            p.SetCurrentX(2000);
            p.SetCurrentY(line.y);
            p.Print(typeset::Shortened(p, line.label + line.value, kRuleRight - 2000));
        }
        typeset::LineWrap(p, 11300, 3750, c.ProjComments(), 50, 6, kRuleRight - 3750);

        p.SetFontSize(10);
        p.SetCurrentX(500);
        p.SetCurrentY(14200);
        p.Print(ShortenedFileName(DesignFileName));
    });
}

}  // namespace brv
