// --compare: several design files on one chart, one JSON line each, and the
// chart pictures cut to the chart.
#include <gtest/gtest.h>

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QSize>
#include <QString>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "chart/overlay_chart.h"
#include "cli/designer.h"
#include "cli/designer_run.h"
#include "cli/options.h"
#include "tests/cli/designer_fixture.h"
#include "tests/cli/png_fixture.h"
#include "tests/cli/svg_texts.h"
#include "tests/cli/window_paint_fixture.h"

namespace resonara {
namespace {

using namespace test;

// Three designs: two named, one in English units named by its file.
class CompareTest : public ::testing::Test {
protected:
    // Each test gets three fresh design files, and their order in paths_ is the order they are
    // compared, so paths_[i] and the i-th output line refer to the same design. The third file has
    // no "name", so the design falls back to its file name. That name carries the test's name, as
    // the expected "CompareTest.<test>.inch.json" strings show.
    void SetUp() override {
        paths_ = {
            WriteTestFile("sub12.json", R"({"name": "12-inch sub", "Qts": 0.38, "Fs": 28, "Vas": 120, "s": 0.6})"),
            WriteTestFile("loud.json", R"({"name": "Loud <&> one", "Gain": 4})"),
            WriteTestFile("inch.json", R"({"units": "english", "Dp": 5, "s": 0.5})"),
        };
    }
    // Runs after every test, even one that stopped on a failed ASSERT, so the written files never
    // outlive their test.
    void TearDown() override {
        for (const std::string& path : paths_) std::remove(path.c_str());
    }

    // Gives one "--compare path" pair per file, in paths_ order; three files make six arguments.
    // Tests append their own options after these.
    std::vector<std::string> CompareArgs() const {
        std::vector<std::string> args;
        for (const std::string& path : paths_) {
            args.emplace_back("--compare");
            args.push_back(path);
        }
        return args;
    }

