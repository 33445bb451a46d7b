/*
 * Runs the command-line designer in-process through Design, which returns the exit status and both
 * output streams, and checks them against the start-up design's known numbers. A plain run prints
 * six result lines and then five figure lines. A --json run prints one JSON line holding results,
 * inputs, messages, port_warning, figures and, with --curves, the sample arrays. Every failing run
 * must leave standard output empty and write exactly one line to standard error. Files are named
 * by TestFile so that parallel runs never collide, and each test removes what it writes.
 */
#include "cli/designer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/messages.h"
#include "tests/cli/designer_fixture.h"

namespace resonara {
namespace {

using namespace test;

// The comma-separated fields of a CSV line.
std::vector<std::string> Fields(const std::string& line) {
    // getline splits on each comma and drops a trailing empty field: "a,,b" gives {"a", "", "b"}
    // but "a," gives {"a"}. Quoted fields are not handled, which the designer's numeric CSV never
    // needs.
    std::vector<std::string> fields;
    std::istringstream stream(line);
    for (std::string field; std::getline(stream, field, ',');) fields.push_back(field);
    return fields;
}

// With no inputs given, every value is a start-up default. Shown6 rounds each result through float
// and %.6g, so the checks compare the text the window would show rather than the double.
TEST(DesignerTest, StartupValuesGiveTheWorkedExampleResults) {
    const Outcome outcome = Design({"--json"});
    ASSERT_EQ(outcome.status, kExitSuccess) << outcome.err;
    EXPECT_EQ(outcome.err, "");
    const Json report = JsonReport(outcome.out);
    const Json& results = report.at("results");
    EXPECT_EQ(Shown6(results.at("Vf")), "42.6771");
    EXPECT_EQ(Shown6(results.at("Vr")), "55.3708");
    EXPECT_EQ(Shown6(results.at("Fb")), "50.1253");
    EXPECT_EQ(Shown6(results.at("Fl")), "30.857");
    EXPECT_EQ(Shown6(results.at("Fh")), "81.4254");
    EXPECT_EQ(Shown6(results.at("Lp")), "44.5419");
    EXPECT_EQ(report.at("port_warning"), false);
    EXPECT_EQ(report.at("messages"), Json::array());
    // 0.7 written to JSON and parsed back is the same double, so exact equality holds here.
    EXPECT_EQ(report.at("inputs").at("s"), 0.7);
    EXPECT_EQ(report.at("inputs").at("units"), "metric");
    // SplitLines drops the final newline, so the trailing newline of the report is checked
    // directly on the raw text.
    EXPECT_EQ(outcome.out.back(), '\n');
}

// The whole output is compared as one string, so the order of the lines and each unit suffix are
// pinned as well as the numbers.
TEST(DesignerTest, PlainOutputShowsResultsAsTheWindowDoes) {
    const Outcome outcome = Design({});
    EXPECT_EQ(outcome.status, kExitSuccess);
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(outcome.out,
              "Vf: 42.6771 liters\n"
              "Vr: 55.3708 liters\n"
              "Fb: 50.1253 Hz\n"
              "Fl: 30.857 Hz\n"
              "Fh: 81.4254 Hz\n"
              "Lp: 44.5419 cm\n"
              // 345 / (2 (0.445419 + 0.732 * 0.16)) Hz; Dmin and the peak port velocity as
              // worked out independently for the engine's tests of the start-up design.
              "Minimum port diameter: 15.9107 cm\n"
              "Port resonance: 306.646 Hz\n"
              "Peak port velocity at Pmax: 22.9154 m/s at 36 Hz\n"
              "Usable peak port velocity: 20.4187 m/s at 44 Hz\n"
              "Excursion limits the output at 10-43 Hz and 64-90 Hz\n");
}

// Worked: 1 / 1.4 = 0.7142857, times 24 is 17.142857, and divided by 0.342 gives 50.12531, which
// shows as 50.1253.
TEST(DesignerTest, ResultsReadBackAsTheFloatsTheRunStored) {
    // %.9g of a float names it exactly: Fb = Qbp * Fs / Qts with Qbp = 1 / 1.4.
    const Json report = JsonReport(Design({"--json"}).out);
    // The JSON double is narrowed back to float and compared exactly. The expected value is
    // computed in double and rounded once to float, so this holds only if the report writes enough
    // digits to recover the stored float.
    const auto fb = static_cast<float>(report.at("results").at("Fb").get<double>());
    EXPECT_EQ(fb, static_cast<float>(1.0 / (2 * 0.7 * 1.0) * 24 / 0.342));
}

// One run of the option table: a trace name, the arguments without --json, and the %.6g text
// expected for some of the results.
struct OptionCase {
    const char* name;
    std::vector<std::string> args;
    std::vector<std::pair<std::string, std::string>> shown;  // result -> %.6g text
};

// The cases mix "--opt value" with "--opt=value". The last case retypes every start-up input, Fs
// padded as " 24 ", and must give the default results, so surrounding spaces in a value are
// accepted.
TEST(DesignerTest, OptionsReachTheRecordInBothForms) {
    const std::vector<OptionCase> cases = {
        {"S 0.5 gives Qbp 1",
         {"--s", "0.5"},
         {{"Fb", "70.1754"}, {"Fl", "38.5473"}, {"Vf", "21.774"}, {"Vr", "24.6581"}}},
        {"S 0.6", {"--s=0.6"}, {{"Fb", "58.4795"}, {"Fh", "100.961"}, {"Vf", "31.3546"}, {"Vr", "37.7052"}}},
        {"Gain 3 dB", {"--gain", "3"}, {{"Fl", "39.4333"}, {"Fh", "90.0017"}, {"Fb", "59.574"}, {"Vr", "36.0665"}}},
        {"driver given again as typed",
         {"--qts", "0.342", "--qes=0.353", "--fs", " 24 ", "--vas=186.16", "--pmax", "500", "--diameter", "30.38",
          "--xmax", "6", "--dp", "16", "--ports", "1", "--gain", "0"},
         {{"Vf", "42.6771"}, {"Lp", "44.5419"}}},
    };
    for (const OptionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Copied so that --json can be appended without changing the table.
        std::vector<std::string> args = c.args;
        args.emplace_back("--json");
        const Outcome outcome = Design(args);
        ASSERT_EQ(outcome.status, kExitSuccess) << outcome.err;
        // Held by value, not by reference: JsonReport returns a temporary, and a reference into
        // its "results" member would dangle after this line.
        const Json results = JsonReport(outcome.out).at("results");
        for (const auto& [result, shown] : c.shown) {
            EXPECT_EQ(Shown6(results.at(result)), shown) << result;
        }
    }
}

// Two ports roughly double Lp, 100.80 cm against 44.54 cm for one port. A tolerance is used here
// rather than Shown6 text.
TEST(DesignerTest, TwoPortsGiveTheLongerPort) {
    const Outcome outcome = Design({"--ports=2", "--json"});
    ASSERT_EQ(outcome.status, kExitSuccess);
    EXPECT_NEAR(JsonReport(outcome.out).at("results").at("Lp").get<double>(), 100.80, 0.01);
}

TEST(DesignerTest, EnglishUnitsComputeInMetricAndShowEnglish) {
    const Outcome outcome = Design({"--units", "english"});
    EXPECT_EQ(outcome.status, kExitSuccess);
    EXPECT_EQ(outcome.out,
              "Vf: 2604.31 in3\n"
              "Vr: 3378.93 in3\n"
              "Fb: 50.1253 Hz\n"
              "Fl: 30.857 Hz\n"
              "Fh: 81.4254 Hz\n"
              "Lp: 17.5362 in\n"
              "Minimum port diameter: 6.26406 in\n"  // 15.9107 cm / 2.54
              "Port resonance: 306.645 Hz\n"
              "Peak port velocity at Pmax: 22.9154 m/s at 36 Hz\n"
              "Usable peak port velocity: 20.4187 m/s at 44 Hz\n"
              "Excursion limits the output at 10-43 Hz and 64-90 Hz\n");
}

// The English defaults are the metric start-up values converted: 30.38 cm / 2.54 = 11.9606 in, 6
// mm / 25.4 = 0.23622 in, and 16 cm / 2.54 = 6.29921 in. Qts has no unit and stays 0.342.
TEST(DesignerTest, EnglishDefaultsAreTheStartupValuesAsTheWindowShowsThem) {
    const Outcome outcome = Design({"--units=english", "--json"});
    ASSERT_EQ(outcome.status, kExitSuccess);
    const Json report = JsonReport(outcome.out);
    const Json& inputs = report.at("inputs");
    EXPECT_EQ(inputs.at("Vas"), 6.574178352872);
    EXPECT_EQ(inputs.at("Diameter"), 11.960629921212);
    EXPECT_EQ(inputs.at("Xmax"), 0.236220472440945);
    EXPECT_EQ(inputs.at("Dp"), 6.2992125984);
    EXPECT_EQ(inputs.at("Qts"), 0.342);
    EXPECT_EQ(inputs.at("units"), "english");

    // The same values typed give the same report.
    const Outcome typed = Design({"--units", "english", "--vas", "6.574178352872", "--diameter", "11.960629921212",
                                  "--xmax", "0.236220472440945", "--dp", "6.2992125984", "--json"});
    // The ordered JSON documents must match key by key in written order, so typing the defaults
    // changes neither any value nor the layout of the report.
    EXPECT_EQ(JsonReport(typed.out), report);
}

// Dp 15.9 cm lies just under the minimum port diameter of 15.9107 cm, so the warning fires while
// the run still succeeds.
TEST(DesignerTest, NarrowPortWarnsAndStillSucceeds) {
    // Standard output carries the results only; the warning goes to standard error.
    const Outcome plain = Design({"--dp", "15.9"});
    EXPECT_EQ(plain.status, kExitSuccess);
    EXPECT_EQ(plain.err, std::string(kPortWarningMessage) + "\n");
    EXPECT_NE(plain.out.find("Lp: "), std::string::npos);
    EXPECT_EQ(plain.out.find("Port diameter too small"), std::string::npos);
    // Eleven lines means only the six results and five figures were printed, with no line of the
    // warning mixed in.
    EXPECT_EQ(std::count(plain.out.begin(), plain.out.end(), '\n'), 6 + 5);  // the results and the figures

    const Outcome json = Design({"--dp=15.9", "--json"});
    EXPECT_EQ(json.status, kExitSuccess);
    const Json report = JsonReport(json.out);
    EXPECT_EQ(report.at("port_warning"), true);
    // In JSON the warning is one string with embedded newlines, kept in the messages array instead
    // of going to standard error.
    EXPECT_EQ(report.at("messages"), Json::array({"Port diameter too small. Try using a larger diameter.\n"
                                                  "Note: The diameter can be used but port noise might be produced.\n"
                                                  "Calculation will continue."}));
}

TEST(DesignerTest, InfiniteResultIsWrittenAsText) {
    // S 0.5 and Gain 0 make Qbp exactly 1, so Qts 1 zeroes the divisor of Vr.
    const Outcome json = Design({"--s", "0.5", "--qts", "1", "--json"});
    ASSERT_EQ(json.status, kExitSuccess);
    // JSON has no infinity, so the infinite Vr is written as the string "inf", and the plain text
    // shows "inf" too.
    EXPECT_EQ(JsonReport(json.out).at("results").at("Vr"), "inf");
    const Outcome plain = Design({"--s", "0.5", "--qts", "1"});
    EXPECT_NE(plain.out.find("Vr: inf liters\n"), std::string::npos);
}

// One failing run: a trace name, its arguments and the exact standard-error text expected.
struct ErrorCase {
    const char* name;
    std::vector<std::string> args;
    std::string err;
};

// The table also pins the order of checks: with both Qts and Qes zero, Qts is reported.
// "Calculation Stopped" errors carry no help hint, while every usage error ends in tryHelp. Values
// such as "-0", "" and "0x10" are refused as numbers.
TEST(DesignerTest, ErrorsGoToStandardErrorWithStatusTwo) {
    // A usage error is one line, as every error is.
    const std::string tryHelp = "; try 'resonara-cli --help'\n";
    const std::vector<ErrorCase> cases = {
        {"Qts zero stops the run", {"--qts", "0"}, "Calculation Stopped: Qts can't equal 0\n"},
        {"Qts and Qes zero: Qts first", {"--qes=0", "--qts=0"}, "Calculation Stopped: Qts can't equal 0\n"},
        {"Diameter zero", {"--diameter", "0"}, "Calculation Stopped: Speaker Diameter can't equal 0\n"},
        {"Xmax zero, the last test", {"--xmax", "0.0", "--json"}, "Calculation Stopped: Xmax can't equal 0\n"},
        {"Vas zero in English", {"--units", "english", "--vas", "0"}, "Calculation Stopped: Vas can't equal 0\n"},
        {"letters", {"--fs", "abc"}, "resonara-cli: --fs: \"abc\" is not a number" + tryHelp},
        {"minus zero is no number", {"--fs=-0"}, "resonara-cli: --fs: \"-0\" is not a number" + tryHelp},
        {"empty value", {"--gain="}, "resonara-cli: --gain: \"\" is not a number" + tryHelp},
        {"hexadecimal", {"--pmax", "0x10"}, "resonara-cli: --pmax: \"0x10\" is not a number" + tryHelp},
        {"missing value", {"--json", "--fs"}, "resonara-cli: --fs needs a value" + tryHelp},
        {"unknown option", {"--bogus", "1"}, "resonara-cli: unknown option \"--bogus\"" + tryHelp},
        {"stray argument", {"24"}, "resonara-cli: unexpected argument \"24\"" + tryHelp},
        {"S not in the table", {"--s", "0.8"}, "resonara-cli: --s: \"0.8\" is not one of 0.5, 0.6, 0.7" + tryHelp},
        {"unknown unit system", {"--units=si"}, "resonara-cli: --units: \"si\" is not metric or english" + tryHelp},
        {"flag with a value", {"--json=1"}, "resonara-cli: --json takes no value" + tryHelp},
        {"curves without JSON", {"--curves"}, "resonara-cli: --curves needs --json or --batch" + tryHelp},
        {"additional Vf without box", {"--addl-vf", "2"}, "resonara-cli: --addl-vf needs --box or --build" + tryHelp},
        {"additional Vr without box",
         {"--addl-vr=2", "--json"},
         "resonara-cli: --addl-vr needs --box or --build" + tryHelp},
        {"additional volume beyond a float",
         {"--box", "--addl-vf", "1e308"},
         "resonara-cli: --addl-vf: \"1e308\" is out of range" + tryHelp},
        {"additional volume as the window reads it",
         {"--box", "--addl-vr", "-0"},
         "resonara-cli: --addl-vr: \"-0\" is not a number" + tryHelp},
        {"mode without a picture", {"--mode", "power"}, "resonara-cli: --mode needs --svg or --png" + tryHelp},
        {"unknown mode",
         {"--svg", "x.svg", "--mode=both"},
         "resonara-cli: --mode: \"both\" is not output, power or impedance" + tryHelp},
        {"box takes no value", {"--box=1"}, "resonara-cli: --box takes no value" + tryHelp},
        {"space without a build plan",
         {"--space", "40x50x60"},
         "resonara-cli: --space needs --build or --search" + tryHelp},
        {"wall without a build plan", {"--wall=2"}, "resonara-cli: --wall needs --build or --search" + tryHelp},
        {"cut-out without a build plan", {"--cutout", "20"}, "resonara-cli: --cutout needs --build" + tryHelp},
        {"cut-out of no size",
         {"--build", "--cutout", "0"},
         "resonara-cli: --cutout: \"0\" is not a positive length" + tryHelp},
        {"build plan drawn with a chart mode",
         {"--build", "--svg", "x.svg", "--mode", "power"},
         "resonara-cli: --build cannot use --mode" + tryHelp},
        {"build plan drawn cut to the chart",
         {"--build", "--png", "x.png", "--region", "chart"},
         "resonara-cli: --build cannot use --region" + tryHelp},
        {"compared build plans drawn",
         {"--compare", "a.json", "--build", "--svg", "x.svg"},
         "resonara-cli: --compare with --build cannot write --svg or --png" + tryHelp},
        // Echoed text stays on one line and cannot pass for results.
        {"control characters in a value",
         {"--fs", "5\n\nVf: 999 liters"},
         R"(resonara-cli: --fs: "5\n\nVf: 999 liters" is not a number)" + tryHelp},
        {"escape and backslash in an option",
         {"--\x1b[2J\\"},
         R"(resonara-cli: unknown option "--\x1b[2J\\")" + tryHelp},
        // The window's fields cut a text at 31 characters; the command line refuses it.
        {"32-character input",
         {"--fs", "1.000000000000000000000000000000e2"},
         "resonara-cli: --fs: value longer than 31 characters" + tryHelp},
        {"32-character volume",
         {"--box", "--addl-vf=0.000000000000000000000000000001"},
         "resonara-cli: --addl-vf: value longer than 31 characters" + tryHelp},
        {"CSV in a batch", {"--batch", "--csv", "x.csv"}, "resonara-cli: --batch cannot write --csv" + tryHelp},
    };
    // Each case must fail with empty standard output and exactly its one error line, so a partial
    // report never precedes the error.
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = Design(c.args);
        EXPECT_EQ(outcome.status, kExitFailure);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err, c.err);
    }
}

// --help wins even after a valid option and before an unknown one, and still exits with success
// and no error text.
TEST(DesignerTest, HelpNamesEveryOptionAndTheExitStatuses) {
    const Outcome outcome = Design({"--fs", "24", "--help", "--bogus"});
    EXPECT_EQ(outcome.status, kExitSuccess);
    EXPECT_EQ(outcome.err, "");
    // "--s " keeps its trailing space, so it cannot be matched inside "--svg", "--space" or
    // similar options.
    for (const char* option :
         {"--qts",     "--qes",     "--fs",      "--vas",   "--pmax", "--diameter", "--xmax",    "--dp",
          "--ports",   "--gain",    "--s ",      "--units", "--json", "--curves",   "--csv",     "--box",
          "--addl-vf", "--addl-vr", "--svg",     "--png",   "--mode", "--help",     "--version", "--design",
          "--batch",   "--region",  "--compare", "--build", "--wall", "--space",    "--cutout"}) {
        EXPECT_NE(outcome.out.find(option), std::string::npos) << option;
    }
    EXPECT_NE(outcome.out.find("Exit status"), std::string::npos);
    // Looks for the exit-status table's entry for status 2, indented two spaces.
    EXPECT_NE(outcome.out.find("  2 "), std::string::npos);
    EXPECT_NE(outcome.out.find("cannot be written"), std::string::npos);
    // The short form -h must print the identical help text.
    EXPECT_EQ(Design({"-h"}).out, outcome.out);
}

// The file is removed first, so a leftover from an earlier run cannot make this test pass.
TEST(DesignerTest, CsvHoldsAHeaderAndOneRowPerFrequency) {
    const std::string path = TestFile("resonara_curves.csv");
    std::remove(path.c_str());
    const Outcome outcome = Design({"--csv", path});
    ASSERT_EQ(outcome.status, kExitSuccess) << outcome.err;
    EXPECT_NE(outcome.out.find("Vf: 42.6771 liters"), std::string::npos);

    const std::vector<std::string> lines = Lines(path);
    // 991 lines are one header and 990 rows, one per whole hertz from 10 to 999.
    ASSERT_EQ(lines.size(), 991u);
    EXPECT_EQ(lines[0],
              "frequency_hz,output_db,excursion_limit_db,thermal_limit_db,cone_excursion_mm,port_velocity_m_s,"
              "group_delay_ms,max_output_db");
    EXPECT_EQ(lines[1].substr(0, 3), "10,");
    EXPECT_EQ(lines[990].substr(0, 4), "999,");
    for (const std::string& line : lines) {
        // Seven commas on every line, header included, means eight columns and no empty or missing
        // field.
        EXPECT_EQ(std::count(line.begin(), line.end(), ','), 7) << line;
    }
    std::remove(path.c_str());
}

// The directory does not exist, so opening the file fails. The system's reason text appears in the
// message, and nothing at all is printed to standard output.
TEST(DesignerTest, UnwritableCsvFailsWithStatusTwo) {
    const std::string path = testing::TempDir() + "no_such_directory/curves.csv";
    const Outcome outcome = Design({"--csv=" + path});
    EXPECT_EQ(outcome.status, kExitFailure);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "resonara-cli: --csv: cannot write \"" + path + "\": No such file or directory\n");
}

