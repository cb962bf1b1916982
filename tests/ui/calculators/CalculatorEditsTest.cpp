// What every calculator window does with an edit, a switch of units or slope format, a design opened in
// other units and the Esc key: a refused value puts back the value the box held when its edit began;
// the value a box shows is the value its results use; an open list takes its own Esc.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <map>

#include <QAbstractItemModel>
#include <QTableView>

#include "../../app/AppTestSupport.h"
#include "CalculatorWindowTestSupport.h"
#include "Designs.h"
#include "app/FileHandlerCommands.h"
#include "app/MainCommands.h"
#include "app/MenuToolbarState.h"
#include "building/claDataMainBdg.h"
#include "input/building/frmSection.h"
#include "model/Units.h"
#include "model/claDataCalcDetails.h"
#include "model/claDataContainer.h"
#include "model/claDataLocal.h"
#include "model/claDataSatBdg.h"
#include "model/modGlobalVariables.h"
#include "platform/Forms.h"

namespace brv {
namespace {

class CalculatorEditsTest : public test::CalculatorWindowFixture {
protected:
    // A calculator in calculator mode with inputs typed in US units and slopes in rise per 12, values
    // that no display pattern of SI or degrees shows exactly.
    struct Calculator {
        const char* Window;
        std::function<void(QWidget*)> Enter;
        bool Rigid = false;  // the gust window's kind
    };
    // Boxes and the texts typed into them, each box left after typing.
    using Entries = std::vector<std::pair<const char*, const char*>>;
    static void TypeAll(QWidget* w, const Entries& entries) {
        for (const auto& [box, text] : entries) TypeAndLeave(w, box, text);
    }
    // A flexible structure: h, B, L, n1, beta and V.
    static void TypeFlexible(QWidget* w) {
        TypeAll(w, {{"txth", "600.3"},
                    {"txtB", "100.7"},
                    {"txtL", "100.3"},
                    {"txtn", "0.3"},
                    {"txtBeta", "1"},
                    {"txtV", "90"}});
    }
    std::vector<Calculator> Calculators() const {
        return {
            {"frmDetailsVelPres",
             [](QWidget* w) {
                 Choose(w, "cboTopoShape", 2);
                 TypeAll(w,
                         {{"txtz", "33.3"}, {"txtLh", "200.4"}, {"txtH", "50.3"}, {"txtx", "50.7"}, {"txtV", "93.3"}});
             }},
            {"frmDetailsGust", TypeFlexible},
            {"frmDetailsGust",
             [](QWidget* w) {
                 TypeAll(w, {{"txth", "30.3"}, {"txtB", "100.7"}});
             },
             true},
            {"frmDetailsEccentricity",
             [](QWidget* w) {
                 TypeFlexible(w);
                 TypeAll(w, {{"txteQ", "15.3"}, {"txteR", "5.3"}});
             }},
            {"frmDetailsExternPres",
             [](QWidget* w) {
                 Choose(w, "cboStructuretype", "Low Rise Buildings");
                 TypeAll(w, {{"txtInput_2", "4.4"}});  // rise per 12
             }},
            {"frmDetailsExternPres",
             [](QWidget* w) {
                 Choose(w, "cboStructuretype", "Chimneys,Tanks, and Similar Structure");
                 TypeAll(w, {{"txtInput_0", "40.3"}, {"txtInput_1", "10.3"}});
             }},
            {"frmDetailsMWFRS",
             [](QWidget* w) {
                 Choose(w, "cboPressureType", 1);
                 TypeAll(w, {{"txtInput_0", "25.3"},
                             {"txtInput_1", "0.85"},
                             {"txtInput_2", "0.8"},
                             {"txtInput_3", "27.7"},
                             {"txtInput_4", "0.18"}});
             }},
            {"frmDetailsCompCladPres",
             [](QWidget* w) {
                 Choose(w, "cboStructureType", 1);
                 Choose(w, "cboPressureType", 1);
                 TypeAll(
                     w,
                     {{"txtInput_0", "25.3"}, {"txtInput_1", "-1.1"}, {"txtInput_2", "27.7"}, {"txtInput_3", "0.18"}});
             }},
            {"frmDetailsInternPres",
             [](QWidget* w) {
                 Choose(w, "cboEnclClass", 1);
                 TypeAll(w, {{"txtInput_0", "500003.3"}, {"txtInput_1", "1000.3"}});
             }},
            {"frmDetailsCompClad",
             [](QWidget* w) {
                 Choose(w, "cboRoofShape", 1);
                 TypeAll(w, {{"txtInput_0", "4.4"}, {"txtInput_1", "30.3"}, {"txtInput_2", "20.7"}});
             }},
        };
    }
    CalculatorForm* Open(const Calculator& c) {
        DataContainer().CalcDetails().Gust.GRigidFlexStructFlag = c.Rigid;
        auto* w = OpenCalc<CalculatorForm>(c.Window, false);
        if (w) c.Enter(w);
        return w;
    }
    // The boxes a user can type into now.
    static std::vector<QLineEdit*> OpenBoxes(CalculatorForm* w) {
        std::vector<QLineEdit*> boxes;
        for (QLineEdit* box : w->findChildren<QLineEdit*>())
            if (box->isVisibleTo(w) && box->isEnabled()) boxes.push_back(box);
        return boxes;
    }
    // What the window shows: every label and box in sight, by name.
    static std::map<std::string, std::string> Showing(CalculatorForm* w) {
        std::map<std::string, std::string> shown;
        for (QLabel* label : w->findChildren<QLabel*>())
            if (label->isVisibleTo(w)) shown[label->objectName().toStdString()] = label->text().toStdString();
        for (QLineEdit* box : w->findChildren<QLineEdit*>())
            if (box->isVisibleTo(w)) shown[box->objectName().toStdString()] = box->text().toStdString();
        return shown;
    }
    // File > Open of the stored design in SI with slopes in degrees; No to closing the calculators.
    void OpenSiDesign() {
        DataContainer().SetSaveNeeded(false);
        test::RecordingHost host;
        FileHandlerCommands files(&host);
        test::QuietMainWindow window;
        MainCommands commands(window, files);
        test::Services().Dialogs.OpenAnswers = {std::string(BREVANT_TEST_DATA_DIR) + "/fixtures/designs/SiDegrees.brv"};
        test::Services().MsgBox.Boxes.clear();
        Boxes().Answer(vbNo);
        commands.OpenDesign();
        DeletePending();
        ASSERT_EQ(DataContainer().SysofUnits(), kSIUnits);
        ASSERT_EQ(DataContainer().SlopeFormat(), kSlopeDegrees);
        ASSERT_EQ(Messages(), std::vector<std::string>{"You want to close all open Calculators?"});
        test::Services().MsgBox.Boxes.clear();
    }
    // What differs between two showings: "name: before -> after".
    static std::vector<std::string> Changes(const std::map<std::string, std::string>& before,
                                            const std::map<std::string, std::string>& after) {
        std::vector<std::string> changes;
        for (const auto& [name, text] : after) {
            const auto was = before.find(name);
            if (was == before.end() || was->second != text)
                changes.push_back(name + ": " + (was == before.end() ? "(none)" : was->second) + " -> " + text);
        }
        for (const auto& [name, text] : before)
            if (!after.count(name)) changes.push_back(name + ": " + text + " -> (none)");
        return changes;
    }
    // Pastes into every open box the text it shows: results computed with the values shown are the
    // results shown.
    void ExpectShownValuesAreUsed(CalculatorForm* w) {
        const auto before = Showing(w);
        for (QLineEdit* box : OpenBoxes(w)) Paste(w, box->objectName().toLatin1().constData(), box->text());
        EXPECT_EQ(Changes(before, Showing(w)), std::vector<std::string>{});
        EXPECT_EQ(Messages().size(), 0u) << Messages().back();
    }
};

// The examples of a value refused after a prefix of it was taken. Each box shows, and each result is
// computed with, the value held before the edit, and the message quotes the value typed:
//   theta: 9 degrees is taken, 90 is no roof angle; back to 0, GCpf of ASCE 7-98 Figure 6-10, case A,
//          zone 1 at 0 to 5 degrees: 0.40;
//   V:     9999 mph is taken, 99999 mph gives a q too large to show; back to 90 mph at z = 30 ft,
//          exposure C: q = 0.00256 (0.98) (1.0) (0.85) (90^2) (1.0) = 17.3 psf (ASCE 7-98 Eq. 6-15).
TEST_F(CalculatorEditsTest, ARefusedValuePutsBackTheValueTheEditBeganWith) {
    DataContainer().SetSlopeFormat(kSlopeDegrees);
    auto* e = OpenCalc<CalculatorForm>("frmDetailsExternPres", false);
    ASSERT_NE(e, nullptr);
    Choose(e, "cboStructuretype", "Low Rise Buildings");
    Type(e, "txtInput_2", "90");
    EXPECT_EQ(Shown(e, "txtInput_2"), "0");
    EXPECT_EQ(Shown(e, "lblOutput"), "0.40");
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("= 90 cannot be used"), std::string::npos) << Messages()[0];

