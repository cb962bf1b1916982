#pragma once
// The main window's side of its commands: it builds the menus and toolbar, shows their state, opens the
// notice, the start dialog, the help and about windows, and answers the close of the main window.
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

#include "app/MainCommands.h"
#include "app/claFileHandler.h"

class QMainWindow;
class QMdiArea;

namespace brv {

class MainMenus;
class frmUserGuide;

class QtMainWindowHost : public QObject, public MainWindowHost, public FileCommandsHost {
    Q_OBJECT
public:
    // files: the design-file commands (none: the program's file handler).
    QtMainWindowHost(QMainWindow* window, QMdiArea* area, std::unique_ptr<DesignFileCommands> files = nullptr);
    ~QtMainWindowHost() override;

    MainCommands& Commands() { return *commands_; }
    MainMenus& Menus() { return *menus_; }
    DesignFileCommands& Files() { return *files_; }

    // The main window's load: the notice (closing after noticeMs), the recent-file items, the start
    // dialog.
    void Load(const StartupTimings& timings);
    // The close of the main window; true keeps it open. After an end at once nothing is asked.
    bool CloseRequested();

    void ShowMenuState(const MenuToolbarState& state) override;
    void EndAtOnce() override;
    bool CloseMainWindow() override;
    ModalResult ShowModalForm(const std::string& name) override;
    Form* NewForm(const std::string& name) override;
    void Cascade() override;
    int32_t WidthTwips() const override;
    void ShowHelp() override;
    void OpenUrl(const std::string& address) override;

    // The file handler's side.
    void SetCaption(const std::string& caption) override;
    void SetRecentFileItem(int16_t index, const std::string& caption) override;
    void EndProgram() override { EndAtOnce(); }

    bool EndingAtOnce() const { return endingAtOnce_; }
    // How the program's event loop is left (tests count instead of leaving theirs).
    std::function<void()> Quit;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMainWindow* window_;
    QMdiArea* area_;
    std::unique_ptr<DesignFileCommands> files_;
    std::unique_ptr<MainCommands> commands_;
    MainMenus* menus_;
    QPointer<frmUserGuide> guide_;
    bool endingAtOnce_ = false;
};

}  // namespace brv
