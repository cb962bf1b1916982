#include "results/frmCompCladOutput.h"

#include <algorithm>

#include <QCursor>
#include <QMenu>

#include "model/claDataContainer.h"
#include "model/claFormControl.h"
#include "model/modGlobalVariables.h"
#include "results/DrillDown.h"
#include "results/ResultGridView.h"
#include "results/ResultGrids.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"
#include "ui/FormTable.h"

namespace brv {

BRV_FORM(frmCompCladOutput)

frmCompCladOutput::frmCompCladOutput() : QtForm("frmCompCladOutput") {
    KeptBy(CompCladOutputFormControl, 4950, 10500, 0, 0);
    SetCaption("Component and Cladding Results");
    SetClientSize(10500, 4950);
    grdCompCladOut = MakeControl<FlexGrid>(this, "grdCompCladOut", 0, 0, 10400, 4550);
    mnuClipboard = MakeClipboardMenu(this);

    On(grdCompCladOut, &FlexGrid::MouseMove, "grdCompCladOut_MouseMove", [this] {
        const int32_t r = grdCompCladOut->MouseRow(), c = grdCompCladOut->MouseCol();
        if (r >= grdCompCladOut->Rows() || c >= grdCompCladOut->Cols()) return;
        if (auto tip = results::CompCladToolTip(r, c, grdCompCladOut->TextMatrix(r, c)))
            grdCompCladOut->SetToolTipText(*tip);
    });
    On(grdCompCladOut, &FlexGrid::MouseDown, "grdCompCladOut_MouseDown", [this](int16_t button, int16_t, float, float) {
        if (button != 2) return;
        results::SelectCompCladForClipboard();
        mnuClipboard->popup(QCursor::pos());
    });
    On(grdCompCladOut, &FlexGrid::DblClick, "grdCompCladOut_DblClick", [this] {
        const int32_t r = grdCompCladOut->MouseRow(), c = grdCompCladOut->MouseCol();
        if (r >= grdCompCladOut->Rows() || c >= grdCompCladOut->Cols()) return;
        if (results::CompCladReasonRow(r)) return;  // a reason, not a value: no calculator
        results::CompCladDoubleClick(r, c, grdCompCladOut->TextMatrix(r, c));
    });
}

void frmCompCladOutput::Form_Load() {
    const results::ResultGrid g = results::CompCladResultGrid();
    if (!g.Columns.empty()) {
        ShowResultGrid(*grdCompCladOut, g);
        SetCaption(g.Caption);
    }
    SetWindowState(vbNormal);
}

void frmCompCladOutput::Form_Resize() {
    if (MinimizedOrInMinimizedMain()) return;
    const int32_t w = std::max(0, std::min(Width() - 100, ScaleWidth()));
    const int32_t h = std::max(0, std::min(Height() - 400, ScaleHeight()));
    MoveTwips(grdCompCladOut, 0, 0, w, h);
}

}  // namespace brv
