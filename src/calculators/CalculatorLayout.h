#pragma once
// The words every calculator window's layout is written in. A layout is a plain description of what a
// window shows in one state (its kind, mode, unit system, slope format ...): its rows, its controls
// with their captions, places, visibility, enabled state and tab order, and the measures of its frame,
// buttons and window. A function of the state makes it; nothing in it draws; the window places its
// controls from it, and tests read it as data. Twips throughout.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace brv::calculators {

// A control's place: left, top, width, height.
struct Place {
    int32_t Left = 0, Top = 0, Width = 0, Height = 0;
    bool operator==(const Place&) const = default;
};

// Where an input row puts its parts, in twips from its box's left: the caption (the quantity's
// symbol), "=", the box (285 high) with its details twin, and the unit. A part of width 0 is not made;
// the caption and the unit stand `Drop` below the box's top.
struct InputShape {
    struct Part {
        int32_t Left = 0, Width = 0, Height = 255;
    };
    Part Caption, Equals;
    int32_t BoxWidth = 0;
    Part Unit;
    int32_t Drop = 0;
};

// One input row of a pressure calculator: caption, "=" sign, value (text box or label), unit, Details
// button, on the columns of its window.
struct LayoutRow {
    bool Visible = false;
    std::string Caption;
    std::string Unit;      // "" hides the unit label
    bool Details = false;  // the Details button shows (details mode only)
    int32_t Top = 0;
    int32_t TabIndex = 0;  // of the text box (calculator mode) or the Details button (details mode)
};

// The vertical measures of a window's lower part.
struct LayoutBlock {
    int32_t HeadingTop = 0;  // "Calculated Data"
    int32_t ResultTop = 0;
    int32_t FrameTop = 0;
    int32_t FrameHeight = 0;
    int32_t ButtonsTop = 0;
    int32_t WindowHeight = 0;
    int32_t PrintTab = 0;
    int32_t DoneTab = 0;
};

// One control as a layout shows it, by its objectName ("txtInput_2" for an element of a control
// array). An empty caption is a text the window writes (a value, a unit that follows the control
// object); a tab index of 0 takes no place in the tab order.
struct ControlLayout {
    std::string Name;
    std::string Caption;
    Place At;
    bool Visible = true;
    bool Enabled = true;
    int32_t TabIndex = 0;
    bool Bold = false;  // the result the calculator is for
};

// A window's controls in one state, in the order the window makes them, and the window's outer size.
struct ControlsLayout {
    std::vector<ControlLayout> Controls;
    int32_t WindowWidth = 0, WindowHeight = 0;

    // The control of that name; none when the layout has no such control.
    const ControlLayout* Find(const std::string& name) const {
        for (const ControlLayout& c : Controls)
            if (c.Name == name) return &c;
        return nullptr;
    }
    ControlLayout* Find(const std::string& name) {
        for (ControlLayout& c : Controls)
            if (c.Name == name) return &c;
        return nullptr;
    }
    // The control of that name, which the layout has (a name it lacks is a fault of the window's code).
    const ControlLayout& operator[](const std::string& name) const {
        if (const ControlLayout* c = Find(name)) return *c;
        throw std::out_of_range("no control " + name + " in the layout");
    }
    ControlLayout& Add(ControlLayout c) { return Controls.emplace_back(std::move(c)); }
};

}  // namespace brv::calculators
