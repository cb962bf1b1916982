#pragma once
// The map-loading notice: a small borderless child window with "Loading Velocity Map" and a raised
// border, shown while the map window opens from a closed state (frmVelMap::ViewMap).
#include "ui/QtForm.h"

namespace brv {

class frmMsgBox : public QtForm {
    Q_OBJECT
public:
    frmMsgBox();

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace brv
