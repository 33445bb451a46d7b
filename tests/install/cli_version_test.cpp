// resonara-cli --version, without any display. It joins install_tests' sources
// in CMakeLists.txt once resonara-cli answers --version.
#include <gtest/gtest.h>

#include <string>

#include "command_output.h"
#include "install_test_fixture.h"
#include "program_information.h"

namespace resonara::test {
namespace {

TEST_F(InstallTest, CommandLineVersionAnswersWithoutADisplay) {
    const CommandOutput run = RunCommand(CommandWithoutDisplay(Installed(), "resonara-cli", "--version"));
    EXPECT_EQ(run.exitStatus, 0) << run.text;
    EXPECT_EQ(run.text.rfind("resonara-cli 2.0\n", 0), 0u) << run.text;
}

}  // namespace
}  // namespace resonara::test
