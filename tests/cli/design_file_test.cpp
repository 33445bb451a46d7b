// Designs from JSON: --design files and --batch lines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "design_io/design_file.h"
#include "design_io/saved_design.h"
#include "tests/cli/designer_fixture.h"

namespace resonara {
namespace {

using namespace test;
using namespace std::string_literals;

std::string DesignFile(const std::string& text) { return WriteTestFile("design.json", text); }

// The "inputs" object of a JSON report, as a design object of its own.
std::string InputsObject(const std::string& report) { return JsonReport(report).at("inputs").dump(); }

Outcome Batch(const std::vector<std::string>& args, const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    std::vector<std::string> withBatch = args;
    withBatch.insert(withBatch.begin(), "--batch");
    Outcome outcome;
    outcome.status = RunDesigner(withBatch, in, out, err);
    outcome.out = out.str();
    outcome.err = err.str();
    return outcome;
}

TEST(DesignFileTest, InputsOfAReportReadBackAsTheSameRun) {
    const std::vector<std::vector<std::string>> runs = {
        {"--json"},
        {"--json", "--units", "english", "--s", "0.5", "--qts", "0.3", "--gain", "1.5"},
        {"--json", "--fs", "inf", "--dp", "2.5"},
    };
    for (const std::vector<std::string>& args : runs) {
        const Outcome original = Design(args);
        ASSERT_EQ(original.status, kExitSuccess) << original.err;
        const Json report = JsonReport(original.out);
        const Outcome fromFile = Design({"--json", "--design", DesignFile(report.at("inputs").dump())});
        EXPECT_EQ(fromFile.status, kExitSuccess) << fromFile.err;
        EXPECT_EQ(JsonReport(fromFile.out), report);
    }
}

// Any line --json writes opens as it stands, its "inputs" and "name" taken and
// the rest (results, figures, a build plan) left, as a design file, a compared
// design or a batch line.
TEST(DesignFileTest, WholeReportLineOpensAsItsInputsAndName) {
    const std::string named = DesignFile(R"({"name": "sub", "Fs": 30, "Gain": 3, "units": "english"})");
    const Outcome original = Design({"--compare", named, "--json", "--build"});
    ASSERT_EQ(original.status, kExitSuccess) << original.err;
    ASSERT_EQ(original.out.rfind(R"({"name":"sub","inputs":)", 0), 0u);
    const std::string line = WriteTestFile("line.json", original.out);

    EXPECT_EQ(Design({"--compare", line, "--json", "--build"}).out, original.out);
    const std::string unnamed = "{" + original.out.substr(original.out.find(R"("inputs")"));
    EXPECT_EQ(Design({"--design", line, "--json", "--build"}).out, unnamed);
    EXPECT_EQ(Batch({"--build"}, original.out).out, original.out);  // a batch writes a line's name first
    std::remove(line.c_str());
}

// A driver with Qts 0.34, Qes 0.38, Fs 22.3 Hz, Vas 136.2 liters, Pe 220 W, Sd 310 cm2 (Diameter
// 2 sqrt(Sd / pi) = 19.87 cm) and Xmax 9 mm, on a 10 cm port. The English file holds the same values
// converted by hand with the factors of the Units menu and cut to the 15 digits a field shows:
// 136.2 x 0.0353146667 ft3, 19.87 x 0.3937007874 in, 9 / 25.4 in, 10 x 0.3937007874 in. The English
// to metric pair: 4.8 x 28.316846609230495 liters, 7.8 x 2.5400000000101604 cm, 0.35 x 25.4 mm.
struct HandConversion {
    const char* units;
    std::string file;       // in its own units
    std::string converted;  // the same converted by hand, naming the other units
};

const HandConversion kHandConversions[] = {
    {"english",
     R"({"Qts": 0.34, "Qes": 0.38, "Fs": 22.3, "Vas": 136.2, "Pmax": 220, "Diameter": 19.87, "Xmax": 9, "Dp": 10})",
     R"({"units": "english", "Qts": 0.34, "Qes": 0.38, "Fs": 22.3, "Vas": 4.80985760454, "Pmax": 220,)"
     R"( "Diameter": 7.822834645638, "Xmax": 0.354330708661417, "Dp": 3.937007874})"},
    {"metric",
     R"({"units": "english", "Qts": 0.34, "Qes": 0.38, "Fs": 22.3, "Vas": 4.8, "Pmax": 220, "Diameter": 7.8,)"
     R"( "Xmax": 0.35, "Dp": 4})",
     R"({"Qts": 0.34, "Qes": 0.38, "Fs": 22.3, "Vas": 135.920863724306, "Pmax": 220, "Diameter": 19.8120000000793,)"
     R"( "Xmax": 8.89, "Dp": 10.1600000000406})"},
};

TEST(DesignFileTest, FileInItsOwnUnitsGivesTheBoxOfTheFileConvertedByHand) {
    for (const HandConversion& c : kHandConversions) {
        SCOPED_TRACE(c.units);
        const std::string file = WriteTestFile("own.json", c.file);
        const std::string byHand = WriteTestFile("by-hand.json", c.converted);
        const Outcome converted = Design({"--design", file, "--units", c.units, "--json", "--box"});
        ASSERT_EQ(converted.status, kExitSuccess) << converted.err;
        EXPECT_EQ(converted.out, Design({"--design", byHand, "--json", "--box"}).out);
        const nlohmann::json report = nlohmann::json::parse(converted.out);
        EXPECT_EQ(report["inputs"]["units"], c.units);
        EXPECT_GT(report["results"]["Lp"].get<double>(), 0) << "the file's numbers read in the wrong units";
        EXPECT_GT(report["box"]["port_volume"].get<double>(), 0);
    }
}

// Without --units the results are in the units the design names, and the
// command line's values are read in them.
TEST(DesignFileTest, ResultsAreInTheFilesUnitsUnlessUnitsSaysOtherwise) {
    const std::string english = WriteTestFile("english.json", R"({"units": "english", "Vas": 4.8, "Dp": 4})");
    const nlohmann::json own = nlohmann::json::parse(Design({"--design", english, "--xmax", "0.35", "--json"}).out);
    EXPECT_EQ(own["inputs"]["units"], "english");
    EXPECT_EQ(own["inputs"]["Vas"], 4.8);
    EXPECT_EQ(own["inputs"]["Xmax"], 0.35);
    const nlohmann::json metric =
        nlohmann::json::parse(Design({"--design", english, "--units", "metric", "--xmax", "8.89", "--json"}).out);
    EXPECT_EQ(metric["inputs"]["units"], "metric");
    EXPECT_EQ(metric["inputs"]["Vas"], 135.920863724306);  // 4.8 x 28.316846609230495, as the field shows it
    EXPECT_EQ(metric["inputs"]["Dp"], 10.1600000000406);
    EXPECT_EQ(metric["inputs"]["Xmax"], 8.89);
}

TEST(DesignFileTest, CommandLineOverridesTheFile) {
    const std::string path = DesignFile(R"({"name": "sub", "Fs": 30, "Gain": 3, "s": 0.6, "units": "metric"})");
    const Outcome outcome = Design({"--fs", "24", "--s", "0.7", "--design", path, "--json"});
    ASSERT_EQ(outcome.status, kExitSuccess) << outcome.err;
    const Json inputs = JsonReport(outcome.out).at("inputs");
    EXPECT_EQ(inputs.at("Fs"), 24);
    EXPECT_EQ(inputs.at("Gain"), 3);
    EXPECT_EQ(inputs.at("s"), 0.7);
}

struct BadDesign {
    const char* name;
    std::string text;
    std::string error;  // after "resonara-cli: FILE: "
};

// A whole --json line opens as its design: its "inputs" and "name", the rest
// of the report passed over, so that any line the program writes opens again.
TEST(DesignFileTest, AWholeReportLineOpensAsItsDesign) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--json", "--box", "--curves", "--units", "english", "--gain", "2.5", "--s", "0.5"},
             {"--json", "--ports", "0"},
             {"--json", "--dp", "4"}}) {
        const Outcome original = Design(args);
        ASSERT_EQ(original.status, kExitSuccess) << original.err;
        const std::string line = R"({"name":"whole line",)" + original.out.substr(1);
        const DesignRead read = ReadDesignText(line);
        ASSERT_EQ(read.error, "");
        EXPECT_EQ(read.design.name, "whole line");
        std::vector<std::string> again = args;
        again.insert(again.begin(), {"--design", DesignFile(line)});
        EXPECT_EQ(Design(again).out, original.out);
    }
    const BadDesign cases[] = {
        {"inputs not an object", R"({"inputs": 3, "results": {}})", R"("inputs": expected an object)"},
        {"a bad input", R"({"inputs": {"Qts": "x"}})", R"("inputs": "Qts": "x" is not a number)"},
        {"a name among the inputs", R"({"inputs": {"name": "a"}})", R"("inputs": unknown key "name")"},
        {"an input beside the inputs", R"({"inputs": {}, "Qts": 0.3})", R"(unknown key "Qts" in a report)"},
        {"a key no report has", R"({"inputs": {}, "extra": 1})", R"(unknown key "extra" in a report)"},
    };
    for (const BadDesign& c : cases) EXPECT_EQ(ReadDesignText(c.text).error, c.error) << c.name;
}

