#pragma once
#include "platform/Clipboard.h"

namespace brv {

// The system clipboard's text (UTF-8 inside the program).
class QtClipboard : public ClipboardService {
public:
    void SetText(const std::string& text) override;
    std::string GetText() const override;
};

}  // namespace brv
