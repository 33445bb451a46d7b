// Files the designer writes are replaced all together or not at all, and
// every target is checked before any file is touched.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "design_io/output_file.h"
#include "design_io/pending_outputs.h"
#include "tests/cli/designer_fixture.h"

namespace resonara {
namespace {

using namespace test;
namespace fs = std::filesystem;

void WriteText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// A folder of the test's own, removed with everything in it.
class OutputFolder : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = TestFile("folder");
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string Path(const std::string& name) const { return folder_ + "/" + name; }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string folder_;
};

using OutputFiles = OutputFolder;

// A reader that opened the old file before the write still reads all of it:
// the new file takes the old one's place instead of being written into it.
TEST_F(OutputFiles, ReaderOfTheOldFileSeesItWhole) {
    const std::string csv = Path("curves.csv");
    const std::string old = "frequency_hz,old\n10,1\n";
    WriteText(csv, old);
    std::ifstream reader(csv, std::ios::binary);
    ASSERT_EQ(Design({"--csv", csv}).status, kExitSuccess);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(reader), std::istreambuf_iterator<char>()), old);
    EXPECT_EQ(Lines(csv).size(), 991u);
    EXPECT_EQ(Names(), std::vector<std::string>{"curves.csv"});  // no temporary file left
}

TEST_F(OutputFiles, ReplacedFileKeepsItsModeAndItsLink) {
    const std::string svg = Path("chart.svg");
    WriteText(svg, "old");
    ASSERT_EQ(chmod(svg.c_str(), 0640), 0);
    fs::create_symlink("chart.svg", Path("link.svg"));
    ASSERT_EQ(Design({"--svg", Path("link.svg")}).status, kExitSuccess);
    struct stat status {};
    ASSERT_EQ(stat(svg.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_TRUE(fs::is_symlink(Path("link.svg")));
    EXPECT_EQ(ReadAll(svg).substr(0, 5), "<?xml");
}

// What a signal's handler does midway through a write, before any rename:
// the files not yet in place go, the old targets stay.
TEST_F(OutputFiles, SettlingBeforeTheRenamesRemovesTheFilesNotYetInPlace) {
    const std::string csv = Path("curves.csv");
    WriteText(csv, "old");
    OutputFileSet set;
    ASSERT_EQ(set.Stage(csv, "new"), "");
    ASSERT_EQ(set.Stage(Path("chart.svg"), "<svg/>"), "");
    EXPECT_EQ(Names().size(), 3u);
    SettlePendingOutputs();
    EXPECT_EQ(Names(), std::vector<std::string>{"curves.csv"});
    EXPECT_EQ(ReadAll(csv), "old");
}

// A link that points nowhere yet is followed as a live one is: the file it
// names is made, and the link stays.
TEST_F(OutputFiles, DanglingLinkGetsTheFileItNames) {
    fs::create_symlink("curves.csv", Path("link.csv"));
    const Outcome outcome = Design({"--csv", Path("link.csv")});
    ASSERT_EQ(outcome.status, kExitSuccess) << outcome.err;
    EXPECT_TRUE(fs::is_symlink(Path("link.csv")));
    EXPECT_EQ(Lines(Path("curves.csv")).size(), 991u);
    EXPECT_EQ(Names(), (std::vector<std::string>{"curves.csv", "link.csv"}));
}

// The temporary name is short, not the target's name with more added, so a
// name as long as the file system takes (255 bytes) can be written, and replaced.
TEST_F(OutputFiles, NameAsLongAsTheFileSystemTakesIsWritten) {
    const std::string name = std::string(251, 'n') + ".svg";
    for (int run = 0; run < 2; ++run) {
        const Outcome outcome = Design({"--svg", Path(name)});
        ASSERT_EQ(outcome.status, kExitSuccess) << outcome.err;
    }
    EXPECT_EQ(Names(), std::vector<std::string>{name});
    EXPECT_EQ(ReadAll(Path(name)).substr(0, 5), "<?xml");
}

struct TargetCase {
    const char* name;
    std::vector<std::string> args;  // "@" stands for the test's folder
    std::string err;                // the same
};

std::vector<std::string> InFolder(std::vector<std::string> texts, const std::string& folder) {
    for (std::string& text : texts) {
        for (std::size_t at; (at = text.find('@')) != std::string::npos;) text.replace(at, 1, folder);
    }
    return texts;
}

// Every target is checked first: a failure leaves every file as it was, the
// ones named before the bad one too.
TEST_F(OutputFiles, BadTargetIsRefusedBeforeAnyFileIsTouched) {
    const TargetCase cases[] = {
        {"missing folder",
         {"--csv", "@/a.csv", "--svg", "@/missing/x.svg"},
         "resonara-cli: --svg: cannot write \"@/missing/x.svg\": No such file or directory\n"},
        {"same file twice",
         {"--csv", "@/a.csv", "--svg", "@/a.csv"},
         "resonara-cli: --csv and --svg name the same file \"@/a.csv\"\n"},
        {"same file by another name",
         {"--csv", "@/a.csv", "--png", "@/./a.csv"},
         "resonara-cli: --csv and --png name the same file \"@/./a.csv\"\n"},
        {"a device",
         {"--csv", "@/a.csv", "--png", "/dev/full"},
         "resonara-cli: --png: cannot write \"/dev/full\": not a regular file\n"},
        {"a folder", {"--svg", "@"}, "resonara-cli: --svg: cannot write \"@\": Is a directory\n"},
        // No output replaces what the run reads or writes through a stream, by whatever name.
        {"standard output by its name in /dev",
         {"--csv", "@/a.csv", "--svg", "/dev/stdout"},
         "resonara-cli: --svg: cannot write \"/dev/stdout\": it is standard output\n"},
        {"the design file",
         {"--design", "@/d.json", "--csv", "@/a.csv", "--png", "@/d.json"},
         "resonara-cli: --png: cannot write \"@/d.json\": it is the --design file\n"},
        {"a compared file by another name",
         {"--compare", "@/d.json", "--svg", "@/./d.json"},
         "resonara-cli: --svg: cannot write \"@/./d.json\": it is a --compare file\n"},
    };
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(c.name);
        WriteText(Path("a.csv"), "old");
        WriteText(Path("d.json"), "{}");
        const Outcome outcome = Design(InFolder(c.args, folder_));
        EXPECT_EQ(outcome.status, kExitFailure);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err, InFolder({c.err}, folder_)[0]);
        EXPECT_EQ(ReadAll(Path("a.csv")), "old");
        EXPECT_EQ(ReadAll(Path("d.json")), "{}");
        EXPECT_EQ(Names(), (std::vector<std::string>{"a.csv", "d.json"}));
    }
}

