#pragma once
// The wind-tunnel advice of the MWFRS results command for a structure higher than 500 ft, shown modally.
#include "ui/QtDialogForm.h"

namespace brv {

class frmWarningHeight : public QtDialogForm {
    Q_OBJECT
public:
    explicit frmWarningHeight(QWidget* parent = nullptr);

protected:
    void Form_Load() override;

private:
    QLabel* lblWarningStatement_ = nullptr;
};

}  // namespace brv
