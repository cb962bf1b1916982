#include "ui/FilteredPasteMenu.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

namespace brv {

namespace {

bool IsPasteAction(const QAction* action) {
    if (action->objectName() == QLatin1String("edit-paste")) return true;
    // "&Paste<Tab>Ctrl+V": the shortcut after the tab, in the words of the platform.
    const QString text = action->text();
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    return tab >= 0 && text.mid(tab + 1) == QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
}

}  // namespace

bool ShowFilteredPasteMenu(QWidget* box, const QContextMenuEvent* event, QObject* context,
                           const std::function<void()>& paste) {
    QMenu* menu = nullptr;
    if (auto* line = qobject_cast<QLineEdit*>(box))
        menu = line->createStandardContextMenu();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
        menu = plain->createStandardContextMenu(event->pos());
    if (!menu) return false;
    for (QAction* action : menu->actions()) {
        if (!IsPasteAction(action)) continue;
        QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
        QObject::connect(action, &QAction::triggered, context, [paste] { paste(); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    return true;
}

}  // namespace brv