// The old files of a write of three, and the inode of each, to tell the old
// file itself from a copy of it.
class ThreeFiles : public OutputFolder {
protected:
    void SetUp() override {
        OutputFolder::SetUp();
        WriteText(Path("c.csv"), "old csv");
        WriteText(Path("p.png"), "old png");
        inodes_ = Inodes();
    }

    std::vector<std::string> Args() const {
        return {"--csv", Path("c.csv"), "--svg", Path("s.svg"), "--png", Path("p.png")};
    }
    std::vector<ino_t> Inodes() const { return {Inode("c.csv"), Inode("p.png")}; }
    ino_t Inode(const std::string& name) const {
        struct stat status {};
        return stat(Path(name).c_str(), &status) == 0 ? status.st_ino : 0;
    }

    // Every target as it was: the old files themselves, the new name not made, nothing left beside them.
    void ExpectAllOld() const {
        EXPECT_EQ(ReadAll(Path("c.csv")), "old csv");
        EXPECT_EQ(ReadAll(Path("p.png")), "old png");
        EXPECT_EQ(Inodes(), inodes_);
        EXPECT_EQ(Names(), (std::vector<std::string>{"c.csv", "p.png"}));
    }
    void ExpectAllNew() const {
        EXPECT_EQ(Lines(Path("c.csv")).size(), 991u);
        EXPECT_EQ(ReadAll(Path("s.svg")).substr(0, 5), "<?xml");
        EXPECT_EQ(ReadAll(Path("p.png")).substr(1, 3), "PNG");
        EXPECT_EQ(Names(), (std::vector<std::string>{"c.csv", "p.png", "s.svg"}));
    }

