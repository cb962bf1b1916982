#include "app/mdiVUDA798.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QStatusBar>

#include "app/ToolbarIcons.h"
#include "platform/Forms.h"
#include "ui/QtForm.h"

namespace brv {

namespace {
mdiVUDA798* gInstance = nullptr;

QLabel* NewPanel(QStatusBar* bar, const char* key, const char* text, const char* toolTip) {
    auto* label = new QLabel(QString::fromLatin1(text), bar);
    label->setObjectName(QStringLiteral("StatusBar1_") + QLatin1String(key));
    label->setToolTip(QString::fromLatin1(toolTip));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("ASCE 7-98")) + 16);
    return label;
}
}  // namespace

mdiVUDA798::mdiVUDA798(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("mdiVUDA798"));
    setWindowTitle(QStringLiteral(" Brevant 2002"));
    // The program's own picture in every title bar: the main window's, its child windows' and its
    // dialogs' (each takes the application's icon unless it has its own).
    QApplication::setWindowIcon(ProgramIcon());
    mdiArea_ = new QMdiArea(this);
    mdiArea_->setObjectName(QStringLiteral("MDIClient"));
    mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A child window that closes gives the front to the one that was active before it, the window
    // under it (a details window to the results it was opened from), not to the window opened first.
    mdiArea_->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    setCentralWidget(mdiArea_);

    // Panels left to right as the bar shows them: edition, units, slope format, then the free text.
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    panels_[1] = NewPanel(bar, "Standard", "ASCE 7-98", "Current Design Standard");
    panels_[2] = NewPanel(bar, "SysUnits", "US", "System of Units");
    panels_[3] = NewPanel(bar, "Angle", "X:12", "Angle Format");
    panels_[0] = NewPanel(bar, "Status", "Ready", "");
    bar->addWidget(panels_[1]);
    bar->addWidget(panels_[2]);
    bar->addWidget(panels_[3]);
    bar->addWidget(panels_[0], 1);

    gInstance = this;
    QtForm::SetMdiArea(mdiArea_);
}

mdiVUDA798::~mdiVUDA798() {
    if (gInstance == this) gInstance = nullptr;
    if (QtForm::MdiArea() == mdiArea_) QtForm::SetMdiArea(nullptr);
}

mdiVUDA798* mdiVUDA798::Instance() { return gInstance; }

int16_t mdiVUDA798::WindowState() const {
    if (isMinimized()) return vbMinimized;
    if (isMaximized()) return vbMaximized;
    return vbNormal;
}

}  // namespace brv
