// Random keystrokes and pastes into every text box of every input window, as a careless or hurried user
// would type them: letters, signs, many dots, exponents, "1e400", empty pastes, Backspace and Delete.
// No box may crash the program, raise an error report, or leave a value in the design that is not a
// finite number. The sequence is seeded, so a failure repeats; BREVANT_INPUT_FUZZ_SEED=n shifts the
// seeds to explore further.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "../../drawing/DrawingTestSupport.h"
#include "WindowFixture.h"
#include "app/modCalculators.h"
#include "app/modDesignFile.h"
#include "building/claDataMainBdg.h"
#include "input/building/frmSection.h"
#include "model/claDataCalcDetails.h"
#include "model/claDataContainer.h"
#include "model/claDataLocal.h"
#include "model/modInterfaceStuff.h"
#include "platform/Forms.h"
#include "ui/FlexGrid.h"
#include "ui/QtForm.h"

namespace brv {
namespace {

const char* const kPastes[] = {"1e400", "",  "-",  "...",        "1e39",   "-1e38", "3.4e38", "abc", "1,5", "NaN",
                               "inf",   "0", "-0", "9999999999", "12.5.5", " 7 ",   "1e-50",  "--3", "+4"};
const char kKeys[] = "0123456789.-+eE, aZ";

class InputKeystrokeFuzzTest : public test::WindowFixture {
protected:
    static unsigned Seed(unsigned base) {
        const char* shift = std::getenv("BREVANT_INPUT_FUZZ_SEED");
        return base + (shift ? static_cast<unsigned>(std::strtoul(shift, nullptr, 10)) : 0u);
    }

    // Every value of the design file, taken from the records: none may be "inf" or "nan".
    static std::vector<std::string> NonFiniteValues() {
        std::vector<std::string> bad;
        std::istringstream lines(modDesignFile::DesignText(modDesignFile::CaptureDesign()));
        std::string line;
        while (std::getline(lines, line)) {
            const auto eq = line.find('=');
            if (eq == std::string::npos) continue;
            const std::string key = line.substr(0, eq);
            // Names and notes are texts: "NaN" is a fine name.
            if (key.find("Name") != std::string::npos || key.find("Proj") != std::string::npos ||
                key.find("Descr") != std::string::npos)
                continue;
            std::string value = line.substr(eq + 1);
            while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back()))) value.pop_back();
            // A number the file holds as "inf", "nan" or beyond the range of a double; names are texts.
            char* end = nullptr;
            const double number = std::strtod(value.c_str(), &end);
            if (!value.empty() && end == value.c_str() + value.size() && !std::isfinite(number)) bad.push_back(line);
        }
        return bad;
    }

    // Sends one random key, or pastes one hostile text, to the widget that has the focus.
    static void RandomKey(QWidget* target, std::mt19937& rng) {
        switch (rng() % 8) {
            case 0:
                QApplication::clipboard()->setText(QString::fromLatin1(kPastes[rng() % std::size(kPastes)]));
                QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
                break;
            case 1: QTest::keyClick(target, rng() % 2 ? Qt::Key_Backspace : Qt::Key_Delete); break;
            case 2: {
                const Qt::Key moves[] = {Qt::Key_Return, Qt::Key_Tab,    Qt::Key_Up,   Qt::Key_Down, Qt::Key_Left,
                                         Qt::Key_Right,  Qt::Key_Escape, Qt::Key_Home, Qt::Key_End};
                QTest::keyClick(target, moves[rng() % std::size(moves)]);
                break;
            }
            default: QTest::keyClick(target, kKeys[rng() % (sizeof kKeys - 1)]); break;
        }
    }

    // The widgets a user types into or chooses with: text boxes, lists, grids, check boxes and
    // option buttons (push buttons open dialogs or close the window and are left out).
    static std::vector<QWidget*> Targets(QWidget* window) {
        std::vector<QWidget*> targets;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisible() || !w->isEnabled()) continue;
            if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<FlexGrid*>(w) ||
                qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
                targets.push_back(w);
        }
        return targets;
    }

    // What one key may bring up: nothing, or the one report of a value its record refuses (a number
    // beyond the range of a single, or a sum of heights that overflows), which keeps the old value.
    // Any other report (a fault in a rule or a drawing), or a second one, fails.
    // A calculator's control object refuses such a value itself (its class report).
    void CheckReports(size_t before, const std::string& name, const std::string& what) {
        const std::vector<test::RecordedBox> errors = Boxes().Errors();
        ASSERT_LE(errors.size(), before + 1)
            << name << " at " << what << ": more than one report for one key: " << errors.back().Prompt << " / "
            << errors[before].Prompt;
        if (errors.size() == before) return;
        const ErrorReportInfo& r = *errors.back().Report;
        const bool calculator = name.rfind("frmDetails", 0) == 0;
        ASSERT_TRUE(r.Number == 6 && (!r.FromClass || calculator))
            << name << " at " << what << ": " << errors.back().Prompt;
    }

    // Clicks, chooses, types and pastes at random in the window, as a user would.
    void Fuzz(Form* form, std::mt19937& rng, int steps = 150) {
        QPointer<QWidget> window = dynamic_cast<QWidget*>(form);
        ASSERT_FALSE(window.isNull());
        const std::string name = form->Name();
        for (int step = 0; step < steps && window; ++step) {
            const std::vector<QWidget*> targets = Targets(window);
            if (targets.empty()) break;
            QWidget* target = targets[rng() % targets.size()];
            const std::string what = target->objectName().toStdString();
            const size_t beforeClick = ErrorCount();
            if (auto* grid = qobject_cast<FlexGrid*>(target)) {
                const int rows = grid->model()->rowCount(), cols = grid->model()->columnCount();
                if (rows == 0 || cols == 0) continue;
                const QRect cell = grid->visualRect(grid->model()->index(int(rng() % rows), int(rng() % cols)));
                if (cell.isEmpty()) continue;
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
            } else if (qobject_cast<QCheckBox*>(target) || qobject_cast<QRadioButton*>(target)) {
                QTest::mouseClick(target, Qt::LeftButton);
            } else {
                target->setFocus();
            }
            Settle();
            ASSERT_NO_FATAL_FAILURE(CheckReports(beforeClick, name, what));
            for (int k = int(rng() % 6); k >= 0 && window; --k) {
                QWidget* focus = QApplication::focusWidget();
                const size_t before = ErrorCount();
                RandomKey(focus && window->isAncestorOf(focus) ? focus : target, rng);
                ASSERT_NO_FATAL_FAILURE(CheckReports(before, name, what));
            }
        }
        // A calculator still open shows no number that is not finite.
        if (window)
            for (QLabel* l : window->findChildren<QLabel*>()) {
                const QString t = l->text().toLower();
                EXPECT_FALSE(t.contains(QStringLiteral("inf")) || t.contains(QStringLiteral("nan")))
                    << name << " " << l->objectName().toStdString() << " shows " << t.toStdString();
            }
        // The design as a save would write it: every number finite. (A save of an unfinished hipped
        // roof reports its flat hip end; that report belongs to the save, not to the windows.)
        EXPECT_EQ(NonFiniteValues(), std::vector<std::string>{}) << name;
        Boxes().Reset();
    }

    void FuzzWindows(const std::vector<const char*>& names, unsigned seed) {
        std::mt19937 rng(Seed(seed));
        for (const char* name : names) {
            Form* form = Forms::Load(name);
            ASSERT_NE(form, nullptr) << name;
            form->Show();
            Fuzz(form, rng);
            if (HasFailure()) return;
        }
    }
};

