#pragma once
// Text of the main window's status bar. Panel 0 is the free text ("Calculating", "Ready"); panels 1 to 3
// show the edition, the unit system and the slope format.
#include <string>

namespace brv {

class StatusService {
public:
    virtual ~StatusService() = default;
    virtual void SetText(int panel, const std::string& text) = 0;
    virtual std::string Text(int panel) const = 0;
};

void SetStatusService(StatusService* service);
void SetStatusText(int panel, const std::string& text);
std::string StatusText(int panel);

}  // namespace brv
