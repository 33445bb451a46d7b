#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/cli/designer_fixture.h"

namespace {

using resonara::test::Json;
using resonara::test::ReadAll;

struct ProgramOutcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the installed program through the shell; `arguments` is shell text.
ProgramOutcome RunProgram(const std::string& arguments) {
    const std::string outPath = resonara::test::TestFile("out.txt");
    const std::string errPath = resonara::test::TestFile("err.txt");
    const std::string command =
        std::string("'") + RESONARA_CLI + "' " + arguments + " >'" + outPath + "' 2>'" + errPath + "'";
    const int raw = std::system(command.c_str());
    ProgramOutcome outcome;
    outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    outcome.out = ReadAll(outPath);
    outcome.err = ReadAll(errPath);
    std::remove(outPath.c_str());
    std::remove(errPath.c_str());
    return outcome;
}

TEST(ProgramTest, ArgumentsReachTheDesignerAndItsStatusTheShell) {
    const ProgramOutcome narrowPort = RunProgram("--dp ' 15.9 ' --json");
    EXPECT_EQ(narrowPort.status, 0);
    EXPECT_EQ(resonara::test::JsonReport(narrowPort.out).at("port_warning"), true);
    EXPECT_EQ(narrowPort.err, "");

    const ProgramOutcome zeroQts = RunProgram("--qts=0");
    EXPECT_EQ(zeroQts.status, 2);
    EXPECT_EQ(zeroQts.out, "");
    EXPECT_EQ(zeroQts.err, "Calculation Stopped: Qts can't equal 0\n");

    const ProgramOutcome letters = RunProgram("--fs 'two dozen'");
    EXPECT_EQ(letters.status, 2);
    EXPECT_NE(letters.err.find("--fs: \"two dozen\" is not a number"), std::string::npos);
}

TEST(ProgramTest, HelpExitsWithZero) {
    const ProgramOutcome help = RunProgram("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Usage: resonara-cli"), std::string::npos);
}

// Runs `command` through the shell as it stands and returns its exit status.
int ShellStatus(const std::string& command) {
    const int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

std::string Program() { return std::string("'") + RESONARA_CLI + "'"; }

TEST(ProgramTest, VersionNeedsNoDisplay) {
    const ProgramOutcome version = RunProgram("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "resonara-cli 2.0\n");
    EXPECT_EQ(version.err, "");
}

// A write to standard output that fails is a failure, whether the device is
// full or the stream was never opened.
TEST(ProgramTest, FailedStandardOutputExitsWithTwo) {
    const std::string err = resonara::test::TestFile("err.txt");
    EXPECT_EQ(ShellStatus(Program() + " --json --curves >/dev/full 2>'" + err + "'"), 2);
    EXPECT_EQ(ReadAll(err), "resonara-cli: cannot write standard output: No space left on device\n");
    EXPECT_EQ(ShellStatus(Program() + " >&- 2>'" + err + "'"), 2);
    EXPECT_EQ(ReadAll(err), "resonara-cli: cannot write standard output: Bad file descriptor\n");
    EXPECT_EQ(ShellStatus("echo '{}' | " + Program() + " --batch >/dev/full 2>/dev/null"), 2);
    std::remove(err.c_str());
}

// A stream's failure names its reason even when a later step of the run set
// errno otherwise: a batch whose lines fail after its output did, and a
// closed pipe when SIGPIPE is ignored, so that the write gives EPIPE.
TEST(ProgramTest, FailedStandardOutputNamesItsReason) {
    const std::string input = resonara::test::TestFile("lines.jsonl");
    std::ofstream lines(input);
    for (int i = 0; i < 1000; ++i) lines << "{\"Qts\": 0, \"Vas\": 1e999}\n";
    lines.close();
    const std::string err = resonara::test::TestFile("err.txt");
    EXPECT_EQ(ShellStatus(Program() + " --batch <'" + input + "' >/dev/full 2>'" + err + "'"), 2);
    EXPECT_EQ(ReadAll(err), "resonara-cli: cannot write standard output: No space left on device\n");

    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    close(pipeEnds[0]);
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGPIPE, SIG_IGN);
        dup2(pipeEnds[1], STDOUT_FILENO);
        freopen(input.c_str(), "r", stdin);
        freopen(err.c_str(), "w", stderr);
        execl(RESONARA_CLI, RESONARA_CLI, "--batch", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);
    int raw = 0;
    waitpid(child, &raw, 0);
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 2);
    EXPECT_EQ(ReadAll(err), "resonara-cli: cannot write standard output: Broken pipe\n");
    std::remove(input.c_str());
    std::remove(err.c_str());
}

