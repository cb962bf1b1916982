#include "ui/NumericFilter.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

#include "ui/VbKeys.h"

namespace brv {

namespace {

// Trims blanks, tabs and line ends at both ends (a number copied from a table ends in a line end).
std::string Trimmed(const std::string& text) {
    const char* blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

bool NumericPasteAccepted(const modObectControls::TextBoxState& box, const std::string& text, bool negativesAllowed,
                          bool decimalsAllowed) {
    const std::string pasted = Trimmed(text);
    if (pasted.empty()) return false;
    // The box's characters before and after the selection; typed characters go between them.
    const QString whole = QString::fromStdString(box.Text);
    const qsizetype start = std::clamp<qsizetype>(box.SelStart, 0, whole.size());
    const qsizetype length = std::clamp<qsizetype>(box.SelLength, 0, whole.size() - start);
    const std::string before = whole.left(start).toStdString(), after = whole.mid(start + length).toStdString();
    const auto beforeChars = static_cast<int32_t>(start);
    std::string typed;
    modObectControls::TextBoxState state = box;
    for (const char c : pasted) {
        // Only printable ASCII can pass the filter; Backspace and other control characters are no text.
        if (c < 32 || c > 126) return false;
        if (modObectControls::ValidaNumero(static_cast<int16_t>(c), state, negativesAllowed, decimalsAllowed) == 0)
            return false;
        typed += c;
        state.Text = before + typed + after;
        state.SelStart = beforeChars + static_cast<int32_t>(typed.size());
        state.SelLength = 0;
    }
    return true;
}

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
    if (box_->isReadOnly() || text.size() > box_->maxLength() ||
        !NumericPasteAccepted(BoxState(), text.toStdString(), negatives_, decimals_))
        return false;
    box_->insert(QString::fromStdString(Trimmed(text.toStdString())));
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
        case QEvent::ContextMenu: {
            auto* ce = static_cast<QContextMenuEvent*>(event);
            QMenu* menu = box_->createStandardContextMenu();
            for (QAction* action : menu->actions()) {
                if (action->objectName() != QLatin1String("edit-paste")) continue;
                disconnect(action, &QAction::triggered, nullptr, nullptr);
                connect(action, &QAction::triggered, this, [this] { Paste(QGuiApplication::clipboard()->text()); });
            }
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(ce->globalPos());
            return true;
        }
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
