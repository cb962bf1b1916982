#include "platform/MsgBox.h"

#include <iostream>

namespace brv {

namespace {
MsgBoxService* gMsgBox = nullptr;
}

void SetMsgBoxService(MsgBoxService* service) { gMsgBox = service; }
MsgBoxService* GetMsgBoxService() { return gMsgBox; }

int DefaultAnswer(int buttons) {
    int kind = buttons & 7;
    int def = (buttons & 768) / 256;  // 0, 1 or 2
    static const int answers[6][3] = {
        {vbOK, vbOK, vbOK},      {vbOK, vbCancel, vbCancel}, {vbAbort, vbRetry, vbIgnore},
        {vbYes, vbNo, vbCancel}, {vbYes, vbNo, vbNo},        {vbRetry, vbCancel, vbCancel},
    };
    if (kind > 5) kind = 0;
    return answers[kind][def];
}

int MsgBox(const std::string& prompt, int buttons, std::optional<std::string> title) {
    std::string t = title ? *title : std::string(kAppTitle);
    if (gMsgBox) return gMsgBox->Show(prompt, buttons, t);
    std::cerr << "[" << t << "] " << prompt << "\n";
    return DefaultAnswer(buttons);
}

void Beep() {
    if (gMsgBox) gMsgBox->Beep();
}

}  // namespace brv
