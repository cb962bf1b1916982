#include "app/frmProjInfo.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

#include "model/claDataContainer.h"
#include "model/claFormControl.h"
#include "model/modGlobalVariables.h"
#include "ui/Controls.h"
#include "ui/FormTable.h"
#include "ui/Twips.h"

namespace brv {

namespace {

// The comments keep CR LF line breaks; the box shows LF.
QString ToBox(const std::string& text) {
    return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
std::string FromBox(const QString& text) {
    QString t = text;
    return t.replace(QStringLiteral("\n"), QStringLiteral("\r\n")).toStdString();
}
}  // namespace

frmProjInfo::frmProjInfo() : QtForm("frmProjInfo") {
    KeptBy(ProjInfoFormControl, 4710, 4560, 0, 0);
    SetCaption("Project Information");
    SetClientSize(4470, 4290);
    FixedFrame();

    auto line = [this](QLineEdit*& box, const char* name, const char* labelName, const char* caption, int top,
                       int width) {
        MakeCaption(this, labelName, 135, top, 1050, 285, QString::fromUtf8(caption));
        box = MakeControl<QLineEdit>(this, name, 1215, top, width, 285);
    };
    line(txtProjName_, "txtProjName", "lblProjName", "Project Name:", 135, 3135);
    line(txtProjLocation_, "txtProjLocation", "lblProjLocation", "Location:", 585, 3135);
    line(txtProjDesigner_, "txtProjDesigner", "lblProjDesigner", "By:", 1035, 3135);
    line(txtProjDate_, "txtProjDate", "lblProjDate", "Start Date:", 1485, 1680);
    auto* frame = MakeCaption<QGroupBox>(this, "Frame1", 135, 1935, 4215, 1815, QStringLiteral("Comments"));
    txtProjComments_ = MakeControl<QPlainTextEdit>(frame, "txtProjComments", 120, 240, 3975, 1455);
    // Tab moves on to the next box from the comments as from every other box (a tab typed into the
    // comments would trap the keyboard in them); Enter starts a new line.
    txtProjComments_->setTabChangesFocus(true);
    auto* ok = MakeCaption<QPushButton>(this, "cmdOK", 3285, 3915, 1050, 330, QStringLiteral("OK"));
    On(ok, &QPushButton::clicked, "cmdOk_Click", [this] { Unload(); });
    // Enter in a box of one line closes the window as OK does; the comments take it as a new line.
    DialogButtons(ok);

    // A box stores its text whenever it loses the focus, to a menu too: File > Save chosen from the menu
    // saves what was typed. Storing never rewrites the box. A box takes the focus with its whole text
    // selected.
    for (QWidget* box : std::initializer_list<QWidget*>{txtProjName_, txtProjLocation_, txtProjDesigner_, txtProjDate_,
                                                        txtProjComments_}) {
        OnLeave(
            box, box->objectName().toStdString() + "_LostFocus", [this, box] { Store(box); }, Leaving::AnyFocusLoss);
        box->installEventFilter(this);
    }
}

void frmProjInfo::Form_Load() { Refreshdata(); }

void frmProjInfo::ShowData() {
    claDataContainer& c = DataContainer();
    txtProjName_->setText(QString::fromStdString(c.ProjName()));
    txtProjLocation_->setText(QString::fromStdString(c.ProjLocation()));
    txtProjDesigner_->setText(QString::fromStdString(c.ProjDesigner()));
    txtProjDate_->setText(QString::fromStdString(c.ProjDate()));
    txtProjComments_->setPlainText(ToBox(c.ProjComments()));
}

void frmProjInfo::Store(QObject* box) {
    claDataContainer& c = DataContainer();
    if (box == txtProjName_)
        c.SetProjName(txtProjName_->text().toStdString());
    else if (box == txtProjLocation_)
        c.SetProjLocation(txtProjLocation_->text().toStdString());
    else if (box == txtProjDesigner_)
        c.SetProjDesigner(txtProjDesigner_->text().toStdString());
    else if (box == txtProjDate_)
        c.SetProjDate(txtProjDate_->text().toStdString());
    else if (box == txtProjComments_)
        c.SetProjComments(FromBox(txtProjComments_->toPlainText()));
}

// The boxes' GotFocus (OnLeave covers the focus leaving, not arriving): the whole text is selected,
// so typing replaces it. The comments let go of that selection when the focus moves on, as a box of
// one line does by itself: otherwise their text stays highlighted beside the box entered next. A
// pop-up menu or another window taking the focus leaves it, as it leaves a box of one line's.
bool frmProjInfo::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn)
        RunHandler((watched->objectName().toStdString() + "_GotFocus").c_str(), [&] {
            if (auto* line = qobject_cast<QLineEdit*>(watched))
                line->selectAll();
            else if (watched == txtProjComments_)
                txtProjComments_->selectAll();
        });
    if (event->type() == QEvent::FocusOut && watched == txtProjComments_) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            QTextCursor cursor = txtProjComments_->textCursor();
            cursor.clearSelection();
            txtProjComments_->setTextCursor(cursor);
        }
    }
    return QtForm::eventFilter(watched, event);
}

void frmProjInfo::Form_Unload(int16_t&) {
    // A box still being edited keeps its text (it would otherwise be lost without its focus loss).
    if (QWidget* box = focusWidget()) Store(box);
}

BRV_FORM(frmProjInfo)

}  // namespace brv
