#include "engine/design_figures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "engine/calculation_run.h"
#include "engine/excursion_limit.h"
#include "engine/group_delay.h"
#include "engine/output_response.h"
#include "engine/peak_port_velocity.h"
#include "engine/port_resonance.h"
#include "engine/rated_power_curves.h"
#include "engine/usable_output.h"
#include "tests/engine/design_fixture.h"

namespace resonara {
namespace {

using testing::AfterRun;
using testing::CaseInputs;
using testing::MarkEnglish;
using testing::SelectS;
using testing::StartupDesign;

double At(const ResponseCurve& curve, int f_Hz) { return curve[static_cast<std::size_t>(f_Hz - kFirstFrequency_Hz)]; }

// A design as typed, in the units it names, and what it should show.
struct FiguresCase {
    const char* name;
    bool english;
    double S, gain, Qts, Qes, Fs, Vas, Pmax, Diameter, Xmax, Dp, Ports;
    double groupDelay_ms[4];  // at 10, 30, 50 and 100 Hz
    double maxOutput_dB[4];   // at 10, 30, 50 and 100 Hz
    std::vector<FrequencyRange> excursionLimited;
    double minPortDiameter;  // cm | in
    double portResonance_Hz;
    double peakPortVelocity_m_s;
    double peakPortVelocity_Hz;
};

// Every expected number comes from a separate python3 working of the published
// formulas, run once: the alignment with Fb, Vf, Vr and Lp rounded to single
// precision; D(jf) from its coefficients and the group delay from its analytic
// derivative (checked against a central difference of atan2(I, R)); curve C as
// SPLth + A and curve B in its closed form, compared per whole hertz; Dmin and
// the pipe resonance from their formulas; the port velocity along another road,
// the cone excursion Xmax * 10^((C - B) / 20) carried through the port branch
// Fb^2 / |Fb^2 - f^2 + j f Fb / 7|. English inputs were turned to metric with the
// unit table's factors and Dmin back to inches.
const FiguresCase kCases[] = {
    {"start-up values",
     false,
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
     {5.229330, 15.919227, 8.912326, 3.051916},
     {81.39298, 103.90453, 117.45671, 109.75704},
     {{10, 43}, {64, 90}},
     15.910723,
     306.64551,
     22.91535,
     36},
    {"small driver S 0.6 cut by 4 dB with two ports",
     false,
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
     {2.097607, 2.873183, 5.255710, 3.451949},
     {66.44427, 86.03083, 96.00187, 105.84229},
     {{10, 74}},
     3.896305,
     561.23409,
     15.75983,
     73},
    {"English: S 0.5, 2 dB gain, 400 W on 0.2 in",
     true,
     0.5,
     2,
     0.4,
     0.45,
     30,
     2.5,
     400,
     10,
     0.2,
     4,
     1,
     {1.799771, 3.190763, 11.682903, 4.788860},
     {76.61037, 96.73886, 108.15519, 116.73893},
     {{10, 65}},
     4.233576,
     568.86303,
     36.88028,
     58},
};

BoxDesign Typed(const FiguresCase& c) {
    BoxDesign design = CaseInputs(c);
    if (c.english) MarkEnglish(design);
    design.Qes = c.Qes;
    design.Dp = c.Dp;
    design.Ports = c.Ports;
    return design;
}

TEST(DesignFigures, MatchIndependentWorkingsInBothUnitSystems) {
    constexpr int kProbes_Hz[] = {10, 30, 50, 100};
    for (const FiguresCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const BoxDesign design = AfterRun(Typed(c));
        const DesignFigures figures = ComputeDesignFigures(design);
        for (int k = 0; k < 4; ++k) {
            EXPECT_NEAR(At(figures.groupDelay_ms, kProbes_Hz[k]), c.groupDelay_ms[k], 1e-4) << kProbes_Hz[k] << " Hz";
            EXPECT_NEAR(At(figures.maxOutput_dB, kProbes_Hz[k]), c.maxOutput_dB[k], 1e-4) << kProbes_Hz[k] << " Hz";
        }
        EXPECT_EQ(figures.excursionLimited, c.excursionLimited);
        EXPECT_NEAR(figures.minPortDiameter, c.minPortDiameter, 1e-5);
        EXPECT_NEAR(figures.portResonance_Hz, c.portResonance_Hz, 1e-3);
        EXPECT_NEAR(figures.peakPortVelocity_m_s, c.peakPortVelocity_m_s, 1e-4);
        EXPECT_EQ(figures.peakPortVelocity_Hz, c.peakPortVelocity_Hz);
    }
}

// The phase of D(jf) by atan2, differentiated by a central difference; the
// half turn of phase lost by atan2 is put back.
double NumericGroupDelay_ms(const SystemPolynomial& p, double f) {
    constexpr double kStep_Hz = 1e-4;
    const auto phase = [&p](double x) {
        const double x2 = x * x;
        return std::atan2(p.c1 * x - p.c3 * x2 * x, p.c4 * x2 * x2 - p.c2 * x2 + p.c0);
    };
    double turn = phase(f + kStep_Hz) - phase(f - kStep_Hz);
    if (turn > std::numbers::pi) turn -= 2 * std::numbers::pi;
    if (turn < -std::numbers::pi) turn += 2 * std::numbers::pi;
    return 1000 * turn / (2 * kStep_Hz) / (2 * std::numbers::pi);
}

TEST(GroupDelay, EqualsTheSlopeOfThePhaseAtEveryFrequency) {
    for (const FiguresCase& c : kCases) {
        BoxDesign metric = AfterRun(Typed(c));
        if (!metric.metric) metric.ConvertToMetric();
        const SystemPolynomial system = MakeSystemPolynomial(metric);
        const ResponseCurve delay = GroupDelayCurve_ms(system);
        for (std::size_t i = 0; i < kCurveSamples; ++i) {
            const double f = CurveFrequency_Hz(i);
            // Relative: the engine's pi is 3.14159; the difference quotient is good to about 1e-7 ms.
            ASSERT_NEAR(delay[i], NumericGroupDelay_ms(system, f), 2e-6 * delay[i] + 1e-6) << c.name << " at " << f;
        }
    }
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

ResponseCurve Flat(double level) {
    ResponseCurve curve{};
    curve.fill(level);
    return curve;
}

TEST(UsableMaximumOutput, TakesTheLowerLimitAndNaNWhereEitherIsNaN) {
    ResponseCurve excursion = Flat(100);
    ResponseCurve thermal = Flat(90);
    excursion[0] = 80;
    excursion[1] = kNaN;
    thermal[2] = kNaN;
    const ResponseCurve usable = UsableMaximumOutput(excursion, thermal);
    EXPECT_EQ(usable[0], 80);
    EXPECT_TRUE(std::isnan(usable[1]));
    EXPECT_TRUE(std::isnan(usable[2]));
    EXPECT_EQ(usable[3], 90);
}

struct RangeCase {
    const char* name;
    std::vector<int> limited_Hz;  // where curve B lies below curve C
    std::vector<FrequencyRange> expected;
};

TEST(ExcursionLimitedRanges, GatherNeighbouringFrequencies) {
    const RangeCase cases[] = {
        {"nowhere", {}, {}},
        {"first and last sample alone", {10, 999}, {{10, 10}, {999, 999}}},
        {"two runs", {10, 11, 12, 20, 21}, {{10, 12}, {20, 21}}},
        {"up to the end", {997, 998, 999}, {{997, 999}}},
    };
    for (const RangeCase& c : cases) {
        ResponseCurve excursion = Flat(100);
        for (int f : c.limited_Hz) excursion[static_cast<std::size_t>(f - kFirstFrequency_Hz)] = 80;
        EXPECT_EQ(ExcursionLimitedRanges(excursion, Flat(90)), c.expected) << c.name;
    }
    // Equal levels and NaN are not "below".
    ResponseCurve excursion = Flat(90);
    excursion[5] = kNaN;
    EXPECT_TRUE(ExcursionLimitedRanges(excursion, Flat(90)).empty());
    EXPECT_TRUE(ExcursionLimitedRanges(Flat(80), Flat(kNaN)).empty());
}

TEST(PeakPortVelocity, PassesOverNaNAndTakesTheFirstOfEqualPeaks) {
    ResponseCurve velocity = Flat(kNaN);
    EXPECT_TRUE(std::isnan(FindPeakPortVelocity(velocity).velocity_m_s));
    EXPECT_TRUE(std::isnan(FindPeakPortVelocity(velocity).frequency_Hz));
    velocity[3] = 5;
    velocity[7] = 9;
    velocity[8] = 9;
    const PeakPortVelocity peak = FindPeakPortVelocity(velocity);
    EXPECT_EQ(peak.velocity_m_s, 9);
    EXPECT_EQ(peak.frequency_Hz, 17);
}

TEST(PortPipeResonance, HalfAWavelengthOverTheCorrectedLength) {
    // 345 / (2 * (0.5 + 0.732 * 0.1)) = 345 / 1.1464 by hand: 300.9421 Hz.
    EXPECT_NEAR(PortPipeResonance_Hz(50, 10), 300.9421, 1e-4);
}

TEST(DesignFigures, NoPortsGiveInfiniteFiguresWithoutFailing) {
    BoxDesign design = StartupDesign();
    design.Ports = 0;
    const DesignFigures figures = ComputeDesignFigures(AfterRun(design));
    EXPECT_EQ(figures.minPortDiameter, kInfinity);
    EXPECT_EQ(figures.peakPortVelocity_m_s, kInfinity);
    EXPECT_EQ(figures.peakPortVelocity_Hz, 10);
    // Lp = -0.732 Dp: the acoustic length is zero but for the single-precision rounding of Lp.
    EXPECT_GT(std::abs(figures.portResonance_Hz), 1e5);
}

}  // namespace
}  // namespace resonara

namespace resonara {
namespace {

bool SameNumber(double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

struct PeakCase {
    const char* name;
    void (*change)(BoxDesign& design);
};

// Odd designs among them: the peak must stay what the whole curve gives,
// infinite, NaN or negative as it may be.
const PeakCase kPeakCases[] = {
    {"start-up values", [](BoxDesign&) {}},
    {"S 0.5 with 6 dB gain",
     [](BoxDesign& d) {
         SelectS(d, 0.5);
         d.Gain = 6;
     }},
    {"S 0.6 cut by 8 dB",
     [](BoxDesign& d) {
         SelectS(d, 0.6);
         d.Gain = -8;
     }},
    {"small driver, two ports",
     [](BoxDesign& d) {
         d.Qts = 0.25;
         d.Qes = 0.27;
         d.Fs = 45;
         d.Vas = 30;
         d.Ports = 2;
     }},
    {"high Qts with 10 dB gain",
     [](BoxDesign& d) {
         d.Qts = 0.9;
         d.Qes = 1.2;
         d.Gain = 10;
     }},
    {"English units",
     [](BoxDesign& d) {
         d.ConvertToEnglish();
         MarkEnglish(d);
     }},
    {"infinite Vr",
     [](BoxDesign& d) {
         SelectS(d, 0.5);
         d.Qts = 1;
     }},
    {"negative Vr", [](BoxDesign& d) { d.Qts = 1; }},
    {"zero ports: infinite everywhere", [](BoxDesign& d) { d.Ports = 0; }},
    {"negative ports: negative everywhere", [](BoxDesign& d) { d.Ports = -1; }},
    {"negative Xmax", [](BoxDesign& d) { d.Xmax = -6; }},
    {"negative Pmax: NaN everywhere", [](BoxDesign& d) { d.Pmax = -500; }},
    {"zero port diameter", [](BoxDesign& d) { d.Dp = 0; }},
};

void ExpectPeakOfCurve(const BoxDesign& design, const std::string& name) {
    const ResponseCurve velocity = ComputeRatedPowerCurves(design).portVelocity_m_s;
    const PeakPortVelocity ofCurve = FindPeakPortVelocity(velocity);
    const DesignFigures figures = ComputeDesignFigures(design);
    EXPECT_TRUE(SameNumber(figures.peakPortVelocity_m_s, ofCurve.velocity_m_s))
        << name << ": " << figures.peakPortVelocity_m_s << " against " << ofCurve.velocity_m_s;
    EXPECT_TRUE(SameNumber(figures.peakPortVelocity_Hz, ofCurve.frequency_Hz))
        << name << ": " << figures.peakPortVelocity_Hz << " Hz against " << ofCurve.frequency_Hz;
    if (std::all_of(velocity.begin(), velocity.end(), [](double v) { return std::isfinite(v); })) {
        const auto* const highest = std::max_element(velocity.begin(), velocity.end());
        EXPECT_EQ(figures.peakPortVelocity_m_s, *highest) << name;
        EXPECT_EQ(figures.peakPortVelocity_Hz, CurveFrequency_Hz(static_cast<std::size_t>(highest - velocity.begin())))
            << name;
    }
}

TEST(PeakPortVelocity, IsTheSampleOfTheWholeCurveForOrdinaryAndOddDesigns) {
    for (const PeakCase& c : kPeakCases) {
        BoxDesign design = StartupDesign();
        c.change(design);
        ExpectPeakOfCurve(AfterRun(design), c.name);
    }
    // The odd rows give what they name.
    BoxDesign noPorts = StartupDesign();
    noPorts.Ports = 0;
    EXPECT_EQ(ComputeDesignFigures(AfterRun(noPorts)).peakPortVelocity_Hz, 10);
    BoxDesign negativePmax = StartupDesign();
    negativePmax.Pmax = -500;
    EXPECT_TRUE(std::isnan(ComputeDesignFigures(AfterRun(negativePmax)).peakPortVelocity_m_s));
}

TEST(PeakPortVelocity, IsTheSampleOfTheWholeCurveOverASweep) {
    // Peaks below, at and above Fb, on either side of a whole hertz.
    for (const double S : {0.5, 0.6, 0.7}) {
        for (double Qts = 0.2; Qts < 1.3; Qts += 0.07) {
            for (double gain = -8; gain <= 10; gain += 2.5) {
                BoxDesign design = StartupDesign();
                SelectS(design, S);
                design.Qts = Qts;
                design.Qes = Qts * 1.1;
                design.Gain = gain;
                ExpectPeakOfCurve(AfterRun(design), "S " + std::to_string(S) + ", Qts " + std::to_string(Qts) +
                                                        ", Gain " + std::to_string(gain));
            }
        }
    }
}

TEST(DesignFigures, InTwoPartsEqualTheWhole) {
    const BoxDesign design = AfterRun(Typed(kCases[2]));
    const DesignFigures whole = ComputeDesignFigures(design);
    DesignFigures parts;
    FillSingleFigures(design, parts);
    EXPECT_EQ(parts.groupDelay_ms, ResponseCurve{});
    EXPECT_EQ(parts.maxOutput_dB, ResponseCurve{});
    FillFigureCurves(design, parts);
    EXPECT_EQ(parts.groupDelay_ms, whole.groupDelay_ms);
    EXPECT_EQ(parts.maxOutput_dB, whole.maxOutput_dB);
    EXPECT_EQ(parts.excursionLimited, whole.excursionLimited);
    EXPECT_EQ(parts.minPortDiameter, whole.minPortDiameter);
    EXPECT_EQ(parts.portResonance_Hz, whole.portResonance_Hz);
    EXPECT_EQ(parts.peakPortVelocity_m_s, whole.peakPortVelocity_m_s);
    EXPECT_EQ(parts.peakPortVelocity_Hz, whole.peakPortVelocity_Hz);
}

}  // namespace
}  // namespace resonara

namespace resonara {
namespace {

// D(s) = (s^2 + s / Q1 + 1) (s^2 + s / Q2 + w2^2) on x = f / 10 Hz: a damped
// resonance at 10 Hz and a sharp one (Q2 20) at w2 * 10 Hz. By hand, f / |D| is
// about 10 / (2 * 1600) at 10 Hz but 400 / (1600 * 2) at 400 Hz, so with w2 = 40 the
// peak lies far above the first resonance, where no box of ours puts it.
RatedPowerDrive TwoResonances(double w2) {
    constexpr double kQ1 = 0.5;
    constexpr double kQ2 = 20;
    FrontChamberPolynomial front{};
    front.Fc = 10;
    front.h = w2;  // h^2 = 1 * w2^2
    front.a3 = 1 / kQ1 + 1 / kQ2;
    front.a2 = 1 + w2 * w2 + 1 / (kQ1 * kQ2);
    front.a1 = 1 / kQ2 + w2 * w2 / kQ1;
    return {{0.5, 0.007, front}, 6, 500, 0.07, 0.005};
}

TEST(PeakPortVelocity, FindsAPeakAboveTheFirstResonance) {
    for (const double w2 : {5.0, 20.0, 40.0, 99.0}) {
        const RatedPowerDrive rated = TwoResonances(w2);
        const PeakPortVelocity ofCurve = FindPeakPortVelocity(ComputeRatedPowerCurves(rated).portVelocity_m_s);
        const PeakPortVelocity peak = FindPeakPortVelocity(rated);
        EXPECT_EQ(peak.velocity_m_s, ofCurve.velocity_m_s) << w2;
        EXPECT_EQ(peak.frequency_Hz, ofCurve.frequency_Hz) << w2;
    }
    EXPECT_NEAR(FindPeakPortVelocity(TwoResonances(40)).frequency_Hz, 400, 2);
}

}  // namespace
}  // namespace resonara
