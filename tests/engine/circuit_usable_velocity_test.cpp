// The circuit model's usable port velocity, and the search's shortcut to it
// and to the circuit's loudness.
#include <gtest/gtest.h>

#include <memory>

#include "engine/circuit_model.h"
#include "engine/circuit_search_cell.h"
#include "engine/circuit_usable_velocity.h"
#include "engine/design_figures.h"
#include "engine/passband_loudness.h"
#include "engine/port_velocity.h"
#include "engine/rated_power_curves.h"
#include "tests/engine/design_fixture.h"

namespace resonara {
namespace {

// Where the excursion limit lies 6 dB under the thermal one the box takes a
// quarter of Pmax, and the port half its velocity at Pmax: 10^(-6/20) = 0.501187.
TEST(CircuitUsableVelocity, ScalesByThePowerTheBoxTakes) {
    const struct {
        double velocity, excursion_dB, thermal_dB, usable;
    } kCases[] = {
        {10, 100, 106, 5.011872},  // the cone limits
        {10, 106, 100, 10},        // the heat limits: Pmax
        {10, 100, 100, 10},        // both at once
    };
    for (const auto& c : kCases) {
        EXPECT_NEAR(UsablePortVelocityAt(c.velocity, c.excursion_dB, c.thermal_dB), c.usable, 1e-6);
    }
}

// The search works the circuit out once per alignment and gain; for the run's
// own port it must give the run's loudness and usable peak.
TEST(CircuitSearchCell, GivesTheRunsLoudnessAndUsablePeak) {
    const CircuitInputs inputs{7, 20, 5.5, 1.5};
    for (const double S : {0.5, 0.7}) {
        SCOPED_TRACE(S);
        auto design = std::make_unique<BoxDesign>(testing::StartupDesign());
        testing::SelectS(*design, S);
        *design = testing::AfterRun(*design);
        const CircuitSearchCell cell = ComputeCircuitSearchCell(*design, inputs);

        DesignFigures figures = ComputeDesignFigures(*design);
        RatedPowerCurves ratedPower = ComputeRatedPowerCurves(*design);
        ApplyCircuitModel(inputs, *design, figures, ratedPower);
        EXPECT_DOUBLE_EQ(cell.loudness_dB, PassbandLoudness_dB(*design));
        const PeakPortVelocity peak = CircuitUsablePeakFor(cell, PortArea_m2(design->Dp, design->Ports));
        EXPECT_NEAR(peak.velocity_m_s, figures.usablePeakPortVelocity_m_s, 1e-9 * figures.usablePeakPortVelocity_m_s);
        EXPECT_EQ(peak.frequency_Hz, figures.usablePeakPortVelocity_Hz);
        EXPECT_LE(figures.usablePeakPortVelocity_m_s, figures.peakPortVelocity_m_s);
    }
}

}  // namespace
}  // namespace resonara
