// Driver files: JSON Lines of named designs, and the qspeakers XML database.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "design_io/driver_lines.h"
#include "design_io/driver_source.h"
#include "design_io/qspeakers_database.h"

namespace resonara {
namespace {

// Finds the schema slot whose member pointer is field and returns what the entry holds there;
// nullopt when no slot names that member, which the Dp and Gain checks also expect for inputs the
// file never gives.
std::optional<double> Value(const DriverEntry& entry, double BoxDesign::*field) {
    for (std::size_t i = 0; i < kInputCount; ++i) {
        if (kInputSchema[i].member == field) return entry.design.inputs[i];
    }
    return std::nullopt;
}

// Reads the file in binary as it stands; a file that cannot be opened gives an empty string, which
// the shipped-drivers test takes as its cue to skip.
std::string ReadAll(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Pulls entries until Next returns an empty optional, moving each one out.
std::vector<DriverEntry> Drain(DriverSource& source) {
    std::vector<DriverEntry> entries;
    while (std::optional<DriverEntry> entry = source.Next()) entries.push_back(std::move(*entry));
    return entries;
}

// One expected entry: its location label, its name, its skip reason ("" when kept) and whether it
// carries a warning; a null pointer in the JSON Lines test means that field is not checked.
struct Expected {
    const char* where;
    const char* name;
    const char* skipped;
    bool warned;
};

// The expected values are worked out by hand from the fixture's attributes:
// Diameter = 2 sqrt(sd / 3.14159) m, so sd 0.0491 m^2 (491 cm^2) gives
// 2 sqrt(156.29) cm = 25.00322 cm; a missing Qes from Qts 0.3 and Qms 3 is
// 0.3 * 3 / 2.7 = 1/3; Qes 0.4 and Qms 4 combine to 1.6 / 4.4 = 0.3636, which
// Qts 0.5 passes by 37%.
TEST(QspeakersDatabase, ReadsEachSpeakerByTheDatabasesRules) {
    const DriverDatabase database = ReadQspeakersDatabase(ReadAll(RESONARA_FIXTURE_DIR "/qspeakers_fixture.xml"));
    ASSERT_EQ(database.error, "");
    // Rows follow the fixture's speaker order; a speaker without a name gets kNoNameReason, and
    // one lacking several values lists them all.
    const Expected expected[] = {
        {"speaker 1", "ACME SUB12", "", false},
        {"speaker 2", "ACME NOQES", "", false},
        {"speaker 3", "ACME UNRATED", "lacks Pmax and Xmax", false},
        {"speaker 4", "ACME ODD Q", "", true},
        {"speaker 5", "ACME NOMINAL ONLY", "lacks Diameter", false},
        {"speaker 6", "", kNoNameReason, false},
        {"speaker 7", "ACME TYPO", "lacks Fs", false},
    };
    ASSERT_EQ(database.entries.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const DriverEntry& entry = database.entries[i];
        SCOPED_TRACE(expected[i].where);
        EXPECT_EQ(entry.where, expected[i].where);
        EXPECT_EQ(entry.design.name, expected[i].name);
        EXPECT_EQ(entry.skipped, expected[i].skipped);
        // Only the presence of a warning is checked; speaker 4 warns because its Qts is 37% above
        // the 0.3636 that its Qes and Qms give.
        EXPECT_EQ(!entry.warning.empty(), expected[i].warned) << entry.warning;
        EXPECT_EQ(entry.design.units, UnitSystem::Metric);
    }
    const DriverEntry& sub = database.entries[0];
    EXPECT_EQ(Value(sub, &BoxDesign::Qts), 0.4);
    EXPECT_EQ(Value(sub, &BoxDesign::Qes), 0.45);
    EXPECT_EQ(Value(sub, &BoxDesign::Fs), 30);
    EXPECT_EQ(Value(sub, &BoxDesign::Vas), 80);
    EXPECT_EQ(Value(sub, &BoxDesign::Pmax), 250);
    // From the worked example above, sd 491 cm^2 gives a diameter of 25.00322 cm.
    EXPECT_NEAR(*Value(sub, &BoxDesign::Diameter), 25.00322268, 1e-8);
    EXPECT_EQ(Value(sub, &BoxDesign::Xmax), 8);
    // A design's own choices are not the database's business.
    EXPECT_FALSE(Value(sub, &BoxDesign::Dp));
    EXPECT_FALSE(Value(sub, &BoxDesign::Gain));
    // Qes is derived as Qts * Qms / (Qms - Qts) = 0.9 / 2.7 = 1/3, so only rounding may differ.
    EXPECT_NEAR(*Value(database.entries[1], &BoxDesign::Qes), 1.0 / 3, 1e-15);
    EXPECT_NEAR(*Value(database.entries[1], &BoxDesign::Diameter), 16.50677112, 1e-8);
}

TEST(QspeakersDatabase, RefusesTextThatIsNoDatabase) {
    EXPECT_NE(ReadQspeakersDatabase("<speakers><speaker").error, "");
    EXPECT_NE(ReadQspeakersDatabase("").error, "");
    EXPECT_EQ(ReadQspeakersDatabase(R"(<drivers><speaker qts="0.4"/></drivers>)").error,
              R"(not a qspeakers database: its root element is "drivers", not <speakers>)");
    EXPECT_TRUE(ReadQspeakersDatabase("<speakers/>").entries.empty());
}

TEST(DriverLines, ReadsNamedDesignsLineByLineAndSaysWhyOthersAreSkipped) {
    const std::string text =
        R"({"name": "sub", "Qts": 0.4, "Qes": 0.45, "Fs": 30, "Vas": 80, "Pmax": 250, "Diameter": 25, "Xmax": 8})"
        "\n\n  \t\r\n"
        R"({"Qts": 0.4, "Qes": 0.45, "Fs": 30, "Vas": 80, "Pmax": 250, "Diameter": 25, "Xmax": 8})"
        "\n"
        R"({"name": "no driver", "Gain": 3})"
        "\n"
        R"({"name": "zero Xmax", "Qts": 0.4, "Qes": 0.45, "Fs": 30, "Vas": 80, "Pmax": 250, "Diameter": 25, "Xmax": 0})"
        "\n"
        R"({"name": "typo", "fs": 30})"
        "\n"
        "{\"name\":\n" +
        std::string(70000, 'x') + "\n" + R"({"name": "last line without a newline", "Qts": 1})";
    DriverLines lines(std::make_unique<std::istringstream>(text));
    const std::vector<DriverEntry> entries = Drain(lines);
    const Expected expected[] = {
        {"line 1", "sub", "", false},
        {"line 4", nullptr, kNoNameReason, false},
        {"line 5", "no driver", "lacks Qts, Qes, Fs, Vas, Pmax, Diameter and Xmax", false},
        {"line 6", "zero Xmax", "lacks Xmax", false},
        {"line 7", nullptr, R"(unknown key "fs")", false},
        {"line 8", nullptr, nullptr, false},
        {"line 9", nullptr, "longer than 65536 bytes", false},
        {"line 10", "last line without a newline", "lacks Qes, Fs, Vas, Pmax, Diameter and Xmax", false},
    };
    ASSERT_EQ(entries.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].where);
        EXPECT_EQ(entries[i].where, expected[i].where);
        // A null pointer for the name or the reason leaves that field unchecked.
        if (expected[i].name) {
            EXPECT_EQ(entries[i].design.name, expected[i].name);
        }
        if (expected[i].skipped) {
            EXPECT_EQ(entries[i].skipped, expected[i].skipped);
        }
    }
    // A line cut short is malformed JSON, and says where.
    EXPECT_EQ(entries[5].skipped.rfind("column ", 0), 0u) << entries[5].skipped;
    // A problem with a single line skips that line only and never becomes an error of the whole
    // source.
    EXPECT_EQ(lines.Error(), "");
}

TEST(DriverFile, OpensXmlByItsFirstCharacterAndJsonLinesOtherwise) {
    std::string error;
    // The file's first character is '<', so it opens as a qspeakers database with all seven
    // speakers.
    const std::unique_ptr<DriverSource> xml = OpenDriverFile(RESONARA_FIXTURE_DIR "/qspeakers_fixture.xml", error);
    ASSERT_TRUE(xml) << error;
    EXPECT_EQ(Drain(*xml).size(), 7u);
    const std::string path = ::testing::TempDir() + "driver_file_test.xml";
    // Blanks before '<' still select XML, and the name joins vendor and model with a space.
    std::ofstream(path) << "\n  <speakers><speaker vendor=\"A\" model=\"B\" qts=\"0.4\"/></speakers>";
    const std::unique_ptr<DriverSource> blanksFirst = OpenDriverFile(path, error);
    ASSERT_TRUE(blanksFirst) << error;
    EXPECT_EQ(Drain(*blanksFirst).front().design.name, "A B");
    // Reopening the stream truncates the file; a broken XML file fails at open time, and the error
    // starts with the path and the offset.
    std::ofstream(path) << "<speakers><speaker";
    EXPECT_FALSE(OpenDriverFile(path, error));
    EXPECT_EQ(error.rfind(path + ": offset ", 0), 0u) << error;
    // Text that does not begin with '<' is read as JSON Lines.
    std::ofstream(path) << R"({"name": "one", "Qts": 0.4})";
    const std::unique_ptr<DriverSource> lines = OpenDriverFile(path, error);
    ASSERT_TRUE(lines);
    EXPECT_EQ(Drain(*lines).front().design.name, "one");
    EXPECT_FALSE(OpenDriverFile(path + ".missing", error));
    // A missing file's error is its path followed by the system's message.
    EXPECT_EQ(error, path + ".missing: No such file or directory");
    std::remove(path.c_str());
}

// The shipped database is the qspeakers file converted: every line a whole
// metric driver, and the same drivers, to the bit, as this reader takes from
// the qspeakers file itself where the package is installed.
TEST(ShippedDrivers, AreTheQspeakersDatabaseConverted) {
    std::string error;
    const std::unique_ptr<DriverSource> shipped = OpenDriverFile(RESONARA_SOURCE_DIR "/data/drivers.jsonl", error);
    ASSERT_TRUE(shipped) << error;
    const std::vector<DriverEntry> lines = Drain(*shipped);
    EXPECT_GT(lines.size(), 400u);
    for (const DriverEntry& entry : lines) {
        EXPECT_EQ(entry.skipped, "") << entry.where;
        EXPECT_EQ(entry.design.units, UnitSystem::Metric) << entry.where;
    }
    const std::string qspeakers = ReadAll("/usr/share/qspeakers/qspeakers_db.xml");
    // Without the installed database, only the shipped file's own checks above are made.
    if (qspeakers.empty()) GTEST_SKIP() << "the Debian package qspeakers is not installed";
    std::vector<DriverEntry> complete;
    // Only the speakers the reader keeps are compared, position by position, so the shipped file
    // must list them in the database's order.
    for (DriverEntry& entry : ReadQspeakersDatabase(qspeakers).entries) {
        if (entry.skipped.empty()) complete.push_back(std::move(entry));
    }
    ASSERT_EQ(complete.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].design.name, complete[i].design.name) << lines[i].where;
        // Inputs are compared with exact equality, so any rounding in the conversion would fail
        // the test.
        EXPECT_EQ(lines[i].design.inputs, complete[i].design.inputs) << lines[i].where;
    }
}

}  // namespace
}  // namespace resonara
