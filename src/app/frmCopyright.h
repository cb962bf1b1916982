#pragma once
// The notice the main window shows at start: the standard's terminology and figures. It closes on
// "Ok" or at the first tick of its timer (15000 ms unless the caller gives another interval).
#include <QTimer>

#include "ui/QtForm.h"

namespace brv {

class frmCopyright : public QtForm {
    Q_OBJECT
public:
    explicit frmCopyright(int intervalMs = 15000);
    QTimer* Timer1() const { return timer_; }

private:
    QTimer* timer_;
};

}  // namespace brv
