#pragma once
// The component list as its window shows it, row by row, read without storing anything: the
// window's refresh and the design report's component list take their cells from here, so the page
// prints each row as the window shows it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/Codes.h"

namespace brv {

class claDataMainBdg;

// One row of the list window: grid columns 0 (the row number) to 7.
struct ComponentRowView {
    std::array<std::string, kComponentGridCols> Cells;  // all empty for a row without a description
    // The stored surface label or zone lies beyond what the building now offers for the row's kind:
    // it shows as the first item of its list, which the window's refresh stores (with a message).
    bool LabelReset = false;
    bool ZoneReset = false;
};

class ComponentListTexts {
public:
    explicit ComponentListTexts(claDataMainBdg& Building);
    // The surface types of the edition in force (SurfaceTypeItems).
    const std::vector<std::string>& SurfaceTypes() const { return surfaceTypes_; }
    // Table row t: its number and description, and the rest as the window's refresh leaves it: the
    // kind the component is designed as (DesignedComponentKind), the item of each list at the stored
    // choice (the first item for a choice beyond the list, none for -1), span and width as the
    // list returns them and the area by the same pattern "#0.0", in the unit system in force. A row
    // without a description shows nothing.
    ComponentRowView Row(int16_t t);

private:
    const std::vector<std::string>& LabelsOf(int16_t kind);

    claDataMainBdg& building_;
    int32_t standard_;
    std::vector<std::string> surfaceTypes_;
    // The label lists depend only on the kind: each is built once.
    std::array<std::vector<std::string>, 3> labels_;
    std::array<bool, 3> built_{};
};

}  // namespace brv
