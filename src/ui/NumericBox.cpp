#include "ui/NumericBox.h"

#include <QEvent>
#include <QTimer>

#include "ui/Controls.h"

namespace brv {
namespace {

class SelectAllFilter : public QObject {
public:
    explicit SelectAllFilter(QLineEdit* box) : QObject(box), box_(box) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            // Deferred: a mouse press places the caret after the focus arrives.
            QTimer::singleShot(0, box_, [box = box_] {
                if (box->hasFocus()) box->selectAll();
            });
        }
        return false;
    }

private:
    QLineEdit* box_;
};

// A box scrolls a text wider than its room so that the caret shows. The caret stands before the first
// character whenever the box is not being edited (left, or written by the program), so that such a text
// shows its sign and leading digits and loses its last decimals, never the other way round.
class LeadingDigitsFilter : public QObject {
public:
    explicit LeadingDigitsFilter(QLineEdit* box) : QObject(box), box_(box) {
        connect(box, &QLineEdit::textChanged, this, [box] {
            if (!box->hasFocus()) box->setCursorPosition(0);
        });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusOut) box_->setCursorPosition(0);
        return false;
    }

private:
    QLineEdit* box_;
};

}  // namespace

void SelectAllOnFocus(QLineEdit* box) { box->installEventFilter(new SelectAllFilter(box)); }

void ShowLeadingDigits(QLineEdit* box) { box->installEventFilter(new LeadingDigitsFilter(box)); }

QLineEdit* MakeNumericBox(QWidget* parent, const char* name, int32_t left, int32_t top, int32_t width, int32_t height,
                          bool negativesAllowed, bool decimalsAllowed) {
    auto* box = MakeControl<QLineEdit>(parent, name, left, top, width, height);
    NumericFilter::Install(box, negativesAllowed, decimalsAllowed);
    SelectAllOnFocus(box);
    ShowLeadingDigits(box);
    return box;
}

QLineEdit* MakeNumericBox(QWidget* parent, const char* name, int index, int32_t left, int32_t top, int32_t width,
                          int32_t height, bool negativesAllowed, bool decimalsAllowed) {
    QLineEdit* box = MakeNumericBox(parent, name, left, top, width, height, negativesAllowed, decimalsAllowed);
    box->setObjectName(ControlArrayName(name, index));
    return box;
}

NumericFilter* FilterOf(QLineEdit* box) {
    for (QObject* child : box->children())
        if (auto* filter = dynamic_cast<NumericFilter*>(child)) return filter;
    return nullptr;
}

}  // namespace brv
