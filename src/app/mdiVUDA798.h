#pragma once
// The main window: an MDI frame whose child windows are the program's QtForms, with the status bar of
// four panels. Its menus, toolbar and commands are added by their own windows' code.
#include <QMainWindow>
#include <array>
#include <cstdint>

class QLabel;
class QMdiArea;

namespace brv {

class mdiVUDA798 : public QMainWindow {
    Q_OBJECT
public:
    explicit mdiVUDA798(QWidget* parent = nullptr);
    ~mdiVUDA798() override;

    // The main window while it exists.
    static mdiVUDA798* Instance();

    QMdiArea* MdiArea() const { return mdiArea_; }
    // The status bar's panels by the status service's numbering: 0 "Status", 1 "Standard",
    // 2 "SysUnits", 3 "Angle".
    std::array<QLabel*, 4> StatusPanels() const { return panels_; }
    // 0 normal, 1 minimised, 2 maximised.
    int16_t WindowState() const;

private:
    QMdiArea* mdiArea_ = nullptr;
    std::array<QLabel*, 4> panels_{};
};

}  // namespace brv
