/*
 * Starts this test program again as a child process in the probe mode chosen by
 * kNoDisplayProbeArgument, with the display variables removed and QT_QPA_PLATFORM set, and
 * collects its exit status and both output streams through temporary files. One test asks for xcb
 * with no display and expects a single error line and exit status 1. The other uses the offscreen
 * platform, where ProbeApp prints "started" and each argument, to show that an argument which is
 * not UTF-8 arrives unchanged. RunNoDisplayProbe runs ProbeApp on the child's arguments.
 */
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "tests/ui/no_display_probe.h"
#include "ui/platform/application.h"

extern char** environ;  // NOLINT(readability-redundant-declaration): POSIX asks for it

namespace resonara::testing {
namespace {

class ProbeApp final : public CWinApp {
protected:
    // Prints a marker and then each argument the application holds, one per line; returning false
    // ends start-up here, before any window.
    bool InitInstance() override {
        std::puts("started");
        for (const std::string& argument : Arguments()) std::printf("%s\n", argument.c_str());
        return false;
    }
};

// Each prefix includes the '=', so only these exact names are dropped and longer names that begin
// the same way are kept.
constexpr std::string_view kDroppedVariables[] = {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM="};

// This environment without any display, asking for `platform`.
std::vector<std::string> EnvironmentWithoutDisplay(std::string_view platform) {
    std::vector<std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view variable(*entry);
        bool dropped = false;
        // QT_QPA_PLATFORM is dropped as well, so the one appended below is the only setting of it.
        for (std::string_view prefix : kDroppedVariables) dropped = dropped || variable.starts_with(prefix);
        if (!dropped) variables.emplace_back(variable);
    }
    variables.emplace_back("QT_QPA_PLATFORM=" + std::string(platform));
    return variables;
}

// The pointers point into `texts`, which must outlive them and must not change size; the trailing
// null ends the list as posix_spawn expects.
std::vector<char*> PointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size());
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

std::string ReadAll(std::FILE* file) {
    // The child wrote through a duplicated descriptor that shares this file's offset, so the
    // position is at the end and must be rewound before reading.
    std::rewind(file);
    std::string text;
    char buffer[256];
    while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, file)) text.append(buffer, count);
    return text;
}

struct ChildResult {
    int status = 0;
    std::string out, err;
};

// Runs this test program as the probe with `programPath` as its argv[0] and
// `extra` after the probe's own argument, on the Qt platform `platform`.
ChildResult RunProbe(const char* programPath, const std::vector<std::string>& extra = {},
                     std::string_view platform = "xcb") {
    // Temporary files rather than pipes take the child's output, so the child never blocks on a
    // full pipe while the parent sits in waitpid.
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fileno(out), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fileno(err), STDERR_FILENO);

    std::vector<std::string> arguments{programPath, kNoDisplayProbeArgument};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    std::vector<std::string> environment = EnvironmentWithoutDisplay(platform);
    std::vector<char*> argv = PointersTo(arguments);
    std::vector<char*> envp = PointersTo(environment);
    ChildResult result;
    pid_t child = 0;
    // /proc/self/exe runs this same binary whatever argv[0] says, so programPath only shows as the
    // child's name; if the spawn fails, the status stays 0 and both texts stay empty.
    if (posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argv.data(), envp.data()) == 0) {
        waitpid(child, &result.status, 0);
    }
    posix_spawn_file_actions_destroy(&actions);
    result.out = ReadAll(out);
    result.err = ReadAll(err);
    std::fclose(out);
    std::fclose(err);
    return result;
}

TEST(NoDisplayTest, StartWithoutDisplayPrintsOneLineAndExitsWithStatusOne) {
    // With no display, xcb cannot start; the child must exit normally with status 1 rather than by
    // a signal.
    const ChildResult result = RunProbe("/opt/tools/resonara.bin");

    ASSERT_TRUE(WIFEXITED(result.status)) << "ended by signal " << WTERMSIG(result.status) << "\n" << result.err;
    EXPECT_EQ(WEXITSTATUS(result.status), 1);
    EXPECT_EQ(result.err, "resonara: cannot open a display; set DISPLAY or QT_QPA_PLATFORM\n");
    EXPECT_EQ(result.out, "");
}

// A design file's name reaches the window byte for byte, though it is no UTF-8.
TEST(ApplicationArgumentsTest, KeepTheBytesTheShellPassed) {
    // The byte 0xff cannot occur in UTF-8, so any decoding of the argument on its way would change
    // it.
    const std::string name = "design\xff.json";
    const ChildResult result = RunProbe("/opt/tools/resonara.bin", {name}, "offscreen");

    ASSERT_TRUE(WIFEXITED(result.status)) << result.err;
    // Arguments() leaves out argv[0]; the probe argument comes before the extra one, as RunProbe
    // places them.
    EXPECT_EQ(result.out, "started\n" + std::string(kNoDisplayProbeArgument) + "\n" + name + "\n");
}

}  // namespace

int RunNoDisplayProbe(int argc, char** argv) {
    ProbeApp app;
    return app.Run(argc, argv);
}

}  // namespace resonara::testing
