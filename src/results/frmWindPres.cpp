#include "results/frmWindPres.h"

#include <algorithm>

#include <QCursor>
#include <QFrame>
#include <QMenu>

#include "model/claDataContainer.h"
#include "model/modGlobalVariables.h"
#include "results/DrillDown.h"
#include "results/ResultGridView.h"
#include "results/ResultGrids.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"
#include "ui/FormTable.h"

namespace brv {

BRV_FORM(frmWindPres)

frmWindPres::frmWindPres() : QtForm("frmWindPres") {
    // The MWFRS result window reports its errors as "frmWindpres".
    SetReportName("frmWindpres");
    // One window per wind direction, each placed by its direction's keeper.
    windDirIndex_ = DataContainer().CurrWindDir;
    KeptBy([this]() -> FormKeeper& { return DataContainer().MWFRSOutWindDir(windDirIndex_); });
    SetCaption("Wind Pressures");
    SetClientSize(10500, 7035);
    fraWindPres = MakeControl<QFrame>(this, "fraWindPres", 0, 0, 10380, 6635);
    grdWindPres = MakeControl<FlexGrid>(fraWindPres, "grdWindPres", 0, 0, 10380, 6635);
    grdWindPres->SetToolTipText(results::kDetailsTip);
    mnuClipboard = MakeClipboardMenu(this);

    On(grdWindPres, &FlexGrid::MouseMove, "grdWindPres_MouseMove", [this] {
        const int32_t r = grdWindPres->MouseRow(), c = grdWindPres->MouseCol();
        if (r >= grdWindPres->Rows() || c >= grdWindPres->Cols()) return;
        if (auto tip = results::MWFRSToolTip(windDirIndex_, r, c, grdWindPres->TextMatrix(r, c)))
            grdWindPres->SetToolTipText(*tip);
    });
    On(grdWindPres, &FlexGrid::MouseDown, "grdWindPres_MouseDown", [this](int16_t button, int16_t, float, float) {
        if (button != 2) return;
        results::SelectMWFRSForClipboard(windDirIndex_);
        mnuClipboard->popup(QCursor::pos());
    });
    On(grdWindPres, &FlexGrid::DblClick, "grdWindPres_DblClick", [this] {
        const int32_t r = grdWindPres->MouseRow(), c = grdWindPres->MouseCol();
        if (r >= grdWindPres->Rows() || c >= grdWindPres->Cols()) return;
        results::MWFRSDoubleClick(windDirIndex_, r, c, grdWindPres->TextMatrix(r, c));
    });
}

void frmWindPres::Form_Load() {
    // Results exist only through the Results command, which sets the result flags: loading the
    // window shows them and changes nothing.
    const results::ResultGrid g = results::MWFRSResultGrid(windDirIndex_);
    ShowResultGrid(*grdWindPres, g);
    SetCaption(g.Caption);
    DataContainer().SetMWFRSOutFroms(windDirIndex_, this);
    SetWindowState(vbNormal);
}

void frmWindPres::Form_Resize() {
    if (MinimizedOrInMinimizedMain()) return;
    if (Width() < 8925) SetWidth(8925);
    if (Height() < 3000) SetHeight(3000);
    // The frame is 120 twips narrower and 400 lower than the window, within its client area.
    const int32_t w = std::max(0, std::min(Width() - 120, ScaleWidth()));
    const int32_t h = std::max(0, std::min(Height() - 400, ScaleHeight()));
    MoveTwips(fraWindPres, 0, 0, w, h);
    MoveTwips(grdWindPres, 0, 0, w, h);
}

}  // namespace brv
