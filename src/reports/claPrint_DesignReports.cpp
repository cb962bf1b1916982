#include "reports/claPrint_DesignReports.h"

#include "model/Codes.h"
#include "model/claDataContainer.h"
#include "model/modGlobalVariables.h"
#include "platform/Clock.h"
#include "platform/ErrorReport.h"
#include "platform/PageSurface.h"

namespace brv {

namespace {
constexpr const char* kClass = "claPrint_DesignReports";
}  // namespace

claPrint_DesignReports::claPrint_DesignReports(PageSurface& printer) : printer_(printer) {}

claPrint_DesignReports::~claPrint_DesignReports() = default;

void claPrint_DesignReports::ReportClassError(int32_t number, const std::string& description,
                                              const std::string& source) const {
    brv::ReportClassError(kClass, number, description, source);
}

void claPrint_DesignReports::Header() {
    TrapClass(kClass, "Header", [&] {
        PageSurface& p = printer_;
        claDataContainer& c = DataContainer();
        p.SetFontName("Arial");
        p.SetFontSize(20);
        p.SetCurrentX(450);
        p.SetCurrentY(300);
        p.Print(c.ProjName());
        p.SetFontSize(12);
        p.SetCurrentX(9000);
        p.SetCurrentY(500);
        // English month names whatever the locale: "December 10, 2002".
        p.Print(LongDateText(Today()));
        p.SetDrawWidth(8);
        p.Line(425, 900, 11150, 900);
        p.SetCurrentX(8750);
        p.SetCurrentY(1000);
        p.SetFontSize(12);
        p.Print(c.StandardType() == kASCE7_98 ? "ASCE7-98" : "ASCE7-02");
    });
}

void claPrint_DesignReports::Footer(int32_t PageNumber, int32_t Total) {
    TrapClass(kClass, "Footer", [&] {
        PageSurface& p = printer_;
        p.SetFontName("Arial");
        p.SetFontSize(10);
        p.SetCurrentX(10000);
        p.SetCurrentY(14200);
        p.Print("Page " + std::to_string(PageNumber) + " of " + std::to_string(Total));
    });
}

void claPrint_DesignReports::FinishNumberedPage() {
    Footer(CurrentPage, TotalPages);
    printer_.NewPage();
    ++CurrentPage;
}

void claPrint_DesignReports::SimpleSymbol(const std::string& Text, float X, float Y) {
    TrapClass(kClass, "SimpleSymbol", [&] {
        printer_.SetFontSize(15);
        printer_.SetCurrentX(X);
        printer_.SetCurrentY(Y);
        printer_.Print(Text);
    });
}

void claPrint_DesignReports::ComplexSymbol(const std::string& Text, bool, bool, float X, float Y,
                                           const std::string& SubText, bool, bool, const std::string&, bool) {
    // The report prints no overbars, symbol-font texts or superscripts; those arguments are kept
    // for the calculators' detail reports, which draw them through their own helpers.
    TrapClass(kClass, "ComplexSymbol", [&] {
        printer_.SetDrawWidth(2);
        printer_.SetCurrentX(X);
        printer_.SetCurrentY(Y);
        printer_.Print(Text);
        if (!SubText.empty()) {
            printer_.SetFontSize(12);
            printer_.SetCurrentX(X + 200);
            printer_.SetCurrentY(Y + 200);
            printer_.Print(SubText);
            printer_.SetFontSize(15);
        }
    });
}

Variant claPrint_DesignReports::LineWrap(Surface& TargetObj, int32_t YCoord, int32_t XCoord, std::string SrcText,
                                         int32_t Length, int16_t MaxLines) {
    if (SrcText.empty()) return Variant();
    // A carriage return alone marks a forced break: line feeds are dropped.
    std::erase(SrcText, '\n');
    const size_t len = Length > 0 ? static_cast<size_t>(Length) : 0;

    // Break into lines, each ended by a carriage return except the last.
    std::string broken;
    std::string rest = SrcText;
    size_t p = 0;      // 0-based scan position in rest
    size_t blank = 0;  // 1-based position of the last blank of the current line, 0 when none
    while (!rest.empty()) {
        char ch = rest[p];
        if (ch == '\r') {
            broken += rest.substr(0, p + 1);
            rest.erase(0, p + 1);
            p = 0;
            blank = 0;
            continue;
        }
        if (ch == ' ') blank = p + 1;
        if (p + 1 > len) {
            size_t cut = blank > 0 ? blank : len;
            if (cut == 0) cut = 1;  // a zero length still moves on, one character a line
            broken += rest.substr(0, cut) + '\r';
            rest.erase(0, cut);
            p = 0;
            blank = 0;
            continue;
        }
        if (p + 1 == rest.size()) {
            broken += rest;
            rest.clear();
            break;
        }
        ++p;
    }

    int32_t offset = 0;
    for (int16_t line = 0; line < MaxLines; ++line) {
        if (line > 0) offset += 240;
        TargetObj.SetCurrentX(static_cast<float>(XCoord));
        TargetObj.SetCurrentY(static_cast<float>(YCoord + offset));
        size_t q = broken.find('\r');
        if (q != std::string::npos) {
            TargetObj.Print(broken.substr(0, q));
            broken.erase(0, q + 1);
        } else {
            TargetObj.Print(broken);
            broken.clear();
        }
    }
    if (broken.size() > len) {
        TargetObj.SetCurrentX(static_cast<float>(XCoord));
        TargetObj.SetCurrentY(static_cast<float>(YCoord + offset + 240));
        TargetObj.Print(broken.substr(0, 10) + " ...");
    }
    return Variant();
}

int32_t claPrint_DesignReports::ExtraTablePages(int32_t n) {
    // The table engine's own pagination, so the count and the print cannot differ.
    return static_cast<int32_t>(ReportTable::PagesOf(n, 0).size()) - 1;
}

}  // namespace brv
