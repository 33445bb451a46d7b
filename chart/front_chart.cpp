#include "chart/front_chart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "chart/chart_scale.h"
#include "chart/palette.h"
#include "chart/plot_area.h"

namespace resonara {
namespace {

constexpr Color kWhite{255, 255, 255};
constexpr Pen kBackgroundPen{1, kWhite};
constexpr Pen kFramePen{1, kBlack};
constexpr Pen kGridPen{1, kGridGrey};

// Five stops of the viridis scale, quiet to loud: they stay apart in lightness
// for readers with any colour-vision deficiency and in greyscale.
constexpr std::array<Color, 5> kLoudnessScale{{
    {68, 1, 84},
    {59, 82, 139},
    {33, 145, 140},
    {94, 201, 98},
    {253, 231, 37},
}};

constexpr int kDotRadius_px = 6;

// Where the response chart puts its labels and titles; Fl takes the place of the levels.
constexpr int kTitleCentre_px = 405;
constexpr int kChartTitleTop_px = 210;
constexpr int kAcrossLabelTop_px = 495;
constexpr int kAcrossTitleTop_px = 515;
constexpr int kUpLabelRight_px = 60;
constexpr int kUpLabelAboveLine_px = 5;
constexpr Point kUpUnitRightTop{40, 360};
constexpr std::string_view kTitle = "Design Front: Fl vs. Total Volume";
constexpr std::string_view kUpUnit = "Hz";

// The key: a title, then one swatch per stop with its level, in the plot's top right.
constexpr int kKeyRight_px = kPlotRight_px - 8;
constexpr int kKeyTop_px = kPlotTop_px + 6;
constexpr int kKeyRowStep_px = 17;
constexpr int kKeySwatch_px = 12;
constexpr int kKeyTextGap_px = 6;
constexpr int kKeyTextWidth_px = 62;

// Grid values: a step of 1, 2 or 5 times a power of ten, some kTargetSteps to the axis.
constexpr double kTargetSteps = 6;
// Room around the outermost dots, as a share of the values' span.
constexpr double kAxisMargin = 0.08;

// An axis from `low` to `high` at grid lines `step` apart.
struct Axis {
    double low = 0;
    double high = 1;
    double step = 1;

    double Share(double value) const { return (value - low) / (high - low); }
};

double RoundStep(double span) {
    const double rough = span / kTargetSteps;
    const double decade = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double multiple : {1.0, 2.0, 5.0}) {
        if (multiple * decade >= rough) return multiple * decade;
    }
    return 10 * decade;
}

Axis AxisOver(double least, double most) {
    if (!(most > least)) {
        // A single value: a span of its own size around it, or of one unit about zero.
        const double half = least != 0 ? std::abs(least) * 0.1 : 1;
        least -= half;
        most += half;
    }
    const double margin = (most - least) * kAxisMargin;
    Axis axis;
    axis.step = RoundStep(most - least + 2 * margin);
    axis.low = std::floor((least - margin) / axis.step) * axis.step;
    axis.high = std::ceil((most + margin) / axis.step) * axis.step;
    return axis;
}

template <typename Field>
Axis AxisOf(const FrontPlot& plot, Field field) {
    if (plot.points.empty()) return Axis{};
    double least = plot.points.front().*field;
    double most = least;
    for (const DesignObjectives& point : plot.points) {
        least = std::min(least, point.*field);
        most = std::max(most, point.*field);
    }
    return AxisOver(least, most);
}

int AcrossToX(const Axis& axis, double value) {
    return kPlotLeft_px + static_cast<int>(axis.Share(value) * (kPlotRight_px - kPlotLeft_px));
}

int UpToY(const Axis& axis, double value) {
    return kPlotBottom_px - static_cast<int>(axis.Share(value) * (kPlotBottom_px - kPlotTop_px));
}

// The grid values of an axis, low to high; a hair of rounding keeps the last.
template <typename Visit>
void ForEachGridValue(const Axis& axis, Visit visit) {
    const int steps = static_cast<int>(std::lround((axis.high - axis.low) / axis.step));
    for (int i = 0; i <= steps; ++i) visit(axis.low + i * axis.step);
}

// A grid value with as many decimals as its step needs.
std::string GridText(double value, double step) {
    const int decimals = std::max(0, -static_cast<int>(std::floor(std::log10(step) + 1e-9)));
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, std::abs(value) < step * 1e-9 ? 0.0 : value);
    return text;
}

std::string LevelText(double level_dB) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f dB", level_dB);
    return text;
}

