#include "results/ComponentListEditor.h"

#include "building/claDataMainBdg.h"
#include "cladding/ComponentListRules.h"
#include "cladding/ComponentListTexts.h"
#include "model/Units.h"
#include "model/claDataContainer.h"
#include "model/modGlobalVariables.h"
#include "platform/InputRefusal.h"
#include "platform/MsgBox.h"
#include "platform/VbConvert.h"

namespace brv::results {

std::array<std::string, kComponentCols> ComponentHeaders(int16_t SysofUnits) {
    const std::string length = units::Heading(units::Length, SysofUnits);
    return {
        "",     "Component Description", "Wall/Roof",       "Surface Label",
        "Zone", "Span " + length,        "Width " + length, "Eff Area (" + units::Name(units::Area, SysofUnits) + ")"};
}

int32_t PrimedIndex(int32_t stored, size_t count) {
    if (count == 0) return -1;
    return stored < 0 || stored >= static_cast<int32_t>(count) ? 0 : stored;
}

bool StoreComponentText(claDataMainBdg& b, int16_t row, int32_t gridCol, const std::string& text) {
    if (gridCol == kCompGridDescription) {
        b.SetComponentandCladding_DataTable(0, kCompDescription, row, Variant(text));
    } else if (gridCol >= kCompGridSpan && gridCol <= kCompGridArea) {
        // The number as typed, in double; 0 for text without a number; nothing for a number the
        // record could not keep in US units, as in every box.
        const units::Quantity q = gridCol == kCompGridArea ? units::Area : units::Length;
        const int16_t col = ComponentColOfGrid(gridCol);
        if (const auto typed = units::ParseTyped(text, q, units::kKeepStored)) {
            // The cell's rule and the sizes' rule, as the record and the reader keep them (in ft and sq
            // ft): a size pasted below 0 (the keys take no minus sign), a span or width whose effective
            // area, with the row's other length, could not be held.
            const Variant kept(typed->US);
            const std::string name = col == kCompSpan ? "Span" : col == kCompWidth ? "Width" : "Eff Area";
            std::string reason;
            if (const std::string why = claDataMainBdg::ComponentCellRefusal(col, kept); !why.empty()) {
                reason = std::string(col == kCompSpan    ? "the span "
                                     : col == kCompWidth ? "the width "
                                                         : "the effective area ") +
                         why;
            } else if (col == kCompSpan || col == kCompWidth) {
                const Variant other =
                    b.ComponentandCladding_DataTable(1, col == kCompSpan ? kCompWidth : kCompSpan, row);
                if (!claDataMainBdg::ComponentSizesHeld(col == kCompSpan ? kept : other,
                                                        col == kCompSpan ? other : kept))
                    reason =
                        "the effective area, the larger of span x width and span^2 / 3, would be too large to "
                        "compute";
            }
            if (!reason.empty()) {
                MsgBox(InputRefusalMessage(name, text, reason), vbOKOnly | vbExclamation, "Input Error");
                return true;
            }
            b.SetComponentandCladding_DataTable(0, col, row, Variant(typed->Number));
        } else if (!units::TypedNumber(text)) {
            b.SetComponentandCladding_DataTable(0, col, row, Variant(int16_t(0)));
        }
    }
    return false;
}

void ComponentCellEdit::Begin(claDataMainBdg& b, int16_t row) {
    Held.Take(row, [&] { return b.ComponentSizeCells(row); });
}

bool ComponentCellEdit::Enter(claDataMainBdg& b, int16_t row, int32_t gridCol, const std::string& text) const {
    const bool refused = StoreComponentText(b, row, gridCol, text);
    if (refused) Held.PutBack(row, [&](const std::array<Variant, 3>& v) { b.PutBackComponentSizeCells(row, v); });
    return refused;
}

void StoreComponentChoice(claDataMainBdg& b, int16_t row, int32_t gridCol, int16_t index, const std::string& item) {
    switch (gridCol) {
        case kCompGridSurfaceType: b.SetComponentandCladding_DataTable(0, kCompSurfaceType, row, Variant(index)); break;
        case kCompGridSurfaceLabel:
            b.SetComponentandCladding_DataTable(0, kCompSurfaceLabel, row, Variant(index));
            b.SetComponentandCladding_DataTable(0, kCompLabelText, row, Variant(item));
            break;
        case kCompGridZone:
            b.SetComponentandCladding_DataTable(0, kCompZone, row, Variant(index));
            b.SetComponentandCladding_DataTable(0, kCompZoneText, row, Variant(item));
            break;
        default: break;
    }
}

bool DeleteComponentCell(claDataMainBdg& b, int16_t row, int32_t gridCol) {
    if (gridCol == kCompGridDescription) {
        b.SetComponentandCladding_DataTable(0, kCompDescription, row, Variant(""));
        return true;
    }
    if (gridCol >= kCompGridSpan && gridCol <= kCompGridArea) {
        b.SetComponentandCladding_DataTable(0, ComponentColOfGrid(gridCol), row, Variant(int16_t(0)));
        return true;
    }
    return false;
}

ComponentListView RefreshComponentList(claDataMainBdg& b, int32_t cursorRow) {
    claDataContainer& dc = DataContainer();
    ComponentListView view;
    view.Headers = ComponentHeaders(dc.SysofUnits());

    // One empty row for the next entry, with nothing of a component deleted from there before.
    const int16_t last = b.CompCladDataCurrCount;
    if (cursorRow == last && !CStr(b.ComponentandCladding_DataTable(0, kCompDescription, last)).empty()) {
        b.CompCladDataCurrCount = static_cast<int16_t>(last + 1);
        b.ResetComponentRow(b.CompCladDataCurrCount);
    }

    for (const std::string& message : ParapetsToWalls(b)) MsgBox(message, vbOKOnly);

    ComponentListTexts texts(b);
    view.SurfaceTypes = texts.SurfaceTypes();
    const int16_t count = b.CompCladDataCurrCount;
    view.Rows.resize(static_cast<size_t>(count < 0 ? 0 : count));
    for (int16_t t = 1; t <= count; ++t) {
        const ComponentRowView row = texts.Row(t);
        view.Rows[static_cast<size_t>(t - 1)] = row.Cells;
        const std::string& description = row.Cells[kCompGridDescription];
        if (description.empty()) continue;
        // A choice the building no longer offers becomes the first of its list, and the texts shown
        // are stored with the choices.
        if (row.LabelReset) {
            b.SetComponentandCladding_DataTable(0, kCompSurfaceLabel, t, Variant(int16_t(0)));
            MsgBox(
                "A change in the building configuration has created an invalid surface.\r"
                "Please assign a new surface for component " +
                    description,
                vbOKOnly);
        }
        b.SetComponentandCladding_DataTable(0, kCompLabelText, t, Variant(row.Cells[kCompGridSurfaceLabel]));
        if (row.ZoneReset) {
            b.SetComponentandCladding_DataTable(0, kCompZone, t, Variant(int16_t(0)));
            MsgBox(
                "A change in the component location has created an invalid zone assignment.\r"
                "Please assign a new Zone for component " +
                    description,
                vbOKOnly);
        }
        b.SetComponentandCladding_DataTable(0, kCompZoneText, t, Variant(row.Cells[kCompGridZone]));
    }
    return view;
}

void InsertComponentRow(claDataMainBdg& b, int32_t p) { b.InsertComponentRow(static_cast<int16_t>(p)); }

void DeleteComponentRow(claDataMainBdg& b, int32_t p) {
    if (p <= 0) return;
    b.DeleteComponentRow(static_cast<int16_t>(p));
}

}  // namespace brv::results