TEST(DesignFileTest, BadDesignIsRefusedNamingTheKeyOrThePlace) {
    const BadDesign cases[] = {
        {"unknown key", R"({"Qts": 0.3, "qes": 0.4})", R"(unknown key "qes")"},
        {"string not a number", R"({"Fs": "24"})", R"("Fs": "24" is not a number)"},
        {"wrong type", R"({"Gain": [1]})", R"("Gain": expected a number or "inf", "-inf", "nan")"},
        {"a zero the fields refuse", R"({"Qts": -0.0})", R"("Qts": -0.0 is not a number the fields take)"},
        {"overflowing number", R"({"Vas": 1e999})", "number overflow parsing '1e999'"},
        {"S not in the table", R"({"s": 0.8})", R"("s": 0.8 is not one of 0.5, 0.6, 0.7)"},
        {"S as a string", R"({"s": "0.7"})", R"("s": expected the number 0.5, 0.6 or 0.7)"},
        {"unknown units", R"({"units": "si"})", R"("units": expected "metric" or "english")"},
        {"name not a string", R"({"name": 1})", R"("name": expected a string)"},
        {"not an object", "[1, 2]", "not a JSON object"},
        {"control characters in a key", R"({"Q\u001b[2J\nVf": 1})", R"(unknown key "Q\x1b[2J\nVf")"},
        // The column is that of the last character of the token that does not fit.
        {"malformed on the second line", "{\"Fs\": 24,\n  \"Qts\" 0.3}",
         "line 2, column 11: syntax error while parsing object separator - unexpected number literal; "
         "expected ':'"},
        // nlohmann's reader would end the text at a NUL byte and take it for {"Fs": 24}.
        {"a NUL byte", "{\"Fs\": 24}\0{\"Qts\": 0}"s, "line 1, column 11: NUL byte"},
        {"a NUL byte on the second line", "{\n  \"Fs\": 24\0}"s, "line 2, column 11: NUL byte"},
        {"empty file", "",
         "line 1, column 1: syntax error while parsing value - unexpected end of input; expected '[', '{', or a "
         "literal"},
    };
    for (const BadDesign& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = DesignFile(c.text);
        const Outcome outcome = Design({"--design", path, "--json"});
        EXPECT_EQ(outcome.status, kExitFailure);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err, "resonara-cli: " + path + ": " + c.error + "\n");
    }
    const std::string huge = DesignFile(R"({"name": ")" + std::string(1 << 20, 'x') + "\"}");
    EXPECT_EQ(Design({"--design", huge}).err, "resonara-cli: " + huge + ": larger than 1048576 bytes\n");
    const std::string missing = TestFile("missing.json");
    EXPECT_EQ(Design({"--design", missing}).err, "resonara-cli: " + missing + ": No such file or directory\n");
}

