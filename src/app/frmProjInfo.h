#pragma once
// The project information window: the five project strings of the design. A box stores its text when
// it loses the focus, and the window stores the box still being edited when it closes.
#include "ui/QtForm.h"

namespace brv {

class ProjCommentsBox;

class frmProjInfo : public QtForm {
    Q_OBJECT
public:
    frmProjInfo();

protected:
    void Form_Load() override;
    void ShowData() override;
    void Form_Unload(int16_t& cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Store(QObject* box);

    QLineEdit* txtProjName_;
    QLineEdit* txtProjLocation_;
    QLineEdit* txtProjDesigner_;
    QLineEdit* txtProjDate_;
    ProjCommentsBox* txtProjComments_;
};

}  // namespace brv