TEST_F(InputKeystrokeFuzzTest, BuildingWindows) {
    claDataMainBdg& b = test::LBuilding();
    DataContainer().LocalData().SetBasicWindSpeed(1, 90);
    std::mt19937 rng(Seed(16));
    for (long i = 1; i <= b.SatCollection.Count(); ++i) {
        Form* section = ShowSectionWindow(*b.SatCollection.Item(i));
        ASSERT_NE(section, nullptr) << "section " << i;
        Fuzz(section, rng);
        if (HasFailure()) return;
    }
    // The other windows in SI units: every typed value is converted on its way to the record.
    SwitchUnits(1);
    FuzzWindows(
        {"frmSectionList", "frmEnclosType", "frmCommonRoof", "frmBldgFactors", "frmLocalInput", "frmHghtIncrmnt"}, 17);
}

TEST_F(InputKeystrokeFuzzTest, StructureWindows) {
    const struct {
        int16_t kind;
        const char* window;
    } kinds[] = {{1, "frmChimTank"}, {2, "frmSigns"}, {3, "frmTrussedTowers"}, {4, "frmDomed"}};
    for (const auto& k : kinds) {
        test::SizedStructure(k.kind, 40, 20, 10, 2, 2, 1);
        DataContainer().LocalData().SetBasicWindSpeed(1, 90);
        DataContainer().SetSysofUnits(k.kind % 2 == 0 ? 1 : 0);  // the sign and the dome in SI units
        FuzzWindows({k.window, "frmLocalInput"}, 18u + static_cast<unsigned>(k.kind));
        if (HasFailure()) return;
        Forms::UnloadAll();
        DeletePending();
    }
}

TEST_F(InputKeystrokeFuzzTest, CalculatorWindows) {
    // Each calculator in both unit systems; the gust calculator as a rigid and as a flexible structure.
    const struct {
        const char* window;
        bool rigid;
    } calculators[] = {{"frmDetailsVelPres", true},
                       {"frmDetailsGust", true},
                       {"frmDetailsGust", false},
                       {"frmDetailsEccentricity", true},
                       {"frmDetailsExternPres", true}};
    test::OneSectionBuilding();  // a design to check after each window (the calculators change none of it)
    std::mt19937 rng(Seed(23));
    for (int16_t units : {0, 1}) {
        DataContainer().SetSysofUnits(units);
        for (const auto& c : calculators) {
            // Esc closes a calculator: it opens again for the next round.
            for (int round = 0; round < 4; ++round) {
                DataContainer().CalcDetails().Gust.GRigidFlexStructFlag = c.rigid;
                Form* form = modCalculators::OpenCalculator(c.window, false);
                ASSERT_NE(form, nullptr) << c.window;
                Fuzz(form, rng, 100);
                if (HasFailure()) return;
                Forms::UnloadAll();
                DeletePending();
            }
        }
    }
}

}  // namespace
}  // namespace brv
