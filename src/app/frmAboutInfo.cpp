#include "app/frmAboutInfo.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "app/ToolbarIcons.h"
#include "platform/modObectControls.h"
#include "ui/Controls.h"
#include "ui/Twips.h"

#ifndef BREVANT_VERSION_MAJOR
#define BREVANT_VERSION_MAJOR 1
#define BREVANT_VERSION_MINOR 0
#endif

namespace brv {

QString frmAboutInfo::VersionText() {
    return QStringLiteral("%1.%2").arg(BREVANT_VERSION_MAJOR).arg(BREVANT_VERSION_MINOR);
}

frmAboutInfo::frmAboutInfo(QWidget* parent) : QtDialogForm("frmAboutInfo", parent) {
    // The inside of the dialog: the designed outer size less its frame and title bar.
    SetFixedDialog("About Brevant 2002", 5730 - 90, 4275 - 360);
    auto* image = MakeControl<QLabel>(this, "Image1", 120, 120, 1560, 2400);
    image->setFrameStyle(QFrame::Box | QFrame::Plain);
    image->setScaledContents(true);
    image->setPixmap(DrawPicture(kPicBuilding, 160));
    MakeCaption(this, "Label1", 1920, 90, 2415, 255, QStringLiteral("Marrowby, Inc."));
    MakeCaption(this, "Label2", 1920, 360, 2895, 255, QStringLiteral("Brevant 2002"));
    // The version ends at the box's right margin, in line with the dividing line and the OK button.
    auto* version = MakeCaption(this, "Label7", 4560, 600, 975, 255, VersionText());
    version->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* line = MakeControl<QFrame>(this, "Frame1", 120, 2640, 5415, 135);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    auto* ok = MakeCaption<QPushButton>(this, "Command1", 4080, 3000, 1455, 375, QStringLiteral("OK"));
    On(ok, &QPushButton::clicked, "Command1_Click", [this] { Unload(); });
    DialogButtons(ok);
}

void frmAboutInfo::Form_Load() {
    if (QScreen* screen = QGuiApplication::primaryScreen())
        modObectControls::CenterChild(this, PixelsToTwips(screen->geometry().width()),
                                      PixelsToTwips(screen->geometry().height()));
}

}  // namespace brv
