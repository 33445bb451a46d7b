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
#include "tests/cli/designer_fixture.h"

namespace resonara {
namespace {

using namespace test;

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
    EXPECT_EQ(Batch({"--build"}, original.out).out, unnamed);
    std::remove(line.c_str());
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
        {"a NUL byte", std::string("{\"Fs\": 24}\0{\"Qts\": 0}", 22), "line 1, column 11: NUL byte"},
        {"a NUL byte on the second line", std::string("{\n  \"Fs\": 24\0}", 14), "line 2, column 11: NUL byte"},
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
        std::string("{\"Fs\": 30}\0\xff", 13),
        "{\"name\": \"" + std::string(kMaxDesignText_bytes, 'x') + "\"}",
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
