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

// The status text while the program is busy with a task: the task's text from construction (painted
// at once), "Ready" again on every way out, an early return or an error included, so that no text
// stays behind when the task has ended.
class BusyStatus {
public:
    explicit BusyStatus(const std::string& text) {
        SetStatusText(kStatusPanelText, text);
        PaintPendingWindows();
    }
    ~BusyStatus() {
        try {
            SetStatusText(kStatusPanelText, "Ready");
        } catch (...) {
        }
    }
    BusyStatus(const BusyStatus&) = delete;
    BusyStatus& operator=(const BusyStatus&) = delete;
};

// The status text while a calculation runs: "Calculating".
class CalculatingStatus : public BusyStatus {
public:
    CalculatingStatus() : BusyStatus("Calculating") {}
};

}  // namespace brv
