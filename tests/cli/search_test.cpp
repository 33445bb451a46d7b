// --search and --drivers: the fronts and rankings they find, the lines they
// write and how those lines open again.
#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/designer.h"
#include "tests/cli/designer_fixture.h"

namespace resonara {
namespace {

using namespace test;
using Json = nlohmann::json;

std::vector<Json> JsonLines(const std::string& text) {
    std::vector<Json> lines;
    for (const std::string& line : SplitLines(text)) lines.push_back(Json::parse(line));
    return lines;
}

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// A design of a front: its grid values and the three objectives.
struct FrontRow {
    double S;
    double gain_dB;
    double ports;
    double Dp;
    double Fl_Hz;
    double totalVolume;
    double loudness_dB;
};

struct SearchCase {
    const char* name;
    std::vector<std::string> args;
    std::vector<FrontRow> front;  // best first
};

void ExpectFront(const std::vector<Json>& lines, const std::vector<FrontRow>& front) {
    ASSERT_EQ(lines.size(), front.size());
    for (std::size_t i = 0; i < front.size(); ++i) {
        SCOPED_TRACE("design " + std::to_string(i + 1));
        const Json& line = lines[i];
        const FrontRow& row = front[i];
        EXPECT_EQ(line["inputs"]["s"].get<double>(), row.S);
        EXPECT_EQ(line["inputs"]["Gain"].get<double>(), row.gain_dB);
        EXPECT_EQ(line["inputs"]["Ports"].get<double>(), row.ports);
        EXPECT_EQ(line["inputs"]["Dp"].get<double>(), row.Dp);
        EXPECT_NEAR(line["results"]["Fl"].get<double>(), row.Fl_Hz, 1e-6);
        EXPECT_NEAR(line["box"]["total_volume"].get<double>(), row.totalVolume, 1e-5);
        EXPECT_NEAR(line["search"]["loudness_db"].get<double>(), row.loudness_dB, 1e-6);
        EXPECT_EQ(line["search"]["rank"].get<std::size_t>(), i + 1);
        EXPECT_EQ(line["port_warning"], false);
    }
}

const std::vector<std::string> kStartupIn100Liters = {
    "--search", "--max-volume", "100", "--gain-range", "0:6:1", "--dp-range", "10:16:1", "--max-ports", "2"};

// The fronts come from tests/search/search_working.py, an independent working
// of the same grids in python3 from the definitions of the search: it walks
// every design through single runs, decides feasibility, keeps the smallest
// box of each S and Gain, takes the Pareto front and ranks it; it also holds
// that front against the front of every feasible design of the grid, so no
// design of the grid beats or matches one of these. Its margins show no design
// of these grids within 2e-4 of a limit.
const SearchCase kCases[] = {
    {"start-up driver in 100 liters",
     kStartupIn100Liters,
     {
         {0.6, 0, 2, 12, 33.8730965, 81.3877563, 105.818542},
         {0.7, 3, 2, 14, 39.4333153, 94.3632278, 110.201683},
         {0.6, 2, 2, 13, 40.1482964, 73.2425613, 109.762985},
         {0.7, 4, 2, 14, 42.696743, 87.7360153, 111.66366},
     }},
    {"10-inch driver in English units in a space of 18.2 x 22 x 20 in, walls 0.75 in",
     {"--search",   "--units",
      "english",    "--qts",
      "0.4",        "--qes",
      "0.45",       "--fs",
      "30",         "--vas",
      "2.5",        "--pmax",
      "400",        "--diameter",
      "8.6",        "--xmax",
      "0.4",        "--space",
      "18.2x22x20", "--wall",
      "0.75",       "--max-port-velocity",
      "22",         "--min-port-resonance",
      "1.5",        "--gain-range",
      "0:8:1",      "--dp-range",
      "2:6:0.5",    "--max-ports",
      "3"},
     {
         {0.7, 4, 2, 4, 45.6321449, 2823.48145, 111.693488},
         {0.6, 4, 2, 4, 50.6150894, 2133.24292, 112.815459},
         {0.7, 6, 2, 4.5, 53.329319, 2662.07227, 115.183534},
         {0.7, 7, 2, 4.5, 57.5654221, 2494.23682, 116.666334},
         {0.7, 8, 2, 4.5, 62.0789757, 2348.00708, 118.573986},
     }},
    {"start-up driver in 100 liters, loudest, Fl at most 40 Hz and 106 dB at least",
     With(kStartupIn100Liters, {"--goal", "loudest", "--max-fl", "40", "--min-loudness", "106"}),
     {
         {0.7, 3, 2, 14, 39.4333153, 94.3632278, 110.201683},
     }},
};

TEST(SearchTest, FindsTheFrontOfTheIndependentWorking) {
    for (const SearchCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = Design(With(c.args, {"--json"}));
        ASSERT_EQ(outcome.status, kExitSuccess) << outcome.err;
        EXPECT_EQ(outcome.err, "");
        ExpectFront(JsonLines(outcome.out), c.front);
    }
}

// A line without its "search" object: what a single run of the design writes.
// A line as a run of its design alone gives it: without the search's own
// figures, and without the port's fit, which a search in a space judges in the
// space's box and a run alone in the Box Calculator's.
std::string WithoutSearch(const std::string& line) {
    Json json = Json::parse(line);
    json.erase("search");
    json["figures"].erase("port_fits");
    return json.dump();
}

std::string WithoutFit(const std::string& line) {
    Json json = Json::parse(line);
    json["figures"].erase("port_fits");
    return json.dump();
}

TEST(SearchTest, EveryLineOpensAsItStandsAndGivesTheSameRun) {
    for (const SearchCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> lines = SplitLines(Design(With(c.args, {"--json"})).out);
        for (const std::string& line : lines) {
            const Outcome again = Design({"--design", WriteTestFile("line.json", line), "--json", "--box"});
            ASSERT_EQ(again.status, kExitSuccess) << again.err;
            EXPECT_EQ(WithoutFit(again.out), WithoutSearch(line));
        }
        std::string all;
        for (const std::string& line : lines) all += line + "\n";
        std::istringstream in(all);
        std::ostringstream out;
        std::ostringstream err;
        ASSERT_EQ(RunDesigner({"--batch", "--box"}, in, out, err), kExitSuccess) << err.str();
        const std::vector<std::string> batch = SplitLines(out.str());
        ASSERT_EQ(batch.size(), lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(WithoutFit(batch[i]), WithoutSearch(lines[i]));
    }
}

TEST(SearchTest, TopKeepsTheFirstAndPlainOutputIsATable) {
    const Outcome top = Design(With(kStartupIn100Liters, {"--json", "--top", "2"}));
    ExpectFront(JsonLines(top.out), {kCases[0].front[0], kCases[0].front[1]});
    const Outcome plain = Design(kStartupIn100Liters);
    ASSERT_EQ(plain.status, kExitSuccess) << plain.err;
    const std::vector<std::string> lines = SplitLines(plain.out);
    ASSERT_EQ(lines.size(), 2 + kCases[0].front.size());
    EXPECT_EQ(lines[0], "#    S  Gain  Ports  Dp    Fl     Fh  Volume  Loudness  Port air    Lp");
    EXPECT_EQ(lines[1], "          dB         cm    Hz     Hz  liters        dB       m/s    cm");
    EXPECT_EQ(lines[2].substr(0, 44), "1  0.6     0      2  12  33.9  101.0    81.4");
}

TEST(SearchTest, NothingFeasibleWritesNoDesignAndNamesTheLimit) {
    // The working: in 5 liters the box size and the port's fit both rule out
    // all 294 designs of the grid; the box comes first.
    const Outcome outcome = Design({"--search", "--max-volume", "5", "--gain-range", "0:6:1", "--dp-range", "10:16:1",
                                    "--max-ports", "2", "--json"});
    EXPECT_EQ(outcome.status, kExitFailure);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err,
              "resonara-cli: no design of the 294 searched is feasible: the box's total volume (--max-volume) ruled "
              "out the most, 294\n");
}

TEST(SearchTest, AFileThatCannotBeWrittenStopsTheSearchBeforeItRuns) {
    const std::string missing = TestFile("no-such-folder/front.svg");
    const Outcome outcome = Design({"--search", "--max-volume", "100", "--front-svg", missing});
    EXPECT_EQ(outcome.status, kExitFailure);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err.rfind("resonara-cli: --front-svg: cannot write \"" + missing + "\": ", 0), 0u) << outcome.err;
}

TEST(SearchTest, DriverValuesTheRunRefusesStopTheSearchAsTheyStopARun) {
    const Outcome outcome = Design({"--search", "--max-volume", "100", "--xmax", "0"});
    EXPECT_EQ(outcome.status, kExitFailure);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "Calculation Stopped: Xmax can't equal 0\n");
}

