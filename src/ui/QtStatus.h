#pragma once
// The status bar of the main window as the status service: four panels, 0 the free text ("Ready",
// "Calculating"), 1 the edition, 2 the unit system, 3 the slope format. The texts are kept here as well,
// so texts written before the main window exists, or after it is gone, are not lost.
#include <QPointer>
#include <array>

#include "platform/StatusText.h"

class QLabel;

namespace brv {

class QtStatus : public StatusService {
public:
    // The labels that show the panels (index = panel). Their present texts become the panels' texts.
    void SetPanels(const std::array<QLabel*, 4>& panels);
    void SetText(int panel, const std::string& text) override;
    std::string Text(int panel) const override;
    void PaintPending() override;

private:
    std::array<QPointer<QLabel>, 4> labels_;
    std::array<std::string, 4> texts_;
};

}  // namespace brv
