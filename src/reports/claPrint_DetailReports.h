#pragma once
// The printed detail report of a calculator: one or two pages with a page head (title, date, rule,
// edition line), the entered data, the constants and every formula of the calculation typeset
// with its symbols, followed by its value, and a footer with the program's title and version and
// the page number. One object prints one report on a PageSurface in twips:
//
//   claPrint_DetailReports report(printer);
//   report.VelocityPressure(control);     // head, body, footer, EndDoc
//
// A report that meets an error reports it ("Class: claPrint_DetailReports", the report's name as
// the source), stops at once and aborts its print job, so no half-printed pages join the next job.
// A typesetting step that meets an error reports it and the report goes on.
//
// The typesetting operations are free functions over any surface (namespace typeset), so a report
// body reads as the formula it prints.
#include <cstdint>
#include <string>
#include <type_traits>

namespace brv {

class PageSurface;
class Surface;
class claDetailVelPres;
class claDetailGustControl;
class claDetailEccenControl;
class claDetailWindPres;
class claDetailInternPresControl;
class claDetailCompCladPres;
class claDetailCompClad;
class claDetailExternPresControl;

// The program's title and version as the footer of every detail report page prints them.
struct ProgramInfo {
    std::string Title;
    int Major = 1;
    int Minor = 0;
};
// The program's own: "Brevant 2002", version 1.0.
ProgramInfo BrevantProgramInfo();

namespace typeset {

// One formula symbol or one line of text at (X, Y), top-left corner, in the size in force (10 in the
// report bodies). With SymbolFont the base is set in the "Symbol" font (Greek letters); Overbar
// draws a 100-twip bar 30 twips below Y. A subscript stands in 8 points at (X + 120, Y + 120), a
// superscript at (X + 120, Y - 120); each can be Greek, and the subscript can carry its own bar.
// Afterwards the font is "Arial" (after a Symbol text), the size 10 (after a sub- or superscript)
// and the line width 2.
struct Symbol {
    std::string Text;
    bool Overbar = false;
    bool SymbolFont = false;
    std::string SubText = {};
    bool SubOverbar = false;
    bool SubSymbolFont = false;
    std::string SupText = {};
    bool SupSymbolFont = false;
};
void ComplexSymbol(Surface& s, const Symbol& symbol, float X, float Y);
// Square brackets around the box (XLeft, YTop)-(XRight, YBottom): two verticals and four serifs of
// 100 twips pointing inwards, at line width 2.
void Brackets(Surface& s, float XLeft, float YTop, float XRight, float YBottom);
// A root sign whose bar covers the box: an end tick of a tenth of the height, the bar, the long
// stroke down to 50 twips left of XLeft, and a short stroke from a fifth of the height above the
// bottom, 100 twips left of XLeft; line width 2.
void SquareRootSign(Surface& s, float XLeft, float YTop, float XRight, float YBottom);

}  // namespace typeset

class claPrint_DetailReports {
public:
    explicit claPrint_DetailReports(PageSurface& printer, ProgramInfo program = BrevantProgramInfo());
    claPrint_DetailReports(const claPrint_DetailReports&) = delete;
    claPrint_DetailReports& operator=(const claPrint_DetailReports&) = delete;

    // The reports of the calculators. Each reads its control object and the design options only,
    // prints its pages and ends the document; true when it ran to its end.
    bool VelocityPressure(claDetailVelPres& CurrRec);
    bool GustFactorRigidStruct(claDetailGustControl& CurrRec);
    bool GustFactorFlexStruct(claDetailGustControl& CurrRec);
    bool Eccentricity(claDetailEccenControl& CurrRec);
    bool WindPressure(claDetailWindPres& CurrRec);
    bool InternPres(claDetailInternPresControl& CurrRec);
    bool CompCladPres(claDetailCompCladPres& CurrRec);
    bool CompClad(claDetailCompClad& CurrRec);
    bool ExternPresCoeff(claDetailExternPresControl& CurrRec);
    // The printer calibration page: labels every 500 twips along the top and the left edge and a
    // "+" at every crossing; no head and no footer.
    bool PrintGridReference();

    // ---- Shared by the report bodies ------------------------------------------------------------
    // The typesetting operations, each trapping its own errors (source "ComplexSymbol", "Brackets",
    // "SquareRootSign"): the report goes on after a reported error.
    void ComplexSymbol(const typeset::Symbol& symbol, float X, float Y);
    // Plain text at (X, Y) through ComplexSymbol.
    void Text(const std::string& text, float X, float Y) { ComplexSymbol({text}, X, Y); }
    void Brackets(float XLeft, float YTop, float XRight, float YBottom);
    // A block heading ("Entered Data", "Calculations" ...): 15 points, underlined unless said
    // otherwise; the body goes on at 10 points, not underlined.
    void BlockHeading(const std::string& text, float X, float Y, bool underline = true);
    void SquareRootSign(float XLeft, float YTop, float XRight, float YBottom);

    // How a page head looks. The edition line is left out on the second page of a report.
    struct Head {
        std::string Title = {};
        std::string Subtitle = {};  // "(Rigid Structure)" ...; empty for none
        bool SmallDate = false;     // the gust and eccentricity reports: 12 points at (9000, 425)
        bool EditionLine = true;
        bool Always702 = false;  // the edition line reads "ASCE7-02" whatever the design's edition
    };
    void PageHead(const Head& head);
    // The footer of page `page` of `pages`; the last page ends the document, an earlier one starts
    // a new page.
    void PageFooter(int page, int pages);
    // Runs a report body under the report's trap: a reported error aborts the print job.
    template <class Body>
    bool Run(const char* source, Body&& body);

    PageSurface& Printer() { return printer_; }

private:
    bool RunTrapped(const char* source, void (*call)(void*), void* body);

    PageSurface& printer_;
    ProgramInfo program_;
};

template <class Body>
bool claPrint_DetailReports::Run(const char* source, Body&& body) {
    return RunTrapped(
        source, [](void* b) { (*static_cast<std::remove_reference_t<Body>*>(b))(); }, static_cast<void*>(&body));
}

}  // namespace brv
