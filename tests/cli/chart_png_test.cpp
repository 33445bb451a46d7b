#include <gtest/gtest.h>

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QString>
#include <cstdio>
#include <fstream>
#include <string>

#include "cli/designer_run.h"
#include "cli/options.h"
#include "tests/cli/designer_fixture.h"
#include "tests/cli/png_fixture.h"
#include "tests/cli/window_paint_fixture.h"

namespace resonara {
namespace {

using namespace test;

using ChartPng = WindowPaintTest;

QColor Rgb(int r, int g, int b) { return QColor(r, g, b); }

TEST_F(ChartPng, PowerChartEqualsTheWindowsPaintPixelForPixel) {
    const QImage png = PngOf({"--mode", "power", "--region", "window"}, "resonara_power.png");
    ASSERT_EQ(png.width(), 768);
    ASSERT_EQ(png.height(), 554);

    DesignerOptions options;
    options.mode = GraphMode::Power;
    EXPECT_TRUE(png == WindowPaint(RunDesign(options).design));

    // A few pixels the chart always has: plot background, grid column of 20 Hz,
    // the frame's outer column, the legend line two rows deep, and the window around it.
    EXPECT_EQ(png.pixelColor(100, 480), Rgb(150, 150, 255));
    EXPECT_EQ(png.pixelColor(170, 480), Rgb(220, 220, 220));
    EXPECT_EQ(png.pixelColor(69, 300), Rgb(0, 0, 0));
    EXPECT_EQ(png.pixelColor(560, 452), Rgb(220, 0, 0));
    EXPECT_EQ(png.pixelColor(560, 453), Rgb(220, 0, 0));
    EXPECT_EQ(png.pixelColor(560, 454), Rgb(150, 150, 255));
    EXPECT_EQ(png.pixelColor(5, 5), QGuiApplication::palette().color(QPalette::Window));
}

TEST_F(ChartPng, OutputChartEqualsTheWindowsPaintPixelForPixel) {
    const QImage png = PngOf({"--region=window"}, "resonara_output.png");
    EXPECT_TRUE(png == WindowPaint(RunDesign(DesignerOptions{}).design));
    // Curve A of the start-up design lies within 0.002 dB of 0 dB from 48 to 51 Hz, so
    // on row 366 (1 - trunc(24.99 * 5 - 490)); its 2-pixel pen covers row 367 too.
    EXPECT_EQ(png.pixelColor(304, 366), Rgb(220, 0, 0));
    EXPECT_EQ(png.pixelColor(304, 367), Rgb(220, 0, 0));
    EXPECT_EQ(png.pixelColor(304, 368), Rgb(220, 220, 220));  // the 50 Hz grid line below it
}

// Without an application of its own, the designer makes one for the call.
TEST(ChartPngOnItsOwn, WritesAWindowSizedPngWithoutADisplay) {
    const std::string path = TestFile("chart.png");
    const Outcome outcome = Design({"--png", path, "--region", "window"});
    ASSERT_EQ(outcome.status, kExitSuccess) << outcome.err;
    std::ifstream file(path, std::ios::binary);
    std::string header(24, '\0');
    file.read(header.data(), static_cast<std::streamsize>(header.size()));
    std::remove(path.c_str());
    EXPECT_EQ(header.substr(0, 8), "\x89PNG\r\n\x1a\n");
    // The IHDR chunk: width and height as big-endian 32-bit numbers.
    EXPECT_EQ(header.substr(16, 8), std::string("\0\0\x03\x00\0\0\x02\x2a", 8));  // 768, 554
    EXPECT_EQ(QCoreApplication::instance(), nullptr);
}

TEST(ChartPngOnItsOwn, UnwritablePngFailsWithStatusTwo) {
    const std::string path = testing::TempDir() + "no_such_directory/chart.png";
    const Outcome outcome = Design({"--png", path});
    EXPECT_EQ(outcome.status, kExitFailure);
    EXPECT_EQ(outcome.err, "resonara-cli: --png: cannot write \"" + path + "\": No such file or directory\n");
}

}  // namespace
}  // namespace resonara
