// The domed structure window, driven through its controls' names with typed keys: what it shows for a
// new design, what typing stores (US and SI), the rise limits when a changed diameter or rise is left,
// the angle increment's refusals, and refreshes that store nothing.
#include <QApplication>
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

constexpr const char* kAbove = "The (Roof Rise / Diameter) ratio must be greater than 0.05";
constexpr const char* kBelow = "The (Roof Rise / Diameter) ratio must be less than 0.5";

class frmDomedTest : public test::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        DataContainer().LoadDataClass(4, true);
    }
    QtForm* Open() {
        auto* w = dynamic_cast<QtForm*>(Forms::Load("frmDomed"));
        if (w) w->Show();
        return w;
    }
    claDataStructure& Dome() { return *DataContainer().CurrentStructData()->AsStructure(); }
    template <class W = QLineEdit>
    W* Get(QtForm* w, const char* name) {
        auto* c = w->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // The user selects the whole box, types, and moves on to the next control.
    void Enter(QLineEdit* box, const char* text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(text));
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(box, &out);
    }
    static std::string Text(QLineEdit* box) { return box->text().toStdString(); }
    static float Ft(const Variant& v) { return CSng(v); }
    std::vector<std::string> Prompts() {
        std::vector<std::string> p;
        for (const auto& b : Boxes().Boxes) p.push_back(b.Prompt);
        return p;
    }
    void SwitchUnits(int16_t units) {
        DataContainer().SetSysofUnits(units);
        modInterfaceStuff::RefreshAllData();
    }
};

