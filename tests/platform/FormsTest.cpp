#include "CoreFixture.h"
#include "TestHelpers.h"
#include "platform/Forms.h"

namespace brv {
namespace {

using FakeForm = test::FakeWindow;

class FormsTest : public test::CoreFixture {};

TEST_F(FormsTest, UnloadAllKeepsAWindowWhoseUnloadWasCancelled) {
    FakeForm a("frmA", false), keep("frmKeep", true), b("frmB", false);
    Forms::UnloadAll();
    EXPECT_EQ(a.Unloads, 1);
    EXPECT_EQ(keep.Unloads, 1);
    EXPECT_EQ(b.Unloads, 1);
    ASSERT_EQ(Forms::Count(), 1);
    EXPECT_EQ(Forms::Find("frmKeep"), &keep);
}

TEST_F(FormsTest, LoadFindsALoadedFormOrAsksTheFactory) {
    FakeForm a("frmA", false);
    EXPECT_EQ(Forms::Load("frmA"), &a);
    EXPECT_EQ(Forms::Load("frmNone"), nullptr);  // no factory installed
    FakeForm* made = nullptr;
    Forms::SetFactory([&](const std::string& name) -> Form* {
        static FakeForm created("frmMade", false);
        made = &created;
        return name == "frmMade" ? made : nullptr;
    });
    EXPECT_EQ(Forms::Load("frmMade"), made);
    Forms::Clear();
}

}  // namespace
}  // namespace brv
