#pragma once
// The event plumbing every window shares (QtForm and QtDialogForm derive from it).
//
// On() connects a control's signal to a handler that runs inside the window's trap: an error is
// reported as "Form:  <window name>" with the handler's name as source, and no exception leaves the
// Qt slot. The handler takes the signal's arguments or none:
//
//     On(txtWallHeight, &QLineEdit::textChanged, "txtWallHeight_Change", [this] { ... });
//     On(cboRoofShape, &QComboBox::currentIndexChanged, "cboRoofShape_Click", [this](int index) { ... });
//
// A window's Refreshdata holds a RefreshScope while it fills its controls: the controls' signals are
// blocked and no handler connected with On() runs, so a refresh never stores a shown value back.
#include <QObject>
#include <QSignalBlocker>
#include <QWidget>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/ErrorReport.h"
#include "platform/Forms.h"

namespace brv {

class FormEvents {
public:
    FormEvents(const FormEvents&) = delete;
    FormEvents& operator=(const FormEvents&) = delete;

    // Runs a handler of the window in its trap; false when an error was reported.
    template <class F>
    bool RunHandler(const char* handler, F&& body) {
        return TrapForm(reportName_.empty() ? form_.Name() : reportName_, handler, std::forward<F>(body));
    }

    // The name a window's error reports carry where it differs from the window's own name.
    void SetReportName(std::string name) { reportName_ = std::move(name); }

    // Connects sender's signal to handler, trapped under the handler's name; the connection ends with
    // the window. Handlers do not run while a RefreshScope is held.
    template <class Sender, class Signal, class F>
    QMetaObject::Connection On(Sender* sender, Signal signal, const char* handler, F&& fn) {
        return QObject::connect(
            sender, signal, &self_, [this, handler, fn = std::forward<F>(fn)](auto&&... args) mutable {
                if (refreshDepth_ > 0) return;
                RunHandler(handler, [&] { CallHandler(fn, std::forward<decltype(args)>(args)...); });
            });
    }

    // True while a RefreshScope of the window is held.
    bool Refreshing() const { return refreshDepth_ > 0; }

protected:
    // A handler takes the signal's arguments, or none.
    template <class F, class... Args>
    static void CallHandler(F& fn, Args&&... args) {
        if constexpr (std::is_invocable_v<F&, Args...>)
            fn(std::forward<Args>(args)...);
        else
            fn();
    }

    FormEvents(QWidget& self, const Form& form) : self_(self), form_(form) {}
    ~FormEvents() = default;

private:
    friend class RefreshScope;
    QWidget& self_;
    const Form& form_;
    std::string reportName_;
    int refreshDepth_ = 0;
};

// Held while a window fills its controls from the records (see FormEvents).
class RefreshScope {
public:
    template <class Window>
    explicit RefreshScope(Window& window) : RefreshScope(static_cast<FormEvents&>(window), window) {}
    ~RefreshScope() { --events_.refreshDepth_; }
    RefreshScope(const RefreshScope&) = delete;
    RefreshScope& operator=(const RefreshScope&) = delete;

private:
    RefreshScope(FormEvents& events, QWidget& widget) : events_(events) {
        ++events_.refreshDepth_;
        const auto controls = widget.findChildren<QWidget*>();
        blockers_.reserve(static_cast<size_t>(controls.size()));
        for (QWidget* control : controls) blockers_.emplace_back(control);
    }
    FormEvents& events_;
    std::vector<QSignalBlocker> blockers_;
};

}  // namespace brv
