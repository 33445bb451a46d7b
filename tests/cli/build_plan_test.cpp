// --build: the plan in JSON, in plain lines and as a CSV cut list, the
// "port_fits" figure of every JSON run, and the drawing.
#include <gtest/gtest.h>

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "chart/build_drawing.h"
#include "chart_qt/qt_surface.h"
#include "cli/designer_run.h"
#include "cli/options.h"
#include "tests/cli/designer_fixture.h"
#include "tests/cli/png_fixture.h"

namespace resonara {
namespace {

using namespace test;
using Json = nlohmann::json;

const std::vector<std::string> kDataSheetDriver = {"--qts", "0.34",   "--qes", "0.38",   "--fs", "22.3",       "--vas",
                                                   "136.2", "--pmax", "220",   "--xmax", "9",    "--diameter", "19.87"};

std::vector<std::string> DataSheetDriver(std::vector<std::string> more) {
    more.insert(more.begin(), kDataSheetDriver.begin(), kDataSheetDriver.end());
    return more;
}

Json JsonOf(const std::vector<std::string>& args) {
    std::vector<std::string> withJson = args;
    withJson.emplace_back("--json");
    const Outcome outcome = Design(withJson);
    EXPECT_EQ(outcome.status, kExitSuccess) << outcome.err;
    return Json::parse(outcome.out);
}

void ExpectNear(const Json& numbers, const std::vector<double>& expected, double tolerance) {
    ASSERT_EQ(numbers.size(), expected.size()) << numbers;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(numbers[i].get<double>(), expected[i], tolerance) << "element " << i;
    }
}

struct BoardSize {
    const char* name;
    double a, b;
};

void ExpectBoards(const Json& boards, const std::vector<BoardSize>& expected, double tolerance) {
    ASSERT_EQ(boards.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(boards[i]["name"], expected[i].name);
        EXPECT_NEAR(boards[i]["a"].get<double>(), expected[i].a, tolerance);
        EXPECT_NEAR(boards[i]["b"].get<double>(), expected[i].b, tolerance);
        EXPECT_EQ(boards[i]["count"], 1);
    }
}

// The start-up design's box, from the Box Calculator's figures worked by hand
// (tests/cli/box_report_test.cpp): inside 47.475122 x 76.909698, chambers
// 14.140939 and 15.164692 deep; walls 1.8 cm:
//   outside 51.075122 x 80.509698 x (14.140939 + 15.164692 + 5.4 = 34.705631);
//   the sides and the top and bottom are 14.140939 + 1.8 + 15.164692 = 31.105631 deep.
// The port of 16 cm runs down from the top, the longest side. Centred at
// 23.737561 its tube passes in front of the 30.38 cm cone; at the right end
// (31.475 to 47.475) it still comes within 7.7 cm of the cone's centre, and
// one tube cannot split: it stays centred, 14.140939 / 2 from the front.
// It is 16 - 14.140939 = 1.859061 wider than the chamber is deep. Two ports of
// 13.1 cm, 65.83 cm long, fit (tests/engine/port_advice_figures.py).
TEST(BuildPlan, StartupBoxIsTheHandWorkedOne) {
    const Json report = JsonOf({"--build"});
    const Json& build = report["build"];
    constexpr double kTolerance = 2e-5;
    EXPECT_EQ(build["wall"], 1.8);
    ExpectNear(build["outer"], {51.075122, 80.509698, 34.705631}, kTolerance);
    ExpectBoards(build["boards"],
                 {{"front", 51.075122, 80.509698},
                  {"back", 51.075122, 80.509698},
                  {"left", 80.509698, 31.105631},
                  {"right", 80.509698, 31.105631},
                  {"top", 47.475122, 31.105631},
                  {"bottom", 47.475122, 31.105631},
                  {"inner baffle", 47.475122, 76.909698}},
                 kTolerance);
    EXPECT_EQ(build["driver_hole"]["diameter"], 30.38);
    EXPECT_EQ(build["driver_hole"]["from_cone"], true);
    ExpectNear(build["driver_hole"]["centre"], {23.737561, 38.454849}, kTolerance);
    EXPECT_EQ(build["ports"]["board"], "top");
    EXPECT_EQ(build["ports"]["along"], "width");
    ASSERT_EQ(build["ports"]["holes"].size(), 1u);
    ExpectNear(build["ports"]["holes"][0], {23.737561, 7.0704695}, kTolerance);

    EXPECT_EQ(build["port_fits"], false);
    EXPECT_EQ(report["figures"]["port_fits"], false);
    EXPECT_NEAR(build["port_fit"]["diameter_excess"].get<double>(), 1.859061, kTolerance);
    EXPECT_LT(build["port_fit"]["length_excess"].get<double>(), 0);
    EXPECT_LT(build["port_fit"]["row_excess"].get<double>(), 0);
    EXPECT_EQ(build["advice"]["change"], "more ports");
    EXPECT_EQ(build["advice"]["ports"], 2);
    EXPECT_EQ(build["advice"]["Dp"], 13.1);
    EXPECT_NEAR(build["advice"]["Lp"].get<double>(), 65.83055877685547, 1e-12);
}

// The data sheet's driver at Dp 13: the plan says which rule fails, by how
// much, and what to change, after the results; and exits 0.
TEST(BuildPlan, PlainPlanNamesTheFailingRuleAndTheAdvice) {
    const Outcome outcome = Design(DataSheetDriver({"--dp", "13", "--build"}));
    ASSERT_EQ(outcome.status, kExitSuccess) << outcome.err;
    const std::vector<std::string> lines = SplitLines(outcome.out);
    const auto has = [&lines](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_EQ(lines[5], "Lp: 49.2764 cm");
    EXPECT_TRUE(
        has("Build plan: boards 1.8 cm thick; front and back overlap the sides, top and bottom sit "
            "between the sides"));
    EXPECT_TRUE(has("Cut list (cm):"));
    EXPECT_TRUE(has("Ports fit the front chamber: no"));
    // 13 cm in a front chamber 12.7225 cm deep.
    EXPECT_TRUE(has("  Dp is 0.277518 cm more than the chamber's shortest side, 12.7225 cm"));
    EXPECT_TRUE(has("Advice: 2 ports of Dp 9.8 cm, each Lp 59.648 cm long (--ports 2 --dp 9.8)"));
    EXPECT_TRUE(has("  That is the cone's diameter: give the data sheet's cut-out diameter with --cutout"));
    EXPECT_EQ(outcome.err, "");
}

// The advice taken: two ports of 9.8 cm, 59.648 cm long, in a front chamber
// of 43.045227 x 69.733269 x 13.278576 (tests/engine/port_advice_figures.py).
// Centred, or as one row at the right end, a tube passes in front of the
// driver's hole of 19.87 cm at 21.52 across; split against the two sides
// (0 to 9.8 and 33.245 to 43.045) both clear it by 11.72 - 9.935 cm.
TEST(BuildPlan, TwoPortsSplitEitherSideOfTheDriver) {
    const Json build = JsonOf(DataSheetDriver({"--dp", "9.8", "--ports", "2", "--build"}))["build"];
    EXPECT_EQ(build["port_fits"], true);
    EXPECT_FALSE(build.contains("advice"));
    const Json& holes = build["ports"]["holes"];
    ASSERT_EQ(holes.size(), 2u);
    ExpectNear(holes[0], {4.9, 6.639288}, 1e-5);
    ExpectNear(holes[1], {38.145227, 6.639288}, 1e-5);
    ExpectNear(build["port_fit"]["chamber"], {69.733269, 43.045227, 13.278576}, 1e-5);
}

// English units, walls 0.75 in by default. The start-up design's Box
// Calculator in cubic inches: port volume 3.1496063^2 * 17.5361748 * 3.14159
// = 546.5085; totals 3150.8234 and 3378.9336; length 6529.757^0.333333333 =
// 18.690990, width 30.279404, depths 5.567297 and 5.970353. Outside
// 20.190990 x 31.779404 x 13.787650; the port of 6.2992126 in stays centred,
// 9.345495 from the top's left edge and 2.783649 from its front edge.
TEST(BuildPlan, EnglishUnitsAndTheirWall) {
    const Json report = JsonOf({"--units", "english", "--build", "--cutout", "11"});
    const Json& build = report["build"];
    EXPECT_EQ(build["wall"], 0.75);
    ExpectNear(build["outer"], {20.190990, 31.779404, 13.787650}, 2e-5);
    ExpectNear(build["inner"], {18.690990, 30.279404, 5.567297, 5.970353}, 2e-5);
    EXPECT_EQ(build["driver_hole"]["diameter"], 11);
    EXPECT_EQ(build["driver_hole"]["from_cone"], false);
    ExpectNear(build["ports"]["holes"][0], {9.345495, 2.783649}, 2e-5);
    EXPECT_NEAR(build["port_fit"]["diameter_excess"].get<double>(), 0.731915, 2e-5);
    // Diameters are advised in sixteenths of an inch.
    const double advised = build["advice"]["Dp"].get<double>();
    EXPECT_EQ(advised * 16, std::floor(advised * 16));

    const Outcome plain = Design({"--units", "english", "--build"});
    EXPECT_NE(plain.out.find("\nCut list (in):\n"), std::string::npos);
    EXPECT_NE(plain.out.find("Outside: 20.191 x 31.7794 x 13.7877 in (length x width x depth)\n"), std::string::npos);
}

// Every JSON run says whether its port fits: the Box Calculator's box
// without --space, the box in the space with it; batch lines and compared
// designs too.
TEST(BuildPlan, EveryJsonRunSaysWhetherThePortFits) {
    EXPECT_EQ(JsonOf({})["figures"]["port_fits"], false);
    const std::vector<std::string> twoPorts = DataSheetDriver({"--dp", "9.8", "--ports", "2"});
    EXPECT_EQ(JsonOf(twoPorts)["figures"]["port_fits"], true);
    std::vector<std::string> inASpace = twoPorts;
    for (const char* arg : {"--build", "--space", "100x100x40"}) inASpace.emplace_back(arg);
    const Json shallow = JsonOf(inASpace);
    EXPECT_EQ(shallow["figures"]["port_fits"], false);
    EXPECT_EQ(shallow["build"]["fits_space"], true);

    const std::string fits = WriteTestFile("fits.json", R"({"Dp": 9.8, "Ports": 2, "Qts": 0.34, "Qes": 0.38,
        "Fs": 22.3, "Vas": 136.2, "Pmax": 220, "Xmax": 9, "Diameter": 19.87})");
    const std::vector<std::string> lines =
        SplitLines(Design({"--compare", fits, "--compare", fits, "--json", "--build"}).out);
    ASSERT_EQ(lines.size(), 2u);
    for (const std::string& line : lines) {
        const Json report = Json::parse(line);
        EXPECT_EQ(report["figures"]["port_fits"], true);
        EXPECT_EQ(report["build"]["port_fits"], true);
    }
    std::remove(fits.c_str());
}

// The cut list as CSV: one row per board, the sizes reading back as the JSON's.
TEST(BuildPlan, CsvIsTheCutList) {
    const std::string path = TestFile("cut_list.csv");
    const Outcome outcome = Design({"--build", "--csv", path});
    ASSERT_EQ(outcome.status, kExitSuccess) << outcome.err;
    const std::vector<std::string> rows = Lines(path);
    std::remove(path.c_str());
    const Json boards = JsonOf({"--build"})["build"]["boards"];
    ASSERT_EQ(rows.size(), 1 + boards.size());
    EXPECT_EQ(rows[0], "board,a_cm,b_cm,count");
    for (std::size_t i = 0; i < boards.size(); ++i) {
        const std::string& row = rows[i + 1];
        const std::size_t first = row.find(',');
        const std::size_t second = row.find(',', first + 1);
        EXPECT_EQ(row.substr(0, first), boards[i]["name"]);
        EXPECT_EQ(std::stod(row.substr(first + 1)), boards[i]["a"].get<double>());
        EXPECT_EQ(std::stod(row.substr(second + 1)), boards[i]["b"].get<double>());
        EXPECT_EQ(row.substr(row.rfind(',') + 1), "1");
    }
}

using BuildDrawing = GuiApplicationTest;

// The PNG is the plan drawn by the window's own surface on the picture's
// 768 x 554 pixels: the page white, the boards the section cuts in the
// darker wood; the SVG is the same drawing, with the texts of the cut list.
TEST_F(BuildDrawing, PngAndSvgDrawThePlan) {
    const QImage png = PngOf({"--build"}, "plan.png");
    ASSERT_EQ(png.width(), 768);
    ASSERT_EQ(png.height(), 554);

    DesignerOptions options;
    options.build = true;
    const DesignerRun run = RunDesign(options);
    QImage painted(768, 554, QImage::Format_RGB32);
    painted.fill(Qt::black);
    {
        QtSurface surface(painted);
        DrawBuildPlan(surface, *run.build);
    }
    EXPECT_TRUE(png == painted);
    EXPECT_EQ(png.pixelColor(0, 0), QColor(255, 255, 255));
    EXPECT_EQ(png.pixelColor(767, 553), QColor(255, 255, 255));
    // The front view's left side, cut: its outer edge at 68, 1.8 cm (some 8
    // pixels) thick, half way down.
    EXPECT_EQ(png.pixelColor(71, 250), QColor(205, 160, 100));

    const std::string path = TestFile("plan.svg");
    ASSERT_EQ(Design({"--build", "--svg", path}).status, kExitSuccess);
    const std::string svg = ReadAll(path);
    std::remove(path.c_str());
    EXPECT_NE(svg.find(R"(width="768" height="554")"), std::string::npos);
    EXPECT_NE(svg.find(">Cut list (cm)</text>"), std::string::npos);
    EXPECT_NE(svg.find(">inner baffle</text>"), std::string::npos);
    EXPECT_NE(svg.find(R"(fill="#cda064")"), std::string::npos);
}

}  // namespace
}  // namespace resonara
