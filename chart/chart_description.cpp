/*
 * Writes the chart or the box drawing as one sentence for a screen reader. DescribeChart picks the
 * sentence from the calculated, outputResponse and powerResponse flags, and hands a calculated
 * design to DescribeOutput, which reads curve A, or to DescribePower, which reads curves A, B and
 * C. Levels go through Level to one decimal, and sizes go through FormatDouble and FormatFloat.
 */
#include "chart/chart_description.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/listed_text.h"
#include "engine/number_text.h"
#include "engine/usable_output.h"

namespace resonara {
namespace {

constexpr int kLevelDecimals = 1;

// "117.5"; "-0.0" reads as "0.0", and a level that is not a number says so.
std::string Level(double level_dB) {
    if (!std::isfinite(level_dB)) return FormatDouble(level_dB);
    char text[32];
    // Adding 0.0 turns -0.0 into 0.0, but a small negative level such as -0.04 still rounds to
    // "-0.0", which the return below rewrites.
    const auto written =
        std::to_chars(std::begin(text), std::end(text), level_dB + 0.0, std::chars_format::fixed, kLevelDecimals);
    std::string level(text, written.ptr);
    return level == "-0.0" ? "0.0" : level;
}

// The index of the curve's highest sample that is a number; the lowest of equal ones.
std::size_t PeakSample(const ResponseCurve& curve) {
    std::size_t peak = 0;
    for (std::size_t i = 1; i < curve.size(); ++i) {
        // Comparisons with NaN are false, so a NaN at the current peak gives way to the next
        // sample, and the strict > keeps the first of equal highs: {NaN, 3, 5, 5} gives index 2.
        if (std::isnan(curve[peak]) || curve[i] > curve[peak]) peak = i;
    }
    return peak;
}

std::string Range(const FrequencyRange& range) {
    return std::to_string(range.from_Hz) + " to " + std::to_string(range.to_Hz) + " Hz";
}

// "10 to 43 Hz and 64 to 90 Hz".
std::string Ranges(const std::vector<FrequencyRange>& ranges) { return Listed(ranges, Range); }

std::string Passband(const BoxDesign& design) {
    return "the passband lies at the gain of " + FormatDouble(design.Gain) + " dB from Fl " + FormatFloat(design.Fl) +
           " Hz to Fh " + FormatFloat(design.Fh) + " Hz, 3 dB down at both edges";
}

std::string DescribeOutput(const BoxDesign& design) {
    const ResponseCurve& response = design.curveA;
    const std::size_t peak = PeakSample(response);
    // The int cast cuts the peak's frequency to whole Hz; the end levels are the curve's first and
    // last samples.
    return "Output response in dB from 10 Hz to 1000 Hz: " + Passband(design) + "; the response peaks at " +
           Level(response[peak]) + " dB at " + std::to_string(static_cast<int>(CurveFrequency_Hz(peak))) +
           " Hz and falls to " + Level(response.front()) + " dB at 10 Hz and " + Level(response.back()) +
           " dB at 999 Hz.";
}

std::string DescribePower(const BoxDesign& design) {
    // Curve C lies the thermal level above curve A everywhere, and A is at Gain in the passband.
    const double passband_dB = design.curveC.front() - design.curveA.front() + design.Gain;
    std::string text =
        "Power response, the highest level the box plays, in dB from 10 Hz to 1000 Hz: the thermal "
        "limit at Pmax " +
        FormatDouble(design.Pmax) + " W reaches " + Level(passband_dB) + " dB in the passband; ";
    const std::vector<FrequencyRange> limited = ExcursionLimitedRanges(design.curveB, design.curveC);
    // With no excursion-limited range, the sentence ends by placing the excursion limit above the
    // thermal one; otherwise Ranges lists the ranges through Listed.
    if (limited.empty()) return text + "the cone's excursion limit lies above it at every frequency.";
    return text + "the cone's excursion, not the heat, limits the output at " + Ranges(limited) + ".";
}

}  // namespace

std::string DescribeChart(const BoxDesign& design) {
    // The mode is read before the calculated check, so that even the no-curve sentence names the
    // selected graph.
    const bool output = design.outputResponse == 1;
    if (design.calculated != 1) {
        return output ? "Output response in dB from 10 Hz to 1000 Hz: no curve before the first Calculate."
                      : "Power response in dB from 10 Hz to 1000 Hz: no curve before the first Calculate.";
    }
    if (output) return DescribeOutput(design);
    // Outside the output mode, only a powerResponse of 1 gets its curves described; any other
    // value gets the no-curve sentence.
    if (design.powerResponse == 1) return DescribePower(design);
    return "Power response in dB from 10 Hz to 1000 Hz: no curve in this mode.";
}

std::string DescribeBoxDiagram(const BoxCalculation& box) {
    const std::string unit = box.english ? " in" : " cm";
    return "Drawing of the box seen from the front at an angle: the front face is Length L " + FormatFloat(box.length) +
           unit + " by Width W " + FormatFloat(box.width) + unit +
           "; the baffle with the driver on it divides the depth into the front chamber's Df " +
           FormatFloat(box.frontDepth) + unit + " and the rear chamber's Dr " + FormatFloat(box.rearDepth) + unit +
           ". The ports are not drawn.";
}

}  // namespace resonara
