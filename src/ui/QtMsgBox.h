#pragma once
#include "platform/MsgBox.h"

namespace brv {

// Message boxes on screen: QMessageBox with the VB buttons and icons; CR and LF both break lines.
class QtMsgBox : public MsgBoxService {
public:
    int Show(const std::string& prompt, int buttons, const std::string& title) override;
    void Beep() override;
};

}  // namespace brv
