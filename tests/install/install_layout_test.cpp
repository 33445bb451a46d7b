// The installed tree as the desktop sees it: the freedesktop layout, the desktop
// entry and the metainfo as their validators read them, and programs that run.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <string>

#include "tests/install/command_output.h"
#include "tests/install/install_test_fixture.h"

namespace resonara::test {
namespace {

constexpr const char* kDesktopEntry = "share/applications/example.resonara.Resonara.desktop";
constexpr const char* kMetainfo = "share/metainfo/example.resonara.Resonara.metainfo.xml";
constexpr const char* kIconSizeDirs[] = {"16x16", "32x32"};

// The value of `key` in the desktop entry's main group, or empty.
std::string DesktopEntryValue(const std::filesystem::path& file, const std::string& key) {
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    return {};
}

TEST_F(InstallTest, PutsExactlyTheProgramsManualPagesDocumentsDriversDesktopEntryMetainfoAndIcons) {
    const std::set<std::string> expected = {
        "bin/resonara",
        "bin/resonara-cli",
        "share/man/man1/resonara.1.gz",
        "share/man/man1/resonara-cli.1.gz",
        "share/doc/resonara/copyright",
        "share/doc/resonara/changelog.gz",
        "share/resonara/drivers.jsonl",
        RESONARA_PAINTER_INSTALLED,
        kDesktopEntry,
        kMetainfo,
        "share/icons/hicolor/16x16/apps/example.resonara.Resonara.png",
        "share/icons/hicolor/32x32/apps/example.resonara.Resonara.png",
    };
    EXPECT_EQ(Installed().Files(), expected);
}

TEST_F(InstallTest, InstalledCommandLineRunsAndPrintsTheResults) {
    const CommandOutput run = RunCommand(ShellQuoted(Installed().Path("bin/resonara-cli").string()));
    EXPECT_EQ(run.exitStatus, 0) << run.text;
    EXPECT_EQ(run.text.rfind("Vf: ", 0), 0u) << run.text;
}

// The installed driver database is one --drivers reads whole.
TEST_F(InstallTest, InstalledDriverDatabaseIsSearched) {
    const CommandOutput run = RunCommand(ShellQuoted(Installed().Path("bin/resonara-cli").string()) + " --drivers " +
                                         ShellQuoted(Installed().Path("share/resonara/drivers.jsonl").string()) +
                                         " --max-volume 50 --top 3 --json");
    EXPECT_EQ(run.exitStatus, 0) << run.text;
    EXPECT_EQ(run.text.find("skipped"), std::string::npos) << run.text;
    std::size_t designs = 0;
    for (std::size_t at = run.text.find("{\"name\":"); at != std::string::npos;
         at = run.text.find("{\"name\":", at + 1))
        ++designs;
    EXPECT_EQ(designs, 3u) << run.text;
}

// The command line finds its chart painter from its own folder.
TEST_F(InstallTest, InstalledCommandLinePaintsAPng) {
    const std::string png = ::testing::TempDir() + "installed_chart_" + std::to_string(getpid()) + ".png";
    const CommandOutput run = RunCommand(ShellQuoted(Installed().Path("bin/resonara-cli").string()) + " --png " +
                                         ShellQuoted(png) + " 2>&1 && rm " + ShellQuoted(png));
    EXPECT_EQ(run.exitStatus, 0) << run.text;
}

TEST_F(InstallTest, DesktopEntryStartsAnInstalledProgramWithAnInstalledIcon) {
    const std::filesystem::path entry = Installed().Path(kDesktopEntry);
    const std::string exec = DesktopEntryValue(entry, "Exec");
    const std::string icon = DesktopEntryValue(entry, "Icon");
    ASSERT_FALSE(exec.empty());
    EXPECT_TRUE(std::filesystem::exists(Installed().Path("bin") / exec.substr(0, exec.find(' ')))) << exec;
    for (const char* size : kIconSizeDirs)
        EXPECT_TRUE(std::filesystem::exists(Installed().Path("share/icons/hicolor") / size / "apps" / (icon + ".png")))
            << size << " " << icon;
}

// A validator run on the installed tree, with the Debian package it comes from.
struct Validator {
    const char* name;
    const char* command;
    const char* target;  // relative to the prefix
    const char* package;
};

constexpr Validator kValidators[] = {
    {"DesktopFileValidate", "desktop-file-validate", kDesktopEntry, "desktop-file-utils"},
    {"AppstreamValidate", "appstreamcli validate --no-net", kMetainfo, "appstream"},
    // The tree check also finds the desktop entry that the metainfo launches.
    {"AppstreamValidateTree", "appstreamcli validate-tree --no-net", "", "appstream"},
};

void PrintTo(const Validator& validator, std::ostream* out) { *out << validator.command; }

class ValidatorTest : public InstallTest, public ::testing::WithParamInterface<Validator> {};

// Both validators report some faults without failing (desktop-file-validate's
// "will be fatal in the future" errors), so their words count too.
TEST_P(ValidatorTest, PassesWithoutErrorsOrWarnings) {
    const Validator& validator = GetParam();
    const CommandOutput run =
        RunCommand(std::string(validator.command) + " " + ShellQuoted(Installed().Path(validator.target).string()));
    ASSERT_NE(run.exitStatus, 127) << validator.command << " is missing: install " << validator.package;
    EXPECT_EQ(run.exitStatus, 0) << run.text;
    EXPECT_EQ(run.text.find("error"), std::string::npos) << run.text;
    EXPECT_EQ(run.text.find("warning"), std::string::npos) << run.text;
}

INSTANTIATE_TEST_SUITE_P(InstalledTree, ValidatorTest, ::testing::ValuesIn(kValidators),
                         [](const ::testing::TestParamInfo<Validator>& info) { return info.param.name; });

}  // namespace
}  // namespace resonara::test
