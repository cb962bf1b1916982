#pragma once
// Opening calculator windows in tests as the program does (modCalculators::OpenCalculator), and
// reading what they show.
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
            QApplication::processEvents();
        }
        return w;
    }
    static std::string Shown(const QWidget* w, const char* name) {
        if (auto* l = w->findChild<QLabel*>(QString::fromLatin1(name))) return l->text().toStdString();
        if (auto* b = w->findChild<QLineEdit*>(QString::fromLatin1(name))) return b->text().toStdString();
        if (auto* c = w->findChild<QComboBox*>(QString::fromLatin1(name))) return c->currentText().toStdString();
        ADD_FAILURE() << "no control " << name;
        return {};
    }
    // Replaces a box's text as a user does: focus (whole text selected), then the keys.
    static void Type(QWidget* window, const char* box, const QString& keys) {
        auto* b = Child<QLineEdit>(window, box);
        if (!b) return;
        b->setFocus();
        b->selectAll();
        if (keys.isEmpty())
            QTest::keyClick(b, Qt::Key_Backspace);
        else
            QTest::keyClicks(b, keys);
    }
    static void Choose(QWidget* window, const char* list, int index) {
        if (auto* c = Child<QComboBox>(window, list)) c->setCurrentIndex(index);
    }
};

}  // namespace brv::test
