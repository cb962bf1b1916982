#pragma once
// The C&C result window: the C&C result table of the building or domed structure in a read-only
// grid, a snapshot taken when it loads, with tool tips, the clipboard pop-up and the double click
// that opens a row's calculator.
#include "ui/QtForm.h"

namespace brv {

class frmCompCladOutput : public QtForm {
    Q_OBJECT
public:
    frmCompCladOutput();

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    FlexGrid* grdCompCladOut;
    QMenu* mnuClipboard;
};

}  // namespace brv