    std::vector<ino_t> inodes_;
};

// The rename step with a fault injected at one call, LevelDB-style: the test
// replaces the call the writes make.
class RenameFault {
public:
    explicit RenameFault(int failingCall) : previous_(SetRenameCall(&Rename)) {
        failingCall_ = failingCall;
        calls_ = 0;
    }
    ~RenameFault() { SetRenameCall(previous_); }
    RenameFault(const RenameFault&) = delete;
    RenameFault& operator=(const RenameFault&) = delete;

private:
    static int Rename(const char* from, const char* to) {
        if (++calls_ == failingCall_) {
            errno = EIO;
            return -1;
        }
        return std::rename(from, to);
    }

    static inline int failingCall_ = 0;
    static inline int calls_ = 0;
    RenameCall previous_;
};

// Whichever rename fails, the ones before it are undone: the old files are
// back under their names, and the new name is gone again.
TEST_F(ThreeFiles, FailedRenamePutsBackEveryFileAlreadyReplaced) {
    const char* const options[] = {"--csv", "--svg", "--png"};
    const char* const names[] = {"c.csv", "s.svg", "p.png"};
    for (int failing = 1; failing <= 3; ++failing) {
        SCOPED_TRACE(failing);
        const RenameFault fault(failing);
        const Outcome outcome = Design(Args());
        EXPECT_EQ(outcome.status, kExitFailure);
        EXPECT_EQ(outcome.err, "resonara-cli: " + std::string(options[failing - 1]) + ": cannot write \"" +
                                   Path(names[failing - 1]) + "\": Input/output error\n");
        ExpectAllOld();
    }
    const RenameFault none(0);
    ASSERT_EQ(Design(Args()).status, kExitSuccess);
    ExpectAllNew();
}

struct ChildEnd {
    int signal = 0;  // the signal that ended it, or 0
    int status = -1;
};

// Runs `run` in a child process, without a core file, and tells how it ended.
template <typename Run>
ChildEnd InChild(Run run) {
    const pid_t pid = fork();
    if (pid == 0) {
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        _exit(run());
    }
    int raw = 0;
    waitpid(pid, &raw, 0);
    return {WIFSIGNALED(raw) ? WTERMSIG(raw) : 0, WIFEXITED(raw) ? WEXITSTATUS(raw) : -1};
}

// A rename step that sends the process a signal at one call, before or after
// it renames.
class RenameSignal {
public:
    static void Arm(int signal, int call, bool afterRename) {
        signal_ = signal;
        call_ = call;
        afterRename_ = afterRename;
        SetRenameCall(&Rename);
    }

private:
    static int Rename(const char* from, const char* to) {
        const bool now = ++calls_ == call_;
        if (now && !afterRename_) raise(signal_);
        const int result = std::rename(from, to);
        if (now && afterRename_) raise(signal_);
        return result;
    }

    static inline int signal_ = 0;
    static inline int call_ = 0;
    static inline int calls_ = 0;
    static inline bool afterRename_ = false;
};

// A signal that ends the process in the middle of the renames leaves the old
// files, or all new ones once the last rename is done, and nothing beside them.
TEST_F(ThreeFiles, SignalDuringTheRenamesLeavesEveryOldFile) {
    for (const int signal :
         {SIGHUP, SIGINT, SIGQUIT, SIGUSR1, SIGUSR2, SIGPIPE, SIGALRM, SIGTERM, SIGVTALRM, SIGPROF}) {
        for (const int call : {1, 2, 3}) {
            SCOPED_TRACE(std::string(strsignal(signal)) + " at rename " + std::to_string(call));
            const ChildEnd end = InChild([&] {
                RenameSignal::Arm(signal, call, false);
                return Design(Args()).status;
            });
            EXPECT_EQ(end.signal, signal);
            ExpectAllOld();
        }
    }
    const ChildEnd end = InChild([&] {
        RenameSignal::Arm(SIGTERM, 3, true);
        return Design(Args()).status;
    });
    EXPECT_EQ(end.signal, SIGTERM);
    ExpectAllNew();
}

