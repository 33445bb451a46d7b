// Files the designer writes are replaced whole or not at all, and every
// target is checked before any file is touched.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "design_io/output_file.h"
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

// What a signal's handler does midway through a write: the file not yet in
// its place goes, the old target stays.
TEST_F(OutputFiles, SignalMidwayRemovesTheFileNotYetInPlace) {
    const std::string csv = Path("curves.csv");
    WriteText(csv, "old");
    StagedFile staged;
    ASSERT_EQ(staged.Stage(csv, "new"), "");
    EXPECT_EQ(Names().size(), 2u);
    RemovePendingTemporaryFiles();
    EXPECT_EQ(Names(), std::vector<std::string>{"curves.csv"});
    EXPECT_EQ(ReadAll(csv), "old");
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
    };
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(c.name);
        WriteText(Path("a.csv"), "old");
        const Outcome outcome = Design(InFolder(c.args, folder_));
        EXPECT_EQ(outcome.status, kExitFailure);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err, InFolder({c.err}, folder_)[0]);
        EXPECT_EQ(ReadAll(Path("a.csv")), "old");
        EXPECT_EQ(Names(), std::vector<std::string>{"a.csv"});
    }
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
