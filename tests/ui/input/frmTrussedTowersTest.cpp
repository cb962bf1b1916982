// The trussed tower window, driven through its controls' names with typed keys: what it shows for a
// new design, what typing stores (US and SI), the solidity in per cent, the sketch, and refreshes that
// store nothing.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "../WindowFixture.h"
#include "model/claDataContainer.h"
#include "model/claDataLocal.h"
#include "model/claDataStructure.h"
#include "model/claFormControl.h"
#include "model/modGlobalVariables.h"
#include "model/modInterfaceStuff.h"
#include "platform/Forms.h"
#include "platform/VbConvert.h"
#include "ui/QtForm.h"
#include "ui/SurfaceCanvas.h"

namespace brv {
namespace {

// A neighbouring window of a later part: it only counts its refreshes.
class RefreshCounter : public QtForm {
public:
    explicit RefreshCounter(const char* name) : QtForm(name) {}
    void Refreshdata() override { ++Refreshes; }
    int Refreshes = 0;
};

class frmTrussedTowersTest : public test::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        DataContainer().LoadDataClass(3, true);
        DataContainer().SetSaveNeeded(false);
    }
    QtForm* Open() {
        auto* w = dynamic_cast<QtForm*>(Forms::Load("frmTrussedTowers"));
        if (w) w->Show();
        return w;
    }
    claDataStructure& Tower() { return *DataContainer().CurrentStructData()->AsStructure(); }
    template <class W = QLineEdit>
    W* Get(QtForm* w, const char* name) {
        auto* c = w->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // The user selects the whole box and types.
    void Type(QLineEdit* box, const char* text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(text));
    }
    static void Leave(QLineEdit* box) {
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(box, &out);
    }
    static std::string Text(QLineEdit* box) { return box->text().toStdString(); }
    static size_t Lines(QtForm* w) {
        return w->findChild<SurfaceCanvas*>("picSketch")->Recording().Find(SurfaceOpKind::Line).size();
    }
    void SwitchUnits(int16_t units) {
        DataContainer().SetSysofUnits(units);
        modInterfaceStuff::RefreshAllData();
    }
};

