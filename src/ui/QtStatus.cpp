#include "ui/QtStatus.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>

namespace brv {

void QtStatus::SetPanels(const std::array<QLabel*, 4>& panels) {
    for (size_t i = 0; i < panels.size(); ++i) {
        labels_[i] = panels[i];
        if (panels[i]) texts_[i] = panels[i]->text().toStdString();
    }
}

void QtStatus::SetText(int panel, const std::string& text) {
    if (panel < 0 || panel >= 4) return;
    const auto i = static_cast<size_t>(panel);
    texts_[i] = text;
    if (labels_[i]) labels_[i]->setText(QString::fromStdString(text));
}

void QtStatus::PaintPending() {
    // Posted update requests are paint events only; user input stays queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    if (labels_[0]) labels_[0]->repaint();
}

std::string QtStatus::Text(int panel) const {
    return panel >= 0 && panel < 4 ? texts_[static_cast<size_t>(panel)] : std::string();
}

}  // namespace brv
