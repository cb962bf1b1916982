#include "app/ProgramStart.h"

#include <QGuiApplication>
#include <QScreen>

#include "app/QtMainWindowHost.h"
#include "app/ToolbarIcons.h"
#include "app/frmSplash.h"
#include "app/mdiVUDA798.h"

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

}  // namespace brv