// In a sticky folder such as /tmp only the owner of a file (or of the folder)
// can rename over it, though anyone may write it: such a target is refused
// with the others' checks, before any file is replaced.
TEST_F(OutputFolder, StickyFolderTargetOfAnotherUserIsRefusedBeforeAnyRename) {
    constexpr uid_t kNobody = 65534;
    if (geteuid() != 0) GTEST_SKIP() << "files of two users need root to make";
    ASSERT_EQ(chmod(folder_.c_str(), 01777), 0);
    WriteText(Path("mine.csv"), "old csv");
    WriteText(Path("other.svg"), "old svg");
    ASSERT_EQ(chown(Path("mine.csv").c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(chmod(Path("other.svg").c_str(), 0666), 0);
    const std::string errPath = TestFile("sticky.err");
    const ChildEnd end = InChild([&] {
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0) return 100;
        const Outcome outcome = Design({"--csv", Path("mine.csv"), "--svg", Path("other.svg")});
        std::ofstream(errPath) << outcome.err;
        return outcome.status;
    });
    EXPECT_EQ(end.status, kExitFailure);
    EXPECT_EQ(ReadAll(errPath),
              "resonara-cli: --svg: cannot write \"" + Path("other.svg") + "\": Operation not permitted\n");
    EXPECT_EQ(ReadAll(Path("mine.csv")), "old csv");
    EXPECT_EQ(ReadAll(Path("other.svg")), "old svg");
    EXPECT_EQ(Names(), (std::vector<std::string>{"mine.csv", "other.svg"}));
    std::remove(errPath.c_str());
}

// The bytes of the name are the name: no conversion to Unicode on the way.
TEST_F(OutputFiles, PngNameIsTakenByteForByte) {
    const std::string name = "bad\xffname.png";
    const Outcome outcome = Design({"--png", Path(name)});
    ASSERT_EQ(outcome.status, kExitSuccess) << outcome.err;
    EXPECT_EQ(Names(), std::vector<std::string>{name});
    EXPECT_EQ(ReadAll(Path(name)).substr(1, 3), "PNG");
}

// A small file system of its own, filled to the last block, with an old file
// of each kind in it. Mounting needs root; elsewhere the tests skip.
class FullDisk : public OutputFolder {
protected:
    void SetUp() override {
        OutputFolder::SetUp();
        if (geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root";
        if (mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=64k") != 0) {
            GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
        }
        mounted_ = true;
        for (const char* name : {"old.csv", "old.svg", "old.png"}) WriteText(Path(name), "the old file\n");
        std::ofstream filler(Path("filler"), std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
        }
    }
    void TearDown() override {
        if (mounted_) umount(folder_.c_str());
        OutputFolder::TearDown();
    }

private:
    bool mounted_ = false;
};

TEST_F(FullDisk, FailedWriteKeepsTheOldFileAndFailsWithStatusTwo) {
    for (const char* option : {"--csv", "--svg", "--png"}) {
        SCOPED_TRACE(option);
        const std::string name = std::string("old.") + (option + 2);
        const Outcome outcome = Design({option, Path(name)});
        EXPECT_EQ(outcome.status, kExitFailure);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err, "resonara-cli: " + std::string(option) + ": cannot write \"" + Path(name) +
                                   "\": No space left on device\n");
        EXPECT_EQ(ReadAll(Path(name)), "the old file\n");
    }
    EXPECT_EQ(Names(), (std::vector<std::string>{"filler", "old.csv", "old.png", "old.svg"}));
}

}  // namespace
}  // namespace resonara
