#pragma once
// Base fixture of every core test: a fresh program state and recording services for each case.
#include <gtest/gtest.h>

#include "TestServices.h"

namespace brv::test {

class CoreFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    RecordingMsgBox& Boxes() { return Services().MsgBox; }
    // Number of error reports (critical boxes) shown so far.
    size_t ErrorCount() const { return Services().MsgBox.Errors().size(); }
};

}  // namespace brv::test