struct RankedDriver {
    const char* name;
    FrontRow design;
};

// The same working, each driver searched alone on the grid below and its best
// design for loudness taken, the loudest first; the stiff 12-inch driver has
// no feasible design there.
const RankedDriver kRankedDrivers[] = {
    {"12-inch", {0.7, 9, 1, 14, 70.4056473, 33.49823, 119.002488}},
    {"long-throw 10-inch", {0.7, 12, 1, 14, 69.0495911, 26.3277817, 118.845226}},
    {"start-up", {0.6, 6, 2, 12, 55.6116219, 53.7054634, 116.179769}},
    {"small 8-inch", {0.5, 3, 2, 6, 90.2101212, 6.06095695, 110.610883}},
};

constexpr const char* kDriverLines =
    R"({"name": "small 8-inch", "Qts": 0.3, "Qes": 0.33, "Fs": 38, "Vas": 30, "Pmax": 150, "Diameter": 16.5, "Xmax": 5}
{"name": "long-throw 10-inch", "Qts": 0.45, "Qes": 0.5, "Fs": 28, "Vas": 45, "Pmax": 300, "Diameter": 21, "Xmax": 12}
{"name": "stiff 12-inch", "Qts": 0.28, "Qes": 0.3, "Fs": 35, "Vas": 60, "Pmax": 400, "Diameter": 26, "Xmax": 8}
{"name": "12-inch", "Qts": 0.38, "Qes": 0.42, "Fs": 30, "Vas": 80, "Pmax": 250, "Diameter": 26, "Xmax": 6}