    std::vector<std::string> paths_;
};

// With --json the run prints one report per design, in the order the files were given.
TEST_F(CompareTest, JsonGivesOneNamedLinePerDesignInOrder) {
    std::vector<std::string> args = CompareArgs();
    args.emplace_back("--json");
    const Outcome outcome = Design(args);
    ASSERT_EQ(outcome.status, kExitSuccess) << outcome.err;
    std::vector<Json> lines = JsonLines(outcome.out);
    ASSERT_EQ(lines.size(), 3u);
    // The name leads, then the inputs, led by Qts.
    EXPECT_EQ(Keys(lines[0]).at(0), "name");
    EXPECT_EQ(lines[0].at("name"), "12-inch sub");
    EXPECT_EQ(KeyBefore(lines[0], "inputs"), "name");
    EXPECT_EQ(Keys(lines[0].at("inputs")).at(0), "Qts");
    EXPECT_EQ(lines[0].at("inputs").at("Qts"), 0.38);
    EXPECT_EQ(lines[1].at("name"), "Loud <&> one");
    EXPECT_EQ(lines[1].at("inputs").at("Gain"), 4);
    // Without a "name" the file's name stands for the design.
    EXPECT_EQ(lines[2].at("name"), "CompareTest.JsonGivesOneNamedLinePerDesignInOrder.inch.json");
    EXPECT_EQ(lines[2].at("inputs").at("units"), "english");
    // Each line is the report of the design run alone, after its name.
    const Outcome alone = Design({"--design", paths_[1], "--json"});
    lines[1].erase("name");
    EXPECT_EQ(lines[1], JsonReport(alone.out));
}

// A command-line option is the default for every design, and a file that sets the same key keeps
// its own value. Pmax 300 reaches all three lines; Gain 1 reaches the first but not loud.json,
// which sets Gain 4.
TEST_F(CompareTest, CommandLineOptionsAreEachDesignsDefaults) {
    std::vector<std::string> args = CompareArgs();
    for (const char* arg : {"--json", "--pmax", "300", "--gain", "1"}) args.emplace_back(arg);
    const std::vector<Json> lines = JsonLines(Design(args).out);
    ASSERT_EQ(lines.size(), 3u);
    for (const Json& line : lines) EXPECT_EQ(line.at("inputs").at("Pmax"), 300) << line;
    EXPECT_EQ(lines[0].at("inputs").at("Gain"), 1);
    EXPECT_EQ(lines[1].at("inputs").at("Gain"), 4);  // the file's own value wins
}

TEST_F(CompareTest, PlainOutputHeadsEachDesignWithItsName) {
    const Outcome outcome = Design(CompareArgs());
    ASSERT_EQ(outcome.status, kExitSuccess) << outcome.err;
    // rfind(..., 0) == 0 tests for a prefix: the output must begin with the first design's
    // heading. Each later design follows a blank line, hence the "\n\n" in the second search.
    EXPECT_EQ(outcome.out.rfind("Design: 12-inch sub\nVf: 24.9523 liters\n", 0), 0u) << outcome.out;
    EXPECT_NE(outcome.out.find("\n\nDesign: Loud <&> one\nVf: 42.6771 liters\n"), std::string::npos);
}

TEST_F(CompareTest, RefusesWhatItCannotCompare) {
    std::vector<std::string> nine;
    // Nine pairs are one more than the limit of eight; the same file repeated is still counted
    // each time.
    for (int i = 0; i < 9; ++i) {
        nine.emplace_back("--compare");
        nine.push_back(paths_[0]);
    }
    const Outcome tooMany = Design(nine);
    EXPECT_EQ(tooMany.status, kExitFailure);
    EXPECT_EQ(tooMany.err,
              "resonara-cli: --compare: at most 8 designs can be compared on one chart; try 'resonara-cli --help'\n");
    // Keeping the first 16 arguments leaves eight pairs. That is the limit, and it passes even
    // though all eight are the same file.
    nine.resize(16);
    EXPECT_EQ(Design(nine).status, kExitSuccess);  // eight are fine

    // Lowercase "fs" is an unknown key. The whole run fails with nothing on stdout, although the
    // first file alone is fine, and the error names the offending file's path.
    const std::string bad = WriteTestFile("bad.json", R"({"Qts": 0.4, "fs": 28})");
    const Outcome unknown = Design({"--compare", paths_[0], "--compare", bad, "--json"});
    EXPECT_EQ(unknown.status, kExitFailure);
    EXPECT_EQ(unknown.out, "");
    EXPECT_EQ(unknown.err, "resonara-cli: --compare: " + bad + ": unknown key \"fs\"\n");

    // A design whose calculation stops fails the run, and the stop message is prefixed with the
    // option and the file's path.
    const std::string zero = WriteTestFile("zero.json", R"({"Qts": 0})");
    const Outcome stopped = Design({"--compare", zero});
    EXPECT_EQ(stopped.status, kExitFailure);
    EXPECT_EQ(stopped.err, "resonara-cli: --compare: " + zero + ": Calculation Stopped: Qts can't equal 0\n");
    std::remove(bad.c_str());
    std::remove(zero.c_str());

    // --compare combined with --batch, or with --csv, is refused.
    EXPECT_EQ(Design({"--compare", paths_[0], "--batch"}).status, kExitFailure);
    EXPECT_EQ(Design({"--compare", paths_[0], "--csv", TestFile("c.csv")}).status, kExitFailure);
}

// The SVG read back as XML: the strokes two pixels wide (the curves and the
// legend's lines) and the texts.
struct ParsedSvg {
    // Copied as strings from the root <svg> element, so the test can compare all of them in one
    // string.
    std::string width, height, viewBox;
    // A set, so a colour used by several elements (a curve and its legend line) counts once. Its
    // size is therefore the number of distinct two-pixel stroke colours.
    std::set<std::string> curveColours;
    // In document order, each the element's text after the XML parser has decoded entities.
    std::vector<std::string> texts;
};

// Only start elements are inspected. readElementText consumes a <text> element through its end
// tag, so the loop resumes after it. The else-if chain keeps the <svg> and <text> elements out of
// the stroke colours.
ParsedSvg ParseSvg(const std::string& svg) {
    ParsedSvg parsed;
    QXmlStreamReader xml(QString::fromStdString(svg));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == QStringLiteral("svg")) {
            parsed.width = attributes.value("width").toString().toStdString();
            parsed.height = attributes.value("height").toString().toStdString();
            parsed.viewBox = attributes.value("viewBox").toString().toStdString();
        } else if (xml.name() == QStringLiteral("text")) {
            parsed.texts.push_back(xml.readElementText().toStdString());
        } else if (attributes.value("stroke-width") == QStringLiteral("2")) {
            parsed.curveColours.insert(attributes.value("stroke").toString().toStdString());
        }
    }
    // A parse error is reported as a failure, and whatever was read before the error is still
    // returned.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return parsed;
}

