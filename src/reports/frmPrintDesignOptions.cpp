#include "reports/frmPrintDesignOptions.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include "model/claDataContainer.h"
#include "model/claFormControl.h"
#include "model/modGlobalVariables.h"
#include "platform/Forms.h"
#include "platform/modObectControls.h"
#include "ui/Controls.h"
#include "ui/FormTable.h"
#include "ui/Twips.h"

namespace brv {

BRV_FORM(frmPrintDesignOptions)

frmPrintDesignOptions::frmPrintDesignOptions(QWidget* parent) : QtDialogForm("frmPrintDesignOptions", parent) {
    SetCaption("Print Design");
    // A sizable dialog without minimise and maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SetClientSize(3630 - 120, 2715 - 400);
    lstDesReportOpt_ = MakeControl<QListWidget>(this, "lstDesReportOpt", 90, 90, 3435, 2085);
    cmdOK_ = MakeControl<QPushButton>(this, "cmdOK", 2475, 2295, 1050, 330);
    cmdOK_->setText(QStringLiteral("OK"));
    cmdCancel_ = MakeControl<QPushButton>(this, "cmdCancel", 1305, 2295, 1050, 330);
    cmdCancel_->setText(QStringLiteral("Cancel"));
    cmdCancel_->setVisible(false);
    On(cmdOK_, &QPushButton::clicked, "cmdOk_Click", [this] {
        StoreTicks();
        Unload();
    });
    On(cmdCancel_, &QPushButton::clicked, "cmdCancel_Click", [this] {
        StoreTicks();
        Unload();
    });
}

void frmPrintDesignOptions::Form_Load() {
    claFormControl& keeper = PrintDesignOptionsFormControl();
    claDataContainer& c = DataContainer();
    // The first showing of a run: the default placement in the middle of the screen, every row ticked.
    const bool first = keeper.RememberedWidth() == 0;
    if (first) keeper.Initialize(3120, 3750, 0, 0);
    keeper.Load(this);
    if (first) {
        if (QScreen* screen = QGuiApplication::primaryScreen())
            modObectControls::CenterChild(this, PixelsToTwips(screen->geometry().width()),
                                          PixelsToTwips(screen->geometry().height()));
        c.ResetPrintOptionsflag = true;
    }
    rows_ = DesignPageList(c);
    const std::vector<bool> ticks = OpeningTicks(c, rows_);
    lstDesReportOpt_->clear();
    for (const DesignPageRow& row : rows_) {
        auto* item = new QListWidgetItem(QString::fromStdString(row.Text), lstDesReportOpt_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(ticks[static_cast<size_t>(row.Row)] ? Qt::Checked : Qt::Unchecked);
    }
}

void frmPrintDesignOptions::Form_Resize() {
    if (WindowState() == vbMinimized) return;
    if (Form* main = Forms::Find("mdiVUDA798"); main && main->WindowState() == vbMinimized) return;
    const int32_t w = ScaleWidth();
    const int32_t h = ScaleHeight();
    // The list fills the dialog above the OK button, which keeps to the lower right corner.
    MoveTwips(lstDesReportOpt_, 90, 90, std::max(w - 180, 0), std::max(h - 90 - 510, 0));
    MoveTwips(cmdOK_, std::max(w - 1155, 0), std::max(h - 420, 0), 1050, 330);
}

void frmPrintDesignOptions::StoreTicks() {
    std::vector<bool> ticks(rows_.size(), false);
    for (int i = 0; i < lstDesReportOpt_->count() && static_cast<size_t>(i) < ticks.size(); ++i)
        ticks[static_cast<size_t>(i)] = lstDesReportOpt_->item(i)->checkState() == Qt::Checked;
    StorePageTicks(DataContainer(), rows_, ticks);
}

void frmPrintDesignOptions::Form_Unload(int16_t&) {
    StoreTicks();
    PrintDesignOptionsFormControl().Unload(this);
}

}  // namespace brv
