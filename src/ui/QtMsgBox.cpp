#include "ui/QtMsgBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace brv {

int QtMsgBox::Show(const std::string& prompt, int buttons, const std::string& title) {
    QString text = QString::fromStdString(prompt);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QString::fromStdString(title));
    // The prompt is plain text: a file name or a typed text holding "<" must not be taken for markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    switch (buttons & 0x70) {
        case vbCritical: box.setIcon(QMessageBox::Critical); break;
        case vbQuestion: box.setIcon(QMessageBox::Question); break;
        case vbExclamation: box.setIcon(QMessageBox::Warning); break;
        case vbInformation: box.setIcon(QMessageBox::Information); break;
        default: box.setIcon(QMessageBox::NoIcon); break;
    }
    struct B {
        QMessageBox::StandardButton qt;
        int vb;
    };
    std::vector<B> list;
    switch (buttons & 7) {
        case vbOKCancel: list = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}}; break;
        case vbAbortRetryIgnore:
            list = {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
            break;
        case vbYesNoCancel:
            list = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
            break;
        case vbYesNo: list = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}}; break;
        case vbRetryCancel: list = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}}; break;
        default: list = {{QMessageBox::Ok, vbOK}}; break;
    }
    for (const auto& b : list) box.addButton(b.qt);
    size_t def = static_cast<size_t>((buttons & 768) / 256);
    if (def < list.size()) box.setDefaultButton(list[def].qt);
    box.exec();
    auto pressed = box.standardButton(box.clickedButton());
    for (const auto& b : list)
        if (b.qt == pressed) return b.vb;
    // Closed with Esc or the title bar: Cancel where there is one, else the last button.
    for (const auto& b : list)
        if (b.vb == vbCancel) return vbCancel;
    return list.back().vb;
}

void QtMsgBox::Beep() { QApplication::beep(); }

}  // namespace brv
