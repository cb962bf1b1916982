#pragma once
// The start dialog: create a new design of one of the five kinds or open an existing design. One option
// is set across both frames; Ok acts on it through the main window's commands, Cancel leaves the main
// window without a design.
#include <QButtonGroup>

#include "ui/QtForm.h"

namespace brv {

class MainCommands;

class frmDesignStartup : public QtForm {
    Q_OBJECT
public:
    explicit frmDesignStartup(MainCommands& commands);
    // The option set (0..5), -1 when none.
    int16_t Option() const;

protected:
    void Form_Load() override;
    void Form_Unload(int16_t& cancel) override;
    void showEvent(QShowEvent* event) override;

private:
    MainCommands& commands_;
    QButtonGroup* options_;
};

}  // namespace brv
