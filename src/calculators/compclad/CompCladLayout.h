#pragma once
// The arrangement of the C&C coefficient calculator window as data: where the window makes its
// controls, which rows show, their captions, units, places and tab order, and the sizes of the frame,
// the buttons and the window, by the roof shape, the unit system, the slope format and the height. The
// window places its controls from it; nothing here draws. Twips.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "calculators/CalculatorLayout.h"

namespace brv::calculators {

// ---- C&C coefficient window (frmDetailsCompClad) ----
struct CompCladInputRow {
    bool Visible = false;
    std::string Caption;
    bool SymbolFont = false;  // theta: the caption "q" in the Symbol font
    int32_t CaptionLeft = 0, CaptionWidth = 0, EqualLeft = 0, ValueLeft = 0, ValueWidth = 0, UnitLeft = 0,
            UnitWidth = 400, Top = 0;
    std::string Unit;
    int32_t TabIndex = 0;
};
struct CompCladChoiceRow {
    bool Visible = false;
    std::string Caption;  // the check box's caption or the row's caption ("Zone:", "Span:")
    int32_t CaptionTop = 0, Left = 0, Top = 0, Width = 0;
    int32_t TabIndex = 0;
};
struct CompCladLayout {
    static constexpr int32_t FrameLeft = 90, FrameTop = 135, FrameWidth = 3960, DoneLeft = 2970, WindowWidth = 4215,
                             HeadingLeft = 180, ResultCaptionLeft = 360, ResultEqualLeft = 855, ResultValueLeft = 1125,
                             ChoiceCaptionLeft = 360;
    // The controls no roof shape moves: "Entered Data" and the roof shape's caption and list.
    static constexpr Place EnteredHeading{HeadingLeft, 225, 1275, 240}, ShapeCaption{360, 630, 1000, 240},
        ShapeList{1440, 585, 2000, 0};
    // The sizes of the captions of "Calculated Data", of the zone and span rows and of the results,
    // and of the results' values.
    static constexpr int32_t CalculatedWidth = 1545, ChoiceCaptionWidth = 600, ResultCaptionWidth = 450,
                             ResultValueWidth = 600, TextHeight = 240;
    // The window makes the seven dimension rows on a grid of four rows 405 apart (the fifth to seventh
    // over the first three), the seventh box as wide as the stepped roof's A. A roof shape's layout
    // moves the parts of a row it shows and sets their widths; their heights stay, and a row it hides
    // keeps its place.
    static constexpr InputShape MadeRow{
        .Caption = {-450, 255, 240}, .Equals = {-225, 135, 195}, .BoxWidth = 585, .Unit = {675, 400, 240}};
    static constexpr int32_t MadeRowLeft = 810, MadeRowTop = 1125, MadeRowStep = 405, MadeLastBoxWidth = 945;
    std::array<CompCladInputRow, 7> Rows;
    CompCladChoiceRow Zone, Span, Check1, Check2;
    int16_t ResultEqual0 = 3, ResultEqual1 = 4;  // which "=" labels the two result rows take
    int32_t HeadingTop = 0, Result0Top = 0, Result1Top = 0, FrameHeight = 0, ButtonsTop = 0, WindowHeight = 0;
    int32_t PrintLeft = 1800, PrintTab = 0, DoneTab = 0;
};
// None for a roof shape outside 0 to 6. Over 60 ft (high) the monosloped, multispan and sawtoothed
// roofs show the parapet choice of Figure 6-17 below their other rows.
std::optional<CompCladLayout> CompCladLayoutOf(int16_t roofShape, bool details, bool si, bool slopeInDegrees,
                                               bool high = false);

}  // namespace brv::calculators
