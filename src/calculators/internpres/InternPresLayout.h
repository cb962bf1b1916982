#pragma once
// The arrangement of the internal pressure calculator window as data: which rows show, their places,
// and the sizes of the frame, the buttons and the window, by the enclosure and the window's mode. The
// window places its controls from it; nothing here draws. Twips.
#include <cstdint>
#include <string>

namespace brv::calculators {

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

}  // namespace brv::calculators
