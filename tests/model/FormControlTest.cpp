// The window keeper: open state and remembered placement across closing and opening a window.
#include "CoreFixture.h"
#include "model/claFormControl.h"
#include "model/modGlobalVariables.h"
#include "platform/Forms.h"

namespace brv {
namespace {

using test::CoreFixture;

// A window that remembers what it was given.
struct PlacedForm : Form {
    std::string Name() const override { return "frmHghtIncrmnt"; }
    void Unload() override {}
    int16_t WindowState() const override { return state; }
    void SetWindowState(int16_t s) override { state = s; }
    int32_t Left() const override { return left; }
    int32_t Top() const override { return top; }
    int32_t Width() const override { return width; }
    int32_t Height() const override { return height; }
    void SetLeft(int32_t v) override { left = v; }
    void SetTop(int32_t v) override { top = v; }
    void SetWidth(int32_t v) override { width = v; }
    void SetHeight(int32_t v) override { height = v; }
    int16_t state = vbNormal;
    int32_t left = -1, top = -1, width = -1, height = -1;
};

class FormControlTest : public CoreFixture {};

TEST_F(FormControlTest, AWindowComesBackWhereItWasLeft) {
    claFormControl keeper;
    EXPECT_EQ(keeper.Status, 1);

    keeper.Initialize(4500, 3375, 0, 0);
    PlacedForm first;
    keeper.Load(&first);
    EXPECT_EQ(keeper.Status, 0);
    EXPECT_EQ(first.left, 0);
    EXPECT_EQ(first.top, 0);
    EXPECT_EQ(first.width, 3375);
    EXPECT_EQ(first.height, 4500);
    EXPECT_EQ(first.state, vbNormal);

    first.left = 1200;
    first.top = 600;
    keeper.Unload(&first);
    EXPECT_EQ(keeper.Status, 1);

    PlacedForm second;
    keeper.Load(&second);
    EXPECT_EQ(second.left, 1200);
    EXPECT_EQ(second.top, 600);
    EXPECT_EQ(second.width, 3375);
    EXPECT_EQ(second.height, 4500);
}

TEST_F(FormControlTest, AMaximisedWindowKeepsItsLastNormalRectangle) {
    claFormControl keeper;
    keeper.Initialize(4500, 3375, 0, 0);
    PlacedForm w;
    keeper.Load(&w);
    w.left = 1200;
    keeper.Unload(&w);

    PlacedForm maxed;
    keeper.Load(&maxed);
    maxed.state = vbMaximized;
    maxed.left = 0;
    maxed.width = 20000;
    keeper.Unload(&maxed);

    PlacedForm again;
    keeper.Load(&again);
    EXPECT_EQ(again.state, vbMaximized);
    EXPECT_EQ(again.left, -1);  // the rectangle is not set on a maximised window
    EXPECT_EQ(keeper.RememberedLeft(), 1200);

    again.state = vbNormal;
    again.left = 300;
    again.top = 450;
    again.width = 3000;
    again.height = 2000;
    keeper.Unload(&again);
    PlacedForm restored;
    keeper.Load(&restored);
    EXPECT_EQ(restored.state, vbNormal);
    EXPECT_EQ(restored.left, 300);
    EXPECT_EQ(restored.height, 2000);
}

// A window on a second screen lies beyond 32767 twips; its placement is kept, no overflow.
TEST_F(FormControlTest, PositionsBeyond16BitsAreKept) {
    claFormControl keeper;
    PlacedForm w;
    keeper.Load(&w);
    w.left = 40000;
    w.top = 36000;
    keeper.Unload(&w);
    EXPECT_EQ(ErrorCount(), 0u);
    EXPECT_EQ(keeper.Status, 1);
    PlacedForm again;
    keeper.Load(&again);
    EXPECT_EQ(again.left, 40000);
    EXPECT_EQ(again.top, 36000);
}

TEST_F(FormControlTest, NoWindowIsReportedAndLeavesTheWindowClosed) {
    claFormControl keeper;
    keeper.Load(nullptr);
    EXPECT_EQ(keeper.Status, 1);
    ASSERT_EQ(ErrorCount(), 1u);
    EXPECT_EQ(Boxes().Errors()[0].Prompt.substr(0, 37), "Class: claFormControl\nSource:   Load\n");
}

TEST_F(FormControlTest, GlobalKeepersAreCreatedOnFirstUseAndReleasedOneByOne) {
    HghtIncrmntFormControl().Status = 0;
    DomedFormControl().Status = 0;
    EXPECT_EQ(HghtIncrmntFormControl().Status, 0);  // the same keeper again
    ReleaseFormControl(HghtIncrmntFormControl);
    EXPECT_EQ(HghtIncrmntFormControl().Status, 1);  // a fresh one
    EXPECT_EQ(DomedFormControl().Status, 0);
}

}  // namespace
}  // namespace brv