TEST(DesignFileTest, NonFiniteValuesAreTheReportsStrings) {
    const DesignRead read = ReadDesignText(R"({"Fs": "inf", "Gain": "-inf", "Xmax": "nan"})");
    ASSERT_EQ(read.error, "");
    EXPECT_EQ(read.design.inputs[InputIndex(&BoxDesign::Fs)], std::numeric_limits<double>::infinity());
    EXPECT_EQ(read.design.inputs[InputIndex(&BoxDesign::Gain)], -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(*read.design.inputs[InputIndex(&BoxDesign::Xmax)]));
    EXPECT_FALSE(read.design.inputs[InputIndex(&BoxDesign::Qts)].has_value());
}

// What the window's Ctrl+S writes reads back as the very values, the ones JSON
// has no number for and a third that no decimal text holds exactly included.
TEST(DesignFileTest, SavedDesignReadsBackAsTheVeryValues) {
    BoxDesign design;
    design.ApplyStartupValues();
    design.Fs = std::numeric_limits<double>::infinity();
    design.Gain = -std::numeric_limits<double>::infinity();
    design.Xmax = std::numeric_limits<double>::quiet_NaN();
    design.Vas = 1.0 / 3.0;
    design.Dp = 1e300;
    design.Ports = 2;
    design.s07 = 0;
    design.s05 = 1;
    const std::string text = SavedDesignText(design, "a \"sub\"");
    const nlohmann::json saved = nlohmann::json::parse(text);
    EXPECT_EQ(saved["name"], "a \"sub\"");
    EXPECT_EQ(saved["Fs"], "inf");
    EXPECT_EQ(saved["Ports"].dump(), "2");
    EXPECT_EQ(saved["units"], "metric");
    EXPECT_EQ(text.back(), '\n');

    const DesignRead read = ReadDesignText(text);
    ASSERT_EQ(read.error, "");
    for (std::size_t i = 0; i < kInputCount; ++i) {
        const double value = design.*kInputSchema[i].member;
        ASSERT_TRUE(read.design.inputs[i].has_value()) << kInputSchema[i].key;
        if (std::isnan(value)) {
            EXPECT_TRUE(std::isnan(*read.design.inputs[i]));
        } else {
            EXPECT_EQ(*read.design.inputs[i], value) << kInputSchema[i].key;
        }
    }
    EXPECT_EQ(read.design.sOption, 0U);
    EXPECT_EQ(read.design.units, UnitSystem::Metric);
    EXPECT_EQ(read.design.name, "a \"sub\"");
}

