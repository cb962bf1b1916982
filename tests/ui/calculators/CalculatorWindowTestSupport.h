#pragma once
// Opening calculator windows in tests as the program does (modCalculators::OpenCalculator); the user's
// actions on them and the reading of what they show are the base fixture's.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <string>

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
};

}  // namespace brv::test
