#pragma once
// The context menu of a filtered text box (a numeric box, a free-text box): the menu the box itself
// shows, except that its Paste hands the clipboard's text to the box's filter (`paste`) instead of
// inserting it. The Paste action is known by its object name where Qt gives one, otherwise by the paste
// shortcut its text shows, so that no version of Qt lets a menu paste pass the filter.
#include <functional>

class QContextMenuEvent;
class QObject;
class QWidget;

namespace brv {

// Shows the menu of a QLineEdit or QPlainTextEdit at the event's place; false for another widget.
bool ShowFilteredPasteMenu(QWidget* box, const QContextMenuEvent* event, QObject* context,
                           const std::function<void()>& paste);

}  // namespace brv