{"name": "start-up", "Qts": 0.342, "Qes": 0.353, "Fs": 24, "Vas": 186.16, "Pmax": 500, "Diameter": 30.38, "Xmax": 6}
{"name": "no Xmax", "Qts": 0.342, "Qes": 0.353, "Fs": 24, "Vas": 186.16, "Pmax": 500, "Diameter": 30.38}
{"name": "typo", "qts": 0.3}
)";

std::vector<std::string> DriverSearch(const std::string& path) {
    return {"--drivers",           path,     "--max-volume",         "80", "--gain-range", "0:12:3",
            "--dp-range",          "4:14:2", "--max-ports",          "3",  "--goal",       "loudest",
            "--max-port-velocity", "25",     "--min-port-resonance", "1.5"};
}

TEST(SearchTest, DriversAreRankedByTheirBestDesignWhateverTheThreads) {
    const std::string path = WriteTestFile("drivers.jsonl", kDriverLines);
    const Outcome outcome = Design(With(DriverSearch(path), {"--json", "--threads", "1"}));
    ASSERT_EQ(outcome.status, kExitSuccess) << outcome.err;
    const std::vector<Json> lines = JsonLines(outcome.out);
    ASSERT_EQ(lines.size(), std::size(kRankedDrivers));
    std::vector<FrontRow> designs;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(SplitLines(outcome.out)[i].rfind("{\"name\":", 0), 0u) << i;
        EXPECT_EQ(lines[i]["name"], kRankedDrivers[i].name);
        designs.push_back(kRankedDrivers[i].design);
    }
    ExpectFront(lines, designs);
    EXPECT_EQ(outcome.err, "resonara-cli: " + path + ": line 7 (no Xmax): skipped: lacks Xmax\n" +
                               "resonara-cli: " + path + ": line 8 (typo): skipped: unknown key \"qts\"\n" +
                               "resonara-cli: 2 of 7 drivers skipped\n" +
                               "resonara-cli: 1 of 5 drivers have no feasible design\n");
    for (const char* threads : {"2", "3"}) {
        const Outcome parallel = Design(With(DriverSearch(path), {"--json", "--threads", threads}));
        EXPECT_EQ(parallel.out, outcome.out) << threads << " threads";
        EXPECT_EQ(parallel.err, outcome.err) << threads << " threads";
    }
    const Outcome best = Design(With(DriverSearch(path), {"--json", "--top", "1"}));
    ASSERT_EQ(JsonLines(best.out).size(), 1u);
    EXPECT_EQ(SplitLines(best.out).front(), SplitLines(outcome.out).front());
    // Each line opens as its driver's design, name and all.
    const Outcome again = Design({"--design", WriteTestFile("best.json", SplitLines(best.out).front()), "--search",
                                  "--max-volume", "80", "--json", "--top", "1"});
    EXPECT_EQ(JsonLines(again.out).front()["name"], "12-inch");
    std::remove(path.c_str());
}

// A driver in inches joins a metric search as the window's "&Metric" command
// turns it: the start-up driver as its English fields show it is the start-up
// driver again, and its best design the one a search of that driver finds.
TEST(SearchTest, DriversInOtherUnitsAreConvertedAsTheUnitsCommandsConvert) {
    const std::string path =
        WriteTestFile("inches.jsonl",
                      R"({"name": "inches", "units": "english", "Qts": 0.342, "Qes": 0.353, "Fs": 24, )"
                      R"("Vas": 6.574178352872, "Pmax": 500, "Diameter": 11.960629921212, "Xmax": 0.236220472440945})");
    const Outcome inches = Design({"--drivers", path, "--max-volume", "100", "--json", "--top", "1"});
    ASSERT_EQ(inches.status, kExitSuccess) << inches.err;
    const Outcome startup = Design({"--search", "--max-volume", "100", "--json", "--top", "1"});
    EXPECT_EQ(inches.out, R"({"name":"inches",)" + startup.out.substr(1));
    std::remove(path.c_str());
}