// The file that standard output goes to is no output file, whatever name
// reaches it, and neither is the file standard input comes from.
TEST(ProgramTest, OutputFileThatIsAStandardStreamIsRefusedAndTheStreamsFileKept) {
    const std::string log = resonara::test::WriteTestFile("log.txt", "important line\n");
    const std::string err = resonara::test::TestFile("err.txt");
    EXPECT_EQ(ShellStatus(Program() + " --csv /dev/stdout >>'" + log + "' 2>'" + err + "'"), 2);
    EXPECT_EQ(ReadAll(log), "important line\n");
    EXPECT_EQ(ReadAll(err), "resonara-cli: --csv: cannot write \"/dev/stdout\": it is standard output\n");
    EXPECT_EQ(ShellStatus(Program() + " --svg /proc/self/fd/0 <'" + log + "' 2>'" + err + "'"), 2);
    EXPECT_EQ(ReadAll(log), "important line\n");
    EXPECT_EQ(ReadAll(err), "resonara-cli: --svg: cannot write \"/proc/self/fd/0\": it is standard input\n");
    std::remove(log.c_str());
    std::remove(err.c_str());
}

// A fifo as a design file is refused at once, with one line: opening it to
// read would wait for a writer that never comes.
TEST(ProgramTest, FifoAsADesignFileIsRefusedWithoutWaiting) {
    const std::string fifo = resonara::test::TestFile("fifo.json");
    const std::string err = resonara::test::TestFile("err.txt");
    std::remove(fifo.c_str());
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string option : {"--design", "--compare"}) {
        SCOPED_TRACE(option);
        const std::string prefix = option == "--compare" ? "--compare: " : "";
        EXPECT_EQ(ShellStatus("timeout 10 " + Program() + " " + option + " '" + fifo + "' 2>'" + err + "'"), 2);
        EXPECT_EQ(ReadAll(err), "resonara-cli: " + prefix + fifo + ": not a regular file\n");
    }
    std::remove(fifo.c_str());
    std::remove(err.c_str());
}

// A file-size limit fails the write as a full disk does: one line, status 2,
// the temporary file gone, instead of SIGXFSZ ending the program unheard.
TEST(ProgramTest, FileSizeLimitFailsTheWriteWithOneLine) {
    const std::filesystem::path folder = resonara::test::TestFile("limited");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string csv = (folder / "c.csv").string();
    const std::string err = resonara::test::TestFile("err.txt");
    // 16 blocks of 1024 bytes in bash; the curves take about 140 kB.
    EXPECT_EQ(ShellStatus("bash -c \"ulimit -f 16; exec " + Program() + " --csv '" + csv + "'\" 2>'" + err + "'"), 2);
    EXPECT_EQ(ReadAll(err), "resonara-cli: --csv: cannot write \"" + csv + "\": File too large\n");
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    std::filesystem::remove_all(folder);
    std::remove(err.c_str());
}

// A batch holds one line at a time, and no line longer than a design file
// may be: under an address space of 256 MiB it reads 512 MiB without a newline.
TEST(ProgramTest, BatchMemoryStaysBoundedWhateverItsInput) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit";
#else
    const std::string out = resonara::test::TestFile("out.txt");
    const std::string command = R"(bash -c "ulimit -v 262144; (head -c 536870912 /dev/zero; printf '\\n{}\\n') | )" +
                                Program() + " --batch\" >'" + out + "'";
    EXPECT_EQ(ShellStatus(command), 2);
    const std::vector<std::string> lines = resonara::test::SplitLines(ReadAll(out));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], R"({"line":1,"error":"longer than 1048576 bytes"})");
    EXPECT_EQ(lines[1].rfind(R"({"inputs":)", 0), 0u);
    std::remove(out.c_str());
#endif
}

TEST(ProgramTest, UnreadableStandardInputFailsABatch) {
    const std::string err = resonara::test::TestFile("err.txt");
    EXPECT_EQ(ShellStatus(Program() + " --batch <&- 2>'" + err + "'"), 2);
    EXPECT_EQ(ReadAll(err), "resonara-cli: cannot read standard input\n");
    std::remove(err.c_str());
}

// Without its painter beside it the program still runs, and a picture fails
// with one line instead of ending the process.
TEST(ProgramTest, MissingPainterFailsThePictureWithOneLine) {
    const std::filesystem::path folder = resonara::test::TestFile("alone") + "/bin";
    std::filesystem::remove_all(folder.parent_path());
    std::filesystem::create_directories(folder);
    const std::filesystem::path program = folder / "resonara-cli";
    std::filesystem::copy_file(RESONARA_CLI, program);
    const std::string png = (folder / "chart.png").string();
    const std::string err = (folder / "err.txt").string();
    EXPECT_EQ(ShellStatus("'" + program.string() + "' --png '" + png + "' 2>'" + err + "'"), 2);
    const std::string message = ReadAll(err);
    EXPECT_EQ(message.rfind("resonara-cli: --png: cannot write \"" + png + "\": cannot start painting: ", 0), 0u)
        << message;
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1);
    EXPECT_FALSE(std::filesystem::exists(png));
    EXPECT_EQ(ShellStatus("'" + program.string() + "' --json >/dev/null"), 0);
    std::filesystem::remove_all(folder.parent_path());
}

