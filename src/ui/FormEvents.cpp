#include "ui/FormEvents.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QPointer>
#include <QTimer>

namespace brv {

namespace {

// Watches one control for the user leaving it.
class LeaveWatcher : public QObject {
public:
    LeaveWatcher(QWidget* control, std::function<void()> left, bool anyFocusLoss)
        : QObject(control), left_(std::move(left)), anyFocusLoss_(anyFocusLoss) {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (anyFocusLoss_ ? event->type() == QEvent::FocusOut : LeftBox(qobject_cast<QWidget*>(watched), event))
            left_();
        return false;
    }

private:
    std::function<void()> left_;
    bool anyFocusLoss_;
};

}  // namespace

bool LeftBox(const QWidget* control, const QEvent* event) {
    if (!control || event->type() != QEvent::FocusOut) return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
    if (QApplication::activePopupWidget()) return false;
    const auto* list = qobject_cast<const QComboBox*>(control);
    return !(list && list->view() && list->view()->isVisible());
}

void FormEvents::OnLeave(QWidget* control, std::string handler, std::function<void()> fn, Leaving leaving) {
    new LeaveWatcher(
        control,
        [this, handler = std::move(handler), fn = std::move(fn)] {
            if (refreshDepth_ > 0 || unloaded_) return;
            RunHandler(handler.c_str(), fn);
        },
        leaving == Leaving::AnyFocusLoss);
}

void FormEvents::Later(std::string handler, std::function<void()> fn) {
    QTimer::singleShot(0, &self_, [this, handler = std::move(handler), fn = std::move(fn)] {
        if (unloaded_) return;
        RunHandler(handler.c_str(), fn);
    });
}

void FormEvents::RunRefresh(const std::function<void()>& show) {
    if (refreshDepth_ > 0 || unloaded_) return;
    RefreshScope scope(*this, self_);
    RunHandler("Refreshdata", show);
}

void FormEvents::KeeperLoad() {
    if (keeper_) keeper_().Load(&form_);
}

void FormEvents::Closed() {
    if (unloaded_) return;
    if (keeper_) keeper_().Unload(&form_);
    unloaded_ = true;
}

}  // namespace brv
