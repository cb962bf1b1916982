#include "app/frmAboutInfo.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "ui/ToolbarIcons.h"
#include "model/modObectControls.h"
#include "platform/ErrorReport.h"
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
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    SetCaption("About Brevant 2002");
    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setFrameStyle(QFrame::Box | QFrame::Plain);
    image->setScaledContents(true);
    image->setPixmap(DrawPicture(kPicBuilding, 160));
    MoveTwips(image, 120, 120, 1560, 2400);
    auto label = [this](const char* name, const QString& text, int l, int t, int w, int h) {
        auto* lbl = new QLabel(text, this);
        lbl->setObjectName(QString::fromLatin1(name));
        MoveTwips(lbl, l, t, w, h);
        return lbl;
    };
    label("Label1", QStringLiteral("Marrowby, Inc."), 1920, 90, 2415, 255);
    label("Label2", QStringLiteral("Brevant 2002"), 1920, 360, 2895, 255);
    QLabel* version = label("Label7", QString(), 4560, 600, 975, 255);
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Frame1"));
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    MoveTwips(line, 120, 2640, 5415, 135);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    MoveTwips(ok, 4080, 3000, 1455, 375);
    connect(ok, &QPushButton::clicked, this, [this] { TrapForm("frmAboutInfo", "Command1_Click", [&] { Unload(); }); });

    TrapForm("frmAboutInfo", "Form_Load", [&] {
        SetClientSize(5730 - 90, 4275 - 360);
        setFixedSize(size());
        if (QScreen* screen = QGuiApplication::primaryScreen())
            modObectControls::CenterChild(this, PixelsToTwips(screen->geometry().width()),
                                          PixelsToTwips(screen->geometry().height()));
        version->setText(VersionText());
    });
}

}  // namespace brv
