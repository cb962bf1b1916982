#pragma once
// The about box: product, maker and version, shown modally.
#include "ui/QtDialogForm.h"

namespace brv {

class frmAboutInfo : public QtDialogForm {
    Q_OBJECT
public:
    explicit frmAboutInfo(QWidget* parent = nullptr);
    // "major.minor" of the program's version.
    static QString VersionText();

protected:
    void Form_Load() override;
};

}  // namespace brv
