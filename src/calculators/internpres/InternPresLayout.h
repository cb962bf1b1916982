#pragma once
// The arrangement of the internal pressure calculator window as data: where the window makes its
// controls, which rows show and their places, and the sizes of the frame, the buttons and the window,
// by the enclosure and the window's mode. The window places its controls from it; nothing here draws.
// Twips.
#include <cstdint>
#include <string>

#include "calculators/CalculatorLayout.h"

namespace brv::calculators {

// ---- internal pressure window (frmDetailsInternPres) ----
struct InternPresLayout {
    // The inputs' "=" stands clear of the longest symbol, Aog; a unit a word space after its box.
    static constexpr int32_t LabelLeft = 360, InputEqualLeft = 735, InputLeft = 855, ResultEqualLeft = 1035,
                             ResultLeft = 1260, HeadingLeft = 180, FrameLeft = 90, FrameTop = 495, FrameWidth = 3390,
                             PrintLeft = 1305, DoneLeft = 2430, WindowWidth = 3630;
    // The enclosure classification's caption and list on the window's top line.
    static constexpr Place ClassCaption{135, 180, 1755, 240}, ClassList{1890, 135, 1590, 0};
    // The Vi and Aog rows from their boxes' left (Row: their boxes as wide as the widest volume a box
    // shows, boxes::Width); the sizes of the headings and of the result rows' parts (Ri, GCpi and
    // Ri GCpi).
    static constexpr InputShape RowShape{.Caption = {LabelLeft - InputLeft, 300, 240},
                                         .Equals = {InputEqualLeft - InputLeft, 105, 195},
                                         .BoxWidth = 900,
                                         .Unit = {900 + 60, 375}};
    InputShape Row = RowShape;
    int32_t UnitLeft = InputLeft + RowShape.Unit.Left;
    static constexpr int32_t EnteredWidth = 1275, CalculatedWidth = 1545, HeadingHeight = 240, ResultLabelWidth = 450,
                             ResultEqualWidth = 330, ResultWidth = 600, ResultHeight = 240, ResultEqualHeight = 195;
    bool Inputs = false;  // Vi, Aog, "Entered Data", "Calculated Data" and the Ri and Ri GCpi rows
    int32_t EnteredTop = 315, ViTop = 720, AogTop = 1080, CalculatedTop = 1665, RiTop = 2025;
    int32_t GCpiTop = 2340, RiGCpiTop = 2655;
    // Why no internal pressure acts on the row the details came from, under GCpi across the frame,
    // in lines of up to NoteLines.
    bool Note = false;
    static constexpr int32_t NoteLines = 4, NoteLineHeight = 240;
    static constexpr Place NoteAt{HeadingLeft, 720, FrameWidth - 2 * HeadingLeft, NoteLines* NoteLineHeight};
    std::string GCpiEqual;  // "= " and the plus-minus sign in calculator mode, "=" in details mode
    int32_t FrameHeight = 3255;
    int32_t ButtonsTop = 3870;
    int32_t WindowHeight = 4665;
};
// The layout of an enclosure classification in a mode; `noInternal` where no internal pressure acts
// on the row the details came from (only GCpi and the note why).
InternPresLayout InternPresLayoutOf(int16_t enclosure, bool details, bool noInternal = false);

}  // namespace brv::calculators