Color Blend(Color a, Color b, double share) {
    const auto channel = [share](std::uint8_t from, std::uint8_t to) {
        return static_cast<std::uint8_t>(std::lround(from + (to - from) * share));
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}

// The colour of a share of the way from the quietest (0) to the loudest (1).
Color ScaleColor(double share) {
    const double position = std::clamp(share, 0.0, 1.0) * (kLoudnessScale.size() - 1);
    const std::size_t stop = std::min(static_cast<std::size_t>(position), kLoudnessScale.size() - 2);
    return Blend(kLoudnessScale[stop], kLoudnessScale[stop + 1], position - static_cast<double>(stop));
}

// The loudness span of the dots; a single level fills the scale's loud end.
struct LoudnessSpan {
    double quietest = 0;
    double loudest = 0;

    double Share(double level) const { return loudest > quietest ? (level - quietest) / (loudest - quietest) : 1; }
};

LoudnessSpan SpanOf(const FrontPlot& plot) {
    LoudnessSpan span;
    if (plot.points.empty()) return span;
    span.quietest = span.loudest = plot.points.front().loudness_dB;
    for (const DesignObjectives& point : plot.points) {
        span.quietest = std::min(span.quietest, point.loudness_dB);
        span.loudest = std::max(span.loudest, point.loudness_dB);
    }
    return span;
}

void DrawGrid(Surface& surface, const Axis& across, const Axis& up) {
    ForEachGridValue(across, [&](double value) {
        const int x = AcrossToX(across, value);
        surface.MoveTo(x, kPlotTop_px);
        surface.LineTo(x, kPlotBottom_px);
    });
    ForEachGridValue(up, [&](double value) {
        const int y = UpToY(up, value);
        surface.MoveTo(kPlotLeft_px, y);
        surface.LineTo(kPlotRight_px, y);
    });
}

void DrawLabels(Surface& surface, const Axis& across, const Axis& up, const std::string& volumeUnit) {
    surface.SetBkColor(kLabelGrey);
    surface.SetTextAlign(TA_CENTER | TA_TOP);
    ForEachGridValue(across, [&](double value) {
        surface.TextOut(AcrossToX(across, value), kAcrossLabelTop_px, GridText(value, across.step));
    });
    surface.TextOut(kTitleCentre_px, kAcrossTitleTop_px, "Total Volume(" + volumeUnit + ")");
    surface.TextOut(kTitleCentre_px, kChartTitleTop_px, kTitle);
    surface.SetTextAlign(TA_RIGHT | TA_TOP);
    ForEachGridValue(up, [&](double value) {
        surface.TextOut(kUpLabelRight_px, UpToY(up, value) - kUpLabelAboveLine_px, GridText(value, up.step));
    });
    surface.TextOut(kUpUnitRightTop.x, kUpUnitRightTop.y, kUpUnit);
}

void DrawDot(Surface& surface, Point centre, Color fill) {
    const Brush brush{fill};
    const Brush* before = surface.SelectBrush(&brush);
    surface.Ellipse(centre.x - kDotRadius_px, centre.y - kDotRadius_px, centre.x + kDotRadius_px + 1,
                    centre.y + kDotRadius_px + 1);
    surface.SelectBrush(before);
}

void DrawKey(Surface& surface, const LoudnessSpan& span) {
    const int textRight = kKeyRight_px;
    const int swatchRight = textRight - kKeyTextWidth_px - kKeyTextGap_px;
    surface.SetBkColor(kWhite);
    surface.SetTextAlign(TA_RIGHT | TA_TOP);
    surface.TextOut(textRight, kKeyTop_px, "Loudness");
    const std::size_t rows = span.loudest > span.quietest ? kLoudnessScale.size() : 1;
    for (std::size_t i = 0; i < rows; ++i) {
        // The loudest on top, as the dots of louder designs stand out brighter.
        const double share = rows == 1 ? 1 : 1 - static_cast<double>(i) / static_cast<double>(rows - 1);
        const int top = kKeyTop_px + static_cast<int>(i + 1) * kKeyRowStep_px;
        const Brush brush{ScaleColor(share)};
        const Brush* before = surface.SelectBrush(&brush);
        surface.Ellipse(swatchRight - kKeySwatch_px, top + 1, swatchRight, top + 1 + kKeySwatch_px);
        surface.SelectBrush(before);
        surface.TextOut(textRight, top, LevelText(span.quietest + share * (span.loudest - span.quietest)));
    }
}

}  // namespace

void DrawFrontChart(Surface& surface, const FrontPlot& plot) {
    const Pen* penBefore = surface.SelectPen(&kBackgroundPen);
    DrawPlotBackground(surface);
    surface.SelectPen(&kFramePen);
    DrawPlotFrame(surface);
    const Axis across = AxisOf(plot, &DesignObjectives::totalVolume);
    const Axis up = AxisOf(plot, &DesignObjectives::Fl_Hz);
    surface.SelectPen(&kGridPen);
    DrawGrid(surface, across, up);
    surface.SelectPen(&kFramePen);
    DrawLabels(surface, across, up, plot.volumeUnit);
    const LoudnessSpan span = SpanOf(plot);
    for (const DesignObjectives& point : plot.points) {
        DrawDot(surface, {AcrossToX(across, point.totalVolume), UpToY(up, point.Fl_Hz)},
                ScaleColor(span.Share(point.loudness_dB)));
    }
    if (!plot.points.empty()) DrawKey(surface, span);
    surface.SelectPen(penBefore);
}

}  // namespace resonara