// Both modes must give the same three colours, one per design in the order given, and each name
// exactly once among the texts. "Loud <&> one" can read back whole only if the writer escaped it,
// or the XML parse would fail.
TEST_F(CompareTest, OverlaySvgHasOneColourPerDesignAndEveryNameInTheLegend) {
    for (const char* mode : {"output", "power"}) {
        const std::string path = TestFile(std::string(mode) + ".svg");
        std::vector<std::string> args = CompareArgs();
        for (const std::string arg : {"--svg", path.c_str(), "--mode", mode}) args.push_back(arg);
        const Outcome outcome = Design(args);
        ASSERT_EQ(outcome.status, kExitSuccess) << outcome.err;
        const ParsedSvg svg = ParseSvg(ReadAll(path));
        std::remove(path.c_str());
        // Vermillion, blue and black: the first three of the Okabe-Ito order.
        EXPECT_EQ(svg.curveColours, (std::set<std::string>{"#d55e00", "#0072b2", "#000000"})) << mode;
        for (const std::string name :
             {"12-inch sub", "Loud <&> one",
              "CompareTest.OverlaySvgHasOneColourPerDesignAndEveryNameInTheLegend.inch.json"}) {
            EXPECT_EQ(std::count(svg.texts.begin(), svg.texts.end(), name), 1) << name << " in " << mode;
        }
        // Cut to the chart as the single design's picture is.
        EXPECT_EQ(svg.width + " " + svg.height + " " + svg.viewBox, "749 332 15 204 749 332");
    }
}

