// Every calculator takes a change of a list or a check box as it takes a typed value: the results of
// the new choice are shown, or the choice is refused with one message and the control shows the
// choice it had, the results those of the inputs it shows.
#include <QCheckBox>
#include <QComboBox>
#include <algorithm>
#include <cmath>

#include "CalculatorWindowTestSupport.h"
#include "model/claDataContainer.h"
#include "model/modGlobalVariables.h"

namespace brv {
namespace {

class CalculatorChoicesTest : public test::CalculatorWindowFixture {
protected:
    // Pastes into each box the largest whole number up to 1e9 it takes (by halving the interval), so
    // that the results stand at the edge of what the window can show.
    void LargestInputs(CalculatorForm* w) {
        for (QLineEdit* box : w->findChildren<QLineEdit*>()) {
            if (!box->isVisibleTo(w) || !box->isEnabled()) continue;
            const QByteArray name = box->objectName().toLatin1();
            double taken = 0, refused = 1e9 + 1;
            while (refused - taken > std::max(1.0, taken * 1e-3)) {
                const double v = std::floor((taken + refused) / 2);
                const QString text = QString::number(v, 'f', 0);
                Paste(w, name.constData(), text);
                (box->text() == text ? taken : refused) = v;
            }
            Paste(w, name.constData(), QString::number(taken, 'f', 0));
        }
    }
    // Makes each choice of each list and each check box in turn. A choice is taken (no message, the
    // control shows it) or refused (one message, the control shows its previous choice); either
    // way no error is reported and every number shown is finite and fits its label.
    void ChangeEachChoice(CalculatorForm* w) {
        auto after = [&](QWidget* control, size_t messages, bool taken) {
            SCOPED_TRACE(control->objectName().toStdString());
            EXPECT_EQ(ErrorCount(), 0u);
            EXPECT_TRUE(w->ShowsEveryNumber()) << ::testing::PrintToString(w->CutNumbers());
            if (taken)
                EXPECT_EQ(Messages().size(), messages) << Messages().back();
            else
                EXPECT_EQ(Messages().size(), messages + 1);
        };
        for (QComboBox* list : w->findChildren<QComboBox*>()) {
            const QByteArray name = list->objectName().toLatin1();
            for (int i = 0; i < list->count(); ++i) {
                if (!list->isVisibleTo(w) || !list->isEnabled() || i >= list->count()) break;
                const int before = list->currentIndex();
                const size_t messages = Messages().size();
                Choose(w, name.constData(), i);
                after(list, messages, list->currentIndex() == i || Messages().size() == messages);
                if (Messages().size() != messages) {
                    EXPECT_EQ(list->currentIndex(), before);
                }
            }
        }
        for (QCheckBox* check : w->findChildren<QCheckBox*>()) {
            const QByteArray name = check->objectName().toLatin1();
            for (int k = 0; k < 2; ++k) {
                if (!check->isVisibleTo(w) || !check->isEnabled()) break;
                const bool before = check->isChecked();
                const size_t messages = Messages().size();
                Click(w, name.constData());
                after(check, messages, Messages().size() == messages);
                EXPECT_EQ(check->isChecked(), Messages().size() == messages ? !before : before);
            }
        }
    }
};

// At the largest wind speed whose q fits its place, q = 0.00256 Kz Kzt Kd V^2 I grows by 1/0.85 when
// Kd is set to 1: the tick is refused by its caption, and box, q and the stored flag stay.
TEST_F(CalculatorChoicesTest, ATickWhoseResultsDoNotFitIsRefused) {
    auto* w = OpenCalc<CalculatorForm>("frmDetailsVelPres", false);
    ASSERT_NE(w, nullptr);
    Type(w, "txtz", "30");
    LargestInputs(w);
    const std::string q = Shown(w, "lblqz"), v = Shown(w, "txtV");
    const size_t messages = Messages().size();
    Click(w, "chkKd");
    ASSERT_EQ(Messages().size(), messages + 1);
    EXPECT_EQ(Messages().back().substr(0, Messages().back().find(" cannot be used")), "Check to set  Kd = 1");
    EXPECT_FALSE(Child<QCheckBox>(w, "chkKd")->isChecked());
    EXPECT_EQ(Shown(w, "lblKd"), "0.85");
    EXPECT_EQ(Shown(w, "lblqz"), q);
    EXPECT_EQ(Shown(w, "txtV"), v);
    EXPECT_EQ(ErrorCount(), 0u);
    // A choice whose results fit is taken: category I lowers q (I = 0.77 at V over 100 mph, ASCE 7
    // Table 6-1).
    Choose(w, "cboImportanceFactor", 0);
    EXPECT_EQ(Messages().size(), messages + 1);
    EXPECT_EQ(Shown(w, "lblI"), "0.77");
    EXPECT_NE(Shown(w, "lblqz"), q);
}

TEST_F(CalculatorChoicesTest, AChoiceIsTakenOrRefusedAsATypedValueIs) {
    for (const char* window :
         {"frmDetailsVelPres", "frmDetailsGust", "frmDetailsEccentricity", "frmDetailsExternPres",
          "frmDetailsInternPres", "frmDetailsMWFRS", "frmDetailsCompClad", "frmDetailsCompCladPres"}) {
        for (int16_t system : {0, 1}) {
            SCOPED_TRACE(std::string(window) + (system ? " SI" : " US"));
            DataContainer().SetSysofUnits(system);
            auto* w = OpenCalc<CalculatorForm>(window, false);
            ASSERT_NE(w, nullptr);
            LargestInputs(w);
            ChangeEachChoice(w);
            w->Unload();
            DeletePending();
        }
    }
}

// A switch of the unit system shows the inputs in the other units, holds them as shown and shows their
// results: once the values shown have settled, switched there and back, every calculator shows what it
// showed, to the character, with no message on the way and every number fitting its place.
TEST_F(CalculatorChoicesTest, SwitchingUnitsThereAndBackSettlesOnTheValuesShown) {
    for (const char* window :
         {"frmDetailsVelPres", "frmDetailsGust", "frmDetailsEccentricity", "frmDetailsExternPres",
          "frmDetailsInternPres", "frmDetailsMWFRS", "frmDetailsCompClad", "frmDetailsCompCladPres"}) {
        SCOPED_TRACE(window);
        DataContainer().SetSysofUnits(0);
        auto* w = OpenCalc<CalculatorForm>(window, false);
        ASSERT_NE(w, nullptr);
        int n = 0;
        for (QLineEdit* box : w->findChildren<QLineEdit*>())
            if (box->isVisibleTo(w) && box->isEnabled())
                Type(w, box->objectName().toLatin1().constData(), QString::number(7 + 3 * n++));
        auto shown = [&] {
            std::vector<std::string> texts;
            for (QWidget* c : w->findChildren<QWidget*>()) {
                if (!c->isVisibleTo(w)) continue;
                const std::string name = c->objectName().toStdString() + " ";
                if (auto* l = qobject_cast<QLabel*>(c)) texts.push_back(name + l->text().toStdString());
                if (auto* b = qobject_cast<QLineEdit*>(c)) texts.push_back(name + b->text().toStdString());
                if (auto* b = qobject_cast<QComboBox*>(c)) texts.push_back(name + b->currentText().toStdString());
                if (auto* b = qobject_cast<QCheckBox*>(c)) texts.push_back(name + (b->isChecked() ? "1" : "0"));
            }
            return texts;
        };
        // A switch stores each value as its box shows it in the units in force: the first trip there and
        // back may round the inputs (7 ft shows 2.1 m = 6.89 ft, shown 6.9), and no later trip changes
        // them (6.9 ft shows 2.1 m again).
        SwitchUnits(1);
        SwitchUnits(0);
        const std::vector<std::string> us = shown();
        const size_t messages = Messages().size();
        SwitchUnits(1);
        EXPECT_TRUE(w->ShowsEveryNumber());
        SwitchUnits(0);
        EXPECT_EQ(shown(), us);
        EXPECT_EQ(ErrorCount(), 0u);
        EXPECT_EQ(Messages().size(), messages);
        w->Unload();
        DeletePending();
    }
}

}  // namespace
}  // namespace brv
