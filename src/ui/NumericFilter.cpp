#include "ui/NumericFilter.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include "platform/InputRefusal.h"
#include "platform/MsgBox.h"
#include "ui/FilteredPasteMenu.h"
#include "ui/NumericBox.h"
#include "ui/VbKeys.h"

namespace brv {

NumericFilter::NumericFilter(QLineEdit* box, bool negativesAllowed, bool decimalsAllowed)
    : QObject(box), box_(box), negatives_(negativesAllowed), decimals_(decimalsAllowed) {}

NumericFilter* NumericFilter::Install(QLineEdit* box, bool negativesAllowed, bool decimalsAllowed) {
    auto* filter = new NumericFilter(box, negativesAllowed, decimalsAllowed);
    box->installEventFilter(filter);
    box->setAcceptDrops(false);
    return filter;
}

modObectControls::TextBoxState NumericFilter::BoxState() const {
    modObectControls::TextBoxState state;
    state.Text = box_->text().toStdString();
    if (box_->hasSelectedText()) {
        state.SelStart = static_cast<int32_t>(box_->selectionStart());
        state.SelLength = static_cast<int32_t>(box_->selectedText().size());
    } else {
        state.SelStart = static_cast<int32_t>(box_->cursorPosition());
        state.SelLength = 0;
    }
    return state;
}

bool NumericFilter::Paste(const QString& text) {
    if (box_->isReadOnly()) return false;
    std::string reason = modObectControls::NumericPasteRefusal(BoxState(), text.toStdString(), negatives_, decimals_);
    if (reason == modObectControls::kNoPastedText) return false;  // nothing to paste
    if (reason.empty() && text.size() > box_->maxLength()) reason = "it is too long for the box";
    if (!reason.empty()) {
        const QString shown = text.trimmed();  // the blanks and line ends around the text are left out
        if (Refused)
            Refused(shown, reason);
        else
            MsgBox(InputRefusalMessage(InputName(box_).toStdString(), shown.toStdString(), reason),
                   vbOKOnly | vbExclamation, "Input Error");
        return false;
    }
    box_->insert(text.trimmed());  // the blanks and line ends around the number are left out
    return true;
}

bool NumericFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != box_) return false;
    switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->matches(QKeySequence::Paste)) {
                Paste(QGuiApplication::clipboard()->text());
                return true;
            }
            // Editing shortcuts and keys that type nothing (arrows, Delete) keep their meaning; Enter,
            // Tab and Esc type nothing into a box either and go on to the window.
            if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut) ||
                key->matches(QKeySequence::SelectAll) || key->matches(QKeySequence::Undo) ||
                key->matches(QKeySequence::Redo))
                return false;
            const int16_t ascii = VbKeyAscii(key);
            if (ascii == 0 || ascii == vbKeyReturn || ascii == vbKeyTab || ascii == vbKeyEscape) return false;
            if (key->text().size() > 1) {  // several characters at once, as a paste
                Paste(key->text());
                return true;
            }
            return modObectControls::ValidaNumero(ascii, BoxState(), negatives_, decimals_) == 0;
        }
        case QEvent::InputMethod: {
            auto* im = static_cast<QInputMethodEvent*>(event);
            if (im->commitString().isEmpty()) return false;
            Paste(im->commitString());
            return true;
        }
        case QEvent::ContextMenu:
            return ShowFilteredPasteMenu(box_, static_cast<QContextMenuEvent*>(event), this,
                                         [this] { Paste(QGuiApplication::clipboard()->text()); });
        case QEvent::MouseButtonRelease: {
            auto* me = static_cast<QMouseEvent*>(event);
            if (me->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection()) return false;
            box_->deselect();
            box_->setCursorPosition(box_->cursorPositionAt(me->position().toPoint()));
            Paste(QGuiApplication::clipboard()->text(QClipboard::Selection));
            return true;
        }
        default: return false;
    }
}

}  // namespace brv
