// The domed structure window, driven through its controls' names with typed keys: what it shows for a
// new design, what typing stores (US and SI), the rise limits when a changed diameter or rise is left,
// the angle increment's refusals, and refreshes that store nothing.
#include <QLabel>

#include "StructureWindowFixture.h"
#include "model/claDataLocal.h"
#include "model/claFormControl.h"

namespace brv {
namespace {

constexpr const char* kAbove = "The (Roof Rise / Diameter) ratio must be greater than 0.05";
constexpr const char* kBelow = "The (Roof Rise / Diameter) ratio must be less than 0.5";

class frmDomedTest : public test::StructureWindowFixture {
protected:
    void SetUp() override {
        StructureWindowFixture::SetUp();
        Open(4, "frmDomed");
    }
    std::vector<std::string> Prompts() {
        std::vector<std::string> p;
        for (const auto& b : Boxes().Boxes) p.push_back(b.Prompt);
        return p;
    }
};

TEST_F(frmDomedTest, NewDesignThenTypedDimensionsInUSAndSI) {
    EXPECT_EQ(window_->Caption(), "Structures with a Domed Roof");
    EXPECT_EQ(DomedFormControl().Status, 0);
    EXPECT_EQ(Control<QComboBox>("cboEnclClass")->currentText(), "Enclosed");
    for (const char* box : {"txtDiameter", "txtWallHeight", "txtRoofRise"}) EXPECT_EQ(Shown(box), "0.0");
    EXPECT_EQ(Control<QComboBox>("cboSurfaceClass")->currentText(), "Moderately Smooth");
    EXPECT_EQ(Shown("txtAngleIncrement"), "15");
    EXPECT_EQ(Control<QComboBox>("cboImportanceFactor")->currentText(), "I");
    EXPECT_EQ(Shown("lblLengthUnit_2"), "ft");
    // The dome stands on one round drum.
    EXPECT_EQ(Record().StructureShapeIndex(), 2);
    EXPECT_EQ(Record().NumSupports(), 1);
    EXPECT_EQ(SketchLines(), 0u);

    TypeAndLeave("txtDiameter", "100");
    TypeAndLeave("txtWallHeight", "20.5");
    TypeAndLeave("txtRoofRise", "30");
    Choose("cboEnclClass", 1);
    Choose("cboSurfaceClass", 2);
    Choose("cboImportanceFactor", 3);
    TypeAndLeave("txtAngleIncrement", "7.5");
    EXPECT_EQ(Ft(Record().StructureWidth(1)), 100.0f);
    EXPECT_EQ(Ft(Record().SupportWidth(1)), 100.0f);  // the drum has the dome's diameter
    EXPECT_EQ(Ft(Record().SupportHeight(1)), 20.5f);
    EXPECT_EQ(Ft(Record().StructureHeight(1)), 30.0f);
    EXPECT_EQ(Record().EnclosureClassIndex(), 1);
    EXPECT_EQ(Record().SurfaceRoughnessIndex(), 2);
    EXPECT_EQ(DataContainer().LocalData().ImportanceFactorIndex(), 3);
    EXPECT_EQ(Record().DomedAngleIncrement(), 7.5f);
    EXPECT_EQ(Shown("txtAngleIncrement"), "7.5");
    EXPECT_FALSE(Control<SurfaceCanvas>("picSketch")->Recording().Find(SurfaceOpKind::Arc).empty());
    EXPECT_TRUE(Boxes().Boxes.empty());

    // Under SI the boxes take metres: 30 m = 30 / 0.3048 ft, in both width members.
    SwitchUnits(1);
    EXPECT_EQ(Shown("lblLengthUnit_0"), "m");
    EXPECT_EQ(Shown("lblAngleUnit"), "deg");
    EXPECT_EQ(Shown("txtDiameter"), "30.48");  // 100 ft x 0.3048
    TypeAndLeave("txtDiameter", "30");
    EXPECT_NEAR(Ft(Record().StructureWidth(1)), 30 / 0.3048, 1e-3);
    EXPECT_NEAR(Ft(Record().SupportWidth(1)), 30 / 0.3048, 1e-3);
    EXPECT_EQ(Shown("txtDiameter"), "30.0");
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(frmDomedTest, AChangedRiseOrDiameterIsHeldBetweenAFiftiethAndHalfTheDiameter) {
    // Diameter 100 ft: the rise must lie in 5 .. 50 ft (0.05 D .. 0.5 D); the limits themselves pass.
    TypeAndLeave("txtDiameter", "100");
    struct Case {
        const char* rise;
        const char* shown;
        const char* message;
    } cases[] = {{"2", "5.0", kAbove},
                 {"5", "5.0", nullptr},
                 {"50", "50.0", nullptr},
                 {"60", "50.0", kBelow},
                 {"0", "0.0", nullptr}};
    for (const auto& c : cases) {
        Boxes().Reset();
        TypeAndLeave("txtRoofRise", c.rise);
        EXPECT_EQ(Shown("txtRoofRise"), c.shown) << c.rise;
        EXPECT_EQ(Prompts(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{}) << c.rise;
    }
    // A smaller diameter under a rise of 20 ft: the rise follows to half of it.
    TypeAndLeave("txtRoofRise", "20");
    Boxes().Reset();
    TypeAndLeave("txtDiameter", "30");
    EXPECT_EQ(Prompts(), std::vector<std::string>{kBelow});
    EXPECT_EQ(Ft(Record().StructureHeight(1)), 15.0f);
    // Leaving the box again without a change, or leaving another box, checks nothing again.
    Boxes().Reset();
    Leave("txtDiameter");
    TypeAndLeave("txtWallHeight", "12");
    EXPECT_TRUE(Boxes().Boxes.empty());
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(frmDomedTest, TheAngleIncrementIsAPositiveNumber) {
    struct Case {
        const char* typed;
        float stored;
        const char* shown;  // after leaving
    } cases[] = {
        {"10", 10, "10"}, {"7.5", 7.5f, "7.5"}, {"0", 7.5f, "7.5"}, {"-5", 5, "5"},   // the "-" key is refused
        {"", 5, "5"},     {".", 5, "5"},        {"0.0", 5, "5"},    {"abc", 5, "5"},  // letters are refused
        {"0.04", 5, "5"},  // a step shown, and used, as 0.0 degrees
    };
    for (const auto& c : cases) {
        TypeAndLeave("txtAngleIncrement", c.typed);
        EXPECT_EQ(Record().DomedAngleIncrement(), c.stored) << c.typed;
        EXPECT_EQ(Shown("txtAngleIncrement"), c.shown) << c.typed;
    }
    EXPECT_TRUE(Boxes().Boxes.empty());
}

TEST_F(frmDomedTest, RefreshesStoreNothingAndCheckNoLimits) {
    // A design read from a file with a rise outside the limits and sizes of two decimals.
    claDataStructure& d = Record();
    d.SetStructureWidth(1, Variant(100.04f));
    d.SetSupportWidth(1, Variant(100.04f));
    d.SetSupportHeight(1, Variant(12.34f));
    d.SetStructureHeight(1, Variant(2.0f));
    d.SetSaveNeeded(false);
    window_->Refreshdata();
    EXPECT_EQ(Shown("txtDiameter"), "100.04");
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
