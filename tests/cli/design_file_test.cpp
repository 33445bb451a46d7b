// Designs from JSON: --design files and --batch lines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "design_io/design_file.h"
#include "tests/cli/designer_fixture.h"

namespace resonara {
namespace {

using namespace test;

// The "inputs" object of a JSON report, as it stands in the text.
std::string InputsObject(const std::string& json) {
    const std::string marker = "\"inputs\":";
    const std::size_t first = json.find(marker) + marker.size();
    return json.substr(first, json.find('}', first) + 1 - first);
}

std::string DesignFile(const std::string& text) { return WriteTestFile("design.json", text); }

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
        const Outcome fromFile = Design({"--json", "--design", DesignFile(InputsObject(original.out))});
        EXPECT_EQ(fromFile.status, kExitSuccess) << fromFile.err;
        EXPECT_EQ(fromFile.out, original.out);
    }
}

TEST(DesignFileTest, CommandLineOverridesTheFile) {
    const std::string path = DesignFile(R"({"name": "sub", "Fs": 30, "Gain": 3, "s": 0.6, "units": "metric"})");
    const Outcome outcome = Design({"--fs", "24", "--s", "0.7", "--design", path, "--json"});
    ASSERT_EQ(outcome.status, kExitSuccess) << outcome.err;
    EXPECT_EQ(JsonValue(outcome.out, "Fs"), "24");
    EXPECT_EQ(JsonValue(outcome.out, "Gain"), "3");
    EXPECT_EQ(JsonValue(outcome.out, "s"), "0.7");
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
    EXPECT_EQ(read.design.inputs[2], std::numeric_limits<double>::infinity());
    EXPECT_EQ(read.design.inputs[9], -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(*read.design.inputs[6]));
    EXPECT_FALSE(read.design.inputs[0].has_value());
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
    const std::vector<std::string> lines = SplitLines(outcome.out);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(JsonValue(lines[0], "Fs"), "30");
    EXPECT_EQ(JsonValue(lines[0], "Gain"), "2");  // the command line's default
    EXPECT_EQ(lines[1], R"({"line":4,"error":"Calculation Stopped: Qts can't equal 0"})");
    // The line's values override the command line's: the start-up design, as a plain run gives it.
    EXPECT_EQ(lines[2] + "\n", Design({"--json"}).out);
    EXPECT_EQ(lines[3],
              R"({"line":6,"error":"column 8: syntax error while parsing object separator - unexpected number )"
              R"(literal; expected ':'"})");
    EXPECT_EQ(lines[4], R"({"line":7,"error":"unknown key \"bogus\""})");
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
    const std::vector<std::string> lines = SplitLines(outcome.out);
    ASSERT_EQ(lines.size(), 2u);
    for (const std::string& line : lines) {
        EXPECT_EQ(JsonArray(line, "output_db").size(), 990u);
        EXPECT_NE(line.find("\"box\":{"), std::string::npos);
    }
    // The additional volume is in the box's total front chamber.
    EXPECT_EQ(Batch({"--box", "--addl-vf", "5"}, "{\"Gain\": 1}").out,
              Design({"--box", "--addl-vf", "5", "--gain", "1", "--json"}).out);
    EXPECT_EQ(Batch({}, "").status, kExitSuccess);
    EXPECT_EQ(Batch({}, "").out, "");
}

TEST(BatchTest, DesignFileGivesTheDefaultsUnderTheCommandLine) {
    const std::string path = DesignFile(R"({"Fs": 30, "Gain": 3})");
    const Outcome outcome = Batch({"--design", path, "--gain", "1"}, "{}\n{\"Gain\": 5}\n");
    const std::vector<std::string> lines = SplitLines(outcome.out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(JsonValue(lines[0], "Fs"), "30");
    EXPECT_EQ(JsonValue(lines[0], "Gain"), "1");
    EXPECT_EQ(JsonValue(lines[1], "Gain"), "5");
}

}  // namespace
}  // namespace resonara
