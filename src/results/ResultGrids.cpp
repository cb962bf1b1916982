#include "results/ResultGrids.h"

#include "building/claDataMainBdg.h"
#include "model/claCurrentStruct.h"
#include "model/claDataContainer.h"
#include "model/claDataSatBdg.h"
#include "model/modGlobalVariables.h"
#include "platform/VbConvert.h"
#include "platform/modObectControls.h"

namespace brv::results {

namespace {

// Unit suffixes of the headers: US, then SI.
const char* Suffix(const char* us, int16_t SysofUnits) {
    if (SysofUnits != 1) return us;
    const std::string u = us;
    if (u == " (ft)") return " (m)";
    if (u == " (psf)") return " (kPa)";
    if (u == " (sqft)") return " (sqm)";
    if (u == " (lbf)") return " (kN)";
    return us;
}

std::string H(const char* text, const char* suffix, int16_t units) { return std::string(text) + Suffix(suffix, units); }

int16_t LastRowOf(claCurrentStruct& s, int16_t d) {
    switch (d) {
        case 0: return s.Wind1CurrCount;
        case 1: return s.Wind2CurrCount;
        case 2: return s.AsBuilding() ? s.AsBuilding()->Wind3CurrCount : int16_t(-1);
        case 3: return s.AsBuilding() ? s.AsBuilding()->Wind4CurrCount : int16_t(-1);
        default: return -1;
    }
}

// Writes `text` into every cell of a row and joins the row.
void SpreadRow(ResultGrid& g, int32_t row, const std::string& text) {
    for (int32_t c = 0; c < g.Cols(); ++c) g.Cells[static_cast<size_t>(row) * g.Columns.size() + c] = text;
    g.MergeRows.push_back(row);
}

void StartGrid(ResultGrid& g, int32_t rows) {
    g.Rows = rows < 1 ? 1 : rows;
    g.Cells.assign(static_cast<size_t>(g.Rows) * g.Columns.size(), std::string());
    for (int32_t c = 0; c < g.Cols(); ++c) g.Cells[static_cast<size_t>(c)] = g.Columns[static_cast<size_t>(c)].Header;
}

}  // namespace

MWFRSLayout MWFRSLayoutOf(int16_t StructureIndex, int16_t MWFRSMethodIndex, int16_t WindDirIndex) {
    if (StructureIndex == 0) return MWFRSMethodIndex == 0 ? MWFRSLayout::LowRise : MWFRSLayout::AllHeights;
    if (StructureIndex == 4 && WindDirIndex == 0) return MWFRSLayout::AllHeights;
    return MWFRSLayout::Force;
}

std::vector<GridColumn> MWFRSColumns(MWFRSLayout layout, int16_t StructureIndex, int16_t u) {
    switch (layout) {
        case MWFRSLayout::AllHeights:
            return {{"#", 600, true},
                    {StructureIndex == 4 ? "Angle" : "Surface", 1500, true},
                    {H("z ", " (ft)", u), 1100, false},
                    {H("q", " (psf)", u), 800, false},
                    {"G", 600, true},
                    {"Cp", 600, true},
                    {"GCpi", 600, true},
                    {H("Ext Pres", " (psf)", u), 1100, false},
                    {H("Net w/ +GCpi", " (psf)", u), 1500, false},
                    {H("Net w/ -GCpi", " (psf)", u), 1450, false}};
        case MWFRSLayout::LowRise:
            return {{"Method", 900, false},
                    {"#", -1, true},
                    {"Surface", 900, false},
                    {H("z ", " (ft)", u), 1000, true},
                    {H("q", " (psf)", u), 800, true},
                    {"GCp", 600, false},
                    {"GCpi", 600, true},
                    {H("Ext Pres", " (psf)", u), 1100, false},
                    {H("Net w/ +GCpi", " (psf)", u), 1500, false},
                    {H("Net w/ -GCpi", " (psf)", u), 1450, false}};
        case MWFRSLayout::Force:
        default:
            return {{"", StructureIndex == 2 ? 400 : 600, false},
                    {H("z ", " (ft)", u), 1200, false},
                    {H("q", " (psf)", u), 800, false},
                    {"G", 600, true},
                    {"Cf", 600, true},
                    {H("Af", " (sqft)", u), 1000, true},
                    {H("Force", " (lbf)", u), 1000, false}};
    }
}

std::string MWFRSCaption(int16_t StructureIndex, int16_t d) {
    switch (StructureIndex) {
        case 0: return "MWFRS Net Pressures - Wind Direction " + std::to_string(d + 1) + " ";
        case 1:
        case 3:
            return d == 1 ? "MWFRS Net Pressures - Wind directed diagonal to face"
                          : "MWFRS Net Pressures - Wind directed normal to face";
        case 2: return "MWFRS Net Pressures - Wind directed normal to face";
        case 4:
            return d == 1 ? "MWFRS Net Pressures -- Domed Structures (Support)"
                          : "MWFRS Net Pressures -- Domed Structures (Roof)";
        default: return "Wind Pressures";
    }
}

std::string LoadCaseNote(int32_t StandardType) {
    return StandardType == 1 ? "This is load case 1 in ASCE 7-02 Figure 6-9.  See Figure 6-9 for other cases."
                             : "This is load case 1 in ASCE 7-98 Figure 6-9.  See Figure 6-9 for other cases.";
}

ResultGrid MWFRSResultGrid(int16_t d) {
    claDataContainer& dc = DataContainer();
    ResultGrid g;
    claCurrentStruct* s = dc.CurrentStructData();
    const int16_t kind = dc.StructureIndex();
    g.MergeMode = kMergeFree;
    g.Columns = MWFRSColumns(MWFRSLayoutOf(kind, dc.MWFRSMethodIndex, d), kind, dc.SysofUnits());
    g.Caption = MWFRSCaption(kind, d);
    const int16_t last = s ? LastRowOf(*s, d) : int16_t(-1);
    StartGrid(g, last + 2);
    if (!s) return g;
    const size_t cols = g.Columns.size();
    for (int32_t r = 1; r <= last + 1; ++r)
        for (size_t c = 0; c < cols; ++c)
            g.Cells[static_cast<size_t>(r) * cols + c] =
                CStr(s->MWFRSTable(d, static_cast<int16_t>(c), static_cast<int16_t>(r - 1)));

    const int32_t R = g.Rows;
    if (kind == 0) {
        const std::string note = LoadCaseNote(dc.StandardType());
        if (R - 2 >= 1 && g.Cell(R - 2, 0) == note) SpreadRow(g, R - 2, note);
        if (R - 4 >= 1 && g.Cell(R - 4, 0) == note) SpreadRow(g, R - 4, note);
        if (R - 2 >= 1 && g.Cell(R - 2, 0) == kDistanceNote) SpreadRow(g, R - 2, kDistanceNote);
    } else if (kind == 2 && d == 0 && last >= 1) {
        // The table keeps the grid row of the "Sign Calculations" heading in column 2 of row 1.
        const Variant m = s->MWFRSTable(0, 2, 1);
        if (IsNumeric(m)) {
            const double row = CDbl(m);
            if (row >= 1 && row < R) g.MergeRows.push_back(static_cast<int32_t>(row));
        }
        if (R > 2) g.Cells[2 * cols + 2].clear();
        // A sign on supports starts with the "Support Calculations" heading: merged as the sign's is.
        if (R > 1 && g.Cell(1, 0) == "Support Calculations") g.MergeRows.push_back(1);
        if (s->Wind1CurrCount >= 1 && s->Wind1CurrCount < R) g.MergeRows.push_back(s->Wind1CurrCount);
    }
    return g;
}

std::vector<GridColumn> CompCladColumns(int16_t StructureIndex, int16_t u) {
    const bool si = u == 1;
    const std::string z = si ? "z (m)" : "z (ft)";
    const std::string q = si ? "q (kPa)" : "q (psf)";
    const std::string ext = si ? "Ext Pres (kPa)" : "Ext Pres (psf)";
    const std::string plus = si ? "Net w/ +GCpi (kPa)" : "Net w/ +GCpi (psf)";
    const std::string minus = si ? "Net w/ -GCpi (kPa)" : "Net w/ -GCpi  (psf)";
    std::vector<GridColumn> cols;
    if (StructureIndex == 0)
        cols = {{"Component Description", 2000, true},
                {"Surface", 850, true},
                {"Zone", 600, true},
                {z, 600, false},
                {q, 600, false},
                {"GCp", 600, true},
                {"GCpi", 600, true},
                {ext, 1150, false},
                {plus, 1450, false},
                {minus, 1450, false}};
    else if (StructureIndex == 4)
        cols = {{"Angle", 2000, false}, {z, 600, false},    {q, 600, false},     {"GCp", 600, true},
                {"GCpi", 600, true},    {ext, 1150, false}, {plus, 1450, false}, {minus, 1450, false}};
    if (!cols.empty()) cols[0].Alignment = kAlignLeftTop;
    return cols;
}

ResultGrid CompCladResultGrid() {
    claDataContainer& dc = DataContainer();
    ResultGrid g;
    g.MergeMode = kMergeRestrictColumns;
    g.Caption = "Components and Cladding Net Pressures";
    g.Columns = CompCladColumns(dc.StructureIndex(), dc.SysofUnits());
    claCurrentStruct* s = dc.CurrentStructData();
    const int32_t count = s ? s->CompCladCurrOutputCount : 0;
    StartGrid(g, count + 2);
    if (!s) return g;
    const size_t cols = g.Columns.size();
    for (int32_t r = 1; r <= g.Rows - 2; ++r)
        for (size_t c = 0; c < cols; ++c)
            g.Cells[static_cast<size_t>(r) * cols + c] = CStr(s->CompCladTable(static_cast<int16_t>(c), r - 1));
    return g;
}

std::optional<std::string> MWFRSToolTip(int16_t d, int32_t row, int32_t col, const std::string& t) {
    claDataContainer& dc = DataContainer();
    const int16_t kind = dc.StructureIndex();
    if (row < 1 || kind < 0 || kind > 4) return std::nullopt;
    const std::string details = t.empty() ? "" : kDetailsTip;
    auto marker = [&]() -> std::string {
        if (t == "N/A") return "ASCE 7-98 gives no values for loads on walls of open buildings.";
        if (t == " N/A ")
            return "ASCE 7-98 gives no values for loads parallel to the ridge on roofs of open buildings.";
        return "";
    };
    const MWFRSLayout layout = MWFRSLayoutOf(kind, dc.MWFRSMethodIndex, d);
    if (layout == MWFRSLayout::Force) return (col == 0 || col == 1 || col == 5) ? "" : details;
    if (col == 1) return "";
    if (layout == MWFRSLayout::LowRise) return (col == 0 || col == 2) ? "" : details;
    if (col == 2) return marker();
    if (col != 0) return details;
    claDataMainBdg* b = dc.CurrentStructData() ? dc.CurrentStructData()->AsBuilding() : nullptr;
    if (!b || b->SatCollection.Count() <= 1 || t.empty()) return "";
    // A row of a building of several sections names its section and wall or roof plane. Rows that
    // carry no section (the notes) get none.
    const int16_t k = static_cast<int16_t>(row - 1);
    const Variant roof = b->MWFRSTable(d, 18, k);
    const Variant sect = b->MWFRSTable(d, 17, k);
    if (!IsNumeric(roof) || !IsNumeric(sect)) return "";
    const double s = CDbl(sect);
    const std::string plane = CStr(b->MWFRSTable(d, 16, k));
    if (CDbl(roof) != 0 && s == 0) return "Common Roof     Roof: " + plane;
    if (s < 1 || s > b->SatCollection.Count()) return "";
    const std::string name = modObectControls::TruncStr(b->SatCollection.Item(static_cast<long>(s))->SectionName());
    if (CDbl(roof) == 0) {
        const Variant wall = b->MWFRSTable(d, 16, k);
        if (!IsNumeric(wall)) return "";
        return "Section: " + name + "     Wall: " + CStr(static_cast<int32_t>(CDbl(wall)) + 1);
    }
    return "Section: " + name + "     Roof: " + plane;
}

std::optional<std::string> CompCladToolTip(int32_t row, int32_t col, const std::string& t) {
    const int16_t kind = DataContainer().StructureIndex();
    if (row < 1 || (kind != 0 && kind != 4)) return std::nullopt;
    if (col <= (kind == 0 ? 3 : 1)) return "";
    return t.empty() ? "" : kDetailsTip;
}

void SelectMWFRSForClipboard(int16_t d) {
    claDataContainer& dc = DataContainer();
    dc.CurrWindDir = d;
    dc.MWFRS_CCFlag = 0;
}

void SelectCompCladForClipboard() { DataContainer().MWFRS_CCFlag = 1; }

}  // namespace brv::results
