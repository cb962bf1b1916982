// The data pages of the structures that are not buildings: lines of label, value and unit on the
// left half of the page and the framed outline picture of the structure on the right half.
#include "drawing/claDrawStructure.h"
#include "factors/LoadRules.h"
#include "model/Codes.h"
#include "model/Units.h"
#include "model/claDataLocal.h"
#include "platform/ErrorReport.h"
#include "platform/PageSurface.h"
#include "platform/VbConvert.h"
#include "reports/ReportDesign.h"
#include "reports/ReportTexts.h"
#include "reports/claPrint_DesignReports.h"

namespace brv {

namespace {
constexpr const char* kClass = "claPrint_DesignReports";

std::string ShapeText(int16_t shape) { return CodeText(shape, {"Square", "Hexagonal or Octagonal", "Round"}); }

// The chimney page writes the first word in lower case; the sign and dome pages do not.
std::string RoughnessText(int16_t index, const char* smooth) {
    return CodeText(index, {smooth, "Rough", "Very Rough"});
}

// The page's title and the frame of its picture; the picture fills the box 500 twips inside the
// frame, around the same centre.
struct PageFrame {
    const char* title;
    float left, top, right, bottom;
};

enum class Outline { Chimney, Sign, Tower, Dome };

// What the four pages share: the title in 25 points, the rows, the frame and the picture.
template <class Rows>
void StructurePage(PageSurface& p, const PageFrame& f, Outline picture, Rows&& rows) {
    p.SetFontSize(25);
    p.SetCurrentX(500);
    p.SetCurrentY(1200);
    p.Print(f.title);
    rows();
    p.SetDrawWidth(2);
    p.Box(f.left, f.top, f.right, f.bottom);
    const float boxW = f.right - f.left - 1000, boxH = f.bottom - f.top - 1000;
    const float cenX = (f.left + f.right) / 2, cenY = (f.top + f.bottom) / 2;
    claDrawStructure d;
    switch (picture) {
        case Outline::Chimney: d.PrintChimneyDrawing(p, "printer", boxH, boxW, cenX, cenY); break;
        case Outline::Sign: d.PrintSignDrawing(p, "printer", boxH, boxW, cenX, cenY); break;
        case Outline::Tower: d.PrintTowerPicture(p, "printer", boxH, boxW, cenX, cenY); break;
        case Outline::Dome: d.PrintDomedDrawing(p, "printer", boxH, boxW, cenX, cenY); break;
    }
}

std::string LengthUnit() { return units::Name(units::Length); }

// An area of a sign's face (sq ft) in the area unit in force.
std::string FaceArea(double sqft) { return Format(units::SIInForce() ? sqft * units::kSqFtToSqM : sqft, "###0.0"); }

// The open area of a sign's face: its gross area W x H less the solid area the percent solid gives
// (ASCE 7 6.2: the solid area over the gross area). The record's own open area is set by no input, so
// the page never prints it.
std::string SignOpenArea(claDataStructure& s) {
    const double gross = static_cast<double>(CSng(s.StructureWidth(1))) * CSng(s.StructureHeight(1));
    return FaceArea(gross * (1.0 - static_cast<double>(s.Epsilon(1))));
}

// The solid area of an open sign's face, which its forces act on (the result tables' Af).
std::string SignSolidArea(claDataStructure& s) {
    return FaceArea(factors::SolidArea(s.Epsilon(1), CSng(s.StructureWidth(1)), CSng(s.StructureHeight(1))));
}
std::string Category() { return CategoryText(DataContainer().LocalData().ImportanceFactorIndex()); }
}  // namespace

void claPrint_DesignReports::PrintChimneyData() {
    TrapClass(kClass, "PrintChimneyData", [&] {
        claDataStructure& s = report::CurrentStructure();
        const std::string L = LengthUnit();
        StructurePage(printer_, {"Chimney, Tank, or Similar Structure", 6000, 3000, 10500, 8750}, Outline::Chimney,
                      [&] {
                          const int16_t shape = s.StructureShapeIndex();
                          SimpleSymbol("Structure Category:", 500, 2400);
                          SimpleSymbol(Category(), 3500, 2400);
                          SimpleSymbol("Structure Dimensions", 500, 3200);
                          SimpleSymbol("Shape:", 800, 4000);
                          SimpleSymbol(ShapeText(shape), 2250, 4000);
                          SimpleSymbol(shape == kRoundShape ? "Diameter:" : "Minimum Width:", 800, 4800);
                          ValueWithUnit(CStr(s.StructureWidth(0)), 3500, L, 4500, 4800, 15);
                          SimpleSymbol("Height:", 800, 5600);
                          ValueWithUnit(CStr(s.StructureHeight(0)), 3500, L, 4500, 5600, 15);
                          if (shape == kRoundShape) {
                              SimpleSymbol("Surface Classification", 800, 6400);
                              SimpleSymbol(RoughnessText(s.SurfaceRoughnessIndex(), "moderately Smooth"), 2250, 6800);
                          }
                      });
    });
}

void claPrint_DesignReports::PrintSignData() {
    TrapClass(kClass, "PrintSignData", [&] {
        claDataStructure& s = report::CurrentStructure();
        const std::string L = LengthUnit();
        StructurePage(printer_, {"Sign Structure", 6000, 3000, 11000, 8000}, Outline::Sign, [&] {
            SimpleSymbol("Structure Category:", 500, 2400);
            SimpleSymbol(Category(), 3500, 2400);
            SimpleSymbol("Sign Dimensions", 500, 3200);
            SimpleSymbol("Width:", 800, 4000);
            ValueWithUnit(CStr(s.StructureWidth(0)), 2250, L, 3000, 4000, 15);
            SimpleSymbol("Height:", 800, 4800);
            ValueWithUnit(CStr(s.StructureHeight(0)), 2250, L, 3000, 4800, 15);
            SimpleSymbol("Support Dimensions", 500, 5600);
            SimpleSymbol("Number of Supports:", 800, 6400);
            const int16_t supports = s.NumSupports();
            SimpleSymbol(CStr(int32_t(supports)), 4000, 6400);
            const int16_t shape = s.StructureShapeIndex();
            // The openings block starts 800 twips below the last line of the support block.
            float shift = 3600;
            if (supports > 0) {
                SimpleSymbol("Shape:", 800, 7200);
                SimpleSymbol(ShapeText(shape), 2250, 7200);
                SimpleSymbol(shape == kSquareShape || shape == kHexOctShape ? "Minimum Width:"
                             : shape == kRoundShape                         ? "Diameter:"
                                                                            : "",
                             800, 8000);
                ValueWithUnit(CStr(s.SupportWidth(0)), 3250, L, 4400, 8000, 15);
                SimpleSymbol("Height:", 800, 8800);
                ValueWithUnit(CStr(s.SupportHeight(0)), 3250, L, 4400, 8800, 15);
                shift = 1200;
                if (shape == kRoundShape) {
                    SimpleSymbol("Surface Classification:", 800, 9600);
                    SimpleSymbol(RoughnessText(s.SurfaceRoughnessIndex(), "Moderately Smooth"), 3250, 10000);
                    shift = 0;
                }
            }
            const std::string A = units::Name(units::Area);
            SimpleSymbol("Sign Openings", 500, 10800 - shift);
            SimpleSymbol("Area of Openings:", 800, 11600 - shift);
            ValueWithUnit(SignOpenArea(s), 3750, A, 5000, 11600 - shift, 15);
            SimpleSymbol("Percent Solid:", 800, 12400 - shift);
            ValueWithUnit(CStr(s.Epsilon(0)), 3750, "%", 5000, 12400 - shift, 15);
            // ASCE 7 6.2: a sign is open when its solid area is at most 70 percent of its gross area. An
            // open sign's forces act on its solid area (Figure 6-22), a solid sign's on its gross area.
            const bool open = factors::IsOpenSign(s.Epsilon(1));
            SimpleSymbol(open ? "Sign is Open" : "Sign is Solid", 3250, 12800 - shift);
            if (open) {
                SimpleSymbol("Solid Area (Af):", 800, 13200 - shift);
                ValueWithUnit(SignSolidArea(s), 3750, A, 5000, 13200 - shift, 15);
            }
            if (s.RoundMembersFlag() == 1) {
                SimpleSymbol("Round Member Diameter:", 800, 13600 - shift);
                ValueWithUnit(CStr(s.MemberDiameter(0)), 4500, L, 5000, 13600 - shift, 15);
            }
        });
    });
}

void claPrint_DesignReports::PrintTowerData() {
    TrapClass(kClass, "PrintTowerData", [&] {
        claDataStructure& s = report::CurrentStructure();
        const std::string L = LengthUnit();
        StructurePage(printer_, {"Trussed Tower Structure", 6500, 3000, 11000, 8750}, Outline::Tower, [&] {
            SimpleSymbol("Structure Category:", 500, 2400);
            SimpleSymbol(Category(), 3500, 2400);
            SimpleSymbol("Tower Dimensions", 500, 3200);
            // The cross section, as the tower's window names it: the force coefficient depends on it.
            SimpleSymbol("Cross Section:", 800, 4000);
            SimpleSymbol(CodeText(s.StructureShapeIndex(), {"Square", "Triangle"}), 3000, 4000);
            SimpleSymbol("Width:", 800, 4800);
            ValueWithUnit(CStr(s.StructureWidth(0)), 2750, L, 3750, 4800, 15);
            SimpleSymbol("Height:", 800, 5600);
            ValueWithUnit(CStr(s.StructureHeight(0)), 2750, L, 3750, 5600, 15);
            SimpleSymbol("Solidity Ratio:", 800, 6400);
            ValueWithUnit(CStr(s.Epsilon(0)), 2750, "%", 3750, 6400, 15);
            SimpleSymbol(
                s.RoundMembersFlag() == 1 ? "This tower uses round members." : "This tower does not use round members.",
                800, 7200);
        });
    });
}

void claPrint_DesignReports::PrintDomedData() {
    TrapClass(kClass, "PrintDomedData", [&] {
        claDataStructure& s = report::CurrentStructure();
        const std::string L = LengthUnit();
        StructurePage(printer_, {"Domed Structure", 6000, 3000, 10500, 8750}, Outline::Dome, [&] {
            const int16_t enclosure = s.EnclosureClassIndex();
            SimpleSymbol("Enclosure Classification:", 500, 2000);
            SimpleSymbol(enclosure == 0 ? "Enclosed" : enclosure == 1 ? "Partially Enclosed" : "", 4000, 2000);
            SimpleSymbol("Structure Category:", 500, 2500);
            SimpleSymbol(Category(), 3500, 2500);
            SimpleSymbol("Structure Dimensions", 500, 3200);
            SimpleSymbol("Diameter:", 800, 3650);
            ValueWithUnit(CStr(s.StructureWidth(0)), 3500, L, 4500, 3650, 15);
            SimpleSymbol("Wall Height:", 800, 4100);
            ValueWithUnit(CStr(s.SupportHeight(0)), 3500, L, 4500, 4100, 15);
            SimpleSymbol("Roof Rise:", 800, 4550);
            ValueWithUnit(CStr(s.StructureHeight(0)), 3500, L, 4500, 4550, 15);
            if (s.StructureShapeIndex() == 2) {
                SimpleSymbol("Surface Classification", 800, 5350);
                SimpleSymbol(RoughnessText(s.SurfaceRoughnessIndex(), "Moderately Smooth"), 2250, 5800);
            }
        });
    });
}

}  // namespace brv
