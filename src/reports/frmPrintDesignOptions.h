#pragma once
// The page-selection dialog "Print Design": one check box per page of the design's page list
// (DesignPageList). However it closes (OK, the hidden Cancel, Esc, the close box) it stores the ticks
// of the listed rows; only OK goes on to print. Its first showing in a run ticks every row, as does
// every showing after the set of listable pages may have changed (ResetPrintOptionsflag).
#include <vector>

#include "reports/DesignPageList.h"
#include "ui/QtDialogForm.h"

namespace brv {

class frmPrintDesignOptions : public QtDialogForm {
    Q_OBJECT
public:
    explicit frmPrintDesignOptions(QWidget* parent = nullptr);

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int16_t& cancel) override;

private:
    void StoreTicks();

    QListWidget* lstDesReportOpt_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    std::vector<DesignPageRow> rows_;
    bool firstOpening_ = false;
};

}  // namespace brv
