// What a user reads of the installed programs: their --help and --version,
// answered without any display, and the manual pages as man renders them.
#include <gtest/gtest.h>

#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input_schema.h"
#include "tests/install/command_output.h"
#include "tests/install/install_test_fixture.h"
#include "tests/install/program_information.h"

namespace resonara::test {
namespace {

// An information request and what its output must begin with.
struct InformationCase {
    // Becomes the test name's suffix through the INSTANTIATE_TEST_SUITE_P lambda, so it must be a
    // valid gtest name: letters, digits and underscores only.
    const char* name;
    const char* program;
    const char* arguments;
    const char* expectedStart;
};

constexpr InformationCase kInformationCases[] = {
    {"ResonaraVersion", "resonara", "--version", "resonara 2.0\n"},
    {"ResonaraHelp", "resonara", "--help", "Usage: resonara [FILE]\n"},
    {"ResonaraShortHelp", "resonara", "-h", "Usage: resonara [FILE]\n"},
    {"CommandLineHelp", "resonara-cli", "--help", "Usage: resonara-cli [OPTION]...\n"},
    {"CommandLineVersion", "resonara-cli", "--version", "resonara-cli 2.0\n"},
};

// Lets gtest print the request as the command it runs instead of the struct's raw bytes in failure
// messages.
void PrintTo(const InformationCase& request, std::ostream* out) { *out << request.program << " " << request.arguments; }

class InformationTest : public InstallTest, public ::testing::WithParamInterface<InformationCase> {};

TEST_P(InformationTest, AnswersWithoutADisplay) {
    const InformationCase& request = GetParam();
    // The display variables are removed, so a pass shows that the program answers before it starts
    // any window system.
    const CommandOutput run = RunCommand(CommandWithoutDisplay(Installed(), request.program, request.arguments));
    EXPECT_EQ(run.exitStatus, 0) << run.text;
    // rfind from position 0 only finds a match that starts at 0, so a result of 0 means the output
    // begins with expectedStart.
    EXPECT_EQ(run.text.rfind(request.expectedStart, 0), 0u) << run.text;
}

INSTANTIATE_TEST_SUITE_P(InstalledPrograms, InformationTest, ::testing::ValuesIn(kInformationCases),
                         [](const ::testing::TestParamInfo<InformationCase>& info) { return info.param.name; });

// Unlike the parameterised case, the whole output is compared, so any extra line, even on standard
// error, fails this test.
TEST_F(InstallTest, VersionIsTheOnlyLineResonaraWrites) {
    const CommandOutput run = RunCommand(CommandWithoutDisplay(Installed(), "resonara", "--version"));
    EXPECT_EQ(run.text, "resonara 2.0\n");
}

TEST_F(InstallTest, HelpNamesEveryKeyOfTheDesignFile) {
    const CommandOutput run = RunCommand(CommandWithoutDisplay(Installed(), "resonara", "--help"));
    // "s", "units" and "name" are added by hand to the keys of kInputSchema; each key must appear
    // in double quotes somewhere in the help text.
    std::vector<std::string_view> keys = {"s", "units", "name"};
    for (const InputRow& input : kInputSchema) keys.push_back(input.key);
    for (const std::string_view key : keys)
        EXPECT_NE(run.text.find("\"" + std::string(key) + "\""), std::string::npos) << key << "\n" << run.text;
}

TEST_F(InstallTest, HelpNamesTheKeysThatKeepAndOpenDesigns) {
    const CommandOutput run = RunCommand(CommandWithoutDisplay(Installed(), "resonara", "--help"));
    // Each shortcut must begin an indented line (newline, two spaces, key, space), so a mention
    // elsewhere in a sentence does not count.
    for (const char* key : {"Ctrl+S", "Ctrl+O", "F10"}) {
        EXPECT_NE(run.text.find(std::string("\n  ") + key + " "), std::string::npos) << key << "\n" << run.text;
    }
}

// Any other argument goes on to the window, which here finds no display.
TEST_F(InstallTest, OtherArgumentsGoOnToTheWindow) {
    // "--versions" shows that only the exact --version is taken as a request, and "design.json
    // --help" that --help after a file is not; each must exit with 1 and print no usage text.
    for (const char* arguments : {"design.json", "--versions", "design.json --help"}) {
        const CommandOutput run = RunCommand(CommandWithoutDisplay(Installed(), "resonara", arguments));
        EXPECT_EQ(run.exitStatus, 1) << arguments << "\n" << run.text;
        EXPECT_EQ(run.text.find("Usage:"), std::string::npos) << arguments << "\n" << run.text;
    }
}

TEST_F(InstallTest, HelpThatCannotBeWrittenFails) {
    // RunCommand appends 2>&1 after this redirection, so standard error goes to /dev/full as well;
    // only the exit status can tell the failed write.
    const CommandOutput run = RunCommand(CommandWithoutDisplay(Installed(), "resonara", "--help >/dev/full"));
    EXPECT_NE(run.exitStatus, 0) << run.text;
}

// program is the one whose --help output is checked against the rendered page of file.
struct ManPage {
    const char* name;
    const char* program;
    const char* file;  // relative to the prefix
};

constexpr ManPage kManPages[] = {
    {"Resonara", "resonara", "share/man/man1/resonara.1.gz"},
    {"CommandLine", "resonara-cli", "share/man/man1/resonara-cli.1.gz"},
};

// Failure messages name the page by its installed file.
void PrintTo(const ManPage& page, std::ostream* out) { *out << page.file; }

// Each instance works on one entry of kManPages through GetParam.
class ManPageTest : public InstallTest, public ::testing::WithParamInterface<ManPage> {
protected:
    // The page as man shows it, in plain ASCII, without hyphenation, so that
    // every option stays one word.
    CommandOutput Rendered() const {
        // -l reads the given file instead of searching the manual path, and the width of 200 keeps
        // long option lines from being wrapped.
        return RunCommand("LC_ALL=C MANWIDTH=200 man --no-hyphenation -l " +
                          ShellQuoted(Installed().Path(GetParam().file).string()));
    }
};

// man's own --warnings asks groff for all its warnings; only standard error
// is kept, so any text at all is a warning.
TEST_P(ManPageTest, RendersWithoutWarnings) {
    // The braces group the man run, so its standard output goes to /dev/null while the 2>&1 that
    // RunCommand appends applies to the group and captures only standard error.
    const CommandOutput run = RunCommand("{ MANWIDTH=80 man --warnings -l " +
                                         ShellQuoted(Installed().Path(GetParam().file).string()) + " >/dev/null; }");
    // 127 is the shell's status for a command it cannot find, turned here into a hint about what
    // to install.
    ASSERT_NE(run.exitStatus, 127) << "man is missing: install man-db";
    EXPECT_EQ(run.exitStatus, 0) << run.text;
    EXPECT_EQ(run.text, "");
}

TEST_P(ManPageTest, DocumentsEveryOptionOfTheProgramsHelpAndItsVersion) {
    const CommandOutput help = RunCommand(CommandWithoutDisplay(Installed(), GetParam().program, "--help"));
    ASSERT_EQ(help.exitStatus, 0) << help.text;
    const CommandOutput page = Rendered();
    ASSERT_EQ(page.exitStatus, 0) << page.text;

    // Only long options are collected; short ones such as -h are not, and an option must begin
    // with a lowercase letter after the two hyphens.
    const std::regex option("--[a-z][a-z0-9-]*");
    std::set<std::string> options;
    for (auto it = std::sregex_iterator(help.text.begin(), help.text.end(), option); it != std::sregex_iterator(); ++it)
        options.insert(it->str());
    // Guards against a help text where the pattern matches nothing, which would let the loop below
    // pass without checking anything.
    EXPECT_TRUE(options.contains("--help"));
    for (const std::string& name : options) EXPECT_NE(page.text.find(name), std::string::npos) << name;
    // The page must also carry the program's version, e.g. "resonara-cli 2.0".
    EXPECT_NE(page.text.find(std::string(GetParam().program) + " 2.0"), std::string::npos) << page.text;
}

INSTANTIATE_TEST_SUITE_P(InstalledPages, ManPageTest, ::testing::ValuesIn(kManPages),
                         [](const ::testing::TestParamInfo<ManPage>& info) { return info.param.name; });

}  // namespace
}  // namespace resonara::test
