#include "results/frmLoadCases.h"

#include <algorithm>
#include <utility>

#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QVBoxLayout>

#include "model/claDataContainer.h"
#include "model/claFormControl.h"
#include "model/modGlobalVariables.h"
#include "results/ResultGridView.h"
#include "results/ResultGrids.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"
#include "ui/FormTable.h"

namespace brv {

BRV_FORM(frmLoadCases)

namespace {

// A pane of the splitter: a table's title over its grid.
QWidget* TablePane(QSplitter* splitter, const char* title, const char* grid, QLabel*& label, FlexGrid*& flex) {
    auto* pane = new QWidget(splitter);
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(TwipsToPixels(30));
    label = MakeControl<QLabel>(pane, title, 0, 0, 0, 0);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    flex = MakeControl<FlexGrid>(pane, grid, 0, 0, 0, 0);
    layout->addWidget(label);
    layout->addWidget(flex, 1);
    splitter->addWidget(pane);
    return pane;
}

}  // namespace

frmLoadCases::frmLoadCases() : QtForm("frmLoadCases") {
    KeptBy(LoadCasesFormControl, 9000, 12400, 0, 0);
    SetCaption("MWFRS Load Cases - Figure 6-9");
    SetClientSize(12400, 9000);
    splLoadCases = MakeControl<QSplitter>(this, "splLoadCases", 0, 0, 12300, 8600);
    splLoadCases->setOrientation(Qt::Vertical);
    splLoadCases->setChildrenCollapsible(false);
    TablePane(splLoadCases, "lblBandsTitle", "grdLoadCases", lblBandsTitle, grdLoadCases);
    TablePane(splLoadCases, "lblLevelsTitle", "grdLoadCaseLevels", lblLevelsTitle, grdLoadCaseLevels);
    TablePane(splLoadCases, "lblCasesTitle", "grdLoadCaseResultants", lblCasesTitle, grdLoadCaseResultants);
    txtLoadCaseNotes = MakeControl<QPlainTextEdit>(splLoadCases, "txtLoadCaseNotes", 0, 0, 0, 0);
    txtLoadCaseNotes->setReadOnly(true);
    txtLoadCaseNotes->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    splLoadCases->addWidget(txtLoadCaseNotes);
    // The bands and the levels take most of the height; the resultants their sixteen rows, as far as the
    // rest allows.
    splLoadCases->setStretchFactor(0, 4);
    splLoadCases->setStretchFactor(1, 4);
    splLoadCases->setStretchFactor(2, 4);
    splLoadCases->setStretchFactor(3, 2);
    mnuClipboard = MakeClipboardMenu(this);
    for (FlexGrid* grid : {grdLoadCases, grdLoadCaseLevels, grdLoadCaseResultants})
        On(grid, &FlexGrid::MouseDown, "grdLoadCases_MouseDown", [this](int16_t button, int16_t, float, float) {
            if (button != 2) return;
            results::SelectLoadCasesForClipboard();
            mnuClipboard->popup(QCursor::pos());
        });
}

void frmLoadCases::Form_Load() {
    // Loading shows the results the MWFRS command computed and changes nothing.
    const results::LoadCaseGrids g = results::LoadCaseResultGrids();
    for (const auto& [grid, table] : {std::pair{grdLoadCases, &g.Bands}, std::pair{grdLoadCaseLevels, &g.Levels},
                                      std::pair{grdLoadCaseResultants, &g.Cases}}) {
        ShowResultGrid(*grid, *table);
        // A row spread across its table (a direction's title, what stands above the highest level and
        // how it enters the moment) reads whole: in lines where the row's width in view is too narrow.
        for (int32_t r : table->MergeRows) grid->SetRowWordWrap(r, true);
        grid->Refresh();
    }
    lblBandsTitle->setText(OneLineShown(QString::fromStdString(g.BandsTitle)));
    lblLevelsTitle->setText(OneLineShown(QString::fromStdString(g.LevelsTitle)));
    lblCasesTitle->setText(OneLineShown(QString::fromStdString(g.CasesTitle)));
    // Each note one paragraph, which the pane breaks into lines for its width.
    QStringList notes;
    for (const std::string& note : g.Notes) notes << QString::fromStdString(note);
    txtLoadCaseNotes->setPlainText(notes.join(QLatin1Char('\n')));
    SetCaption(g.Bands.Caption);
    SetWindowState(vbNormal);
}

void frmLoadCases::Form_Resize() {
    if (MinimizedOrInMinimizedMain()) return;
    const int32_t w = std::max(0, std::min(Width() - 100, ScaleWidth()));
    const int32_t h = std::max(0, std::min(Height() - 400, ScaleHeight()));
    MoveTwips(splLoadCases, 0, 0, w, h);
}

}  // namespace brv
