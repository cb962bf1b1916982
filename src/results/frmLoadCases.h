#pragma once
// The load cases window: the design wind load cases of ASCE 7 Figure 6-9 of a building whose MWFRS is
// computed by the all-heights method (mwfrs/LoadCases), a snapshot taken when it loads, in four panes
// one above the other that the user may size: the height bands of the wind directions, the forces at
// the levels and the cases' resultants, each in a read-only grid under its own heading row that stays
// in view while its rows scroll, each column as wide as the longest text it shows, a row spread across its
// grid (a title, what stands above the highest level) whole in the lines the grid's width needs; and the
// notes, each broken into lines for the pane's width. A right click on any grid offers the clipboard pop-up, which
// copies the tables and the notes. The MWFRS results command opens it with the direction windows; the
// Results menu brings it to the front.
#include "ui/QtForm.h"

class QSplitter;

namespace brv {

class frmLoadCases : public QtForm {
    Q_OBJECT
public:
    frmLoadCases();

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    QSplitter* splLoadCases;
    QLabel* lblBandsTitle;
    FlexGrid* grdLoadCases;
    QLabel* lblLevelsTitle;
    FlexGrid* grdLoadCaseLevels;
    QLabel* lblCasesTitle;
    FlexGrid* grdLoadCaseResultants;
    QPlainTextEdit* txtLoadCaseNotes;
    QMenu* mnuClipboard;
};

}  // namespace brv
