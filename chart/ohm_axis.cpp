#include "chart/ohm_axis.h"

#include <cmath>
#include <cstddef>
#include <cstdio>

#include "chart/chart_scale.h"

namespace resonara {
namespace {

constexpr int kSteps = static_cast<int>(kLevelLabelCount) - 1;
constexpr double kRowsPerStep = static_cast<double>(kPlotBottom_px - kPlotTop_px) / kSteps;
static_assert(kRowsPerStep == 25, "one step per grid line");

// Round steps within a decade, rising.
constexpr double kStepMantissas[] = {1, 2, 2.5, 5};
constexpr double kDecadeStep = 10;

}  // namespace

std::optional<int> OhmAxis::ToY(double ohm) const { return WholeRow(kPlotBottom_px - ohm / step_ohm * kRowsPerStep); }

std::array<std::string, kLevelLabelCount> OhmAxis::LabelTexts() const {
    std::array<std::string, kLevelLabelCount> texts;
    for (std::size_t i = 0; i < kLevelLabelCount; ++i) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", static_cast<double>(i) * step_ohm);
        texts[i] = text;
    }
    return texts;
}

OhmAxis FitOhmAxis(double peak_ohm) {
    if (!(peak_ohm > 0 && std::isfinite(peak_ohm))) return {};
    // A decade below the one where ten steps could hold the peak, so the first try is too small.
    double decade = std::pow(kDecadeStep, std::floor(std::log10(peak_ohm / kSteps)) - 1);
    for (;;) {
        for (const double mantissa : kStepMantissas) {
            const OhmAxis axis{mantissa * decade};
            if (InsidePlot(axis.ToY(peak_ohm))) return axis;
        }
        decade *= kDecadeStep;
    }
}

}  // namespace resonara