TEST(SearchTest, DriversOfTheQspeakersDatabaseAreNamedWhenSkippedOrOdd) {
    const std::string fixture = RESONARA_SOURCE_DIR "/tests/design_io/qspeakers_fixture.xml";
    const Outcome outcome = Design({"--drivers", fixture, "--max-volume", "100"});
    EXPECT_NE(
        outcome.err.find("resonara-cli: " + fixture + ": speaker 3 (ACME UNRATED): skipped: lacks Pmax and Xmax\n"),
        std::string::npos)
        << outcome.err;
    EXPECT_NE(outcome.err.find("resonara-cli: " + fixture + ": speaker 4 (ACME ODD Q): warning: Qts 0.5 disagrees"),
              std::string::npos)
        << outcome.err;
    EXPECT_NE(outcome.err.find("resonara-cli: 4 of 7 drivers skipped\n"), std::string::npos) << outcome.err;
}

struct OptionError {
    std::vector<std::string> args;
    const char* error;
};

TEST(SearchTest, OptionsThatMeanNothingWithoutASearchOrClashWithItAreRefused) {
    const OptionError cases[] = {
        {{"--max-volume", "50"}, "--max-volume needs --search"},
        {{"--gain-range", "0:6:1"}, "--gain-range needs --search"},
        {{"--front-svg", "f.svg"}, "--front-svg needs --search"},
        {{"--threads", "2", "--search", "--max-volume", "50"}, "--threads needs --drivers"},
        {{"--search"}, "--search needs --max-volume or --space"},
        {{"--search", "--max-volume", "50", "--space", "40x50x60"}, "--max-volume and --space cannot be used together"},
        {{"--search", "--max-volume", "50", "--batch"}, "--search cannot be used with --batch or --compare"},
        {{"--search", "--max-volume", "50", "--csv", "c.csv"}, "--search cannot write --csv"},
        {{"--search", "--max-volume", "50", "--gain", "3"},
         "--search chooses --gain itself; give --gain-range, --dp-range or --max-ports"},
        {{"--search", "--max-volume", "50", "--s", "0.5"},
         "--search chooses --s itself; give --gain-range, --dp-range or --max-ports"},
        {{"--search", "--max-volume", "50", "--gain-range", "6:0:1"},
         R"(--gain-range: "6:0:1" is not a range from MIN up to MAX by a positive STEP)"},
        {{"--search", "--max-volume", "50", "--dp-range", "5:30"}, R"(--dp-range: "5:30" is not MIN:MAX:STEP)"},
        {{"--search", "--max-volume", "50", "--gain-range", "0:12:0.001"},
         R"(--gain-range: "0:12:0.001" gives more than 1000 values)"},
        {{"--search", "--max-volume", "50", "--max-ports", "0"},
         R"(--max-ports: "0" is not a whole number from 1 to 16)"},
        {{"--search", "--max-volume", "0"}, R"(--max-volume: "0" is not a number above 0)"},
        {{"--search", "--max-volume", "50", "--goal", "cheapest"},
         R"(--goal: "cheapest" is not deepest, loudest or smallest)"},
        {{"--drivers", "d.jsonl", "--max-volume", "50", "--front-svg", "f.svg"},
         "--front-svg and --front-png draw the front of one driver, not of --drivers"},
    };
    for (const OptionError& c : cases) {
        const Outcome outcome = Design(c.args);
        EXPECT_EQ(outcome.status, kExitFailure) << c.error;
        EXPECT_EQ(outcome.err, std::string("resonara-cli: ") + c.error + "; try 'resonara-cli --help'\n");
    }
    // A grid too large for one search is refused before it is walked: 3 S, 1000 gains, 991 port diameters and 16 counts
    // of ports.
    const Outcome large = Design({"--search", "--max-volume", "50", "--gain-range", "0:99.9:0.1", "--dp-range",
                                  "1:100:0.1", "--max-ports", "16"});
    EXPECT_EQ(large.status, kExitFailure);
    EXPECT_EQ(large.err, "resonara-cli: a grid of 47568000 designs is more than the 400000 one search walks\n");
}

}  // namespace
}  // namespace resonara
