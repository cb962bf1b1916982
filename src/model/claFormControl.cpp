#include "model/claFormControl.h"

#include "platform/ErrorReport.h"
#include "platform/Forms.h"

namespace brv {

namespace {
constexpr const char* kClass = "claFormControl";

Form& Required(Form* frm) {
    if (!frm) Raise(vbErrObjectNotSet);
    return *frm;
}
}  // namespace

void claFormControl::Initialize(int32_t Hght, int32_t Wid, int32_t Tp, int32_t Lft) {
    TrapClass(kClass, "Initialize", [&] {
        height_ = Hght;
        width_ = Wid;
        top_ = Tp;
        left_ = Lft;
    });
}

bool claFormControl::InitializeOnce(int32_t Hght, int32_t Wid, int32_t Tp, int32_t Lft) {
    if (width_ != 0) return false;
    Initialize(Hght, Wid, Tp, Lft);
    return true;
}

void claFormControl::Load(Form* frm) {
    TrapClass(kClass, "Load", [&] {
        Form& f = Required(frm);
        if (windowState_ == vbNormal) {
            f.SetTop(top_);
            f.SetLeft(left_);
            f.SetHeight(height_);
            f.SetWidth(width_);
        }
        f.SetWindowState(windowState_);
        Status = 0;
    });
}

void claFormControl::Unload(Form* frm) {
    TrapClass(kClass, "Unload", [&] {
        Form& f = Required(frm);
        windowState_ = f.WindowState();
        if (windowState_ == vbNormal) {
            top_ = f.Top();
            left_ = f.Left();
            height_ = f.Height();
            width_ = f.Width();
        }
        Status = 1;
    });
}

}  // namespace brv
