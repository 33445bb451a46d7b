/*
 * Samples cone excursion and port air velocity at rated power over the curve grid.
 * MakeRatedPowerDrive gathers the per-design quantities once. Each sample then takes the excursion
 * at its frequency and feeds that same value into the port velocity, so the two curves share their
 * excursions.
 */
#include "engine/rated_power_curves.h"

#include <cstddef>

#include "engine/cone_excursion.h"
#include "engine/metric_record.h"
#include "engine/port_velocity.h"

namespace resonara {

double RatedPowerDrive::ConeExcursionAt_mm(double f_Hz) const { return ConeExcursion_mm(drive, Xmax_mm, Pmax_W, f_Hz); }

double RatedPowerDrive::PortVelocityAt_m_s(double f_Hz, double coneExcursion_mm) const {
    const double coneVolumeVelocity = ConeVolumeVelocity_m3_s(f_Hz, coneExcursion_mm, coneArea_m2);
    return PortAirVelocity_m_s(drive.front, f_Hz, coneVolumeVelocity, portArea_m2);
}

double RatedPowerDrive::PortVelocityAt_m_s(double f_Hz) const {
    // Recomputes the excursion, so this gives the value the port velocity curve stores at that
    // frequency.
    return PortVelocityAt_m_s(f_Hz, ConeExcursionAt_mm(f_Hz));
}

RatedPowerDrive MakeRatedPowerDrive(const BoxDesign& metric, const MaximumOutput& maximumOutput) {
    return {MakeExcursionDrive(metric, maximumOutput), metric.Xmax, metric.Pmax, ConeArea_m2(metric.Diameter),
            PortArea_m2(metric.Dp, metric.Ports)};
}

RatedPowerCurves ComputeRatedPowerCurves(const RatedPowerDrive& rated) {
    RatedPowerCurves curves;
    for (std::size_t i = 0; i < kCurveSamples; ++i) {
        const double f = CurveFrequency_Hz(i);
        const double excursion_mm = rated.ConeExcursionAt_mm(f);
        curves.coneExcursion_mm[i] = excursion_mm;
        curves.portVelocity_m_s[i] = rated.PortVelocityAt_m_s(f, excursion_mm);
    }
    return curves;
}

RatedPowerCurves ComputeRatedPowerCurves(const BoxDesign& design) {
    // The curves are worked out from the record converted to metric, so the caller's record may be
    // in either unit system.
    const MetricRecord metric(design);
    return ComputeRatedPowerCurves(MakeRatedPowerDrive(*metric, MaximumOutputValues(*metric)));
}

}  // namespace resonara