TEST_F(frmTrussedTowersTest, NewDesignThenTypedDimensionsInUSAndSI) {
    DataContainer().LocalData().SetImportanceFactorIndex(2);
    DataContainer().SetSaveNeeded(false);
    QtForm* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Caption(), "Trussed Towers ");
    EXPECT_EQ(TrussedTowersFormControl().Status, 0);
    EXPECT_EQ(Get<QComboBox>(w, "cboCrossSection")->currentText(), "Square");
    EXPECT_EQ(Text(Get(w, "txtTowerWidth")), "0.0");
    EXPECT_EQ(Text(Get(w, "txtTowerHeight")), "0.0");
    EXPECT_EQ(Text(Get(w, "txtSolidArea")), "100");
    EXPECT_FALSE(Get<QCheckBox>(w, "chkRoundedMembers")->isChecked());
    EXPECT_EQ(Get<QComboBox>(w, "cboImportanceFactor")->currentText(), "III");
    EXPECT_EQ(Get<QLabel>(w, "lblLenUnit_0")->text(), "ft");
    EXPECT_EQ(Lines(w), 0u);
    EXPECT_FALSE(DataContainer().SaveNeeded());  // showing stored nothing

    Type(Get(w, "txtTowerWidth"), "8.5");
    Type(Get(w, "txtTowerHeight"), "120");
    Leave(Get(w, "txtTowerHeight"));
    Type(Get(w, "txtSolidArea"), "25");
    QTest::mouseClick(Get<QCheckBox>(w, "chkRoundedMembers"), Qt::LeftButton);
    Get<QComboBox>(w, "cboCrossSection")->setCurrentIndex(1);
    Get<QComboBox>(w, "cboImportanceFactor")->setCurrentIndex(3);
    EXPECT_FLOAT_EQ(CSng(Tower().StructureWidth(1)), 8.5f);
    EXPECT_FLOAT_EQ(CSng(Tower().StructureHeight(1)), 120.0f);
    EXPECT_FLOAT_EQ(Tower().Epsilon(1), 0.25f);
    EXPECT_EQ(Tower().RoundMembersFlag(), 1);
    EXPECT_EQ(Tower().StructureShapeIndex(), 1);
    EXPECT_EQ(DataContainer().LocalData().ImportanceFactorIndex(), 3);
    EXPECT_EQ(Text(Get(w, "txtTowerHeight")), "120.0");
    EXPECT_GT(Lines(w), 3u);  // outline, web and ground line
    EXPECT_TRUE(DataContainer().SaveNeeded());

    // Emptying the width stores 0; leaving shows "0.0" and clears the sketch.
    Type(Get(w, "txtTowerWidth"), "");
    QTest::keyClick(Get(w, "txtTowerWidth"), Qt::Key_Backspace);
    EXPECT_EQ(CSng(Tower().StructureWidth(1)), 0.0f);
    Leave(Get(w, "txtTowerWidth"));
    EXPECT_EQ(Text(Get(w, "txtTowerWidth")), "0.0");
    EXPECT_EQ(Lines(w), 0u);

    // Under SI the boxes take metres: 10 m = 10 / 0.3048 ft.
    SwitchUnits(1);
    EXPECT_EQ(Get<QLabel>(w, "lblLenUnit_1")->text(), "m");
    EXPECT_EQ(Text(Get(w, "txtTowerHeight")), "36.6");  // 120 ft x 0.3048
    EXPECT_EQ(Text(Get(w, "txtSolidArea")), "25");
    Type(Get(w, "txtTowerHeight"), "10");
    Leave(Get(w, "txtTowerHeight"));
    EXPECT_NEAR(CSng(Tower().StructureHeight(1)), 10 / 0.3048, 1e-4);
    EXPECT_EQ(Text(Get(w, "txtTowerHeight")), "10.0");
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(frmTrussedTowersTest, SolidityIsTypedInPerCentAndHeldAsARatioOfAtMostOne) {
    QtForm* w = Open();
    QLineEdit* box = Get(w, "txtSolidArea");
    struct Case {
        const char* typed;
        float ratio;
        const char* shown;  // at once, before leaving the box
    } cases[] = {
        {"150", 1.0f, "100"},    // more than 100 % is a solid face, shown at once
        {"60", 0.6f, "60"},
        {"12.5", 0.125f, "12.5"},  // typed key by key: the point stays after "12"
        {"6.", 0.06f, "6."},
        {"", 0.0f, ""},           // not a number: 0
    };
    for (const auto& c : cases) {
        Type(box, c.typed);
        if (*c.typed == 0) QTest::keyClick(box, Qt::Key_Backspace);
        EXPECT_FLOAT_EQ(Tower().Epsilon(1), c.ratio) << c.typed;
        EXPECT_EQ(Text(box), c.shown) << c.typed;
    }
    Leave(box);
    EXPECT_EQ(Text(box), "0");
    Type(box, "6.");
    Leave(box);
    EXPECT_EQ(Text(box), "6");
}

TEST_F(frmTrussedTowersTest, RefreshesStoreNothingAndReachTheNeighbouringWindows) {
    // Values that the boxes show rounded: 12.34 ft shows "12.3", 8.37 % shows "8.4".
    claDataStructure& t = Tower();
    t.SetStructureWidth(1, Variant(3.33f));
    t.SetStructureHeight(1, Variant(12.34f));
    t.SetEpsilon(0, 8.37f);
    t.SetRoundMembersFlag(1);
    DataContainer().SetSaveNeeded(false);
    auto* heights = new RefreshCounter("frmHghtIncrmnt");
    auto* components = new RefreshCounter("frmCompCladInput");
    HghtIncrmntFormControl().Status = 0;
    CompCladInputFormControl().Status = 0;

    QtForm* w = Open();
    EXPECT_EQ(Text(Get(w, "txtTowerHeight")), "12.3");
    EXPECT_EQ(heights->Refreshes, 1);
    EXPECT_EQ(components->Refreshes, 1);
    for (int i = 0; i < 10; ++i) {
        SwitchUnits(1);
        SwitchUnits(0);
    }
    EXPECT_FALSE(t.SaveNeeded());  // the unit switch itself marks only the container
    EXPECT_FALSE(DataContainer().LocalData().SaveNeeded());
    DataContainer().SetStandardType(1);
    modInterfaceStuff::RefreshAllData();
    EXPECT_FLOAT_EQ(CSng(t.StructureWidth(1)), 3.33f);
    EXPECT_FLOAT_EQ(CSng(t.StructureHeight(1)), 12.34f);
    EXPECT_FLOAT_EQ(t.Epsilon(1), 0.0837f);
    EXPECT_GT(heights->Refreshes, 20);
    HghtIncrmntFormControl().Status = 1;
    CompCladInputFormControl().Status = 1;
    EXPECT_EQ(ErrorCount(), 0u);
}

}  // namespace
}  // namespace brv
