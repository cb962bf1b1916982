#pragma once
// The main window's menu tree, toolbar, banner and pop-up menus. Every item carries its system name as
// objectName ("mnuFileOpen", toolbar buttons "Toolbar1_<key>") and runs its command in MainCommands;
// ApplyState shows the enabled, visible and checked state the commands keep.
#include <QObject>
#include <QString>
#include <functional>
#include <map>

#include "app/MenuToolbarState.h"

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;
class QToolButton;

namespace brv {

class MainCommands;

class MainMenus : public QObject {
    Q_OBJECT
public:
    MainMenus(QMainWindow* window, MainCommands& commands);

    void ApplyState(const MenuToolbarState& state);

    // A menu item or toolbar button by its objectName; none for an unknown name.
    QAction* Item(const QString& name) const;
    // A menu by its objectName, the three pop-up menus included ("mnuPopUp", "mnuSectionListPopup",
    // "mnuClipboard").
    QMenu* Menu(const QString& name) const;
    QToolBar* Toolbar() const { return toolbar_; }
    QToolButton* NewDesignButton() const { return newButton_; }

    // The recent-file items 0..3 and the separator under them.
    void SetRecentItem(int index, const QString& caption, bool visible);

signals:
    // Commands whose work lies with the main window or with windows of other parts: the Results
    // commands (0 MWFRS, 1 C&C), help, about, the row and section-list pop-up commands (true: insert or
    // open) and the clipboard copy.
    void ResultsRequested(int which);
    void HelpRequested();
    void AboutRequested();
    void RowCommand(bool insert);
    void SectionListCommand(bool open);
    void ClipboardCopyRequested();

private:
    void RunCommand(const std::function<void()>& run);
    QAction* Add(QMenu* menu, const char* name, const QString& caption, const std::function<void()>& run);
    QMenu* AddMenu(QMenu* parent, const char* name, const QString& caption);
    QAction* AddButton(const char* key, const char* toolTip, int picture, const std::function<void()>& run);
    void BuildMenus();
    void BuildToolbar();
    void BuildBanner();
    void BuildPopups();
    void FillWindowMenu();

    QMainWindow* window_;
    MainCommands& commands_;
    QToolBar* toolbar_ = nullptr;
    QToolButton* newButton_ = nullptr;
    QMenu* windowMenu_ = nullptr;
    QAction* cascade_ = nullptr;
    std::map<QString, QAction*> items_;
    std::map<QString, QMenu*> menus_;
    bool running_ = false;
};

}  // namespace brv