TEST_F(frmDomedTest, NewDesignThenTypedDimensionsInUSAndSI) {
    DataContainer().LocalData().SetImportanceFactorIndex(1);
    QtForm* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Caption(), "Structures with a Domed Roof");
    EXPECT_EQ(DomedFormControl().Status, 0);
    EXPECT_EQ(Get<QComboBox>(w, "cboEnclClass")->currentText(), "Enclosed");
    for (const char* box : {"txtDiameter", "txtWallHeight", "txtRoofRise"}) EXPECT_EQ(Text(Get(w, box)), "0.0");
    EXPECT_EQ(Get<QComboBox>(w, "cboSurfaceClass")->currentText(), "Moderately Smooth");
    EXPECT_EQ(Text(Get(w, "txtAngleIncrement")), "15");
    EXPECT_EQ(Get<QComboBox>(w, "cboImportanceFactor")->currentText(), "II");
    EXPECT_EQ(Get<QLabel>(w, "lblLengthUnit_2")->text(), "ft");
    // The dome stands on one round drum.
    EXPECT_EQ(Dome().StructureShapeIndex(), 2);
    EXPECT_EQ(Dome().NumSupports(), 1);
    auto* sketch = w->findChild<SurfaceCanvas*>("picSketch");
    EXPECT_TRUE(sketch->Recording().Find(SurfaceOpKind::Line).empty());

    Enter(Get(w, "txtDiameter"), "100");
    Enter(Get(w, "txtWallHeight"), "20.5");
    Enter(Get(w, "txtRoofRise"), "30");
    Get<QComboBox>(w, "cboEnclClass")->setCurrentIndex(1);
    Get<QComboBox>(w, "cboSurfaceClass")->setCurrentIndex(2);
    Get<QComboBox>(w, "cboImportanceFactor")->setCurrentIndex(3);
    Enter(Get(w, "txtAngleIncrement"), "7.5");
    EXPECT_EQ(Ft(Dome().StructureWidth(1)), 100.0f);
    EXPECT_EQ(Ft(Dome().SupportWidth(1)), 100.0f);  // the drum has the dome's diameter
    EXPECT_EQ(Ft(Dome().SupportHeight(1)), 20.5f);
    EXPECT_EQ(Ft(Dome().StructureHeight(1)), 30.0f);
    EXPECT_EQ(Dome().EnclosureClassIndex(), 1);
    EXPECT_EQ(Dome().SurfaceRoughnessIndex(), 2);
    EXPECT_EQ(DataContainer().LocalData().ImportanceFactorIndex(), 3);
    EXPECT_EQ(Dome().DomedAngleIncrement(), 7.5f);
    EXPECT_EQ(Text(Get(w, "txtAngleIncrement")), "7.5");
    EXPECT_FALSE(sketch->Recording().Find(SurfaceOpKind::Arc).empty());
    EXPECT_TRUE(Boxes().Boxes.empty());

    // Under SI the boxes take metres: 30 m = 30 / 0.3048 ft, in both width members.
    SwitchUnits(1);
    EXPECT_EQ(Get<QLabel>(w, "lblLengthUnit_0")->text(), "m");
    EXPECT_EQ(Get<QLabel>(w, "lblAngleUnit")->text(), "deg");
    EXPECT_EQ(Text(Get(w, "txtDiameter")), "30.5");  // 100 ft x 0.3048
    Enter(Get(w, "txtDiameter"), "30");
    EXPECT_NEAR(Ft(Dome().StructureWidth(1)), 30 / 0.3048, 1e-3);
    EXPECT_NEAR(Ft(Dome().SupportWidth(1)), 30 / 0.3048, 1e-3);
    EXPECT_EQ(Text(Get(w, "txtDiameter")), "30.0");
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(frmDomedTest, AChangedRiseOrDiameterIsHeldBetweenAFiftiethAndHalfTheDiameter) {
    // Diameter 100 ft: the rise must lie in 5 .. 50 ft (0.05 D .. 0.5 D); the limits themselves pass.
    QtForm* w = Open();
    Enter(Get(w, "txtDiameter"), "100");
    struct Case {
        const char* rise;
        const char* shown;
        const char* message;
    } cases[] = {{"2", "5.0", kAbove}, {"5", "5.0", nullptr}, {"50", "50.0", nullptr},
                 {"60", "50.0", kBelow}, {"0", "0.0", nullptr}};
    for (const auto& c : cases) {
        Boxes().Reset();
        Enter(Get(w, "txtRoofRise"), c.rise);
        EXPECT_EQ(Text(Get(w, "txtRoofRise")), c.shown) << c.rise;
        EXPECT_EQ(Prompts(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{}) << c.rise;
    }
    // A smaller diameter under a rise of 20 ft: the rise follows to half of it.
    Enter(Get(w, "txtRoofRise"), "20");
    Boxes().Reset();
    Enter(Get(w, "txtDiameter"), "30");
    EXPECT_EQ(Prompts(), std::vector<std::string>{kBelow});
    EXPECT_EQ(Ft(Dome().StructureHeight(1)), 15.0f);
    // Leaving the box again without a change, or leaving another box, checks nothing again.
    Boxes().Reset();
    Enter(Get(w, "txtDiameter"), "");
    Enter(Get(w, "txtWallHeight"), "12");
    EXPECT_TRUE(Boxes().Boxes.empty());
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(frmDomedTest, TheAngleIncrementIsAPositiveNumber) {
    QtForm* w = Open();
    QLineEdit* box = Get(w, "txtAngleIncrement");
    struct Case {
        const char* typed;
        float stored;
        const char* shown;  // after leaving
    } cases[] = {{"10", 10, "10"}, {"7.5", 7.5f, "7.5"}, {"0", 7.5f, "7.5"}, {"-5", 5, "5"},  // "-" refused
                 {"", 5, "5"},     {".", 5, "5"},        {"0.0", 5, "5"}};
    for (const auto& c : cases) {
        Enter(box, c.typed);
        EXPECT_EQ(Dome().DomedAngleIncrement(), c.stored) << c.typed;
        EXPECT_EQ(Text(box), c.shown) << c.typed;
    }
    EXPECT_TRUE(Boxes().Boxes.empty());
}

TEST_F(frmDomedTest, RefreshesStoreNothingAndCheckNoLimits) {
    // A design read from a file with a rise outside the limits and values the boxes show rounded.
    claDataStructure& d = Dome();
    d.SetStructureWidth(1, Variant(100.04f));
    d.SetSupportWidth(1, Variant(100.04f));
    d.SetSupportHeight(1, Variant(12.34f));
    d.SetStructureHeight(1, Variant(2.0f));
    d.SetStructureShapeIndex(2);
    d.SetNumSupports(1);
    d.SetSaveNeeded(false);
    QtForm* w = Open();
    EXPECT_EQ(Text(Get(w, "txtDiameter")), "100.0");
    for (int i = 0; i < 10; ++i) {
        SwitchUnits(1);
        SwitchUnits(0);
    }
    EXPECT_FLOAT_EQ(Ft(d.StructureWidth(1)), 100.04f);
    EXPECT_FLOAT_EQ(Ft(d.SupportHeight(1)), 12.34f);
    EXPECT_FLOAT_EQ(Ft(d.StructureHeight(1)), 2.0f);
    EXPECT_FALSE(d.SaveNeeded());
    EXPECT_TRUE(Boxes().Boxes.empty());
    EXPECT_EQ(ErrorCount(), 0u);
}

}  // namespace
}  // namespace brv
