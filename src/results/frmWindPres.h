#pragma once
// The MWFRS result window of one wind direction: the direction's result table in a read-only grid,
// with tool tips, the clipboard pop-up and the double click that opens a row's calculator. Several
// are open at once, one per direction; the Results command opens them (and sets the result flag).
#include <cstdint>

#include "ui/QtForm.h"

namespace brv {

class frmWindPres : public QtForm {
    Q_OBJECT
public:
    // Loads the window of the direction claDataContainer.CurrWindDir.
    frmWindPres();

    int16_t WindDirIndex() const { return windDirIndex_; }

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    QFrame* fraWindPres;
    FlexGrid* grdWindPres;
    QMenu* mnuClipboard;
    int16_t windDirIndex_ = 0;
};

}  // namespace brv
