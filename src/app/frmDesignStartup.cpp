#include "app/frmDesignStartup.h"

#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>

#include "app/MainCommands.h"
#include "ui/ToolbarIcons.h"
#include "model/claFormControl.h"
#include "model/modGlobalVariables.h"
#include "model/modObectControls.h"
#include "platform/ErrorReport.h"
#include "ui/Twips.h"

namespace brv {

frmDesignStartup::frmDesignStartup(MainCommands& commands) : QtForm("frmDesignStartup"), commands_(commands) {
    DesignStartupFormControl().Status = 0;
    SetCaption("Brevant 2002");
    auto* create = new QGroupBox(QStringLiteral("Create a New Design"), this);
    create->setObjectName(QStringLiteral("Frame1"));
    MoveTwips(create, 120, 120, 4215, 3555);
    auto* open = new QGroupBox(this);
    open->setObjectName(QStringLiteral("Frame2"));
    MoveTwips(open, 90, 3780, 4215, 780);

    struct Choice {
        int index;
        const char* caption;
        int left, top, width, height;
        int picture;
    };
    // In tab order; option 5 (the dome) comes before option 4 (open).
    const Choice options[] = {
        {0, "Building", 765, 495, 915, 240, kPicBuilding},
        {1, "Chimney, Tank, or Similar Structures", 765, 1125, 2940, 240, kPicChimney},
        {2, "Sign", 765, 1755, 1275, 240, kPicSign},
        {3, "Trussed Tower", 765, 2385, 1590, 285, kPicTower},
        {5, "Domed Structures (ASCE7-02 only)", 780, 3015, 2970, 285, kPicDome},
        {4, "Open an existing design", 810, 360, 2130, 240, kPicOpen},
    };
    options_ = new QButtonGroup(this);
    options_->setExclusive(true);
    QWidget* previous = nullptr;
    for (const Choice& o : options) {
        QGroupBox* frame = o.index == 4 ? open : create;
        auto* button = new QRadioButton(QString::fromUtf8(o.caption), frame);
        button->setObjectName(QStringLiteral("optStart_%1").arg(o.index));
        MoveTwips(button, o.left, o.top, o.width + 600, o.height);
        options_->addButton(button, o.index);
        auto* picture = new QLabel(frame);
        picture->setObjectName(QStringLiteral("imgStart_%1").arg(o.index));
        picture->setPixmap(DrawPicture(o.picture, TwipsToPixels(375)));
        MoveTwips(picture, o.left - 480, o.top + o.height / 2 - 188, 375, 375);
        if (previous) setTabOrder(previous, button);
        previous = button;
    }
    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName(QStringLiteral("cmdOk"));
    MoveTwips(ok, 1935, 4665, 915, 330);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    MoveTwips(cancel, 2970, 4665, 915, 330);
    setTabOrder(previous, ok);
    setTabOrder(ok, cancel);
    // Neither button answers Enter or Esc.
    ok->setAutoDefault(false);
    cancel->setAutoDefault(false);

    connect(ok, &QPushButton::clicked, this, [this] {
        TrapForm("frmDesignStartup", "cmdOk_Click", [&] {
            if (commands_.StartDialogOk(Option())) Unload();
        });
    });
    connect(cancel, &QPushButton::clicked, this,
            [this] { TrapForm("frmDesignStartup", "cmdCancel_Click", [&] { Unload(); }); });

    TrapForm("frmDesignStartup", "Form_Load", [&] {
        SetClientSize(4425, 5115);
        if (QMdiSubWindow* sub = SubWindow()) {
            sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowCloseButtonHint);
            sub->setFixedSize(sub->size());
        }
        // Centred in the main window's work area, where a child window is placed.
        if (QMdiArea* area = MdiArea())
            modObectControls::CenterChild(this, PixelsToTwips(area->width()), PixelsToTwips(area->height()));
        DesignStartupFormControl().Status = 0;
        // No option is stored: the first of the tab order takes the focus and is set.
        options_->button(0)->setChecked(true);
    });
}

void frmDesignStartup::showEvent(QShowEvent* event) {
    QtForm::showEvent(event);
    if (auto* first = options_->button(0)) first->setFocus();
}

int16_t frmDesignStartup::Option() const { return static_cast<int16_t>(options_->checkedId()); }

void frmDesignStartup::Form_Unload(int16_t&) { DesignStartupFormControl().Status = 1; }

}  // namespace brv
