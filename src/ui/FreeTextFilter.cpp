#include "ui/FreeTextFilter.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include "platform/MsgBox.h"
#include "platform/Windows1252.h"
#include "ui/FilteredPasteMenu.h"
#include "ui/NumericBox.h"

namespace brv {

FreeTextFilter::FreeTextFilter(QWidget* box) : QObject(box), box_(box) {
    if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) viewport_ = plain->viewport();
}

FreeTextFilter* FreeTextFilter::Install(QWidget* box) {
    auto* filter = new FreeTextFilter(box);
    box->installEventFilter(filter);
    box->setAcceptDrops(false);
    if (filter->viewport_) {
        filter->viewport_->installEventFilter(filter);
        filter->viewport_->setAcceptDrops(false);
    }
    return filter;
}

namespace {
bool HasFreeTextFilter(const QWidget* box) {
    for (const QObject* child : box->children())
        if (dynamic_cast<const FreeTextFilter*>(child)) return true;
    return false;
}
}  // namespace

void FreeTextFilter::InstallOnFreeTextBoxes(QWidget* window) {
    for (QLineEdit* box : window->findChildren<QLineEdit*>())
        if (!FilterOf(box) && !HasFreeTextFilter(box)) Install(box);
    for (QPlainTextEdit* box : window->findChildren<QPlainTextEdit*>())
        if (!HasFreeTextFilter(box)) Install(box);
}

bool FreeTextFilter::Refused(const QString& text) {
    const std::string message = UnstorableTextMessage(text.toStdString());
    if (message.empty()) return false;
    MsgBox(message, vbOKOnly + vbExclamation);
    return true;
}

void FreeTextFilter::Paste(const QString& text) {
    if (Refused(text)) return;
    if (auto* line = qobject_cast<QLineEdit*>(box_))
        line->paste();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(box_))
        plain->paste();
}

bool FreeTextFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != box_ && (!viewport_ || watched != viewport_)) return false;
    switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->matches(QKeySequence::Paste)) return Refused(QGuiApplication::clipboard()->text());
            return !key->text().isEmpty() && Refused(key->text());
        }
        case QEvent::InputMethod: return Refused(static_cast<QInputMethodEvent*>(event)->commitString());
        case QEvent::ContextMenu:
            // The menu's Paste checks the clipboard's text first.
            return ShowFilteredPasteMenu(box_, static_cast<QContextMenuEvent*>(event), this,
                                         [this] { Paste(QGuiApplication::clipboard()->text()); });
        case QEvent::MouseButtonRelease: {
            auto* me = static_cast<QMouseEvent*>(event);
            if (me->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection()) return false;
            return Refused(QGuiApplication::clipboard()->text(QClipboard::Selection));
        }
        default: return false;
    }
}

}  // namespace brv
