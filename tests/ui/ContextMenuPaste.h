#pragma once
// The Paste of a text box's context menu, chosen as a user chooses it: the menu is asked for (as the
// menu key asks), its entry "&Paste" triggered, the menu closed.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>

namespace brv::test {

inline void PasteFromContextMenu(QWidget* box) {
    // A plain text box takes its mouse and menu events on its viewport.
    auto* plain = qobject_cast<QPlainTextEdit*>(box);
    QWidget* target = plain ? plain->viewport() : box;
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(2, 2), box->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(target, &event);
    QMenu* menu = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible()) menu = m;
    ASSERT_NE(menu, nullptr) << "no context menu";
    QAction* paste = nullptr;
    for (QAction* a : menu->actions())
        if (a->text().startsWith(QLatin1String("&Paste"))) paste = a;
    ASSERT_NE(paste, nullptr) << "no Paste in the context menu";
    paste->trigger();
    menu->close();
    QCoreApplication::processEvents();
}

}  // namespace brv::test
