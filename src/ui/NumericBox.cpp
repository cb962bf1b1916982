#include "ui/NumericBox.h"

#include <QEvent>
#include <QLabel>
#include <QTextDocumentFragment>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "platform/Variant.h"
#include "platform/VbConvert.h"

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

namespace {
const char* const kInputName = "brvInputName";

// A label's text as it reads: without markup, blanks or a closing ":" or "=".
QString Caption(const QLabel* label) {
    QString text = QTextDocumentFragment::fromHtml(label->text()).toPlainText().simplified();
    while (text.endsWith(QLatin1Char(':')) || text.endsWith(QLatin1Char('=')))
        text = text.left(text.size() - 1).trimmed();
    return text;
}

// The caption of the labels that read as one with `nearest`: those that touch it or a label already
// taken, in reading order (left to right).
QString Joined(const QLabel* nearest, const std::vector<const QLabel*>& candidates) {
    std::vector<const QLabel*> taken = {nearest};
    for (bool grew = true; grew;) {
        grew = false;
        for (const QLabel* l : candidates) {
            if (std::find(taken.begin(), taken.end(), l) != taken.end()) continue;
            for (const QLabel* t : taken)
                if (l->geometry().adjusted(-2, -2, 2, 2).intersects(t->geometry())) {
                    taken.push_back(l);
                    grew = true;
                    break;
                }
        }
    }
    std::sort(taken.begin(), taken.end(), [](const QLabel* a, const QLabel* b) { return a->x() < b->x(); });
    QString name;
    for (const QLabel* l : taken) name += Caption(l);
    return name;
}
}  // namespace

void NameInput(QLineEdit* box, const QString& name) { box->setProperty(kInputName, name); }

QString InputName(const QLineEdit* box) {
    const QVariant given = box->property(kInputName);
    if (given.isValid() && !given.toString().isEmpty()) return given.toString();
    const QWidget* parent = box->parentWidget();
    if (!parent) return box->objectName();
    constexpr int kSlack = 3;     // pixels a caption may reach into the box's place
    constexpr int kUnitGap = 10;  // pixels between a box and the unit label after it
    const QRect b = box->geometry();
    const auto siblings = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // A label right after another control on its line is that control's unit ("ft", "%"), no caption.
    auto unitOfAnother = [&](const QRect& g) {
        for (const QWidget* w : siblings) {
            if (w == box || w->isHidden() || qobject_cast<const QLabel*>(w)) continue;
            const QRect o = w->geometry();
            const bool sameLine = o.top() <= g.center().y() && g.center().y() <= o.bottom();
            if (sameLine && o.right() <= g.left() + kSlack && g.left() - o.right() <= kUnitGap) return true;
        }
        return false;
    };
    std::vector<const QLabel*> left, above;
    for (const QWidget* w : siblings) {
        const auto* l = qobject_cast<const QLabel*>(w);
        if (!l || l->isHidden()) continue;
        const QString caption = Caption(l);
        if (caption.isEmpty() || IsNumeric(Variant(caption.toStdString()))) continue;
        const QRect g = l->geometry();
        if (unitOfAnother(g)) continue;
        // A caption that grew to show its text runs on under the box: where it begins counts.
        const bool onLine = b.top() <= g.center().y() && g.center().y() <= b.bottom();
        if (onLine && g.left() < b.left() - kSlack) left.push_back(l);
        const bool overColumns = g.left() < b.right() - kSlack && g.right() > b.left() + kSlack;
        if (overColumns && g.center().y() < b.top() && g.bottom() >= b.top() - b.height()) above.push_back(l);
    }
    auto nearest = [](const std::vector<const QLabel*>& labels, auto key) {
        return *std::max_element(labels.begin(), labels.end(),
                                 [&](const QLabel* a, const QLabel* c) { return key(a) < key(c); });
    };
    if (!left.empty()) return Joined(nearest(left, [](const QLabel* l) { return l->geometry().left(); }), left);
    if (!above.empty()) return Joined(nearest(above, [](const QLabel* l) { return l->geometry().bottom(); }), above);
    return box->objectName();
}

}  // namespace brv