// Only six of the curve arrays are checked here; group_delay_ms and max_output_db are checked by
// the figures tests.
TEST(DesignerTest, CurvesAddSixArraysOf990Samples) {
    const Outcome outcome = Design({"--json", "--curves"});
    ASSERT_EQ(outcome.status, kExitSuccess);
    const Json curves = JsonReport(outcome.out).at("curves");
    for (const char* key : {"frequency_hz", "output_db", "excursion_limit_db", "thermal_limit_db", "cone_excursion_mm",
                            "port_velocity_m_s"}) {
        EXPECT_EQ(curves.at(key).size(), 990u) << key;
    }
    const Json& frequencies = curves.at("frequency_hz");
    EXPECT_EQ(frequencies.front(), 10);
    EXPECT_EQ(frequencies.back(), 999);
    // Without --curves the report carries no "curves" key at all.
    EXPECT_FALSE(JsonReport(Design({"--json"}).out).contains("curves"));
}

TEST(DesignerTest, CsvAndJsonCarryTheSameCurveValues) {
    const std::string path = TestFile("resonara_same_curves.csv");
    const Outcome outcome = Design({"--json", "--curves", "--csv", path});
    ASSERT_EQ(outcome.status, kExitSuccess);
    const std::vector<std::string> lines = Lines(path);
    std::remove(path.c_str());
    const Json curves = JsonReport(outcome.out).at("curves");
    ASSERT_EQ(lines.size(), 991u);
    // The sample at Fb, 50 Hz, in the middle of the passband, column by column:
    // each column of the CSV is named by its key in the JSON report.
    const std::vector<std::string> columns = Fields(lines[0]);
    const std::vector<std::string> row = Fields(lines[41]);
    ASSERT_EQ(row.size(), columns.size());
    EXPECT_EQ(row[0], "50");
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // Exact equality means both writers must round this sample to the same double in each
        // column.
        EXPECT_EQ(std::strtod(row[i].c_str(), nullptr), curves.at(columns[i]).at(40).get<double>()) << columns[i];
    }
}

