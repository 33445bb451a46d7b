/*
 * Exercises Calculate as the window drives it: RunAsTyped snapshots the record, applies the typed
 * changes, runs the calculation and, on a refusal, puts the snapshot back. Tests pin down which
 * zero driver value is refused first, which fields the put-back restores, the port warning that
 * lets the run go on, the worked start-up results, and English records that are computed in metric
 * and shown in inches and cubic inches.
 */
#include "engine/calculation_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/messages.h"
#include "tests/engine/design_fixture.h"

namespace resonara {
namespace {

using testing::EnglishStartupDesign;
using testing::SelectS;
using testing::Shown;
using testing::StartupDesign;

// What the user typed into the window's fields, read into the record before the run.
using Typing = void (*)(BoxDesign&);

// The window's steps around the run: snapshot, exchange in, the run, and on a
// refusal the snapshot put back.
CalculationOutcome RunAsTyped(BoxDesign& design, Typing typed = nullptr) {
    // The snapshot is taken before the typing, so a put-back returns the values held before this
    // attempt, not the typed ones.
    const CalculationSnapshot snapshot(design);
    if (typed != nullptr) typed(design);
    const CalculationOutcome outcome = Calculate(design);
    // Only a refusal restores; a warning or a clean run keeps what was typed and computed.
    if (outcome.Refused()) snapshot.PutBack(design);
    return outcome;
}

// True when every sample is zero, which is how the tests show that no curve has been written.
bool AllZero(const ResponseCurve& curve) {
    return std::all_of(curve.begin(), curve.end(), [](double v) { return v == 0; });
}

struct RefusalCase {
    const char* name;
    Typing typed;
    const char* message;
    const char* refused;
};

TEST(Calculate, RefusesFirstZeroDriverValueInOrder) {
    // The pairs fix the order of the checks tested here: Qts before Qes, Vas before Fs, and Fs
    // before Xmax. −0.0 compares equal to 0, and NaN, which equals nothing, is still refused as if
    // it were zero.
    const RefusalCase cases[] = {
        {"Qts zero stops first", [](BoxDesign& d) { d.Qts = 0; }, "Calculation Stopped: Qts can't equal 0", "Qts"},
        {"Qts and Qes zero name only Qts",
         [](BoxDesign& d) {
             d.Qts = 0;
             d.Qes = 0;
         },
         "Calculation Stopped: Qts can't equal 0", "Qts"},
        {"Qes zero", [](BoxDesign& d) { d.Qes = 0; }, "Calculation Stopped: Qes can't equal 0", "Qes"},
        {"Vas zero", [](BoxDesign& d) { d.Vas = 0; }, "Calculation Stopped: Vas can't equal 0", "Vas"},
        {"Fs zero", [](BoxDesign& d) { d.Fs = 0; }, "Calculation Stopped: Fs can't equal 0", "Fs"},
        {"Vas before Fs",
         [](BoxDesign& d) {
             d.Fs = 0;
             d.Vas = 0;
         },
         "Calculation Stopped: Vas can't equal 0", "Vas"},
        {"Pmax zero", [](BoxDesign& d) { d.Pmax = 0; }, "Calculation Stopped: Pmax can't equal 0", "Pmax"},
        {"Diameter zero", [](BoxDesign& d) { d.Diameter = 0; }, "Calculation Stopped: Speaker Diameter can't equal 0",
         "Diameter"},
        {"Xmax zero alone gives the last message", [](BoxDesign& d) { d.Xmax = 0; },
         "Calculation Stopped: Xmax can't equal 0", "Xmax"},
        {"Fs before Xmax",
         [](BoxDesign& d) {
             d.Xmax = 0;
             d.Fs = 0;
         },
         "Calculation Stopped: Fs can't equal 0", "Fs"},
        {"negative zero is zero", [](BoxDesign& d) { d.Vas = -0.0; }, "Calculation Stopped: Vas can't equal 0", "Vas"},
        {"NaN is refused like zero", [](BoxDesign& d) { d.Pmax = NAN; }, "Calculation Stopped: Pmax can't equal 0",
         "Pmax"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        BoxDesign design = StartupDesign();
        const CalculationOutcome outcome = RunAsTyped(design, c.typed);
        EXPECT_TRUE(outcome.Refused());
        EXPECT_EQ(outcome.message, c.message);
        ASSERT_NE(outcome.refused, nullptr);
        EXPECT_EQ(outcome.refused->key, c.refused);
        // A refusal on the first run leaves the record uncalculated.
        EXPECT_EQ(design.calculated, 0);
    }
}

TEST(Calculate, RefusalPutsDriverValuesAndGraphFlagsBackOnly) {
    BoxDesign design = StartupDesign();
    RunAsTyped(design, [](BoxDesign& d) {
        d.Qts = 0;
        d.Qes = 0.5;
        d.Vas = 100;
        d.Fs = 30;
        d.Pmax = 200;
        d.Diameter = 20;
        d.Xmax = 3;
        d.outputResponse = 0;
        d.powerResponse = 1;
        d.Dp = 20;
        d.Gain = 3;
        d.Ports = 2;
        d.s05 = 1;
        d.s07 = 0;
        d.Vf = 12;
    });

    // Only the seven driver values and the two graph flags return to their start-up values.
    const BoxDesign before = StartupDesign();
    EXPECT_EQ(design.Qts, before.Qts);
    EXPECT_EQ(design.Qes, before.Qes);
    EXPECT_EQ(design.Vas, before.Vas);
    EXPECT_EQ(design.Fs, before.Fs);
    EXPECT_EQ(design.Pmax, before.Pmax);
    EXPECT_EQ(design.Diameter, before.Diameter);
    EXPECT_EQ(design.Xmax, before.Xmax);
    EXPECT_EQ(design.outputResponse, 1);
    EXPECT_EQ(design.powerResponse, 0);

    // The other typed fields, port, gain, S flags and Vf, stay as typed after the refusal, and the
    // curves stay zero.
    EXPECT_EQ(design.Dp, 20);
    EXPECT_EQ(design.Gain, 3);
    EXPECT_EQ(design.Ports, 2);
    EXPECT_EQ(design.s05, 1);
    EXPECT_EQ(design.s07, 0);
    EXPECT_EQ(design.Vf, 12);
    EXPECT_EQ(design.calculated, 0);
    EXPECT_TRUE(AllZero(design.curveA));
    EXPECT_TRUE(AllZero(design.curveB));
    EXPECT_TRUE(AllZero(design.curveC));
}

TEST(Calculate, LaterRefusalKeepsCalculatedFlagAndCurves) {
    BoxDesign design = StartupDesign();
    RunAsTyped(design);
    const BoxDesign calculated = design;

    // Xmax 0 is refused, yet the earlier run's calculated flag and curves survive and Xmax returns
    // to 6.
    EXPECT_TRUE(RunAsTyped(design, [](BoxDesign& d) { d.Xmax = 0; }).Refused());
    EXPECT_EQ(design.calculated, 1);
    EXPECT_EQ(design.curveA, calculated.curveA);
    EXPECT_EQ(design.curveB, calculated.curveB);
    EXPECT_EQ(design.curveC, calculated.curveC);
    EXPECT_EQ(design.Xmax, 6);
}

TEST(Calculate, StartupValuesGiveWorkedResults) {
    BoxDesign design = StartupDesign();
    const CalculationOutcome outcome = Calculate(design);

    EXPECT_EQ(outcome.kind, CalculationOutcome::Kind::Done);
    EXPECT_EQ(outcome.message, "");
    EXPECT_EQ(design.calculated, 1);
    EXPECT_EQ(Shown(design.Fl), "30.857");
    EXPECT_EQ(Shown(design.Fh), "81.4254");
    EXPECT_EQ(Shown(design.Fb), "50.1253");
    EXPECT_EQ(Shown(design.Vf), "42.6771");
    EXPECT_EQ(Shown(design.Vr), "55.3708");
    // By the same hand working as the narrow-port test below: 16² · 23562.5 / (24² · 186.16) −
    // 0.732 · 16 ≈ 56.254 − 11.712 = 44.5419 cm.
    EXPECT_EQ(Shown(design.Lp), "44.5419");
    // A tolerance of 0.005 checks the first sample of each curve to two decimals.
    EXPECT_NEAR(design.curveA[0], -27.30, 0.005);
    EXPECT_NEAR(design.curveB[0], 81.39, 0.005);
    EXPECT_NEAR(design.curveC[0], 90.16, 0.005);
}

TEST(Calculate, SecondRunWithoutEditsGivesSameResults) {
    BoxDesign design = StartupDesign();
    Calculate(design);
    const BoxDesign first = design;
    // A second run over its own outputs must reproduce every value exactly.
    Calculate(design);
    EXPECT_EQ(design.Vf, first.Vf);
    EXPECT_EQ(design.Vr, first.Vr);
    EXPECT_EQ(design.Fb, first.Fb);
    EXPECT_EQ(design.Lp, first.Lp);
    EXPECT_EQ(design.curveA, first.curveA);
    EXPECT_EQ(design.curveB, first.curveB);
    EXPECT_EQ(design.curveC, first.curveC);
}

struct WarningCase {
    const char* name;
    Typing typed;
    bool warns;
};

TEST(Calculate, PortWarningWhenPortTooNarrowAndRunGoesOn) {
    // The start-up minimum diameter is about 15.911 cm, so 16 passes and 15.9 warns. Zero ports
    // demand an infinite minimum and warn; a negative count gives no warning, and neither does a
    // negative Qts, whose NaN minimum fails every comparison.
    const WarningCase cases[] = {
        {"Dp 16 is wide enough", nullptr, false},
        {"Dp 15.9 is too narrow", [](BoxDesign& d) { d.Dp = 15.9; }, true},
        {"0 ports need an infinite diameter", [](BoxDesign& d) { d.Ports = 0; }, true},
        {"negative ports give no warning", [](BoxDesign& d) { d.Ports = -1; }, false},
        {"negative Qts leaves Dmin NaN and no warning", [](BoxDesign& d) { d.Qts = -0.342; }, false},
    };
    for (const WarningCase& c : cases) {
        SCOPED_TRACE(c.name);
        BoxDesign design = StartupDesign();
        const CalculationOutcome outcome = RunAsTyped(design, c.typed);
        EXPECT_EQ(outcome.Warned(), c.warns);
        EXPECT_FALSE(outcome.Refused());
        EXPECT_EQ(outcome.message, c.warns ? kPortWarningMessage : "");
        // A warning does not stop the run: the record is still marked calculated.
        EXPECT_EQ(design.calculated, 1);
    }
}

TEST(Calculate, PortWarningKeepsTheLengthOfTheNarrowPort) {
    // 15.9^2 * 23562.5 / (24^2 * 186.16) - 0.732 * 15.9 = 43.9141 cm (by hand)
    BoxDesign design = StartupDesign();
    // The narrow diameter is kept and the port length is designed for it, not for the minimum.
    EXPECT_TRUE(RunAsTyped(design, [](BoxDesign& d) { d.Dp = 15.9; }).Warned());
    EXPECT_NEAR(design.Lp, 43.9141, 5e-4);
}

TEST(Calculate, NegativeDriverValuesPassValidation) {
    const Typing negatives[] = {
        [](BoxDesign& d) { d.Qts = -0.342; },
        [](BoxDesign& d) { d.Vas = -186.16; },
        [](BoxDesign& d) { d.Pmax = -500; },
    };
    for (Typing typed : negatives) {
        BoxDesign design = StartupDesign();
        // Only zero and NaN are refused; negative values run through to nonzero volumes.
        EXPECT_FALSE(RunAsTyped(design, typed).Refused());
        EXPECT_EQ(design.calculated, 1);
        EXPECT_NE(design.Vf, 0);
    }
}

TEST(Calculate, EnglishUnitsComputeInMetricAndShowEnglish) {
    BoxDesign design = EnglishStartupDesign();

    EXPECT_EQ(Calculate(design).kind, CalculationOutcome::Kind::Done);
    // 42.6771 l is 2604.31 in³ and 55.3708 l is 3378.93 in³; the frequencies carry no units and
    // match the metric run.
    EXPECT_EQ(Shown(design.Vf), "2604.31");
    EXPECT_EQ(Shown(design.Vr), "3378.93");
    EXPECT_EQ(Shown(design.Lp), "17.5362");
    EXPECT_EQ(Shown(design.Fb), "50.1253");
    EXPECT_EQ(Shown(design.Fl), "30.857");
    EXPECT_EQ(Shown(design.Fh), "81.4254");
    // The record holds Vas in cubic feet and Dp in inches: 186.16 l ≈ 6.574 ft³ and 16 cm = 6.2992
    // in.
    EXPECT_NEAR(design.Vas, 6.574178352872, 1e-11);
    EXPECT_NEAR(design.Dp, 6.2992125984, 1e-10);
    EXPECT_TRUE(design.english);
    EXPECT_FALSE(design.metric);
    EXPECT_EQ(design.VfLabel, " in3");
    EXPECT_EQ(design.LpLabel, " in");
    // The limit curves match the metric run's first samples.
    EXPECT_NEAR(design.curveB[0], 81.39, 0.005);
    EXPECT_NEAR(design.curveC[0], 90.16, 0.005);
}

TEST(Calculate, PortWarningInEnglishSeesLengthInCentimetres) {
    // 6.25 in is 15.875 cm, below the 15.911 cm minimum; the port is designed
    // in metric: 15.875^2 * 23562.5 / (24^2 * 186.16) - 0.732 * 15.875 = 43.7578 cm.
    BoxDesign design = EnglishStartupDesign();
    EXPECT_TRUE(RunAsTyped(design, [](BoxDesign& d) { d.Dp = 6.25; }).Warned());
    // The length comes back in inches: 43.7578 cm / 2.54.
    EXPECT_NEAR(design.Lp, 43.7578 / 2.54, 5e-4);
}

TEST(Calculate, InfiniteRearChamberKeepsThermalLimitFinite) {
    BoxDesign design = StartupDesign();
    design.Qts = 1;
    SelectS(design, 0.5);
    Calculate(design);
    EXPECT_TRUE(std::isinf(design.Vr));
    // Every sample of all three curves stays finite even though Vr is infinite.
    for (std::size_t i = 0; i < kCurveSamples; ++i) {
        ASSERT_TRUE(std::isfinite(design.curveA[i])) << i;
        ASSERT_TRUE(std::isfinite(design.curveB[i])) << i;
        ASSERT_TRUE(std::isfinite(design.curveC[i])) << i;
    }
}

}  // namespace
}  // namespace resonara
