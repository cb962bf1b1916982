#include "ui/Controls.h"

namespace brv {

void FillList(QComboBox* list, const std::vector<std::string>& items) {
    const QSignalBlocker blocker(list);
    list->clear();
    for (const auto& item : items) list->addItem(QString::fromStdString(item));
    list->setCurrentIndex(-1);
}

void FillList(QListWidget* list, const std::vector<std::string>& items) {
    const QSignalBlocker blocker(list);
    list->clear();
    for (const auto& item : items) list->addItem(QString::fromStdString(item));
    list->setCurrentRow(-1);
}

}  // namespace brv
