#pragma once

#include <gtest/gtest.h>

#include "tests/install/scratch_install.h"

namespace resonara::test {

// One scratch install shared by every test of a suite; a test fails at once
// when the install itself failed.
class InstallTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { install_ = new ScratchInstall; }
    static void TearDownTestSuite() {
        delete install_;
        install_ = nullptr;
    }
    void SetUp() override { ASSERT_EQ(install_->InstallOutput().exitStatus, 0) << install_->InstallOutput().text; }

    static const ScratchInstall& Installed() { return *install_; }

private:
    static inline ScratchInstall* install_ = nullptr;
};

}  // namespace resonara::test
