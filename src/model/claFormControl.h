#pragma once
// Keeper of a single window: whether it is open and where it was last placed, so that a window
// closed and opened again during a run comes back where the user left it.
#include <cstdint>

#include "platform/Forms.h"

namespace brv {

class claFormControl final : public FormKeeper {
public:
    // 1 = the window is closed, 0 = it is open.
    int16_t Status = 1;

    // The window's first rectangle in twips (height first, left last).
    void Initialize(int32_t Hght, int32_t Wid, int32_t Tp, int32_t Lft);
    // The first rectangle, given only while the keeper has never placed the window: later openings come
    // back where the window was left. True when it was taken.
    bool InitializeOnce(int32_t Hght, int32_t Wid, int32_t Tp, int32_t Lft) override;
    // Called by every load of the window: places it and marks it open.
    void Load(Form* frm) override;
    // Called by every unload of the window: remembers its placement and marks it closed.
    void Unload(Form* frm) override;

    // The remembered placement (twips; 32-bit, a window on a second screen lies beyond 32767).
    int32_t RememberedLeft() const { return left_; }
    int32_t RememberedTop() const { return top_; }
    int32_t RememberedWidth() const { return width_; }
    int32_t RememberedHeight() const { return height_; }
    int16_t RememberedWindowState() const { return windowState_; }

private:
    int32_t left_ = 0;
    int32_t top_ = 0;
    int32_t width_ = 0;
    int32_t height_ = 0;
    int16_t windowState_ = 0;
};

}  // namespace brv
