#include "app/ProgramStart.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <clocale>

#include "app/QtMainWindowHost.h"
#include "app/ToolbarIcons.h"
#include "app/frmSplash.h"
#include "app/mdiVUDA798.h"
#include "platform/Forms.h"
#include "platform/ProfileDocument.h"
#include "ui/FormTable.h"
#include "ui/QtClipboard.h"
#include "ui/QtDialogs.h"
#include "ui/QtMsgBox.h"
#include "ui/QtStatus.h"

namespace brv {

frmSplash* StartProgram(const StartupTimings& timings, std::function<void(mdiVUDA798&)> mainShown) {
    QGuiApplication::setWindowIcon(ProgramIcon());  // the splash's too
    auto* splash = new frmSplash(timings.SplashMs);
    splash->Opened = [timings, mainShown] {
        auto* main = new mdiVUDA798;
        main->setAttribute(Qt::WA_DeleteOnClose);
        // Maximised; the work area is also given, for a desktop without a window manager.
        if (QScreen* screen = QGuiApplication::primaryScreen()) main->setGeometry(screen->availableGeometry());
        main->showMaximized();
        auto* host = new QtMainWindowHost(main, main->MdiArea());
        host->Load(timings);
        if (mainShown) mainShown(*main);
    };
    splash->Show();
    return splash;
}

int RunProgram(int argc, char** argv, const StartupTimings& timings, std::function<void(mdiVUDA798&)> mainShown) {
    // A save or print past a limit on the size of a file fails with a message; it never ends the
    // program with the design unsaved.
    MakeWritesPastTheFileSizeLimitFail();
    QApplication app(argc, argv);
    // Numbers in design files and tables always use "."; QApplication adopts the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    // The windows are laid out in twips for an 8-point sans-serif face of Arial's metrics.
    QApplication::setFont(QFont(QStringLiteral("Arial"), 8));
    static QtMsgBox msgBox;
    static QtDialogs dialogs;
    static QtClipboard clipboard;
    static QtStatus status;
    SetMsgBoxService(&msgBox);
    SetDialogService(&dialogs);
    SetClipboardService(&clipboard);
    SetStatusService(&status);
    FormTable::Install();  // Forms::Load creates the windows by name

    // The splash first; the main window follows when its time is up.
    StartProgram(timings, [mainShown](mdiVUDA798& main) {
        status.SetPanels(main.StatusPanels());
        if (mainShown) mainShown(main);
    });
    const int result = app.exec();
    SetStatusService(nullptr);
    return result;
}

}  // namespace brv
