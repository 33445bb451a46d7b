/*
 * Checks the pixel surface that renders drawing calls: a line colours its start but not its end
 * point, pixels off the surface are dropped, and the response chart's background, frame and grid
 * come out in their colours. The frame test depends on the end-point rule, since every line stops
 * one pixel short of its last point.
 */
#include "chart/raster_surface.h"

#include <gtest/gtest.h>

#include "chart/recording_surface.h"
#include "chart/response_chart.h"
#include "tests/chart/chart_fixtures.h"

namespace resonara {
namespace {

constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};
constexpr Pen kBlackPen{1, kBlack};

// Each line colours its starting pixel but not its ending one, and the chart and curve pixel tests
// rely on this.
TEST(RasterSurface, LinesLeaveOutTheirEndPoint) {
    RasterSurface surface(8, 4, kWhite);
    surface.SelectPen(&kBlackPen);
    surface.MoveTo(0, 0);
    surface.LineTo(5, 0);  // horizontal: x 0..4
    surface.MoveTo(0, 1);
    surface.LineTo(3, 2);  // y = 1 + x / 3 rounded: (0,1) (1,1) (2,2)
    surface.MoveTo(7, 3);
    surface.LineTo(7, 3);  // zero length: nothing

    const struct {
        Point p;
        Color color;
    } pixels[] = {
        {{0, 0}, kBlack}, {{4, 0}, kBlack}, {{5, 0}, kWhite}, {{0, 1}, kBlack}, {{1, 1}, kBlack},
        {{2, 2}, kBlack}, {{2, 1}, kWhite}, {{3, 2}, kWhite}, {{7, 3}, kWhite},
    };
    for (const auto& px : pixels) EXPECT_EQ(surface.PixelAt(px.p.x, px.p.y), px.color) << px.p;
}

TEST(RasterSurface, DropsPixelsOutsideTheClientArea) {
    RasterSurface surface(4, 4, kWhite);
    surface.SelectPen(&kBlackPen);
    surface.MoveTo(-2, 1);
    // Both ends lie off the 4-pixel-wide surface, but the part that crosses it must still be
    // drawn.
    surface.LineTo(10, 1);
    EXPECT_EQ(surface.PixelAt(0, 1), kBlack);
    EXPECT_EQ(surface.PixelAt(3, 1), kBlack);
}

// The grid covers the frame's inner column and row; what stays black is
// column 69 (rows 241..491), row 491 (columns 70..740) and the pixel (740, 490).
TEST(ResponseChartPixels, FrameShowsOutsideTheGrid) {
    // Later lines overwrite earlier ones: first the background columns, then the frame, then the
    // grid. The frame's last line, up column 69, stops before (69, 240), which stays white. Column
    // 740's grid line stops before row 490, so the frame's pixel there still shows.
    RasterSurface surface(800, 600, kWhite);
    DrawResponseChart(surface, test::ChartDesign(1, 0, 0));

    const Color blue{150, 150, 255};
    const Color grey{220, 220, 220};
    const struct {
        const char* name;
        Point p;
        Color color;
    } pixels[] = {
        {"left axis top", {69, 241}, kBlack},
        {"left axis bottom", {69, 491}, kBlack},
        {"above the left axis", {69, 240}, kWhite},
        {"bottom axis left", {70, 491}, kBlack},
        {"bottom axis right", {740, 491}, kBlack},
        {"right of the bottom axis", {741, 491}, kWhite},
        {"corner pixel", {740, 490}, kBlack},
        {"bottom grid line over the frame", {400, 490}, grey},
        {"left grid line over the frame", {70, 300}, grey},
        {"top grid line", {300, 240}, grey},
        {"right grid line", {740, 300}, grey},
        {"100 Hz grid line", {405, 300}, grey},
        {"background", {71, 241}, blue},
        {"background bottom row", {739, 489}, blue},
        {"right of the plot", {741, 300}, kWhite},
    };
    for (const auto& px : pixels) EXPECT_EQ(surface.PixelAt(px.p.x, px.p.y), px.color) << px.name;
}

}  // namespace
}  // namespace resonara
