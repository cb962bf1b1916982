#pragma once
// The first window of the program: a borderless start picture centred on the screen. The first tick
// of its timer (3000 ms unless the caller gives another interval) runs Opened, which opens the main
// window, and closes the splash; the timer acts once.
#include <QTimer>
#include <functional>

#include "ui/QtForm.h"

namespace brv {

class frmSplash : public QtForm {
    Q_OBJECT
public:
    explicit frmSplash(int intervalMs = 3000);
    std::function<void()> Opened;
    QTimer* Timer1() const { return timer_; }

protected:
    void Form_Load() override;
    void paintEvent(QPaintEvent* event) override;
    // The splash closes by its timer alone, which opens the main window.
    bool ClosesWithEsc() const override { return false; }

private:
    QTimer* timer_;
};

}  // namespace brv
