#pragma once
// Opening calculator windows in tests as the program does (modCalculators::OpenCalculator); the user's
// actions on them and the reading of what they show are the base fixture's.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "WindowFixture.h"
#include "app/modCalculators.h"
#include "calculators/CalculatorForm.h"
#include "calculators/CalculatorLayout.h"
#include "ui/Twips.h"

namespace brv::test {

class CalculatorWindowFixture : public WindowFixture {
protected:
    template <class W>
    static W* OpenCalc(const char* window, bool details) {
        auto* w = dynamic_cast<W*>(modCalculators::OpenCalculator(window, details));
        EXPECT_NE(w, nullptr) << window;
        if (w) {
            w->activateWindow();
            Settle();
        }
        return w;
    }
    // The window shows every control of its layout where the layout places it, shown, hidden and greyed
    // as the layout says (a caption may grow to the right to show its text whole), and the controls that
    // take the focus follow one another in the layout's tab order.
    static void ExpectLaidOut(QWidget* w, const calculators::ControlsLayout& l) {
        std::vector<std::pair<int32_t, std::string>> tabs;
        for (const calculators::ControlLayout& c : l.Controls) {
            SCOPED_TRACE(c.Name);
            auto* control = w->findChild<QWidget*>(QString::fromStdString(c.Name));
            ASSERT_NE(control, nullptr);
            const QRect g = control->geometry();
            EXPECT_EQ(g.x(), TwipsToPixels(c.At.Left));
            EXPECT_EQ(g.y(), TwipsToPixels(c.At.Top));
            EXPECT_EQ(g.height(), TwipsToPixels(c.At.Height));
            if (qobject_cast<QLabel*>(control) && !c.Caption.empty())
                EXPECT_GE(g.width(), TwipsToPixels(c.At.Width));
            else
                EXPECT_EQ(g.width(), TwipsToPixels(c.At.Width));
            EXPECT_EQ(control->isVisibleTo(w), c.Visible);
            EXPECT_EQ(control->isEnabled(), c.Enabled);
            if (c.TabIndex > 0 && c.Visible && c.Enabled) tabs.emplace_back(c.TabIndex, c.Name);
        }
        std::sort(tabs.begin(), tabs.end());
        std::vector<std::string> expected, chain;
        for (const auto& [tab, name] : tabs) expected.push_back(name);
        QWidget* c = w->nextInFocusChain();
        for (int guard = 0; c != w && guard < 1000; ++guard, c = c->nextInFocusChain())
            if (w->isAncestorOf(c) && (c->focusPolicy() & Qt::TabFocus) && c->isVisibleTo(w) && c->isEnabled() &&
                !c->objectName().isEmpty())
                chain.push_back(c->objectName().toStdString());
        EXPECT_EQ(chain, expected);
    }
    // The messages shown so far that are no error reports.
    static std::vector<std::string> Messages() {
        std::vector<std::string> m;
        for (const auto& b : Services().MsgBox.Boxes)
            if (!b.Report) m.push_back(b.Prompt);
        return m;
    }
    // Pastes `text` into each box in turn. Each box whose value is not taken says so in one message
    // that names it and shows its previous text again; no error is reported, and every number the
    // window shows is finite and fits its label. Returns the names of the refused inputs.
    std::vector<std::string> PasteIntoEach(CalculatorForm* w, const std::vector<const char*>& boxes,
                                           const QString& text) {
        std::vector<std::string> refused;
        for (const char* name : boxes) {
            SCOPED_TRACE(name);
            auto* box = Child<QLineEdit>(w, name);
            if (!box) continue;
            const QString before = box->text();
            const size_t messages = Messages().size();
            Paste(w, name, text);
            EXPECT_EQ(ErrorCount(), 0u);
            EXPECT_TRUE(w->ShowsEveryNumber());
            if (Messages().size() == messages) {
                EXPECT_EQ(box->text(), text);
                continue;
            }
            EXPECT_EQ(Messages().size(), messages + 1);
            EXPECT_EQ(box->text(), before);
            refused.push_back(Messages().back().substr(0, Messages().back().find(" = ")));
        }
        return refused;
    }
};

}  // namespace brv::test
