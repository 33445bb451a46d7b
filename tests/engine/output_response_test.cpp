/*
 * Tests curve A, the output response that FillOutputResponse fills once ComputeAlignment has set
 * up the design. The checks are worked levels, SystemPolynomial levels at Fl, Fh and Fb, a
 * passband ripple that depends on S alone, a curve unchanged when Vas is scaled, and a finite
 * curve when the rear chamber is infinite. Two further tests require the curve to match a
 * seven-pass reference computation bit for bit, over worked designs and over 4000 random ones.
 */
#include "engine/output_response.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "engine/alignment.h"
#include "tests/engine/design_fixture.h"

namespace resonara {
namespace {

using testing::SelectS;
using testing::StartupDesign;

// A driver aligned and its curve A filled, as a run would leave it.
BoxDesign Responded(BoxDesign design) {
    ComputeAlignment(design, ChooseAlignmentOption(design));
    FillOutputResponse(design);
    return design;
}

double At(const ResponseCurve& curve, int f_Hz) { return curve[static_cast<std::size_t>(f_Hz - kFirstFrequency_Hz)]; }

TEST(FillOutputResponse, StartupDriverMatchesWorkedCurve) {
    const BoxDesign design = Responded(StartupDesign());
    const struct {
        int f;
        double level;
    } points[] = {{10, -27.30}, {30, -3.57}, {50, -0.00}, {100, -7.70}, {999, -51.94}};
    for (const auto& p : points) EXPECT_NEAR(At(design.curveA, p.f), p.level, 0.005) << p.f << " Hz";

    // At S 0.7 the curve's maximum sits at 54 Hz and 0 dB, the Gain itself, so this alignment
    // shows no ripple.
    const auto* const peak = std::max_element(design.curveA.begin(), design.curveA.end());
    EXPECT_EQ(CurveFrequency_Hz(static_cast<std::size_t>(peak - design.curveA.begin())), 54);
    EXPECT_NEAR(*peak, 0, 0.001);
}

// Only these three driver values replace those of the start-up design; every other field is kept
// from StartupDesign.
struct Driver {
    const char* name;
    double Qts, Fs, Vas;
};

const Driver kDrivers[] = {
    {"start-up driver", 0.342, 24, 186.16},
    {"small stiff driver", 0.2, 40, 50},
    {"loose high-Q driver", 0.5, 20, 300},
};

BoxDesign WithDriver(const Driver& driver, double S, double gain) {
    BoxDesign design = StartupDesign();
    design.Qts = driver.Qts;
    design.Fs = driver.Fs;
    design.Vas = driver.Vas;
    design.Gain = gain;
    SelectS(design, S);
    return design;
}

// This test covers 36 designs, 3 drivers by 3 values of S by 4 gains. Only ComputeAlignment is
// needed, because MakeSystemPolynomial reads the aligned design and not curve A.
TEST(SystemPolynomial, BandEdgesSitThreeDbBelowGainAndFbAtGain) {
    for (const Driver& driver : kDrivers) {
        for (double S : {0.5, 0.6, 0.7}) {
            for (double gain : {-6.0, 0.0, 3.0, 10.0}) {
                BoxDesign design = WithDriver(driver, S, gain);
                ComputeAlignment(design, ChooseAlignmentOption(design));
                const SystemPolynomial p = MakeSystemPolynomial(design);
                const std::string where =
                    std::string(driver.name) + " S " + std::to_string(S) + " Gain " + std::to_string(gain);
                EXPECT_NEAR(p.Level_dB(design.Fl), gain - 3, 0.01) << where;
                EXPECT_NEAR(p.Level_dB(design.Fh), gain - 3, 0.01) << where;
                EXPECT_NEAR(p.Level_dB(design.Fb), gain, 0.01) << where;
            }
        }
    }
}

TEST(FillOutputResponse, RippleAboveGainDependsOnSOnly) {
    const struct {
        double S;
        double lowest, highest;  // rise of the curve's peak above Gain, dB
    } ripples[] = {{0.5, 1.24, 1.25}, {0.6, 0.35, 0.355}, {0.7, -0.001, 0.001}};
    for (const Driver& driver : kDrivers) {
        for (const auto& r : ripples) {
            for (double gain : {-6.0, 0.0, 10.0}) {
                const BoxDesign design = Responded(WithDriver(driver, r.S, gain));
                const double rise = *std::max_element(design.curveA.begin(), design.curveA.end()) - gain;
                EXPECT_GE(rise, r.lowest) << driver.name << " S " << r.S << " Gain " << gain;
                EXPECT_LE(rise, r.highest) << driver.name << " S " << r.S << " Gain " << gain;
            }
        }
    }
}

TEST(FillOutputResponse, ScalingVasScalesChambersAndLeavesCurve) {
    const BoxDesign base = Responded(StartupDesign());
    BoxDesign larger = StartupDesign();
    // Tripling Vas should triple Vf and Vr and leave curve A unchanged to within 1e-4 dB.
    larger.Vas *= 3;
    larger = Responded(larger);
    EXPECT_NEAR(larger.Vf, 3 * base.Vf, 1e-4);
    EXPECT_NEAR(larger.Vr, 3 * base.Vr, 1e-4);
    for (std::size_t i = 0; i < kCurveSamples; ++i) {
        ASSERT_NEAR(larger.curveA[i], base.curveA[i], 1e-4) << CurveFrequency_Hz(i) << " Hz";
    }
}

TEST(FillOutputResponse, InfiniteRearChamberStillGivesFiniteCurve) {
    BoxDesign design = StartupDesign();
    design.Qts = 1;
    SelectS(design, 0.5);
    design = Responded(design);
    ASSERT_TRUE(std::isinf(design.Vr));
    for (double level : design.curveA) ASSERT_TRUE(std::isfinite(level));
}

// Curve A in its reference order: seven passes over five working arrays,
// each pass filling one array. The one-pass curve must match it bit for bit.
ResponseCurve SevenPassCurve(const BoxDesign& design) {
    using Array = std::array<double, kCurveSamples>;
    // Each pass multiplies from the left in a fixed order, and that order decides the rounding the
    // bit-for-bit comparison depends on.
    Array W1;
    Array W2;
    Array W3;
    Array W4;
    Array W5;
    ResponseCurve A{};
    const SystemPolynomial p = MakeSystemPolynomial(design);
    constexpr std::size_t n = kCurveSamples;
    for (std::size_t i = 0; i < n; ++i) {
        const double f = CurveFrequency_Hz(i);
        W2[i] = f * f * f * f * p.c4;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const double f = CurveFrequency_Hz(i);
        W3[i] = f * f * f * p.c3;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const double f = CurveFrequency_Hz(i);
        W1[i] = f * f * p.c2;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const double f = CurveFrequency_Hz(i);
        W4[i] = f * p.c1;
    }
    // W5 becomes the real part c4 f^4 - c2 f^2 + c0. The next pass may reuse W2 for the imaginary
    // part c1 f - c3 f^3 only because this pass has already read W2.
    for (std::size_t i = 0; i < n; ++i) W5[i] = W2[i] - W1[i] + p.c0;
    for (std::size_t i = 0; i < n; ++i) W2[i] = W4[i] - W3[i];
    for (std::size_t i = 0; i < n; ++i) {
        const double f = CurveFrequency_Hz(i);
        // The level is 20 log10 of f^2 over the magnitude of the complex denominator.
        A[i] = 20 * std::log10(f * f / std::sqrt(W2[i] * W2[i] + W5[i] * W5[i]));
    }
    return A;
}

// Compares bit patterns, so that a changed sign of zero or a NaN shows too.
void ExpectSameBits(const BoxDesign& aligned, const std::string& where) {
    // The copy takes curve A, while the reference is computed from the untouched aligned design.
    BoxDesign design = aligned;
    FillOutputResponse(design);
    const ResponseCurve reference = SevenPassCurve(aligned);
    for (std::size_t i = 0; i < kCurveSamples; ++i) {
        // Comparing bit patterns tells -0.0 from 0.0 and lets a NaN match a NaN, which a
        // comparison of values would not.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(design.curveA[i]), std::bit_cast<std::uint64_t>(reference[i]))
            << where << " at " << CurveFrequency_Hz(i) << " Hz: " << design.curveA[i] << " against " << reference[i];
    }
}

// Aligned stops before FillOutputResponse so that ExpectSameBits can build both curves from the
// same starting point.
BoxDesign Aligned(BoxDesign design) {
    ComputeAlignment(design, ChooseAlignmentOption(design));
    return design;
}

TEST(FillOutputResponse, BitIdenticalToSevenPassesOnWorkedDesigns) {
    ExpectSameBits(Aligned(StartupDesign()), "start-up design");
    BoxDesign infiniteRear = StartupDesign();
    infiniteRear.Qts = 1;
    SelectS(infiniteRear, 0.5);
    ExpectSameBits(Aligned(infiniteRear), "infinite rear chamber");
    for (const Driver& driver : kDrivers) {
        for (double S : {0.5, 0.6, 0.7}) {
            for (double gain : {-6.0, 0.0, 3.0, 10.0}) {
                ExpectSameBits(Aligned(WithDriver(driver, S, gain)),
                               std::string(driver.name) + " S " + std::to_string(S) + " Gain " + std::to_string(gain));
            }
        }
    }
}

// Drivers well beyond the usual, Qts above the passband Q (a negative rear
// chamber) included.
TEST(FillOutputResponse, BitIdenticalToSevenPassesOnRandomDesigns) {
    // A fixed seed makes the same 4000 designs come up on every run, so any mismatch can be
    // repeated.
    std::mt19937_64 random(20240613);
    std::uniform_real_distribution<double> Qts(0.05, 1.5);
    std::uniform_real_distribution<double> Fs(5, 200);
    std::uniform_real_distribution<double> Vas(0.5, 2000);
    std::uniform_real_distribution<double> gain(-20, 20);
    // This index picks S from kOptions, one of the three alignment options.
    std::uniform_int_distribution<int> option(0, 2);
    constexpr double kOptions[] = {0.5, 0.6, 0.7};
    for (int n = 0; n < 4000; ++n) {
        const Driver driver{"random driver", Qts(random), Fs(random), Vas(random)};
        const double S = kOptions[option(random)];
        const double g = gain(random);
        ExpectSameBits(Aligned(WithDriver(driver, S, g)),
                       "Qts " + std::to_string(driver.Qts) + " Fs " + std::to_string(driver.Fs) + " Vas " +
                           std::to_string(driver.Vas) + " S " + std::to_string(S) + " Gain " + std::to_string(g));
    }
}

}  // namespace
}  // namespace resonara
