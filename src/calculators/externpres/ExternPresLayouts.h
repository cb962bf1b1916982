#pragma once
// The external pressure coefficient calculator's fixed set of controls and, for each state, what each
// of them shows, as data: the window makes the controls from the first and shows the second, so what a
// window shows for a state is decided and tested here.
//
// Places are in twips (left, top, width, height); controls of the group frame fraBuilding are
// placed relative to the frame. A control array element is named "txtInput_2".
#include <cstdint>
#include <string>
#include <vector>

#include "calculators/CalculatorLayout.h"

namespace brv::calculators {

enum class ControlKind { Label, ComboBox, CheckBox, TextBox, Frame, Button };

struct DesignControl {
    std::string Name;
    ControlKind Kind;
    bool InFrame;
    std::string Caption;
    int Left, Top, Width, Height;
    bool Visible;
    bool Symbol = false;      // drawn in the Greek symbol font ("q" shows theta, "e" epsilon)
    bool Heading = false;     // underlined heading
    bool RightAlign = false;  // values
};
// The controls in the order they are created (labels first, so that a visible read-only twin lies
// beneath its editable control).
const std::vector<DesignControl>& ExternPresControls();

// What a layout reads.
struct LayoutState {
    int16_t StructureTypeIndex = 0;
    int16_t StructureTypeDetailIndex = 0;
    int16_t Combo1Index = 0;
    int16_t CheckBox1Value = 0;
    int16_t CheckBox2Value = 0;
    int16_t CalDesignFlag = -1;  // -1 calculator mode, else details mode
    int16_t SysofUnits = 0;
    int16_t SlopeFormat = 1;
    int16_t StandardType = 0;
    bool RoundMembersAllowed = false;  // a sign's results allow round members (its solidity)
};

// What the window shows in a state: every control of ExternPresControls and the Print and Done
// buttons, each with its visibility, enabled state, caption, place (a control of the frame relative to
// the frame) and tab index (0: none in this state), and the window's outer size. A label whose caption
// is "" shows a value the window writes; a frame's title is the layout's, even when empty. An unknown
// structure type shows the controls as designed.
calculators::ControlsLayout ExternPresLayoutOf(const LayoutState& s);

// A ticked open-structure (or springing-from-the-ground) box in calculator mode holds the wind normal to
// the ridge: the layout greys the wind direction list, and the window has it take its first entry.
bool HoldsWindNormal(const LayoutState& s);

}  // namespace brv::calculators
