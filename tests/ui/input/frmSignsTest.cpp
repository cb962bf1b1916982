// The sign window driven as a user would: the board, its solidity and round members, its supports,
// unit systems, and the rules that store only on the user's own edit.
#include <QCheckBox>
#include <QLabel>

#include "StructureWindowFixture.h"
#include "model/claDataLocal.h"
#include "ui/Controls.h"

namespace brv {
namespace {

class SignsWindowTest : public test::StructureWindowFixture {
protected:
    void SetUp() override {
        StructureWindowFixture::SetUp();
        Open(2, "frmSigns");
    }
    QCheckBox* RoundMembers() { return Control<QCheckBox>("chkRoundedMembers"); }
    // The support inputs are enabled and disabled together.
    void ExpectSupportInputs(bool enabled) {
        for (const char* name : {"lblSupport_0", "lblSupport_1", "lblSupport_2", "lblLenUnit_2", "lblLenUnit_3",
                                 "cboSupportShape", "txtSupportWidth", "txtSupportHeight"})
            EXPECT_EQ(Enabled(name), enabled) << name;
    }
    void ExpectDiameterInputs(bool enabled) {
        for (const char* name : {"Label10", "txtRndMemDia", "lblLenUnit_4"}) EXPECT_EQ(Enabled(name), enabled) << name;
    }
};

TEST_F(SignsWindowTest, ANewSignIsSolidWithoutSupports) {
    EXPECT_EQ(window_->Caption(), "Signs");
    EXPECT_EQ(Shown("txtSignWidth"), "0.0");
    EXPECT_EQ(Shown("txtSignHeight"), "0.0");
    EXPECT_EQ(Shown("txtNumSupports"), "0");
    ExpectSupportInputs(false);
    EXPECT_FALSE(Enabled("cboSurfaceClass"));
    EXPECT_FALSE(Enabled("lblSupport_3"));
    EXPECT_EQ(Shown("txtSupportWidth"), "0.0");
    EXPECT_EQ(Shown("txtSupportHeight"), "0.0");
    EXPECT_EQ(Shown("txtEpsilon"), "100");
    EXPECT_EQ(Shown("Label9"), "Sign is Solid");
    EXPECT_FALSE(RoundMembers()->isEnabled());
    ExpectDiameterInputs(false);
    EXPECT_EQ(Control<QComboBox>("cboImportanceFactor")->currentText(), QStringLiteral("I"));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Shown(ControlArrayName("lblLenUnit", i).toLatin1().constData()), "ft") << i;
    EXPECT_EQ(SketchLines(), 0u);
    EXPECT_EQ(SignsFormControl().Status, 0);
    EXPECT_EQ(window_->Width(), 7425);
    EXPECT_EQ(window_->Height(), 5625);
    EXPECT_FALSE(DataContainer().SaveNeeded());
}

TEST_F(SignsWindowTest, TheCountOfSupportsSetsTheSupportInputs) {
    TypeAndLeave("txtSignWidth", "20");
    TypeAndLeave("txtSignHeight", "8");
    Type("txtNumSupports", "2");
    EXPECT_EQ(Record().NumSupports(), 2);
    ExpectSupportInputs(true);
    EXPECT_FALSE(Enabled("cboSurfaceClass"));  // square supports
    TypeAndLeave("txtSupportWidth", "1.5");
    TypeAndLeave("txtSupportHeight", "12");
    EXPECT_EQ(Ft(Record().SupportWidth(1)), 1.5f);
    EXPECT_EQ(Ft(Record().SupportHeight(1)), 12.0f);
    Choose("cboSupportShape", 2);
    EXPECT_EQ(Shown("lblSupport_1"), "Diameter");
    EXPECT_TRUE(Enabled("cboSurfaceClass"));
    EXPECT_TRUE(Enabled("lblSupport_3"));
    EXPECT_GT(SketchLines(), 0u);

    // No supports: no support width or height.
    Type("txtNumSupports", "0");
    ExpectSupportInputs(false);
    EXPECT_FALSE(Enabled("cboSurfaceClass"));
    EXPECT_EQ(Ft(Record().SupportWidth(1)), 0.0f);
    EXPECT_EQ(Ft(Record().SupportHeight(1)), 0.0f);
    EXPECT_EQ(Shown("txtSupportWidth"), "0.0");
    EXPECT_EQ(Shown("txtSupportHeight"), "0.0");
    Type("txtNumSupports", "3");
    ExpectSupportInputs(true);
    EXPECT_EQ(Ft(Record().SupportWidth(1)), 0.0f);

    // An emptied count is 0 at once, but the support inputs wait for the box to be left.
    TypeAndLeave("txtSupportWidth", "2");
    Type("txtNumSupports", "");
    EXPECT_EQ(Record().NumSupports(), 0);
    ExpectSupportInputs(true);
    EXPECT_EQ(Ft(Record().SupportWidth(1)), 2.0f);
    Leave("txtNumSupports");
    EXPECT_EQ(Shown("txtNumSupports"), "0");
    ExpectSupportInputs(false);
    EXPECT_EQ(Ft(Record().SupportWidth(1)), 0.0f);
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(SignsWindowTest, ACountBeyondItsRangeIsReportedAndKeepsTheStoredCount) {
    TypeAndLeave("txtNumSupports", "40000");
    ASSERT_EQ(ErrorCount(), 1u);
    EXPECT_EQ(Boxes().Errors()[0].Report->Name, "frmSigns");
    EXPECT_EQ(Boxes().Errors()[0].Report->Source, "txtNumSupports_change");
    EXPECT_EQ(Record().NumSupports(), 4000);
    EXPECT_EQ(Shown("txtNumSupports"), "4000");
}

TEST_F(SignsWindowTest, ASignIsOpenUpToSeventyPerCentSolidity) {
    TypeAndLeave("txtEpsilon", "50");
    EXPECT_FLOAT_EQ(Record().Epsilon(1), 0.5f);
    EXPECT_EQ(Shown("Label9"), "Sign is Open");
    EXPECT_TRUE(RoundMembers()->isEnabled());
    ExpectDiameterInputs(false);
    QTest::mouseClick(RoundMembers(), Qt::LeftButton);
    EXPECT_EQ(Record().RoundMembersFlag(), 1);
    ExpectDiameterInputs(true);
    // The member diameter shows what was typed until the next refresh; leaving it refreshes nothing.
    TypeAndLeave("txtRndMemDia", "0.125");
    EXPECT_EQ(Ft(Record().MemberDiameter(1)), 0.125f);
    EXPECT_EQ(Shown("txtRndMemDia"), "0.125");

    // The calculation treats 70 % as open (ASCE 7 Figure 6-22: epsilon <= 0.7), and so does the window.
    TypeAndLeave("txtEpsilon", "70");
    EXPECT_EQ(Shown("Label9"), "Sign is Open");
    TypeAndLeave("txtEpsilon", "70.1");
    EXPECT_EQ(Shown("Label9"), "Sign is Solid");
    EXPECT_FALSE(RoundMembers()->isEnabled());
    ExpectDiameterInputs(false);
    EXPECT_EQ(Record().RoundMembersFlag(), 1);  // kept for when the sign is open again
    EXPECT_EQ(Ft(Record().MemberDiameter(1)), 0.125f);
    EXPECT_EQ(Shown("txtRndMemDia"), "0.125");  // the refresh shows the whole number, as the page prints it

    // More than 100 % is a solid face; an emptied box is 0 %.
    TypeAndLeave("txtEpsilon", "150");
    EXPECT_EQ(Record().Epsilon(1), 1.0f);
    EXPECT_EQ(Shown("txtEpsilon"), "100");
    Type("txtEpsilon", "");
    EXPECT_EQ(Record().Epsilon(1), 0.0f);
    Leave("txtEpsilon");
    EXPECT_EQ(Shown("txtEpsilon"), "0");
    EXPECT_EQ(Shown("Label9"), "Sign is Open");
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(SignsWindowTest, LengthsTypedInMetresAreStoredInFeet) {
    SwitchUnits(1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Shown(ControlArrayName("lblLenUnit", i).toLatin1().constData()), "m") << i;
    TypeAndLeave("txtSignWidth", "6");
    TypeAndLeave("txtNumSupports", "2");
    TypeAndLeave("txtSupportHeight", "4.5");
    EXPECT_NEAR(Ft(Record().StructureWidth(1)), 6 / 0.3048, 1e-4);   // 19.685 ft
    EXPECT_NEAR(Ft(Record().SupportHeight(1)), 4.5 / 0.3048, 1e-4);  // 14.764 ft
    EXPECT_EQ(Shown("txtSignWidth"), "6.0");
}

TEST_F(SignsWindowTest, RefreshesStoreNothingBack) {
    // Values with two decimals would drift if a refresh stored what it shows.
    TypeAndLeave("txtSignWidth", "12.35");
    TypeAndLeave("txtSignHeight", "6.25");
    TypeAndLeave("txtNumSupports", "2");
    Choose("cboSupportShape", 2);
    Choose("cboSurfaceClass", 1);
    TypeAndLeave("txtSupportWidth", "1.25");
    TypeAndLeave("txtSupportHeight", "14.75");
    TypeAndLeave("txtEpsilon", "62.55");
    QTest::mouseClick(RoundMembers(), Qt::LeftButton);
    Type("txtRndMemDia", "0.15");
    Choose("cboImportanceFactor", 3);
    claDataStructure before = Record();
    Record().SetSaveNeeded(false);
    for (int i = 0; i < 10; ++i) {
        SwitchUnits(1);
        SwitchUnits(0);
    }
    claDataStructure& after = Record();
    // Each box shows the number typed, whole.
    EXPECT_EQ(Shown("txtSignWidth"), "12.35");
    EXPECT_EQ(Shown("txtSupportHeight"), "14.75");
    EXPECT_EQ(Shown("txtEpsilon"), "62.55");
    for (auto get :
         {&claDataStructure::StructureWidth, &claDataStructure::StructureHeight, &claDataStructure::SupportWidth,
          &claDataStructure::SupportHeight, &claDataStructure::MemberDiameter})
        EXPECT_EQ(Ft((after.*get)(1)), Ft((before.*get)(1)));
    EXPECT_EQ(after.Epsilon(1), before.Epsilon(1));
    EXPECT_EQ(after.NumSupports(), 2);
    EXPECT_EQ(after.StructureShapeIndex(), 2);
    EXPECT_EQ(after.SurfaceRoughnessIndex(), 1);
    EXPECT_EQ(after.RoundMembersFlag(), 1);
    EXPECT_EQ(DataContainer().LocalData().ImportanceFactorIndex(), 3);
    EXPECT_FALSE(after.SaveNeeded());

    // A sign stored without supports but with a support size (as a design file may hold it): showing
    // it leaves the size alone; only the user's count of 0 clears it.
    after.SetNumSupports(0);
    after.SetSupportWidth(1, Variant(2.0f));
    modInterfaceStuff::RefreshAllData();
    ExpectSupportInputs(false);
    EXPECT_EQ(Ft(after.SupportWidth(1)), 2.0f);
}

}  // namespace
}  // namespace brv
