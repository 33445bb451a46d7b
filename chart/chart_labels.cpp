#include "chart/chart_labels.h"

#include <array>
#include <optional>
#include <string_view>

#include "chart/chart_scale.h"
#include "chart/palette.h"
#include "chart/text_cell.h"

namespace resonara {

namespace {

struct FrequencyLabel {
    double frequency_Hz;  // centred on this frequency's column
    std::string_view text;
};

constexpr std::array<FrequencyLabel, 5> kFrequencyLabels{{
    {10, "10"},
    {50, "50"},
    {100, "100"},
    {500, "500"},
    {1000, "1000"},
}};
constexpr int kFrequencyLabelTop_px = 495;

// Centred on the 100 Hz column.
constexpr int kTitleCentre_px = 405;
constexpr int kFrequencyAxisTitleTop_px = 515;
constexpr std::string_view kFrequencyAxisTitle = "Frequency(Hz)";
constexpr int kChartTitleTop_px = 210;
constexpr std::string_view kOutputTitle = "Frequency Response: Output vs. Frequency";
constexpr std::string_view kPowerTitle = "Power Response: Power vs. Frequency";

// Right edges at x = 60, each top 5 pixels above its grid line.
struct LevelLabel {
    int top_px;
    std::string_view output_dB;
    std::string_view power;
};

constexpr int kLevelLabelRight_px = 60;
constexpr std::array<LevelLabel, 11> kLevelLabels{{
    {485, "-25", "0"},
    {460, "-20", "15"},
    {435, "-15", "30"},
    {410, "-10", "45"},
    {385, "-5", "60"},
    {360, "0", "75"},
    {335, "5", "90"},
    {310, "10", "105"},
    {285, "15", "120"},
    {260, "20", "135"},
    {235, "25", "150"},
}};

// The unit beside the level labels, in both modes.
constexpr Point kLevelUnitRightTop{40, 360};
constexpr std::string_view kLevelUnit = "dB";

// A unit whose labels may be too wide for a unit beside them stands above the
// top label, clear of it and of the chart title.
constexpr Point kUnitAboveLevelsRightTop{kLevelLabelRight_px, 218};

// The frequency labels and the axis title below them, centred.
template <typename Visit>
void ForEachFrequencyLabel(Visit visit) {
    for (const FrequencyLabel& label : kFrequencyLabels) {
        visit(TA_CENTER | TA_TOP, Point{FrequencyToX(label.frequency_Hz), kFrequencyLabelTop_px}, label.text);
    }
    visit(TA_CENTER | TA_TOP, Point{kTitleCentre_px, kFrequencyAxisTitleTop_px}, kFrequencyAxisTitle);
}

void DrawLabel(Surface& surface, unsigned align, Point at, std::string_view text) {
    surface.SetTextAlign(align);
    surface.TextOut(at.x, at.y, text);
}

// Every label of a mode in drawing order: the centred ones, then the right-aligned ones.
template <typename Visit>
void ForEachAxisLabel(bool outputMode, Visit visit) {
    ForEachFrequencyLabel(visit);
    visit(TA_CENTER | TA_TOP, Point{kTitleCentre_px, kChartTitleTop_px}, outputMode ? kOutputTitle : kPowerTitle);
    for (const LevelLabel& label : kLevelLabels) {
        visit(TA_RIGHT | TA_TOP, Point{kLevelLabelRight_px, label.top_px}, outputMode ? label.output_dB : label.power);
    }
    visit(TA_RIGHT | TA_TOP, kLevelUnitRightTop, kLevelUnit);
}

}  // namespace

std::string_view ChartTitle(bool outputMode) { return outputMode ? kOutputTitle : kPowerTitle; }

void DrawAxisLabels(Surface& surface, bool outputMode) {
    surface.SetBkColor(kLabelGrey);
    ForEachAxisLabel(outputMode, [&surface](unsigned align, Point at, std::string_view text) {
        DrawLabel(surface, align, at, text);
    });
}

void DrawFrequencyLabels(Surface& surface) {
    surface.SetBkColor(kLabelGrey);
    ForEachFrequencyLabel(
        [&surface](unsigned align, Point at, std::string_view text) { DrawLabel(surface, align, at, text); });
}

void DrawChartTitle(Surface& surface, std::string_view title) {
    surface.SetBkColor(kLabelGrey);
    DrawLabel(surface, TA_CENTER | TA_TOP, {kTitleCentre_px, kChartTitleTop_px}, title);
}

void DrawLevelLabels(Surface& surface, std::span<const std::string, kLevelLabelCount> texts, std::string_view unit) {
    static_assert(kLevelLabelCount == kLevelLabels.size());
    surface.SetBkColor(kLabelGrey);
    for (std::size_t i = 0; i < kLevelLabelCount; ++i) {
        DrawLabel(surface, TA_RIGHT | TA_TOP, {kLevelLabelRight_px, kLevelLabels[i].top_px}, texts[i]);
    }
    DrawLabel(surface, TA_RIGHT | TA_TOP, kUnitAboveLevelsRightTop, unit);
}

Rect AxisLabelBounds(const FontMetricsTable& font) {
    std::optional<Rect> bounds;
    const auto enclose = [&](unsigned align, Point at, std::string_view text) {
        const Rect cell = TextCell(font, at, align, text);
        bounds = bounds ? Enclosing(*bounds, cell) : cell;
    };
    ForEachAxisLabel(true, enclose);
    ForEachAxisLabel(false, enclose);
    return *bounds;
}

}  // namespace resonara