// A closed pipe ends the program by SIGPIPE, as it ends shell tools.
TEST(ProgramTest, ClosedPipeEndsTheProgramQuietly) {
    const std::string status = resonara::test::TestFile("status.txt");
    const std::string err = resonara::test::TestFile("err.txt");
    // The report is longer than a pipe holds, so the writer meets the closed end.
    ShellStatus("bash -c '" + std::string(RESONARA_CLI) + " --json --curves 2>\"" + err +
                "\" | true; echo ${PIPESTATUS[0]}' >'" + status + "'");
    EXPECT_EQ(ReadAll(status), "141\n");
    EXPECT_EQ(ReadAll(err), "");
    std::remove(status.c_str());
    std::remove(err.c_str());
}

// Only a picture needs Qt: every other run loads none of its libraries.
TEST(ProgramTest, RunsWithoutAPictureLoadNoQt) {
    const std::string svg = resonara::test::TestFile("chart.svg");
    const std::string csv = resonara::test::TestFile("curves.csv");
    const std::string libs = resonara::test::TestFile("libs.txt");
    const std::vector<std::string> runs = {"", "--json --curves", "--box", "--csv '" + csv + "' --svg '" + svg + "'"};
    for (const std::string& arguments : runs) {
        SCOPED_TRACE(arguments);
        ShellStatus("LD_DEBUG=libs " + Program() + " " + arguments + " 2>'" + libs + "' >/dev/null");
        const std::string loaded = ReadAll(libs);
        EXPECT_NE(loaded.find("calling init"), std::string::npos);  // LD_DEBUG did report
        EXPECT_EQ(loaded.find("libQt"), std::string::npos);
    }
    ShellStatus("LD_DEBUG=libs " + Program() + " --png '" + svg + ".png' 2>'" + libs + "' >/dev/null");
    EXPECT_NE(ReadAll(libs).find("libQt6Gui"), std::string::npos);
    for (const std::string& file : {svg, csv, libs, svg + ".png"}) std::remove(file.c_str());
}

// The picture is painted offscreen whatever platform the environment names,
// without a display and without Qt's remarks on standard error.
TEST(ProgramTest, PngIsPaintedHeadlessUnderAnyPlatformAndQuietly) {
    const std::string png = resonara::test::TestFile("chart.png");
    const std::string err = resonara::test::TestFile("err.txt");
    // Qt warns of the missing XDG_RUNTIME_DIR, which QT_FATAL_WARNINGS would make an abort.
    for (const char* platform : {"xcb", "wayland", "bogus", ""}) {
        SCOPED_TRACE(platform);
        std::remove(png.c_str());
        const std::string command =
            "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR QT_FATAL_WARNINGS=1 "
            "QT_QPA_PLATFORM=" +
            std::string(platform) + " " + Program() + " --png '" + png + "' 2>'" + err + "'";
        EXPECT_EQ(ShellStatus(command), 0);
        EXPECT_EQ(ReadAll(err), "");
        EXPECT_EQ(ReadAll(png).substr(1, 3), "PNG");
    }
    std::remove(png.c_str());
    std::remove(err.c_str());
}

TEST(ProgramTest, BatchReadsStandardInput) {
    const std::string input = resonara::test::TestFile("designs.jsonl");
    std::ofstream(input) << "{\"Fs\": 30}\n{\"Qts\": 0}\n";
    const ProgramOutcome batch = RunProgram("--batch --gain 1 <'" + input + "'");
    EXPECT_EQ(batch.status, 2);
    const std::vector<Json> lines = resonara::test::JsonLines(batch.out);
    ASSERT_EQ(lines.size(), 2u);
    // The report leads with the inputs, Qts first.
    EXPECT_EQ(resonara::test::Keys(lines[0]).at(0), "inputs");
    EXPECT_EQ(resonara::test::Keys(lines[0].at("inputs")).at(0), "Qts");
    EXPECT_EQ(lines[0].at("inputs").at("Qts"), 0.342);
    EXPECT_EQ(lines[1], Json::parse(R"({"line":2,"error":"Calculation Stopped: Qts can't equal 0"})"));
    EXPECT_EQ(batch.out.back(), '\n');
    EXPECT_EQ(batch.err, "");
    std::remove(input.c_str());
}

}  // namespace
