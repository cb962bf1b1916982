#pragma once
// Text of the main window's status bar. Panel 0 is the free text ("Calculating", "Ready"); panels 1 to 3
// show the edition, the unit system and the slope format.
#include <string>

namespace brv {

// The status bar's panels.
enum StatusPanel : int {
    kStatusPanelText = 0,      // "Calculating", "Ready"
    kStatusPanelStandard = 1,  // "ASCE 7-98" / "ASCE 7-02"
    kStatusPanelUnits = 2,     // "US" / "SI"
    kStatusPanelSlope = 3,     // "Deg" / "X:12"
};

class StatusService {
public:
    virtual ~StatusService() = default;
    virtual void SetText(int panel, const std::string& text) = 0;
    virtual std::string Text(int panel) const = 0;
    // Paints what waits to be painted (the text just written) at once. Only painting: no user input
    // is handled, so nothing the user does can run in the middle of a calculation.
    virtual void PaintPending() {}
};

void SetStatusService(StatusService* service);
void SetStatusText(int panel, const std::string& text);
std::string StatusText(int panel);
// PaintPending of the service in force.
void PaintPendingWindows();

// The status text while a calculation runs: "Calculating" from construction, "Ready" again on every
// way out, an error included.
class CalculatingStatus {
public:
    CalculatingStatus() {
        SetStatusText(kStatusPanelText, "Calculating");
        PaintPendingWindows();
    }
    ~CalculatingStatus() {
        try {
            SetStatusText(kStatusPanelText, "Ready");
        } catch (...) {
        }
    }
    CalculatingStatus(const CalculatingStatus&) = delete;
    CalculatingStatus& operator=(const CalculatingStatus&) = delete;
};

}  // namespace brv
