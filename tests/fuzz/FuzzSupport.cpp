#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>

#include "building/claDataMainBdg.h"
#include "model/claCurrentStruct.h"
#include "platform/Forms.h"
#include "platform/GlobalReset.h"
#include "platform/MsgBox.h"
#include "platform/VbConvert.h"
#include "platform/VbError.h"

namespace brv::fuzz {

namespace {

class QuietMsgBox : public MsgBoxService {
public:
    void NoteReport(const ErrorReportInfo& report) override {
        if (report.Number == vbErrOverflow) ++overflows;
    }
    int Show(const std::string&, int buttons, const std::string&) override {
        ++boxes;
        if ((buttons & 0x70) == vbCritical) ++errors;
        return DefaultAnswer(buttons);
    }
    void Beep() override {}
    size_t boxes = 0;
    size_t errors = 0;
    size_t overflows = 0;
};

QuietMsgBox& Boxes() {
    static QuietMsgBox* box = new QuietMsgBox;
    return *box;
}

int16_t CountOf(claCurrentStruct& s, int16_t dir) {
    if (dir == 0) return s.Wind1CurrCount;
    if (dir == 1) return s.Wind2CurrCount;
    claDataMainBdg* b = s.AsBuilding();
    if (!b) return -1;
    return dir == 2 ? b->Wind3CurrCount : b->Wind4CurrCount;
}

bool NonFinite(const std::string& text) {
    return text.find("Infinity") != std::string::npos || text.find("NaN") != std::string::npos;
}

}  // namespace

void ResetForInput() {
    ResetAllGlobals();
    Forms::Clear();
    Forms::SetFactory(nullptr);
    Boxes().boxes = 0;
    Boxes().errors = 0;
    Boxes().overflows = 0;
    SetMsgBoxService(&Boxes());
}

size_t BoxCount() { return Boxes().boxes; }
size_t ErrorBoxCount() { return Boxes().errors; }
size_t OverflowCount() { return Boxes().overflows; }

double Number(FuzzedDataProvider& in, std::span<const double> edges) {
    switch (in.ConsumeIntegralInRange<int>(0, 3)) {
        case 0: return edges[in.ConsumeIntegralInRange<size_t>(0, edges.size() - 1)];
        case 1: return in.ConsumeFloatingPoint<double>();
        default: return in.ConsumeFloatingPointInRange<double>(-10.0, 250.0);
    }
}

bool Tracing() {
    static const bool on = std::getenv("BREVANT_FUZZ_TRACE") != nullptr;
    return on;
}

void Note(const std::string& what) {
    if (Tracing()) std::fprintf(stderr, "  %s\n", what.c_str());
}

void Fail(const std::string& what) {
    std::fprintf(stderr, "\n*** %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

namespace {
void CheckCell(const std::string& cell, const char* calculation, const char* table, int dir, int row, int col) {
    if (NonFinite(cell))
        Fail(std::string(calculation) + " reported complete, yet " + table + " direction " + std::to_string(dir) +
             " row " + std::to_string(row) + " column " + std::to_string(col) + " reads \"" + cell + "\"");
}
}  // namespace

void CheckMWFRSCells(claCurrentStruct& s, int16_t directions, int16_t cols, const char* calculation) {
    for (int16_t d = 0; d < directions; ++d)
        for (int16_t r = 0; r <= CountOf(s, d); ++r)
            for (int16_t c = 0; c < cols; ++c)
                CheckCell(CStr(s.MWFRSTable(d, c, r)), calculation, "MWFRS table", d, r, c);
}

void CheckCompCladCells(claCurrentStruct& s, const char* calculation) {
    for (int16_t r = 0; r <= s.CompCladCurrOutputCount; ++r)
        for (int16_t c = 0; c < 20; ++c) CheckCell(CStr(s.CompCladTable(c, r)), calculation, "C&C table", 0, r, c);
}

}  // namespace brv::fuzz
