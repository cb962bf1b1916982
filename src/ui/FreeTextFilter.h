#pragma once
// The character filter of a free-text box: a text box that takes any text (project information, a
// section's name, a component's description) whose text goes into the design file. A character the
// file cannot store (platform/Windows1252.h) is refused when it is typed, with a message naming it;
// pasted text (the paste shortcut, the context menu, the middle button, an input method's text)
// holding such a character is refused whole, with the same message. The box is left as it was.
// Dropping text on the box is switched off, as on a numeric box. Texts the program sets are not
// checked.
//
// The window bases install it on every free-text box of a window when the window loads: each
// QLineEdit and QPlainTextEdit without a numeric filter (a numeric box refuses every such character
// already). A window that also handles a box's keys sees them first when its filter was installed
// earlier (in its constructor).
#include <QObject>

class QString;
class QWidget;

namespace brv {

class FreeTextFilter : public QObject {
public:
    // Installs the filter on every free-text box of the window.
    static void InstallOnFreeTextBoxes(QWidget* window);
    // Installs a filter on a QLineEdit or QPlainTextEdit; the filter lives as long as the box.
    static FreeTextFilter* Install(QWidget* box);
    // True, after the message, when the text holds a character the design file cannot store.
    static bool Refused(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FreeTextFilter(QWidget* box);
    // The box's own paste, once the text passed the check.
    void Paste(const QString& text);

    QWidget* box_;
    QWidget* viewport_ = nullptr;  // a QPlainTextEdit's, which takes its mouse events
};

}  // namespace brv