TEST(BatchTest, OneReportPerLineInOrderAndErrorsInPlace) {
    const Outcome outcome = Batch({"--gain", "2"},
                                  "{\"Fs\": 30}\n"
                                  "\n"
                                  "   \n"
                                  "{\"Qts\": 0}\n"
                                  "{\"Fs\": 24, \"Gain\": 0}\n"
                                  "{\"Fs\" 24}\n"
                                  "{\"bogus\": 1}\n");
    EXPECT_EQ(outcome.status, kExitFailure);
    EXPECT_EQ(outcome.err, "");
    const std::vector<Json> lines = JsonLines(outcome.out);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].at("inputs").at("Fs"), 30);
    EXPECT_EQ(lines[0].at("inputs").at("Gain"), 2);  // the command line's default
    EXPECT_EQ(lines[1], Json::parse(R"({"line":4,"error":"Calculation Stopped: Qts can't equal 0"})"));
    // The line's values override the command line's: the start-up design, as a plain run gives it.
    EXPECT_EQ(lines[2], JsonReport(Design({"--json"}).out));
    EXPECT_EQ(lines[3], Json::parse(R"({"line":6,"error":"column 8: syntax error while parsing object separator - )"
                                    R"(unexpected number literal; expected ':'"})"));
    EXPECT_EQ(lines[4], Json::parse(R"({"line":7,"error":"unknown key \"bogus\""})"));
}

