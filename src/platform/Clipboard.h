#pragma once
#include <string>

namespace brv {

class ClipboardService {
public:
    virtual ~ClipboardService() = default;
    virtual void SetText(const std::string& text) = 0;
    virtual std::string GetText() const = 0;
};

void SetClipboardService(ClipboardService* service);
void ClipboardSetText(const std::string& text);
std::string ClipboardGetText();

}  // namespace brv
