#include "reports/claPrint_DesignReports.h"

#include <algorithm>

#include "platform/ErrorReport.h"
#include "platform/PageSurface.h"
#include "reports/Typeset.h"

namespace brv {

namespace {
constexpr const char* kClass = "claPrint_DesignReports";
}  // namespace

claPrint_DesignReports::claPrint_DesignReports(PageSurface& printer) : printer_(printer), frame_(printer) {}

claPrint_DesignReports::~claPrint_DesignReports() = default;

void claPrint_DesignReports::SimpleSymbol(const std::string& Text, float X, float Y) {
    TrapClass(kClass, "SimpleSymbol", [&] {
        printer_.SetFontSize(15);
        typeset::Text(printer_, Text, X, Y);
    });
}

void claPrint_DesignReports::Text(const std::string& text, float X, float Y, const std::string& sub) {
    TrapClass(kClass, "ComplexSymbol",
              [&] { typeset::Draw(printer_, typeset::Sub(text, sub), X, Y, typeset::kLabel); });
}

void claPrint_DesignReports::ValueWithUnit(const std::string& value, float X, const std::string& unit, float UnitX,
                                           float Y, float size) {
    TrapClass(kClass, "ValueWithUnit", [&] {
        if (size > 0) printer_.SetFontSize(size);
        typeset::Text(printer_, value, X, Y);
        const float after = X + typeset::Width(printer_, value) + typeset::Width(printer_, " ");
        typeset::Text(printer_, unit, std::max(UnitX, after), Y);
    });
}

int32_t claPrint_DesignReports::ExtraTablePages(int32_t n) {
    // The table engine's own pagination, so the count and the print cannot differ.
    return static_cast<int32_t>(ReportTable::PagesOf(n, 0).size()) - 1;
}

int32_t claPrint_DesignReports::TableRowCount(ReportPage page, int16_t direction) const {
    switch (page) {
        case ReportPage::Enclosure: return EnclCalcRowCount;
        case ReportPage::CompCladInput: return CCInRowCount;
        case ReportPage::CompCladOutput: return CCOutRowCount;
        case ReportPage::MWFRS: return direction >= 1 && direction <= 4 ? MWFRSRowCount[size_t(direction - 1)] : 0;
        default: return 0;
    }
}

}  // namespace brv
