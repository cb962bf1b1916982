// Refreshing the open windows after a change that alters how everything is shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppTestSupport.h"
#include "Designs.h"
#include "TestHelpers.h"
#include "model/claFormControl.h"
#include "model/modInterfaceStuff.h"

namespace brv::test {
namespace {

// A window that notes its refreshes, with the painting asked for so far, in a shared log.
class LoggingWindow : public FakeWindow {
public:
    LoggingWindow(std::string name, std::vector<std::string>& log) : FakeWindow(name), log_(log), name_(name) {}
    void Refreshdata() override {
        log_.push_back(name_ + " after " + std::to_string(Services().Status.Paints) + " paints");
    }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

class RefreshTest : public AppFixture {};

TEST_F(RefreshTest, StructureWindowsRepaintBeforeTheOtherWindowsRefresh) {
    auto& b = OneSectionBuilding();
    AttachSection(b, 1, 1, 10, 40, 30, 14, "Wing");
    std::vector<std::string> log;
    LoggingWindow main("frmSection", log), wing("frmSection", log), location("frmLocalInput", log);
    b.SatCollection.Item(1)->ParentFrom = &main;
    b.SatCollection.Item(2)->ParentFrom = &wing;
    b.SatCollection.Item(1)->SetParentFromLoaded(0);
    b.SatCollection.Item(2)->SetParentFromLoaded(0);
    LocalInputFormControl().Status = 0;
    const int before = Services().Status.Paints;
    modInterfaceStuff::RefreshAllData();
    const std::string p0 = std::to_string(before) + " paints", p1 = std::to_string(before + 1) + " paints";
    EXPECT_EQ(log, (std::vector<std::string>{"frmSection after " + p0, "frmSection after " + p0,
                                             "frmLocalInput after " + p1}));
}

}  // namespace
}  // namespace brv::test
