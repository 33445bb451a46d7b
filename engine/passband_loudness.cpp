/*
 * Takes the lowest usable maximum output over the whole hertz of the curve grid between Fl and Fh.
 */
#include "engine/passband_loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/usable_output.h"

namespace resonara {
namespace {

constexpr double kLastFrequency_Hz = kFirstFrequency_Hz + static_cast<int>(kCurveSamples) - 1;

}  // namespace

double PassbandLoudness_dB(const BoxDesign& design) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    // Edges round inward and are clipped to the grid: Fl 31.2 and Fh 40.8 scan 32..40 Hz.
    const double first_Hz = std::max<double>(std::ceil(static_cast<double>(design.Fl)), kFirstFrequency_Hz);
    const double last_Hz = std::min<double>(std::floor(static_cast<double>(design.Fh)), kLastFrequency_Hz);
    // NaN edges fail this test too.
    if (!(first_Hz <= last_Hz)) return kNaN;
    const ResponseCurve usable = UsableMaximumOutput(design.curveB, design.curveC);
    double lowest = std::numeric_limits<double>::infinity();
    for (double f = first_Hz; f <= last_Hz; ++f) {
        // Samples lie one hertz apart, so f less the first frequency is the sample's index.
        const double level = usable[static_cast<std::size_t>(f) - kFirstFrequency_Hz];
        // std::min would hide a NaN sample, so one ends the scan.
        if (std::isnan(level)) return kNaN;
        lowest = std::min(lowest, level);
    }
    return lowest;
}

}  // namespace resonara
