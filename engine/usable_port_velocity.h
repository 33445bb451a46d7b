#pragma once

#include <cstddef>
#include <vector>

#include "engine/box_design.h"
#include "engine/peak_port_velocity.h"
#include "engine/rated_power_curves.h"

namespace resonara {

// The port's air velocity when the driver takes, at each frequency, the power
// the box can really take: Pmax, or the power Px(f) that drives the cone to
// Xmax where that is lower. Where the cone limits the output a bigger
// amplifier only pushes it past Xmax, so the peak at Pmax overstates what the
// port ever carries; this one is the figure to judge a port by.

// The cone's peak excursion, mm, at the usable power min(Pmax, Px(f)).
double UsableConeExcursion_mm(const RatedPowerDrive& rated, double f_Hz);

// The air velocity in the ports factored as a flow over their area: the flow
// (the volume velocity the ports carry, m^3/s) depends on the driver and the
// alignment alone, the area on Dp and the number of ports alone, so a search
// over ports works the flow out once. Each velocity is computed as the port
// velocity curve computes its samples: flow / area.
class UsablePortFlow {
public:
    explicit UsablePortFlow(const RatedPowerDrive& rated);

    // The highest usable velocity over the curve grid and where, for ports of
    // total open area portArea_m2; the peak rule of FindPeakPortVelocity(),
    // sample for sample.
    PeakPortVelocity PeakFor(double portArea_m2) const;

private:
    RatedPowerDrive rated_;
    // The flows of the samples 0 .. scanned_ - 1. When every one of them is a
    // positive finite number the scan stops where no later sample can reach the
    // largest (above the resonances, where the flow at Pmax bounds it), and
    // only the samples within a hair of the largest can hold the peak.
    ResponseCurve flow_m3_s_{};
    std::size_t scanned_ = 0;
    std::vector<std::size_t> nearPeak_;
    bool ordinary_ = true;
};

// The usable peak for the ports of the rated-power drive (its portArea_m2).
PeakPortVelocity FindUsablePeakPortVelocity(const RatedPowerDrive& rated);

}  // namespace resonara