TEST(BatchTest, EachLineWritesItsNameFirst) {
    const Outcome outcome = Batch({}, "{\"name\": \"first\", \"Gain\": 1}\n{\"Gain\": 2}\n");
    ASSERT_EQ(outcome.status, kExitSuccess);
    const std::vector<std::string> lines = SplitLines(outcome.out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind(R"({"name":"first","inputs":{)", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind(R"({"inputs":{)", 0), 0u) << lines[1];
}

TEST(BatchTest, AllLinesSucceedingExitWithZero) {
    const Outcome outcome = Batch({"--box", "--addl-vf", "5", "--curves"}, "{\"Gain\": 1}\n{\"Gain\": 2}");
    EXPECT_EQ(outcome.status, kExitSuccess);
    const std::vector<Json> lines = JsonLines(outcome.out);
    ASSERT_EQ(lines.size(), 2u);
    for (const Json& line : lines) {
        EXPECT_EQ(line.at("curves").at("output_db").size(), 990u);
        EXPECT_TRUE(line.at("box").is_object());
    }
    // The additional volume is in the box's total front chamber.
    EXPECT_EQ(JsonReport(Batch({"--box", "--addl-vf", "5"}, "{\"Gain\": 1}").out),
              JsonReport(Design({"--box", "--addl-vf", "5", "--gain", "1", "--json"}).out));
    EXPECT_EQ(Batch({}, "").status, kExitSuccess);
    EXPECT_EQ(Batch({}, "").out, "");
}

// Whatever bytes a batch reads, each line it writes is JSON in UTF-8: the
// parser's quotes of bad bytes come out as U+FFFD. A line longer than a design
// file may be is refused unread, and a NUL byte where it stands.
TEST(BatchTest, AnyBytesGiveOneJsonLineEach) {
    const std::string lines[] = {
        "\xff",
        "{\"name\": \"\xff\xfe\"}",
        "\x80{\"Fs\": 30}",
        "{\"Fs\": \"\xc3\"}",
        "{\"Fs\": 30}\0\xff"s,
        R"({"name": ")" + std::string(kMaxDesignText_bytes, 'x') + R"("})",
        "{\"name\": \"caf\xc3\xa9\"}",
    };
    std::string input;
    for (const std::string& line : lines) input += line + "\n";
    const Outcome outcome = Batch({}, input);
    EXPECT_EQ(outcome.status, kExitFailure);
    const std::vector<std::string> out = SplitLines(outcome.out);
    ASSERT_EQ(out.size(), std::size(lines));
    for (std::size_t i = 0; i + 1 < out.size(); ++i) {
        SCOPED_TRACE(out[i]);
        const nlohmann::json error = nlohmann::json::parse(out[i]);  // throws on bytes that are not UTF-8
        EXPECT_EQ(error.at("line"), i + 1);
        EXPECT_TRUE(error.at("error").is_string());
    }
    EXPECT_EQ(out[4], R"({"line":5,"error":"column 11: NUL byte"})");
    EXPECT_EQ(out[5], R"({"line":6,"error":"longer than 1048576 bytes"})");
    EXPECT_EQ(nlohmann::json::parse(out[6]).at("inputs").at("Fs"), 24);
}

// The inputs of a --json run, fed back as a design file or a batch line, in either unit system.
TEST(BatchTest, InputsOfAReportFedBackGiveTheSameLineInBothUnitSystems) {
    for (const char* units : {"metric", "english"}) {
        SCOPED_TRACE(units);
        const Outcome original =
            Design({"--json", "--units", units, "--qts", "0.34", "--vas", "4.8", "--xmax", "0.35"});
        ASSERT_EQ(original.status, kExitSuccess) << original.err;
        const std::string inputs = InputsObject(original.out);
        EXPECT_EQ(Batch({}, inputs + "\n").out, original.out);
        EXPECT_EQ(Batch({"--units", units}, inputs + "\n").out, original.out);
        EXPECT_EQ(Design({"--json", "--design", DesignFile(inputs), "--units", units}).out, original.out);
    }
}

// A line's numbers are in the line's own units and are converted into those of the results.
TEST(BatchTest, LinesAndComparedFilesAreReadInTheirOwnUnits) {
    const HandConversion& toEnglish = kHandConversions[0];
    const std::string byHand = WriteTestFile("by-hand.json", toEnglish.converted);
    const std::string expected = Design({"--design", byHand, "--json"}).out;
    EXPECT_EQ(Batch({"--units", "english"}, toEnglish.file + "\n").out, expected);
    // A --design file naming English units makes the results English; the line's metric values follow.
    const std::string englishDefaults = WriteTestFile("defaults.json", R"({"units": "english"})");
    EXPECT_EQ(Batch({"--design", englishDefaults}, toEnglish.file + "\n").out, expected);

    const std::string own = WriteTestFile("own.json", toEnglish.file);
    const nlohmann::json compared =
        nlohmann::json::parse(Design({"--compare", own, "--units", "english", "--json"}).out);
    EXPECT_EQ(compared["inputs"], nlohmann::json::parse(expected)["inputs"]);
    EXPECT_EQ(compared["results"], nlohmann::json::parse(expected)["results"]);
}

// "resonara-cli: FILE: Qes, Pmax, Diameter and Xmax taken from the start-up driver".
TEST(DesignFileTest, PartialFileNamesTheDriverValuesTakenFromTheStartupDriver) {
    const std::string sub = DesignFile(R"({"name": "12-inch sub", "Qts": 0.38, "Fs": 28, "Vas": 120, "s": 0.6})");
    const std::string taken = "resonara-cli: " + sub + ": ";
    const Outcome partial = Design({"--design", sub});
    EXPECT_EQ(partial.status, kExitSuccess);
    EXPECT_EQ(partial.err, taken + "Qes, Pmax, Diameter and Xmax taken from the start-up driver\n");
    EXPECT_EQ(Design({"--design", sub, "--json", "--qes", "0.4", "--pmax", "300", "--diameter", "25"}).err,
              taken + "Xmax taken from the start-up driver\n");
    EXPECT_EQ(Design({"--design", sub, "--qes", "0.4", "--pmax", "300", "--diameter", "25", "--xmax", "8"}).err, "");
    // A batch names its --design file once; the lines are no files.
    EXPECT_EQ(Batch({"--design", sub}, "{\"Gain\": 1}\n{\"Gain\": 2}\n").err,
              taken + "Qes, Pmax, Diameter and Xmax taken from the start-up driver\n");
    EXPECT_EQ(Batch({}, "{\"Gain\": 1}\n").err, "");
    // Each compared file is named with what it, the command line and the --design file leave out.
    const std::string full = WriteTestFile(
        "full.json", R"({"Qts": 0.34, "Qes": 0.38, "Fs": 22.3, "Vas": 136.2, "Pmax": 220, "Diameter": 19.87})");
    EXPECT_EQ(Design({"--compare", sub, "--compare", full, "--xmax", "9", "--json"}).err,
              taken + "Qes, Pmax and Diameter taken from the start-up driver\n");
    EXPECT_EQ(Design({"--compare", full, "--json"}).err,
              "resonara-cli: " + full + ": Xmax taken from the start-up driver\n");
}

TEST(BatchTest, DesignFileGivesTheDefaultsUnderTheCommandLine) {
    const std::string path = DesignFile(R"({"Fs": 30, "Gain": 3})");
    const Outcome outcome = Batch({"--design", path, "--gain", "1"}, "{}\n{\"Gain\": 5}\n");
    const std::vector<Json> lines = JsonLines(outcome.out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].at("inputs").at("Fs"), 30);
    EXPECT_EQ(lines[0].at("inputs").at("Gain"), 1);
    EXPECT_EQ(lines[1].at("inputs").at("Gain"), 5);
}

}  // namespace
}  // namespace resonara
