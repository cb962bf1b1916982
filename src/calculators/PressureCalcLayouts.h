#pragma once
// The arrangements of the four pressure calculator windows as data: which rows show, their captions,
// units, Details buttons, places and tab order, and the sizes of the frame, the buttons and the
// window, by the control object's type, kind or roof shape, the window's mode, the unit system and
// the slope format. The windows place their controls from these; nothing here draws. Twips.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "calculators/CalculatorLayout.h"

namespace brv::calculators {

// ---- MWFRS pressure and C&C pressure windows (frmDetailsMWFRS, frmDetailsCompCladPres) ----
// Both show up to five factor rows on one grid (rows 360 apart from 630), a result row and the
// Print and Done buttons; the frame and the window differ in width.
struct PressureRowsLayout {
    // The symbols start at the headings' indent so that the longest, GCpf, ends before its "=".
    int32_t LabelLeft = 180, LabelWidth = 555, EqualLeft = 765, ValueLeft = 945, ValueWidth = 600, UnitLeft = 1620,
            DetailsLeft = 2160, FrameLeft = 90, FrameWidth = 0, PrintLeft = 0, DoneLeft = 0, WindowWidth = 0;
    bool PressureRow = true;  // the pressure kind's label and list
    std::array<LayoutRow, 5> Rows;
    std::string ResultCaption = "p";
    std::string ResultUnit;
    LayoutBlock Block;
};

// MWFRS pressure. Case: A low-rise external, B low-rise net, C force, D all heights external, E net.
struct MWFRSPresLayout : PressureRowsLayout {
    char Case = 'D';
};
// None for a structure type outside 0 to 3 (the window stays as it is).
std::optional<MWFRSPresLayout> MWFRSPresLayoutOf(int16_t structureType, int16_t pressureKind, bool details, bool si);

// C&C pressure.
std::optional<PressureRowsLayout> CompCladPresLayoutOf(int16_t structureType, int16_t pressureKind, bool details,
                                                       bool si);

// ---- internal pressure window (frmDetailsInternPres) ----
struct InternPresLayout {
    // The inputs' "=" stands clear of the longest symbol, Aog.
    static constexpr int32_t LabelLeft = 360, InputEqualLeft = 735, InputLeft = 855, UnitLeft = 1755,
                             ResultEqualLeft = 1035, ResultLeft = 1260, FrameLeft = 90, FrameTop = 495,
                             FrameWidth = 3390, PrintLeft = 1305, DoneLeft = 2430;
    bool Inputs = false;  // Vi, Aog, "Entered Data", "Calculated Data" and the Ri and Ri GCpi rows
    int32_t EnteredTop = 315, ViTop = 720, AogTop = 1080, CalculatedTop = 1665, RiTop = 2025;
    int32_t GCpiTop = 2340, RiGCpiTop = 2655;
    std::string GCpiEqual;  // "= " and the plus-minus sign in calculator mode, "=" in details mode
    int32_t FrameHeight = 3255;
    int32_t ButtonsTop = 3870;
    int32_t WindowHeight = 4665;
};
InternPresLayout InternPresLayoutOf(int16_t enclosure, bool details);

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
                             HeadingLeft = 180, ResultCaptionLeft = 360, ResultEqualLeft = 855, ResultValueLeft = 1125;
    std::array<CompCladInputRow, 7> Rows;
    CompCladChoiceRow Zone, Span, Check1, Check2;
    int16_t ResultEqual0 = 3, ResultEqual1 = 4;  // which "=" labels the two result rows take
    int32_t HeadingTop = 0, Result0Top = 0, Result1Top = 0, FrameHeight = 0, ButtonsTop = 0, WindowHeight = 0;
    int32_t PrintLeft = 1800, PrintTab = 0, DoneTab = 0;
};
// None for a roof shape outside 0 to 6. Over 60 ft (high) the monosloped, multispan, sawtoothed and
// arched roofs show the parapet choice of Figure 6-17 below their other rows.
std::optional<CompCladLayout> CompCladLayoutOf(int16_t roofShape, bool details, bool si, bool slopeInDegrees,
                                               bool high = false);

}  // namespace brv::calculators