    auto* v = OpenCalc<CalculatorForm>("frmDetailsVelPres", false);
    ASSERT_NE(v, nullptr);
    TypeAndLeave(v, "txtz", "30");
    TypeAndLeave(v, "txtV", "9");
    TypeAndLeave(v, "txtV", "90");  // a new edit: it begins at 90
    const auto before = Showing(v);
    EXPECT_EQ(before.at("lblqz"), "17.3");
    // Nines until q has no room to show: 9, 99, 999 ... are taken on the way.
    QString typed = QStringLiteral("9");
    Type(v, "txtV", typed);
    while (Messages().size() == 1 && typed.size() < 12) {
        Keys("9");
        typed += QLatin1Char('9');
    }
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_GT(typed.size(), 2);
    EXPECT_EQ(Messages()[1].substr(0, Messages()[1].find(" cannot")), "V = " + typed.toStdString());
    EXPECT_EQ(Changes(before, Showing(v)), std::vector<std::string>{});
    // The edit goes on from there: a value typed now is taken as typed.
    Keys("1");
    EXPECT_EQ(Shown(v, "txtV"), "901");
    EXPECT_EQ(ErrorCount(), 0u);
}

// Nines typed into each box of each calculator until a value is refused: every box, and every result,
// shows what it showed before the first nine.
TEST_F(CalculatorEditsTest, EveryCalculatorPutsBackEveryBoxAfterARefusal) {
    int afterATakenPrefix = 0;
    for (const Calculator& c : Calculators()) {
        SCOPED_TRACE(c.Window);
        CalculatorForm* w = Open(c);
        ASSERT_NE(w, nullptr);
        for (QLineEdit* box : OpenBoxes(w)) {
            const QByteArray name = box->objectName().toLatin1();
            SCOPED_TRACE(name.constData());
            if (!box->isVisibleTo(w) || !box->isEnabled()) continue;
            const auto before = Showing(w);
            const size_t messages = Messages().size();
            Type(w, name.constData(), "9");
            QString typed = QStringLiteral("9");
            for (int k = 0; k < 45 && Messages().size() == messages; ++k) {
                Keys("9");
                typed += QLatin1Char('9');
            }
            if (Messages().size() == messages) continue;  // the box takes any number of nines
            ASSERT_EQ(Messages().size(), messages + 1);
            if (Messages().back().find(" cannot be used") == std::string::npos) break;  // a correction
            if (typed.size() > 1) ++afterATakenPrefix;
            EXPECT_NE(Messages().back().find(" = " + typed.toStdString() + " cannot"), std::string::npos)
                << Messages().back();
            EXPECT_EQ(Changes(before, Showing(w)), std::vector<std::string>{});
            Leave(w, name.constData());
        }
        EXPECT_EQ(ErrorCount(), 0u);
        w->Unload();
        DeletePending();
    }
    EXPECT_GE(afterATakenPrefix, 5);
}

// A box left with a text that holds no number ("." or "-" part-typed, or nothing) shows the number
// its results use, not the text: a box never shows "-" while the window computes with x = 50.7.
TEST_F(CalculatorEditsTest, ABoxLeftWithoutANumberShowsTheValueItsResultsUse) {
    for (const Calculator& c : Calculators()) {
        SCOPED_TRACE(c.Window);
        CalculatorForm* w = Open(c);
        ASSERT_NE(w, nullptr);
        for (QLineEdit* box : OpenBoxes(w)) {
            const QByteArray name = box->objectName().toLatin1();
            for (const QString& text : {QStringLiteral("."), QStringLiteral("-"), QString()}) {
                SCOPED_TRACE(name.constData() + (" left with \"" + text.toStdString() + "\""));
                const std::string before = box->text().toStdString();
                Type(w, name.constData(), text);
                Leave(w, name.constData());
                EXPECT_TRUE(units::TypedNumber(box->text().toStdString())) << box->text().toStdString();
                if (!text.isEmpty()) {
                    EXPECT_EQ(box->text().toStdString(), before);  // nothing was stored
                }
            }
        }
        ExpectShownValuesAreUsed(w);
        EXPECT_EQ(ErrorCount(), 0u);
        w->Unload();
        DeletePending();
    }
}

// Flexible gust effect factor at V = 90 mph, then SI: the box shows 40 m/s and the terms are those of
// 40 m/s, not of 40.23. z-bar = 0.6 h = 0.6 (183 m) = 109.8 m (h = 600.3 ft = 182.97 m, shown 183);
// V-bar = b-bar (z-bar / 10)^alpha-bar V = 0.65 (10.98)^(1/6.5) (40) = 37.59 m/s, shown 37.6 (ASCE 7-02
// Eq. 6-14, exposure C: b-bar 0.65, alpha-bar 1/6.5); with 40.23 m/s it would be 37.80.
TEST_F(CalculatorEditsTest, AfterASwitchEveryBoxShowsTheValueItsResultsUse) {
    for (const Calculator& c : Calculators()) {
        SCOPED_TRACE(std::string(c.Window) + (c.Rigid ? " (rigid)" : ""));
        DataContainer().SetSysofUnits(kUSUnits);
        DataContainer().SetSlopeFormat(kSlopeRisePer12);
        CalculatorForm* w = Open(c);
        ASSERT_NE(w, nullptr);
        test::Services().MsgBox.Boxes.clear();
        SwitchUnits(kSIUnits);
        if (std::string(c.Window) == "frmDetailsGust" && !c.Rigid) {
            EXPECT_EQ(Shown(w, "txtV"), "40");
            EXPECT_EQ(Shown(w, "lblVz"), "37.6");
        }
        ExpectShownValuesAreUsed(w);
        SwitchSlopeFormat(kSlopeDegrees);
        ExpectShownValuesAreUsed(w);
        SwitchUnits(kUSUnits);
        ExpectShownValuesAreUsed(w);
        EXPECT_EQ(ErrorCount(), 0u);
        w->Unload();
        DeletePending();
    }
}

// A roof of 2.12:12 (10.02 degrees, the least angle of the windward roof's coefficients, ASCE 7
// Figure 6-6) switched to degrees shows 10.0 and is 12 tan 10 = 2.1159:12; back in rise per 12 it
// shows 2.12 again and keeps its coefficients. A rise shown with one decimal would become 2.1:12
// (9.93 degrees), and the roof would lose them.
TEST_F(CalculatorEditsTest, SwitchingTheSlopeFormatThereAndBackKeepsTheRoofAngle) {
    struct Case {
        const char* window;
        std::function<void(QWidget*)> enter;
        const char* angleBox;
        std::vector<const char*> results;
    };
    const std::vector<Case> cases = {
        {"frmDetailsExternPres",
         [](QWidget* w) {
             Choose(w, "cboStructuretype", "Buildings of All Heights - Roofs");
             TypeAll(w, {{"txtInput_0", "100"}, {"txtInput_1", "30"}, {"txtInput_2", "2.12"}});
         },
         "txtInput_2",
         {"lblOutput", "lblAlterOutput"}},
        {"frmDetailsCompClad",
         [](QWidget* w) {
             Choose(w, "cboRoofShape", 1);
             TypeAll(w, {{"txtInput_0", "2.12"}, {"txtInput_1", "30"}});
         },
         "txtInput_0",
         {"lblOutput_0", "lblOutput_1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        DataContainer().SetSlopeFormat(kSlopeRisePer12);
        auto* w = OpenCalc<CalculatorForm>(c.window, false);
        ASSERT_NE(w, nullptr);
        c.enter(w);
        std::vector<std::string> results;
        for (const char* r : c.results) results.push_back(Shown(w, r));
        EXPECT_NE(results.front(), "");
        SwitchSlopeFormat(kSlopeDegrees);
        EXPECT_EQ(ParseNumber(Shown(w, c.angleBox)), 10.0);
        SwitchSlopeFormat(kSlopeRisePer12);
        EXPECT_EQ(Shown(w, c.angleBox), "2.12");
        for (size_t k = 0; k < results.size(); ++k) EXPECT_EQ(Shown(w, c.results[k]), results[k]) << c.results[k];
        EXPECT_EQ(Messages().size(), 0u);
        w->Unload();
        DeletePending();
    }
}

// A calculator minimized while the units switch is laid out again when it is restored: it shows what
// a refresh shows, the units of SI among them, never the psf and ft it showed when it was minimized.
TEST_F(CalculatorEditsTest, ACalculatorRestoredAfterASwitchShowsTheNewUnits) {
    for (const Calculator& c : Calculators()) {
        SCOPED_TRACE(c.Window);
        DataContainer().SetSysofUnits(kUSUnits);
        CalculatorForm* w = Open(c);
        ASSERT_NE(w, nullptr);
        w->SetWindowState(vbMinimized);
        Settle();
        SwitchUnits(kSIUnits);
        w->SetWindowState(vbNormal);
        Settle();
        const auto restored = Showing(w);
        w->Refreshdata();
        EXPECT_EQ(Changes(restored, Showing(w)), std::vector<std::string>{});
        w->Unload();
        DeletePending();
    }
    EXPECT_EQ(ErrorCount(), 0u);
}

// Calculators kept open through File > Open of a design in SI with slopes in degrees (No to closing
// them) show its units and slope format, and their boxes show the values they use: V 90 mph is
// 40 m/s, z 30 ft is 9.1 m; a roof of 4:12 is 18.4 degrees (atan(4/12)).
TEST_F(CalculatorEditsTest, CalculatorsKeptOpenThroughOpenShowTheOpenedDesignsUnits) {
    DataContainer().LoadDataClass(kBuilding, true);
    auto* v = OpenCalc<CalculatorForm>("frmDetailsVelPres", false);
    ASSERT_NE(v, nullptr);
    TypeAndLeave(v, "txtz", "30");
    TypeAndLeave(v, "txtV", "90");
    auto* e = OpenCalc<CalculatorForm>("frmDetailsExternPres", false);
    ASSERT_NE(e, nullptr);
    Choose(e, "cboStructuretype", "Low Rise Buildings");
    TypeAndLeave(e, "txtInput_2", "4");

    OpenSiDesign();

    EXPECT_EQ(Shown(v, "txtV"), "40");
    EXPECT_EQ(Shown(v, "lblUnitVel"), "m/s");
    EXPECT_EQ(Shown(v, "txtz"), "9.1");
    EXPECT_EQ(Shown(v, "lblUnitLen_0"), "m");
    EXPECT_EQ(Shown(v, "lblUnitPres"), "kPa");
    EXPECT_EQ(Shown(e, "txtInput_2"), "18.4");
    EXPECT_EQ(Shown(e, "lblInputUnit_2"), "Deg");
    ExpectShownValuesAreUsed(v);
    ExpectShownValuesAreUsed(e);
    EXPECT_EQ(ErrorCount(), 0u);
}

// Every window kept open through File > Open of a design in SI with slopes in degrees shows that
// design as its own refresh shows it: no label, box, list or grid cell still in ft, mph or rise per 12.
TEST_F(CalculatorEditsTest, EveryWindowKeptOpenThroughOpenShowsTheOpenedDesign) {
    claDataMainBdg& b = test::NewBuilding(40.04f, 60.06f);
    claDataSatBdg& m = *b.MainBuildSect;
    m.SetWallHeight(0, 20.37f);
    m.SetRoofShapeIndex(2);
    m.SetRoofSlope(0, 1, Variant(5.55));
    DataContainer().LocalData().SetBasicWindSpeed(0, 93.3f);
    ASSERT_NE(ShowSectionWindow(m), nullptr);
    for (const char* name : {"frmSectionList", "frmEnclosType", "frmCommonRoof", "frmBldgFactors", "frmLocalInput",
                             "frmHghtIncrmnt", "frmProjInfo", "frmCompCladInput"}) {
        Form* f = Forms::Load(name);
        ASSERT_NE(f, nullptr) << name;
        f->Show();
    }
    for (const Calculator& c : Calculators()) ASSERT_NE(Open(c), nullptr) << c.Window;
    OpenSiDesign();

    // Everything a window shows, by control.
    auto showing = [](QWidget* w) {
        std::map<std::string, std::string> shown;
        for (QWidget* c : w->findChildren<QWidget*>()) {
            if (!c->isVisibleTo(w)) continue;
            std::string text;
            if (auto* l = qobject_cast<QLabel*>(c)) text = l->text().toStdString();
            if (auto* e = qobject_cast<QLineEdit*>(c)) text = e->text().toStdString();
            if (auto* l = qobject_cast<QComboBox*>(c)) text = l->currentText().toStdString();
            if (auto* g = qobject_cast<QTableView*>(c); g && g->model())
                for (int r = 0; r < g->model()->rowCount(); ++r)
                    for (int k = 0; k < g->model()->columnCount(); ++k)
                        text += g->model()->index(r, k).data().toString().toStdString() + "|";
            shown[c->objectName().toStdString()] = text;
        }
        return shown;
    };
    int windows = 0;
    for (Form* f : std::vector<Form*>(Forms::All().begin(), Forms::All().end())) {
        auto* w = dynamic_cast<QWidget*>(f);
        if (!w || !w->isVisible()) continue;
        SCOPED_TRACE(f->Name());
        ++windows;
        const auto before = showing(w);
        f->Refreshdata();
        EXPECT_EQ(Changes(before, showing(w)), std::vector<std::string>{});
    }
    EXPECT_GE(windows, 15);
    EXPECT_EQ(ErrorCount(), 0u);
}

// An open list takes its Esc and closes, the window and its inputs stay; Esc on the window is Done.
TEST_F(CalculatorEditsTest, EscClosesAnOpenListNotTheWindow) {
    for (const Calculator& c : Calculators()) {
        SCOPED_TRACE(c.Window);
        CalculatorForm* w = Open(c);
        ASSERT_NE(w, nullptr);
        QComboBox* list = nullptr;
        for (QComboBox* l : w->findChildren<QComboBox*>())
            if (!list && l->isVisibleTo(w) && l->isEnabled()) list = l;
        ASSERT_NE(list, nullptr);
        const auto before = Showing(w);
        Focus(w, list->objectName().toLatin1().constData());
        list->showPopup();
        Settle();
        ASSERT_TRUE(list->view()->isVisible());
        QTest::keyClick(list->view(), Qt::Key_Escape);
        Settle();
        ASSERT_TRUE(DataContainer().CalculatorCollect().Contains(w));
        EXPECT_FALSE(list->view()->isVisible());
        EXPECT_EQ(Changes(before, Showing(w)), std::vector<std::string>{});
        QTest::keyClick(list, Qt::Key_Escape);  // the list closed: the window's Esc
        DeletePending();
        EXPECT_EQ(DataContainer().CalculatorCollect().Count(), 0);
    }
    EXPECT_EQ(ErrorCount(), 0u);
}

}  // namespace
}  // namespace brv
