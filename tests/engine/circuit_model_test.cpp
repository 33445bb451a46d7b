/*
 * Checks the circuit model against an independent working and against the original formulas.
 * Designed builds a record from a case through the fixture's CaseInputs and AfterRun.
 * ComputeCircuitCurves and ComputeImpedanceCurves then give output, limits, rated-power excursion
 * and port velocity, group delay and impedance per sample, probed at five frequencies or compared
 * over every sample. ApplyCircuitModel is checked for writing these into the record and the
 * figures, and FindImpedanceFigures for how it picks two peaks and the dip between them, on real
 * and on hand-made curves.
 */
#include "engine/circuit_curves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/circuit_inputs.h"
#include "engine/circuit_model.h"
#include "engine/design_figures.h"
#include "engine/group_delay.h"
#include "engine/impedance_curves.h"
#include "engine/impedance_figures.h"
#include "engine/output_response.h"
#include "engine/rated_power_curves.h"
#include "engine/usable_output.h"
#include "tests/engine/design_fixture.h"

namespace resonara {
namespace {

using testing::AfterRun;
using testing::CaseInputs;
using testing::EnglishStartupDesign;
using testing::SelectS;
using testing::StartupDesign;

// Curves hold one sample per whole hertz from kFirstFrequency_Hz, so a frequency maps to its
// offset; it must lie at or above the first frequency, or the unsigned cast gives a huge index.
std::size_t Index(int f_Hz) { return static_cast<std::size_t>(f_Hz - kFirstFrequency_Hz); }
double At(const ResponseCurve& curve, int f_Hz) { return curve[Index(f_Hz)]; }

// One frequency of an independent working of the circuit.
struct Probe {
    int f_Hz;
    double output_dB, thermal_dB, excursionLimit_dB;
    double coneExcursion_mm, portVelocity_m_s;  // at Pmax
    double groupDelay_ms;
    double impedance_ohm, impedancePhase_deg;
};

// One design with its circuit inputs and every figure the independent working gives for it: five
// probes, the impedance peaks and dip, the peak port velocity and the excursion-limited ranges.
struct WorkedCase {
    const char* name;
    double S, gain, Qts, Qes, Fs, Vas, Pmax, Diameter, Xmax, Dp, Ports;
    CircuitInputs inputs;
    Probe probes[5];
    double peaks_Hz[2], peaks_ohm[2], min_Hz;
    double peakPortVelocity_m_s, peakPortVelocity_Hz;
    // Compared as a whole with the ranges ApplyCircuitModel reports, so both the count and the
    // bounds of each range must match.
    std::vector<FrequencyRange> excursionLimited;
};

// Every number is printed by tests/engine/circuit_model_working.py, a python3
// working of the circuit from its definition alone (its element values, the
// circuit written with Zf as defined, the group delay as a five-point
// derivative of the phase), sharing with the engine only the alignment and the
// original formulas' SPL1.
const WorkedCase kWorkedCases[] = {
    {"start-up design with Ql 7, Qp 20, Re 5.5 ohm, Le 1.5 mH",
     0.7,
     0,
     0.342,
     0.353,
     24,
     186.16,
     500,
     30.38,
     6,
     16,
     1,
     {7, 20, 5.5, 1.5},
     {{15, -20.20597, 97.25195, 88.91217, 15.672582, 5.792150, 4.041182, 7.382282, 22.32179},
      {31, -5.88398, 111.57395, 104.72470, 13.201204, 14.577032, 12.795126, 18.439216, 0.55105},
      {50, -2.16590, 115.29202, 123.39723, 2.359884, 13.866426, 8.706011, 6.913268, 3.73981},
      {81, -4.08635, 113.37157, 113.21225, 6.111070, 6.861626, 6.061570, 35.843141, -3.59415},
      {200, -22.26404, 95.19388, 109.69703, 1.129780, 0.342766, 0.745207, 5.543924, -2.71540}},
     {31, 81},
     {18.43922, 35.84314},
     50,
     16.32161,
     38,
     {{10, 41}, {75, 84}}},
    {"small driver S 0.6 cut by 4 dB, two ports, Ql 10, Qp 100, Re 3.2 ohm, Le 0.4 mH",
     0.6,
     -4,
     0.25,
     0.27,
     45,
     30,
     60,
     16,
     4,
     5,
     2,
     {10, 100, 3.2, 0.4},
     {{15, -34.64212, 75.03412, 73.65086, 4.690542, 2.297302, -1.622360, 3.677651, 10.10563},
      {31, -22.65220, 87.02403, 86.72801, 4.138674, 4.420216, 1.648336, 4.085423, 20.61923},
      {50, -13.09733, 96.57891, 96.09531, 4.229021, 8.233391, 4.202795, 6.032532, 32.50021},
      {81, -5.13510, 104.54113, 108.10539, 2.653670, 12.710862, 5.732706, 5.469262, -30.81133},
      {200, -5.59139, 104.08484, 113.28955, 1.386195, 4.884449, 2.355553, 12.258540, 41.98429}},
     {65, 216},
     {11.85488, 21.79943},
     116,
     12.79587,
     77,
     {{10, 63}}},
};

// CaseInputs fills the values shared with the cross-check cases; Qes, Dp and Ports are set here,
// and AfterRun gives the record after a run, so the alignment results are in place.
BoxDesign Designed(const WorkedCase& c) {
    BoxDesign design = CaseInputs(c);
    design.Qes = c.Qes;
    design.Dp = c.Dp;
    design.Ports = c.Ports;
    return AfterRun(design);
}

TEST(CircuitModel, CurvesMatchTheIndependentWorking) {
    for (const WorkedCase& c : kWorkedCases) {
        const BoxDesign design = Designed(c);
        // Tolerances are absolute: 1e-4 for dB and phase, 1e-5 for millimetres, metres per second,
        // milliseconds and ohms.
        const CircuitCurves curves = ComputeCircuitCurves(design, c.inputs);
        const ImpedanceCurves impedance = ComputeImpedanceCurves(design, c.inputs);
        for (const Probe& p : c.probes) {
            SCOPED_TRACE(std::to_string(p.f_Hz) + " Hz, " + c.name);
            EXPECT_NEAR(At(curves.output_dB, p.f_Hz), p.output_dB, 1e-4);
            EXPECT_NEAR(At(curves.thermalLimit_dB, p.f_Hz), p.thermal_dB, 1e-4);
            EXPECT_NEAR(At(curves.excursionLimit_dB, p.f_Hz), p.excursionLimit_dB, 1e-4);
            EXPECT_NEAR(At(curves.ratedPower.coneExcursion_mm, p.f_Hz), p.coneExcursion_mm, 1e-5);
            EXPECT_NEAR(At(curves.ratedPower.portVelocity_m_s, p.f_Hz), p.portVelocity_m_s, 1e-5);
            EXPECT_NEAR(At(curves.groupDelay_ms, p.f_Hz), p.groupDelay_ms, 1e-5);
            EXPECT_NEAR(At(impedance.magnitude_ohm, p.f_Hz), p.impedance_ohm, 1e-5);
            EXPECT_NEAR(At(impedance.phase_deg, p.f_Hz), p.impedancePhase_deg, 1e-4);
        }
    }
    // To two decimals, the start-up design with these losses and coil reads -2.17 dB at 50 Hz.
    const CircuitCurves startup = ComputeCircuitCurves(Designed(kWorkedCases[0]), kWorkedCases[0].inputs);
    // The working's −2.16590 rounds to −2.17.
    EXPECT_NEAR(At(startup.output_dB, 50), -2.17, 0.005);
}

TEST(CircuitModel, AppliedItGivesTheFiguresOfItsCurvesAndKeepsTheDesignsOwn) {
    for (const WorkedCase& c : kWorkedCases) {
        SCOPED_TRACE(c.name);
        BoxDesign design = Designed(c);
        DesignFigures figures = ComputeDesignFigures(design);
        const DesignFigures original = figures;
        RatedPowerCurves ratedPower = ComputeRatedPowerCurves(design);
        // The design's own figures are kept in original first, so the test can see which ones
        // ApplyCircuitModel leaves alone.
        ApplyCircuitModel(c.inputs, design, figures, ratedPower);

        // Curves A, B and C now carry the circuit's output, excursion limit and thermal limit, and
        // the port velocity and group delay come from the circuit too.
        EXPECT_NEAR(At(design.curveA, 50), c.probes[2].output_dB, 1e-4);
        EXPECT_NEAR(At(design.curveB, 50), c.probes[2].excursionLimit_dB, 1e-4);
        EXPECT_NEAR(At(design.curveC, 50), c.probes[2].thermal_dB, 1e-4);
        EXPECT_NEAR(At(ratedPower.portVelocity_m_s, 50), c.probes[2].portVelocity_m_s, 1e-5);
        EXPECT_NEAR(At(figures.groupDelay_ms, 50), c.probes[2].groupDelay_ms, 1e-5);
        // Exact equality: at each sample the maximum output is the lower of the two limits just
        // written.
        EXPECT_EQ(At(figures.maxOutput_dB, 50), std::min(At(design.curveB, 50), At(design.curveC, 50)));
        EXPECT_EQ(figures.excursionLimited, c.excursionLimited);
        EXPECT_NEAR(figures.peakPortVelocity_m_s, c.peakPortVelocity_m_s, 1e-4);
        EXPECT_EQ(figures.peakPortVelocity_Hz, c.peakPortVelocity_Hz);

        // These two figures come from the design rather than the circuit and keep the values
        // ComputeDesignFigures gave.
        EXPECT_EQ(figures.minPortDiameter, original.minPortDiameter);
        EXPECT_EQ(figures.portResonance_Hz, original.portResonance_Hz);
    }
}

// The original model's designs, for the cross-checks over every sample.
struct CrossCheckCase {
    const char* name;
    double S, gain, Qts, Qes, Fs, Vas, Pmax, Diameter, Xmax;
};

const CrossCheckCase kCrossCheckCases[] = {
    {"start-up values", 0.7, 0, 0.342, 0.353, 24, 186.16, 500, 30.38, 6},
    {"S 0.5 with 6 dB gain", 0.5, 6, 0.342, 0.353, 24, 186.16, 500, 30.38, 6},
    {"small driver S 0.6 cut by 4 dB", 0.6, -4, 0.25, 0.27, 45, 30, 60, 16, 4},
    {"long-throw driver at 100 W", 0.7, 2, 0.4, 0.45, 30, 80, 100, 25, 12},
};

BoxDesign Designed(const CrossCheckCase& c) {
    BoxDesign design = CaseInputs(c);
    design.Qes = c.Qes;
    return AfterRun(design);
}

// Both models read one watt through their own constants: the original puts one
// acoustic watt at 112 dB and takes 9.64e-10 for 4 pi^2 / c^3, the circuit
// radiates rho f |Up| at 1 m. That alone makes some 0.08 dB.
constexpr double kModelsAgree_dB = 0.1;

TEST(CircuitModel, WithoutLossesItsOutputIsTheOriginalOutput) {
    for (const CrossCheckCase& c : kCrossCheckCases) {
        const BoxDesign design = Designed(c);
        // Empty inputs stand for no losses and no coil, the conditions under which the circuit
        // must match the original output to within kModelsAgree_dB.
        const CircuitCurves curves = ComputeCircuitCurves(design, {});
        for (std::size_t i = 0; i < kCurveSamples; ++i) {
            // ASSERT stops at the first sample out of tolerance and names its frequency.
            ASSERT_NEAR(curves.output_dB[i], design.curveA[i], kModelsAgree_dB)
                << c.name << " at " << CurveFrequency_Hz(i) << " Hz";
        }
    }
}

TEST(CircuitModel, WithThePortLossOfTheOriginalItsExcursionLimitIsCurveB) {
    for (const CrossCheckCase& c : kCrossCheckCases) {
        const BoxDesign design = Designed(c);
        // Qp 7 is the port loss of the original model; all the other inputs stay empty.
        const CircuitCurves curves = ComputeCircuitCurves(design, {.Qp = 7});
        for (std::size_t i = 0; i < kCurveSamples; ++i) {
            ASSERT_NEAR(curves.excursionLimit_dB[i], design.curveB[i], kModelsAgree_dB)
                << c.name << " at " << CurveFrequency_Hz(i) << " Hz";
        }
    }
}

TEST(CircuitModel, WithoutLossesItsGroupDelayIsTheOriginalOne) {
    // The same transfer function but for the original's box loss Q of 10000 and
    // a phase slope taken by another road: analytic there, a difference here.
    const BoxDesign design = AfterRun(StartupDesign());
    const ResponseCurve original = GroupDelayCurve_ms(MakeSystemPolynomial(design));
    const ResponseCurve circuit = ComputeCircuitCurves(design, {}).groupDelay_ms;
    for (std::size_t i = 0; i < kCurveSamples; ++i) {
        // A relative tolerance of 0.1% covers the original's finite box loss and the
        // difference-based slope; the added 1e-6 ms keeps samples near zero delay from failing on
        // rounding.
        ASSERT_NEAR(circuit[i], original[i], 1e-3 * std::abs(original[i]) + 1e-6) << CurveFrequency_Hz(i) << " Hz";
    }
}

TEST(CircuitModel, TheCoilChangesTheOutputOnlyThroughItsInductance) {
    const BoxDesign design = AfterRun(StartupDesign());
    const CircuitCurves without = ComputeCircuitCurves(design, {});
    // Without Re, Le has no effect; Re alone leaves Re / Ze at 1.
    for (const CircuitInputs& same : {CircuitInputs{.Le = 1.5}, CircuitInputs{.Re = 5.5}}) {
        const CircuitCurves curves = ComputeCircuitCurves(design, same);
        for (std::size_t i = 0; i < kCurveSamples; ++i) {
            // 1e-12 asks for outputs equal to rounding, not just close.
            ASSERT_NEAR(curves.output_dB[i], without.output_dB[i], 1e-12) << CurveFrequency_Hz(i) << " Hz";
        }
    }
    // An inductance takes the top off: at 999 Hz 1.5 mH is 9.4 ohm beside Re's 5.5.
    const CircuitCurves inductive = ComputeCircuitCurves(design, {.Re = 5.5, .Le = 1.5});
    // Re / |Re + jωLe| there is 5.5 / 10.9 ≈ 0.50, near −6 dB, so a drop of more than 5 dB is
    // asked for.
    EXPECT_LT(At(inductive.output_dB, 999), At(without.output_dB, 999) - 5);
}

TEST(CircuitModel, EnglishRecordGivesTheMetricCurves) {
    const CircuitInputs inputs = kWorkedCases[0].inputs;
    // The curves must not depend on the record's units: the output must agree to 1e-4 dB and the
    // excursion to one part in 10^5.
    const CircuitCurves inEnglish = ComputeCircuitCurves(AfterRun(EnglishStartupDesign()), inputs);
    const CircuitCurves inMetric = ComputeCircuitCurves(AfterRun(StartupDesign()), inputs);
    for (std::size_t i = 0; i < kCurveSamples; ++i) {
        ASSERT_NEAR(inEnglish.output_dB[i], inMetric.output_dB[i], 1e-4) << CurveFrequency_Hz(i) << " Hz";
        ASSERT_NEAR(inEnglish.ratedPower.coneExcursion_mm[i], inMetric.ratedPower.coneExcursion_mm[i],
                    1e-5 * inMetric.ratedPower.coneExcursion_mm[i]);
    }
}

TEST(CircuitModel, DegenerateDesignsGiveNumbersOrNonFiniteValuesWithoutFailing) {
    // S 0.5 with Qts 1 gives an infinite Vr: no rear chamber, and still a driver on a front chamber.
    BoxDesign infiniteVr = StartupDesign();
    SelectS(infiniteVr, 0.5);
    infiniteVr.Qts = 1;
    infiniteVr.Qes = 1.1;
    // S 0.5 gives Qbp 1, equal to Qts 1, so after the run Vr is infinite.
    infiniteVr = AfterRun(infiniteVr);
    ASSERT_TRUE(std::isinf(infiniteVr.Vr));
    const CircuitCurves open = ComputeCircuitCurves(infiniteVr, kWorkedCases[0].inputs);
    for (std::size_t i = 0; i < kCurveSamples; ++i) ASSERT_TRUE(std::isfinite(open.output_dB[i])) << i;

    BoxDesign noPorts = StartupDesign();
    noPorts.Ports = 0;
    const CircuitCurves closed = ComputeCircuitCurves(AfterRun(noPorts), {});
    for (std::size_t i = 0; i < kCurveSamples; ++i) {
        // With no ports the port velocity is infinite at every sample, while the output stays
        // finite.
        ASSERT_TRUE(std::isinf(closed.ratedPower.portVelocity_m_s[i])) << i;
        ASSERT_TRUE(std::isfinite(closed.output_dB[i])) << i;
    }

    BoxDesign negativePmax = StartupDesign();
    negativePmax.Pmax = -500;
    const CircuitCurves negative = ComputeCircuitCurves(AfterRun(negativePmax), {});
    // A negative Pmax gives a NaN thermal limit at 50 Hz, yet the output there stays finite.
    EXPECT_TRUE(std::isnan(At(negative.thermalLimit_dB, 50)));
    EXPECT_TRUE(std::isfinite(At(negative.output_dB, 50)));
}

TEST(Impedance, StartupDesignPeaksAtThePassbandEdgesAndDipsToReAtFb) {
    const BoxDesign design = AfterRun(StartupDesign());
    const ImpedanceCurves curves = ComputeImpedanceCurves(design, {.Re = 5.5});
    const ImpedanceFigures figures = FindImpedanceFigures(curves.magnitude_ohm);
    // The peaks at 31 and 81 Hz fall on the samples nearest Fl 30.857 and Fh 81.4254, and the dip
    // at 50 on the one nearest Fb 50.1253.
    EXPECT_EQ(figures.peaks_Hz[0], 31);
    EXPECT_EQ(figures.peaks_Hz[1], 81);
    EXPECT_EQ(figures.min_Hz, 50);
    // From the independent working.
    EXPECT_NEAR(figures.peaks_ohm[0], 176.08148, 1e-4);
    EXPECT_NEAR(figures.peaks_ohm[1], 174.97750, 1e-4);

    // Without losses the front chamber and its port block the cone at Fb itself,
    // and the coil shows its bare Re there, resistive.
    BoxDesign onSample = design;
    // Putting Fb exactly on a sample lets the 50 Hz sample see the lossless blocking exactly
    // instead of near it.
    onSample.Fb = 50;
    const ImpedanceCurves atFb = ComputeImpedanceCurves(onSample, {.Re = 5.5});
    EXPECT_NEAR(At(atFb.magnitude_ohm, 50), 5.5, 1e-6);
    EXPECT_NEAR(At(atFb.phase_deg, 50), 0, 1e-4);
    const CircuitCurves still = ComputeCircuitCurves(onSample, {});
    // The cone all but stops at Fb, yet the output there stays finite.
    EXPECT_LT(At(still.ratedPower.coneExcursion_mm, 50), 1e-6);
    EXPECT_TRUE(std::isfinite(At(still.output_dB, 50)));
}

TEST(Impedance, FiguresMatchTheIndependentWorking) {
    for (const WorkedCase& c : kWorkedCases) {
        SCOPED_TRACE(c.name);
        const ImpedanceFigures figures =
            FindImpedanceFigures(ComputeImpedanceCurves(Designed(c), c.inputs).magnitude_ohm);
        // Peak and dip frequencies are sample frequencies, so they compare exactly; their heights
        // are compared to 1e-4 ohm.
        EXPECT_EQ(figures.peaks_Hz[0], c.peaks_Hz[0]);
        EXPECT_EQ(figures.peaks_Hz[1], c.peaks_Hz[1]);
        EXPECT_NEAR(figures.peaks_ohm[0], c.peaks_ohm[0], 1e-4);
        EXPECT_NEAR(figures.peaks_ohm[1], c.peaks_ohm[1], 1e-4);
        EXPECT_EQ(figures.min_Hz, c.min_Hz);
    }
}

// A curve of `base` ohm with bumps of the given heights at the given frequencies.
ResponseCurve Bumps(double base, std::vector<std::pair<int, double>> bumps) {
    ResponseCurve curve;
    curve.fill(base);
    // Later entries overwrite earlier ones at the same frequency; each frequency must lie within
    // the curve.
    for (const auto& [f_Hz, height] : bumps) curve[Index(f_Hz)] = height;
    return curve;
}

TEST(ImpedanceFigures, TakeTheTwoHighestInteriorMaximaAndTheLowestBetween) {
    struct Case {
        const char* name;
        ResponseCurve z;
        double peaks_Hz[2], min_Hz;
    };
    // Equal peaks at 30 and 31 Hz and equal lows at 50 and 60 Hz test how ties are broken.
    ResponseCurve flatTop = Bumps(4, {{30, 20}, {31, 20}, {80, 30}, {50, 3}, {60, 3}});
    // The first case's 10 ohm at 40 Hz is also a maximum but lower than both peaks; in the edges
    // case the 90 ohm at 10 and 999 Hz tops every interior value yet is still passed over.
    const Case cases[] = {
        {"a third, lower maximum is passed over", Bumps(6, {{30, 20}, {40, 10}, {80, 30}, {50, 5}}), {30, 80}, 50},
        {"the higher peak may come first", Bumps(6, {{30, 40}, {80, 30}, {55, 5}}), {30, 80}, 55},
        {"edges are never maxima", Bumps(6, {{10, 90}, {999, 90}, {30, 20}, {80, 30}, {50, 5}}), {30, 80}, 50},
        {"a flat top counts at its first sample, equal lows at the first", flatTop, {30, 80}, 50},
    };
    for (const Case& c : cases) {
        const ImpedanceFigures figures = FindImpedanceFigures(c.z);
        EXPECT_EQ(figures.peaks_Hz[0], c.peaks_Hz[0]) << c.name;
        EXPECT_EQ(figures.peaks_Hz[1], c.peaks_Hz[1]) << c.name;
        EXPECT_EQ(figures.min_Hz, c.min_Hz) << c.name;
    }

    const ImpedanceFigures single = FindImpedanceFigures(Bumps(6, {{30, 20}}));
    // One interior maximum makes no pair, so the peaks, their heights and the dip all come back
    // NaN; the test samples one field of each kind.
    EXPECT_TRUE(std::isnan(single.peaks_Hz[0]) && std::isnan(single.peaks_ohm[1]) && std::isnan(single.min_Hz));
}

}  // namespace
}  // namespace resonara
