/*
 * Pins the chart's coordinate mapping: frequencies to columns on a logarithmic axis, output and
 * power levels to rows, and the test for rows inside the plot. Rows come back as
 * std::optional<int>, empty when the level is NaN, infinite or lands beyond int, and InsidePlot
 * treats an empty row like a row on either edge.
 */
#include "chart/chart_scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace resonara {
namespace {

// The expected columns fit 70 + 335 · log10(f / 10) cut to an integer: 20 Hz gives 170.8, drawn at
// 170, and 100 Hz lands exactly on 405.
TEST(FrequencyToX, GridFrequenciesLandOnTheirColumns) {
    const struct {
        double f_Hz;
        int x;
    } cases[] = {
        {10, 70},   {20, 170},  {30, 229},  {40, 271},  {50, 304},   {60, 330},  {70, 353},
        {80, 372},  {90, 389},  {100, 405}, {200, 505}, {300, 564},  {400, 606}, {500, 639},
        {600, 665}, {700, 688}, {800, 707}, {900, 724}, {1000, 740},
    };
    for (const auto& c : cases) EXPECT_EQ(FrequencyToX(c.f_Hz), c.x) << c.f_Hz << " Hz";
}

// At 335 px per decade, 1 Hz steps near 1000 Hz are narrower than a pixel: 994 Hz gives 739.1 and
// 999 Hz gives 739.9, so both fall on column 739.
TEST(FrequencyToX, NeighbouringSamplesShareColumnsNearTheTop) {
    EXPECT_EQ(FrequencyToX(11), 83);
    EXPECT_EQ(FrequencyToX(12), 96);
    for (int f = 994; f <= 999; ++f) EXPECT_EQ(FrequencyToX(f), 739) << f << " Hz";
}

struct RowCase {
    const char* name;
    double level;
    std::optional<int> y;
};

// The expected rows fit 1 + trunc(490 − 5 · (level + 25)): 0.3 dB gives 363.5, truncated to 363,
// then 364. −5e8 dB would need row 2500000366, past INT_MAX, so it is empty.
TEST(OutputLevelToY, MapsLevelsInDecibels) {
    const RowCase cases[] = {
        {"0 dB one below its grid line", 0.0, 366},
        {"0.3 dB", 0.3, 364},
        {"-3 dB", -3.0, 381},
        {"+25 dB top of the scale", 25.0, 241},
        {"+25.1 dB onto the top edge", 25.1, 240},
        {"-25 dB below the bottom edge", -25.0, 491},
        {"-24.9 dB onto the bottom edge", -24.9, 490},
        {"4e8 dB far above, still an int", 4e8, -1999999634},
        {"-4e8 dB far below, still an int", -4e8, 2000000366},
        {"-5e8 dB row past INT_MAX", -5e8, std::nullopt},
        {"1e300 dB", 1e300, std::nullopt},
        {"-1e300 dB", -1e300, std::nullopt},
        {"+inf", std::numeric_limits<double>::infinity(), std::nullopt},
        {"-inf", -std::numeric_limits<double>::infinity(), std::nullopt},
        {"NaN", std::numeric_limits<double>::quiet_NaN(), std::nullopt},
    };
    for (const RowCase& c : cases) EXPECT_EQ(OutputLevelToY(c.level), c.y) << c.name;
}

// These fit trunc(490 − level · 5/3), 150 units over the 250 px plot: 90 gives 340 and 149.4 gives
// 241.
TEST(PowerLevelToY, MapsLevelsWithTheDecimalFactor) {
    const RowCase cases[] = {
        {"0 on the bottom edge", 0.0, 490},
        {"90", 90.0, 340},
        {"149.4 just inside the top", 149.4, 241},
        {"150 onto the top edge", 150.0, 240},
        {"1e300", 1e300, std::nullopt},
        {"-1e300", -1e300, std::nullopt},
        {"+inf", std::numeric_limits<double>::infinity(), std::nullopt},
        {"-inf", -std::numeric_limits<double>::infinity(), std::nullopt},
        {"NaN", std::numeric_limits<double>::quiet_NaN(), std::nullopt},
    };
    for (const RowCase& c : cases) EXPECT_EQ(PowerLevelToY(c.level), c.y) << c.name;
}

// Both edges count as outside, so a row must lie in 241..489.
TEST(InsidePlot, OnlyRowsStrictlyBetweenTopAndBottomEdges) {
    EXPECT_FALSE(InsidePlot(std::nullopt));
    EXPECT_FALSE(InsidePlot(240));
    EXPECT_TRUE(InsidePlot(241));
    EXPECT_TRUE(InsidePlot(489));
    EXPECT_FALSE(InsidePlot(490));
}

}  // namespace
}  // namespace resonara
