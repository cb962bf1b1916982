#pragma once
// Opening calculator windows in tests as the program does (modCalculators::OpenCalculator); the user's
// actions on them and the reading of what they show are the base fixture's.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "app/modCalculators.h"
#include "calculators/CalculatorForm.h"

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
