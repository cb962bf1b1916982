#include <QApplication>
#include <QFont>
#include <clocale>

#include "app/ProgramStart.h"
#include "app/mdiVUDA798.h"
#include "platform/Forms.h"
#include "ui/FormTable.h"
#include "ui/QtClipboard.h"
#include "ui/QtDialogs.h"
#include "ui/QtMsgBox.h"
#include "ui/QtStatus.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Numbers in design files and tables always use "."; QApplication adopts the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    // The windows are laid out in twips for an 8-point sans-serif face of Arial's metrics.
    QApplication::setFont(QFont(QStringLiteral("Arial"), 8));
    static brv::QtMsgBox msgBox;
    static brv::QtDialogs dialogs;
    static brv::QtClipboard clipboard;
    static brv::QtStatus status;
    brv::SetMsgBoxService(&msgBox);
    brv::SetDialogService(&dialogs);
    brv::SetClipboardService(&clipboard);
    brv::SetStatusService(&status);
    brv::FormTable::Install();  // Forms::Load creates the windows by name

    // The splash first; the main window follows when its time is up.
    brv::StartProgram(brv::StartupTimings{}, [](brv::mdiVUDA798& main) { status.SetPanels(main.StatusPanels()); });
    const int result = app.exec();
    brv::SetStatusService(nullptr);
    return result;
}
