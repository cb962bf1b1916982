#pragma once
// The program's own short user guide, shown by the Help menu in a window of its own.
#include "ui/QtForm.h"

namespace brv {

class frmUserGuide : public QtForm {
    Q_OBJECT
public:
    frmUserGuide();
    // The guide as HTML.
    static QString GuideHtml();
    QTextBrowser* Browser() const { return browser_; }

private:
    QTextBrowser* browser_;
};

}  // namespace brv
