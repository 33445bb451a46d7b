#include "engine/usable_port_velocity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/maximum_output.h"
#include "engine/metric_record.h"
#include "engine/peak_port_velocity.h"
#include "engine/port_velocity.h"
#include "engine/rated_power_curves.h"
#include "tests/engine/design_fixture.h"

namespace resonara {
namespace {

using testing::AfterRun;
using testing::EnglishStartupDesign;
using testing::SelectS;
using testing::StartupDesign;

RatedPowerDrive RatedOf(const BoxDesign& design) {
    const MetricRecord metric(design);
    return MakeRatedPowerDrive(*metric, MaximumOutputValues(*metric));
}

// The velocity curve at the usable power, sample by sample, as a plain loop works it out.
ResponseCurve UsableVelocityCurve(const RatedPowerDrive& rated) {
    ResponseCurve curve{};
    for (std::size_t i = 0; i < kCurveSamples; ++i) {
        const double f = CurveFrequency_Hz(i);
        curve[i] = rated.PortVelocityAt_m_s(f, UsableConeExcursion_mm(rated, f));
    }
    return curve;
}

bool SameNumber(double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

struct UsableCase {
    const char* name;
    void (*change)(BoxDesign& design);
    double velocity_m_s;
    double frequency_Hz;
};

// The expected peaks come from another road, a python3 working on the curves
// at Pmax of single `resonara-cli --json --curves` runs: the port's air goes
// with the cone's excursion, so where the excursion x(f) at Pmax passes Xmax
// the velocity at Pmax is scaled by Xmax / x(f); the peak is the highest of
// those over 10..999 Hz. The start-up figure is the one the README gives.
const UsableCase kCases[] = {
    {"start-up values", [](BoxDesign&) {}, 20.418652612293986, 44},
    {"small driver S 0.6 cut by 4 dB with two ports",
     [](BoxDesign& d) {
         SelectS(d, 0.6);
         d.Gain = -4;
         d.Qts = 0.25;
         d.Qes = 0.27;
         d.Fs = 45;
         d.Vas = 30;
         d.Pmax = 60;
         d.Diameter = 16;
         d.Xmax = 4;
         d.Dp = 5;
         d.Ports = 2;
     },
     15.72074443252418, 75},
    {"English: S 0.5, 2 dB gain, 400 W on 0.2 in",
     [](BoxDesign& d) {
         d = EnglishStartupDesign();
         SelectS(d, 0.5);
         d.Gain = 2;
         d.Qts = 0.4;
         d.Qes = 0.45;
         d.Fs = 30;
         d.Vas = 2.5;
         d.Pmax = 400;
         d.Diameter = 10;
         d.Xmax = 0.2;
         d.Dp = 4;
         d.Ports = 1;
     },
     32.70234184576128, 66},
};

TEST(UsablePortVelocity, MatchesTheWorkingFromTheCurvesAtPmax) {
    for (const UsableCase& c : kCases) {
        BoxDesign design = StartupDesign();
        c.change(design);
        const PeakPortVelocity peak = FindUsablePeakPortVelocity(RatedOf(AfterRun(design)));
        EXPECT_NEAR(peak.velocity_m_s, c.velocity_m_s, 1e-9 * c.velocity_m_s) << c.name;
        EXPECT_EQ(peak.frequency_Hz, c.frequency_Hz) << c.name;
    }
}

TEST(UsablePortVelocity, TheConeNeverPassesXmaxAndReachesItWhereItLimits) {
    const RatedPowerDrive rated = RatedOf(AfterRun(StartupDesign()));
    for (std::size_t i = 0; i < kCurveSamples; ++i) {
        const double f = CurveFrequency_Hz(i);
        const double atPmax = rated.ConeExcursionAt_mm(f);
        const double usable = UsableConeExcursion_mm(rated, f);
        EXPECT_EQ(usable, atPmax > rated.Xmax_mm ? rated.Xmax_mm : atPmax) << f << " Hz";
    }
}

// Odd designs and odd port areas among them: the few samples the peak is
// taken from must give what the whole curve gives, sample for sample.
TEST(UsablePortVelocity, IsThePeakOfTheWholeCurveForAnyDesignAndPortArea) {
    const struct {
        const char* name;
        void (*change)(BoxDesign& design);
    } designs[] = {
        {"start-up values", [](BoxDesign&) {}},
        {"S 0.5 with 6 dB gain",
         [](BoxDesign& d) {
             SelectS(d, 0.5);
             d.Gain = 6;
         }},
        {"at 1 W the heat limits everywhere", [](BoxDesign& d) { d.Pmax = 1; }},
        {"English units", [](BoxDesign& d) { d = EnglishStartupDesign(); }},
        {"infinite Vr",
         [](BoxDesign& d) {
             SelectS(d, 0.5);
             d.Qts = 1;
         }},
        {"negative Vr", [](BoxDesign& d) { d.Qts = 1; }},
        {"negative Xmax", [](BoxDesign& d) { d.Xmax = -6; }},
        {"negative Pmax", [](BoxDesign& d) { d.Pmax = -500; }},
    };
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const double areas_m2[] = {PortArea_m2(16, 1), PortArea_m2(5, 4), 1e-300, 0, -0.02, kInfinity};
    for (const auto& d : designs) {
        BoxDesign design = StartupDesign();
        d.change(design);
        RatedPowerDrive rated = RatedOf(AfterRun(design));
        const UsablePortFlow flow(rated);
        for (const double area : areas_m2) {
            rated.portArea_m2 = area;
            const PeakPortVelocity ofCurve = FindPeakPortVelocity(UsableVelocityCurve(rated));
            const PeakPortVelocity peak = flow.PeakFor(area);
            EXPECT_TRUE(SameNumber(peak.velocity_m_s, ofCurve.velocity_m_s))
                << d.name << ", area " << area << ": " << peak.velocity_m_s << " against " << ofCurve.velocity_m_s;
            EXPECT_TRUE(SameNumber(peak.frequency_Hz, ofCurve.frequency_Hz)) << d.name << ", area " << area;
        }
    }
}

// Peaks below, at and above Fb, where the cone or the heat limits, on either
// side of a whole hertz: the scan that stops above the resonances misses none.
TEST(UsablePortVelocity, IsThePeakOfTheWholeCurveOverASweep) {
    for (const double S : {0.5, 0.6, 0.7}) {
        for (double Qts = 0.2; Qts < 1.3; Qts += 0.09) {
            for (double gain = -8; gain <= 12; gain += 4) {
                for (const double Pmax : {5.0, 500.0, 5000.0}) {
                    BoxDesign design = StartupDesign();
                    SelectS(design, S);
                    design.Qts = Qts;
                    design.Qes = Qts * 1.1;
                    design.Gain = gain;
                    design.Pmax = Pmax;
                    const RatedPowerDrive rated = RatedOf(AfterRun(design));
                    const PeakPortVelocity ofCurve = FindPeakPortVelocity(UsableVelocityCurve(rated));
                    const PeakPortVelocity peak = FindUsablePeakPortVelocity(rated);
                    const std::string name = "S " + std::to_string(S) + ", Qts " + std::to_string(Qts) + ", Gain " +
                                             std::to_string(gain) + ", Pmax " + std::to_string(Pmax);
                    EXPECT_TRUE(SameNumber(peak.velocity_m_s, ofCurve.velocity_m_s)) << name;
                    EXPECT_TRUE(SameNumber(peak.frequency_Hz, ofCurve.frequency_Hz)) << name;
                }
            }
        }
    }
}

}  // namespace
}  // namespace resonara
