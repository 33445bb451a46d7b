// The pictures of a search: its first designs on one chart, and its front.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QString>
#include <QXmlStreamReader>
#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "chart/chart_picture.h"
#include "chart/chart_region.h"
#include "chart_qt/qt_surface.h"
#include "cli/designer.h"
#include "tests/cli/designer_fixture.h"
#include "tests/cli/png_fixture.h"

namespace resonara {
namespace {

using namespace test;

// The search grid both tests share: a 100-liter limit, gains 0 to 6 dB by 1, Dp 10 to 16 by 1 and
// at most 2 ports.
const std::vector<std::string> kSearch = {"--search", "--max-volume", "100", "--gain-range", "0:6:1", "--dp-range",
                                          "10:16:1",  "--max-ports",  "2"};

// Collects the text of each <text> element in document order; a parse error fails the running test
// but still returns the texts read before it.
std::vector<std::string> SvgTexts(const std::string& svg) {
    std::vector<std::string> texts;
    QXmlStreamReader xml(QString::fromStdString(svg));
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QStringLiteral("text")) {
            texts.push_back(xml.readElementText().toStdString());
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return texts;
}

// The front of the search as its JSON lines give it.
FrontPlot FrontOf(const std::string& jsonLines) {
    // Starts with no points; the "liters" member matches the unit in the axis title "Total
    // Volume(liters)" that the front SVG is expected to show.
    FrontPlot plot{{}, "liters"};
    for (const std::string& line : SplitLines(jsonLines)) {
        // Each line is one whole JSON object; a malformed line throws and ends the test.
        const nlohmann::json json = nlohmann::json::parse(line);
        // Each point is Fl, total volume and loudness, in that order.
        plot.points.push_back({json["results"]["Fl"].get<double>(), json["box"]["total_volume"].get<double>(),
                               json["search"]["loudness_db"].get<double>()});
    }
    return plot;
}

// With --top 3 the chart names exactly the first three designs of the ranked front, each by its S,
// gain and port count.
TEST(SearchPictures, FirstDesignsAreComparedOnOneChartNamedBySGainAndPorts) {
    const std::string path = TestFile("first.svg");
    std::vector<std::string> args = kSearch;
    // Each const char* becomes a std::string copy; path.c_str() stays valid because path outlives
    // the loop.
    for (const std::string arg : {"--svg", path.c_str(), "--mode", "power", "--top", "3"}) args.push_back(arg);
    const Outcome outcome = Design(args);
    ASSERT_EQ(outcome.status, kExitSuccess) << outcome.err;
    const std::vector<std::string> texts = SvgTexts(ReadAll(path));
    // The SVG is removed as soon as it is read, so the count checks below cannot leave it behind.
    std::remove(path.c_str());
    for (const char* name : {"S 0.6, 0 dB, 2 ports", "S 0.7, 3 dB, 2 ports", "S 0.6, 2 dB, 2 ports"}) {
        // A count of exactly 1 rules out both a missing name and a name drawn twice.
        EXPECT_EQ(std::count(texts.begin(), texts.end(), name), 1) << name;
    }
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "S 0.7, 4 dB, 2 ports"), 0);  // fourth, beyond --top
}

using FrontPng = GuiApplicationTest;

// The front as the window's own surface paints it, cut to the chart region;
// the SVG of the same front shows the same texts.
TEST_F(FrontPng, IsTheFrontOfTheLinesPaintedByTheWindowsSurface) {
    // The lambda copies kSearch and adds --json, leaving the shared grid untouched for the second
    // run below.
    const Outcome lines = Design([] {
        std::vector<std::string> args = kSearch;
        args.emplace_back("--json");
        return args;
    }());
    ASSERT_EQ(lines.status, kExitSuccess) << lines.err;
    const FrontPlot plot = FrontOf(lines.out);
    // This grid's front holds four designs; with fewer or more, the picture would not be of the
    // same front.
    ASSERT_EQ(plot.points.size(), 4u);
    ChartPicture picture;
    // The picture holds only a pointer, so plot must outlive DrawChartPicture.
    picture.front = &plot;
    // The image stands for the window's client area, erased to the palette's window colour as the
    // window is before it paints.
    QImage window(768, 554, QImage::Format_RGB32);
    window.fill(QGuiApplication::palette().color(QPalette::Window));
    {
        QtSurface surface(window);
        DrawChartPicture(surface, picture);
    }
    const std::string png = TestFile("front.png");
    const std::string svg = TestFile("front.svg");
    std::vector<std::string> args = kSearch;
    for (const std::string arg : {"--front-png", png.c_str(), "--front-svg", svg.c_str()}) args.push_back(arg);
    ASSERT_EQ(Design(args).status, kExitSuccess);
    // Converted to RGB32 because QImage equality also compares formats, and the window image is
    // RGB32.
    const QImage written = QImage(QString::fromStdString(png)).convertToFormat(QImage::Format_RGB32);
    const Rect region = ChartRegion();
    // The written PNG is only the chart region of the client area, not the whole area.
    ASSERT_EQ(written.size(), QSize(region.Width(), region.Height()));
    // Pixel for pixel, the PNG must equal the region cut from the window's paint.
    EXPECT_TRUE(written == window.copy(region.left, region.top, region.Width(), region.Height()));
    const std::vector<std::string> texts = SvgTexts(ReadAll(svg));
    for (const char* text : {"Design Front: Fl vs. Total Volume", "Total Volume(liters)", "Loudness"}) {
        EXPECT_EQ(std::count(texts.begin(), texts.end(), text), 1) << text;
    }
    // Both files are removed only after the checks; an earlier ASSERT failure leaves them in the
    // test folder.
    std::remove(png.c_str());
    std::remove(svg.c_str());
}

}  // namespace
}  // namespace resonara
