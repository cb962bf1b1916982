#include "ui/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace brv {

void QtClipboard::SetText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

std::string QtClipboard::GetText() const { return QGuiApplication::clipboard()->text().toStdString(); }

}  // namespace brv