// The figures above check out: 6 * sqrt(500 / 3510.913) = 6 * 0.377376 = 2.26426 mm of excursion
// at sample 40.
TEST(DesignerTest, CurvesCarryConeExcursionAndPortVelocityAtPmax) {
    // Worked by hand at 50 Hz for the start-up design: Pd / eta0 = 72.07921 W, x = 50 / 50.12531,
    // |D|^2 / port branch = 48.709, Px = 3510.913 W, excursion 6 * sqrt(500 / 3510.913) mm;
    // the port carries 7.01324 times the cone's 2 pi 50 * 2.264260e-3 * 0.07248782 m^3/s
    // over pi 0.08^2 m^2.
    const Outcome outcome = Design({"--json", "--curves"});
    ASSERT_EQ(outcome.status, kExitSuccess);
    const Json curves = JsonReport(outcome.out).at("curves");
    EXPECT_NEAR(curves.at("cone_excursion_mm").at(40).get<double>(), 2.264260, 1e-6);
    EXPECT_NEAR(curves.at("port_velocity_m_s").at(40).get<double>(), 17.98581, 1e-5);
}

// With zero ports no area carries the air, so every one of the 990 velocity samples must be the
// string "inf".
TEST(DesignerTest, PortVelocityWithoutPortsIsWrittenAsInf) {
    const Outcome outcome = Design({"--ports", "0", "--json", "--curves"});
    ASSERT_EQ(outcome.status, kExitSuccess) << outcome.err;
    const Json velocity = JsonReport(outcome.out).at("curves").at("port_velocity_m_s");
    ASSERT_EQ(velocity.size(), 990u);
    EXPECT_TRUE(std::all_of(velocity.begin(), velocity.end(), [](const Json& v) { return v == "inf"; }));
}

}  // namespace
}  // namespace resonara