// Names come from users' files: a "name" with control characters and a file
// name that is not UTF-8 still give JSON in UTF-8 and an SVG that is XML 1.0,
// each such character shown as U+FFFD.
TEST(CompareNames, AnyBytesGiveValidJsonAndXml) {
    // The UTF-8 bytes of U+FFFD, the replacement character.
    const std::string fffd = "\xEF\xBF\xBD";
    const std::string control = WriteTestFile("control.json", R"({"name": "a\u0001b\u001b[2J"})");
    // A file name holding byte 0xFF, which is not valid UTF-8; its "{}" content falls back to the
    // name.
    const std::string notUtf8 = WriteTestFile("d\xff.json", "{}");
    const std::string notUtf8Shown = "CompareNames.AnyBytesGiveValidJsonAndXml.d" + fffd + ".json";

    const Outcome json = Design({"--compare", control, "--compare", notUtf8, "--json"});
    ASSERT_EQ(json.status, kExitSuccess) << json.err;
    const std::vector<std::string> lines = SplitLines(json.out);
    ASSERT_EQ(lines.size(), 2u);
    // JSON keeps the control characters, escaped; nlohmann refuses bytes that are not UTF-8.
    EXPECT_EQ(nlohmann::json::parse(lines[0]).at("name"),
              "a\x01"
              "b\x1b[2J");
    EXPECT_EQ(nlohmann::json::parse(lines[1]).at("name"), notUtf8Shown);

    const std::string svg = TestFile("names.svg");
    const Outcome picture = Design({"--compare", control, "--compare", notUtf8, "--svg", svg});
    ASSERT_EQ(picture.status, kExitSuccess) << picture.err;
    const std::vector<std::string> texts = XmlTexts(ReadAll(svg));
    // In the SVG, 0x01 and ESC each become one U+FFFD, because XML 1.0 does not allow those
    // characters; the printable "[2J" stays.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "a" + fffd + "b" + fffd + "[2J"), 1) << texts.front();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), notUtf8Shown), 1) << texts.front();
    for (const std::string& path : {control, notUtf8, svg}) std::remove(path.c_str());
}

TEST(ChartRegionSvg, TheChartAloneIsTheWindowsPictureSeenThroughTheRegion) {
    // Writes the SVG for the given arguments, returns its text and removes the file, so the three
    // calls below can share one path.
    const auto document = [](std::vector<std::string> args) {
        const std::string path = TestFile("region.svg");
        args.emplace_back("--svg");
        args.push_back(path);
        EXPECT_EQ(Design(args).status, kExitSuccess);
        const std::string svg = ReadAll(path);
        std::remove(path.c_str());
        return svg;
    };
    const std::string window = document({"--mode", "power", "--region", "window"});
    const std::string chart = document({"--mode", "power"});
    // 15, 204, 764, 536 as the chart's region, checked by hand in the chart's own tests.
    const std::string windowTag = R"(width="768" height="554" viewBox="0 0 768 554")";
    const std::string chartTag = R"(width="749" height="332" viewBox="15 204 749 332")";
    ASSERT_NE(window.find(windowTag), std::string::npos);
    std::string expected = window;
    expected.replace(window.find(windowTag), windowTag.size(), chartTag);
    EXPECT_EQ(chart, expected);
    EXPECT_EQ(document({"--mode", "power", "--region", "chart"}), chart);
}

using CroppedPng = WindowPaintTest;

TEST_F(CroppedPng, EqualsTheChartRegionOfTheWindowsClientAreaPixelForPixel) {
    // x, y, width, height: the chart's rectangle within the 768 x 554 client area.
    const QRect region(15, 204, 749, 332);
    for (const GraphMode mode : {GraphMode::Output, GraphMode::Power}) {
        DesignerOptions options;
        options.mode = mode;
        const QImage window = WindowPaint(RunDesign(options).design);
        // No --region is given, so the PNG is the chart region by default, and it must equal the
        // window's painting cropped to that rectangle.
        const QImage png = PngOf({"--mode", mode == GraphMode::Power ? "power" : "output"}, "cropped.png");
        ASSERT_EQ(png.size(), region.size());
        EXPECT_TRUE(png == window.copy(region));
        // The plot's frame starts at column 69 of the client area: column 54 of the picture.
        EXPECT_EQ(png.pixelColor(54, 100), QColor(0, 0, 0));
        // The top-left pixel lies outside the plot, so it shows the window's background.
        EXPECT_EQ(png.pixelColor(0, 0), QGuiApplication::palette().color(QPalette::Window));
    }
}

// Builds the same two designs in memory; Gain 3 matches two.json and the names match the files'
// "name" keys. Drawing them on the full client area and cropping must give the PNG of --compare.
// The files are removed before the size assertion, so they go even if it fails.
TEST_F(CroppedPng, OverlayIsCutAlike) {
    const std::string one = WriteTestFile("one.json", R"({"name": "one"})");
    const std::string two = WriteTestFile("two.json", R"({"name": "two", "Gain": 3})");
    DesignerOptions options;
    const BoxDesign first = RunDesign(options).design;
    options.inputs[InputIndex(&BoxDesign::Gain)] = 3;
    const BoxDesign second = RunDesign(options).design;
    const std::vector<OverlayDesign> designs = {{"one", first}, {"two", second}};
    const QImage window = ClientArea([&](Surface& surface) { DrawOverlayChart(surface, designs, GraphMode::Power); });
    const QImage png = PngOf({"--compare", one, "--compare", two, "--mode", "power"}, "cropped.png");
    std::remove(one.c_str());
    std::remove(two.c_str());
    ASSERT_EQ(png.size(), QSize(749, 332));
    EXPECT_TRUE(png == window.copy(15, 204, 749, 332));
}

}  // namespace
}  // namespace resonara
