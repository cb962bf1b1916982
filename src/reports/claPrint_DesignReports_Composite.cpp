// The composite drawing page: the plan of the whole building with its wall numbers, roof lines and
// surface letters and the four wind-direction arrows, under the page title.
#include "drawing/claDrawComposite.h"
#include "platform/ErrorReport.h"
#include "platform/PageSurface.h"
#include "reports/ReportDesign.h"
#include "reports/claPrint_DesignReports.h"

namespace brv {

void claPrint_DesignReports::PrintCompositeDrawing() {
    TrapClass("claPrint_DesignReports", "PrintCompositeDrawing", [&] {
        PageSurface& p = printer_;
        p.SetFontSize(25);
        p.SetCurrentX(500);
        p.SetCurrentY(1200);
        p.Print("Composite Drawing");
        // The plan fills X 700 to 10700 and Y 2700 to 12700; a box higher than 9500 twips brings
        // the wind-direction arrows.
        claDrawComposite().DrawComposite(p, "printer", report::CurrentBuilding(), 10000, 10000, 5700, 7700);
    });
}

}  // namespace brv
