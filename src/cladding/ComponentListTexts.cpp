#include "cladding/ComponentListTexts.h"

#include "building/claDataMainBdg.h"
#include "cladding/ComponentListRules.h"
#include "model/claDataContainer.h"
#include "model/modGlobalVariables.h"
#include "platform/VbConvert.h"

namespace brv {

namespace {

std::string ItemAt(const std::vector<std::string>& items, int32_t index) {
    return index >= 0 && index < static_cast<int32_t>(items.size()) ? items[static_cast<size_t>(index)] : "";
}

}  // namespace

ComponentListTexts::ComponentListTexts(claDataMainBdg& Building)
    : building_(Building), standard_(DataContainer().StandardType()), surfaceTypes_(SurfaceTypeItems(standard_)) {}

const std::vector<std::string>& ComponentListTexts::LabelsOf(int16_t kind) {
    static const std::vector<std::string> none;
    if (kind < 0 || kind > 2) return none;
    const auto k = static_cast<size_t>(kind);
    if (!built_[k]) {
        labels_[k] = SurfaceLabelItems(building_, kind);
        built_[k] = true;
    }
    return labels_[k];
}

ComponentRowView ComponentListTexts::Row(int16_t t) {
    claDataMainBdg& b = building_;
    ComponentRowView row;
    auto& cells = row.Cells;
    const std::string description = CStr(b.ComponentandCladding_DataTable(0, kCompDescription, t));
    if (description.empty()) return row;
    cells[kCompGridNumber] = std::to_string(t);
    cells[kCompGridDescription] = description;
    const int16_t kind =
        DesignedComponentKind(CInt(b.ComponentandCladding_DataTable(0, kCompSurfaceType, t)), standard_);
    cells[kCompGridSurfaceType] = ItemAt(surfaceTypes_, kind);

    const std::vector<std::string>& labels = LabelsOf(kind);
    const int16_t label = CInt(b.ComponentandCladding_DataTable(0, kCompSurfaceLabel, t));
    row.LabelReset = label > static_cast<int32_t>(labels.size()) - 1;
    cells[kCompGridSurfaceLabel] = ItemAt(labels, row.LabelReset ? 0 : label);

    const std::vector<std::string> zones = ZoneItems(kind);
    const int16_t zone = CInt(b.ComponentandCladding_DataTable(0, kCompZone, t));
    row.ZoneReset = zone > static_cast<int32_t>(zones.size()) - 1;
    cells[kCompGridZone] = ItemAt(zones, row.ZoneReset ? 0 : zone);

    cells[kCompGridSpan] = CStr(b.ComponentandCladding_DataTable(0, kCompSpan, t));
    cells[kCompGridWidth] = CStr(b.ComponentandCladding_DataTable(0, kCompWidth, t));
    // An entered area is shown with the column's pattern, as a derived one is: not with a
    // conversion's last digits ("1.858061" for 20 sq ft in m2), nor "20" beside "20.0".
    const Variant area = b.ComponentandCladding_DataTable(0, kCompArea, t);
    cells[kCompGridArea] = IsNumeric(area) ? Format(CDbl(area), "#0.0") : CStr(area);
    return row;
}

}  // namespace brv
