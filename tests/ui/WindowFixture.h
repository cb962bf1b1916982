#pragma once
// Base fixture of every window test: the core fixture's fresh state and recording services (settings
// in a temporary folder), the window table installed as the Forms factory, and an active MDI area,
// shown offscreen, in which child windows open. Everything a test leaves open is closed after it.
#include <QMdiArea>
#include <memory>

#include "CoreFixture.h"

namespace brv::test {

class WindowFixture : public CoreFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    QMdiArea& Area() { return *area_; }
    // Delivers posted events and deletes the windows closed so far.
    static void DeletePending();

private:
    std::unique_ptr<QMdiArea> area_;
};

}  // namespace brv::test
