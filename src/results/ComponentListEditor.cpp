#include "results/ComponentListEditor.h"

#include "building/RoofSurfaces.h"
#include "building/claDataMainBdg.h"
#include "building/claDataPointList.h"
#include "building/claDataWallList.h"
#include "cladding/ComponentListRules.h"
#include "model/Units.h"
#include "model/claDataContainer.h"
#include "model/modGlobalVariables.h"
#include "platform/MsgBox.h"
#include "platform/VbConvert.h"

namespace brv::results {

namespace {

std::string ItemAt(const std::vector<std::string>& items, int32_t index) {
    return index >= 0 && index < static_cast<int32_t>(items.size()) ? items[static_cast<size_t>(index)] : "";
}

}  // namespace

std::array<std::string, kComponentCols> ComponentHeaders(int16_t SysofUnits) {
    const std::string length = units::Heading(units::Length, SysofUnits);
    return {
        "",     "Component Description", "Wall/Roof",       "Surface Label",
        "Zone", "Span " + length,        "Width " + length, "Eff Area (" + units::Name(units::Area, SysofUnits) + ")"};
}

std::vector<std::string> SurfaceTypeItems(int32_t StandardType) {
    if (StandardType == kASCE7_98) return {"Wall", "Roof"};
    return {"Wall", "Roof", "Parapet"};
}

std::vector<std::string> SurfaceLabelItems(claDataMainBdg& Building, int16_t flag) {
    std::vector<std::string> items;
    if (flag == kRoofComponent) {
        for (const RoofSurface& s : ListRoofSurfaces(Building)) items.push_back(s.Label);
    } else if (flag == kWallComponent || flag == kParapetComponent) {
        claDataPointList().BuildPointList(2, 0, 0, 0, 0);
        claDataWallList().BuildWallList(2);
        const int16_t walls = Building.WallListCount(2);
        for (int16_t i = 0; i < walls; ++i)
            if (CBool(Building.WallCheckList(i, 1))) items.push_back(std::to_string(items.size() + 1));
    }
    return items;
}

std::vector<std::string> ZoneItems(int16_t flag) {
    if (flag == kRoofComponent) return {"1", "2", "3", "(All)"};
    if (flag == kWallComponent || flag == kParapetComponent) return {"4", "5", "(All)"};
    return {};
}

int32_t PrimedIndex(int32_t stored, size_t count) {
    if (count == 0) return -1;
    return stored < 0 || stored >= static_cast<int32_t>(count) ? 0 : stored;
}

void StoreComponentText(claDataMainBdg& b, int16_t row, int32_t gridCol, const std::string& text) {
    if (gridCol == kCompGridDescription) {
        b.SetComponentandCladding_DataTable(0, kCompDescription, row, Variant(text));
    } else if (gridCol >= kCompGridSpan && gridCol <= kCompGridArea) {
        // The number as typed, in double; 0 for text without a number; nothing for a number the
        // record could not keep in US units, as in every box.
        const units::Quantity q = gridCol == kCompGridArea ? units::Area : units::Length;
        const int16_t col = ComponentColOfGrid(gridCol);
        if (const auto typed = units::ParseTyped(text, q, units::kKeepStored))
            b.SetComponentandCladding_DataTable(0, col, row, Variant(typed->Number));
        else if (!units::TypedNumber(text))
            b.SetComponentandCladding_DataTable(0, col, row, Variant(int16_t(0)));
    }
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
    view.SurfaceTypes = SurfaceTypeItems(dc.StandardType());

    // One empty row for the next entry, with nothing of a component deleted from there before.
    const int16_t last = b.CompCladDataCurrCount;
    if (cursorRow == last && !CStr(b.ComponentandCladding_DataTable(0, kCompDescription, last)).empty()) {
        b.CompCladDataCurrCount = static_cast<int16_t>(last + 1);
        b.ResetComponentRow(b.CompCladDataCurrCount);
    }

    for (const std::string& message : ParapetsToWalls(b)) MsgBox(message, vbOKOnly);

    // The label lists depend only on the surface type: build each once per refresh.
    std::array<std::vector<std::string>, 3> labels;
    std::array<bool, 3> built{};
    auto labelsOf = [&](int16_t flag) -> const std::vector<std::string>& {
        static const std::vector<std::string> none;
        if (flag < 0 || flag > 2) return none;
        if (!built[static_cast<size_t>(flag)]) {
            labels[static_cast<size_t>(flag)] = SurfaceLabelItems(b, flag);
            built[static_cast<size_t>(flag)] = true;
        }
        return labels[static_cast<size_t>(flag)];
    };

    const int16_t count = b.CompCladDataCurrCount;
    view.Rows.resize(static_cast<size_t>(count < 0 ? 0 : count));
    for (int16_t t = 1; t <= count; ++t) {
        auto& cells = view.Rows[static_cast<size_t>(t - 1)];
        const std::string description = CStr(b.ComponentandCladding_DataTable(0, kCompDescription, t));
        if (description.empty()) continue;
        cells[kCompGridNumber] = std::to_string(t);
        cells[kCompGridDescription] = description;
        const int16_t flag = CInt(b.ComponentandCladding_DataTable(0, kCompSurfaceType, t));
        cells[kCompGridSurfaceType] = ItemAt(view.SurfaceTypes, flag);

        const std::vector<std::string>& labelItems = labelsOf(flag);
        int16_t label = CInt(b.ComponentandCladding_DataTable(0, kCompSurfaceLabel, t));
        if (label > static_cast<int32_t>(labelItems.size()) - 1) {
            label = 0;
            b.SetComponentandCladding_DataTable(0, kCompSurfaceLabel, t, Variant(label));
            MsgBox(
                "A change in the building configuration has created an invalid surface.\r"
                "Please assign a new surface for component " +
                    description,
                vbOKOnly);
        }
        cells[kCompGridSurfaceLabel] = ItemAt(labelItems, label);
        b.SetComponentandCladding_DataTable(0, kCompLabelText, t, Variant(cells[kCompGridSurfaceLabel]));

        const std::vector<std::string> zones = ZoneItems(flag);
        int16_t zone = CInt(b.ComponentandCladding_DataTable(0, kCompZone, t));
        if (zone > static_cast<int32_t>(zones.size()) - 1) {
            zone = 0;
            b.SetComponentandCladding_DataTable(0, kCompZone, t, Variant(zone));
            MsgBox(
                "A change in the component location has created an invalid zone assignment.\r"
                "Please assign a new Zone for component " +
                    description,
                vbOKOnly);
        }
        cells[kCompGridZone] = ItemAt(zones, zone);
        b.SetComponentandCladding_DataTable(0, kCompZoneText, t, Variant(cells[kCompGridZone]));

        cells[kCompGridSpan] = CStr(b.ComponentandCladding_DataTable(0, kCompSpan, t));
        cells[kCompGridWidth] = CStr(b.ComponentandCladding_DataTable(0, kCompWidth, t));
        // An entered area is shown with the column's pattern, as a derived one is: not with a
        // conversion's last digits ("1.858061" for 20 sq ft in m2), nor "20" beside "20.0".
        const Variant area = b.ComponentandCladding_DataTable(0, kCompArea, t);
        cells[kCompGridArea] = IsNumeric(area) ? Format(CDbl(area), "#0.0") : CStr(area);
    }
    return view;
}

void InsertComponentRow(claDataMainBdg& b, int32_t p) { b.InsertComponentRow(static_cast<int16_t>(p)); }

void DeleteComponentRow(claDataMainBdg& b, int32_t p) {
    if (p <= 0) return;
    b.DeleteComponentRow(static_cast<int16_t>(p));
}

}  // namespace brv::results
