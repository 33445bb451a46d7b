#include "engine/circuit_search_cell.h"

#include <memory>

#include "engine/circuit_curves.h"
#include "engine/circuit_usable_velocity.h"
#include "engine/passband_loudness.h"
#include "engine/port_velocity.h"

namespace resonara {
namespace {

// Any port does: the velocity is scaled back to a flow by its area.
constexpr double kProbeDp_cm = 10;
constexpr double kProbePorts = 1;

}  // namespace

CircuitSearchCell ComputeCircuitSearchCell(const BoxDesign& run, const CircuitInputs& inputs) {
    // A record of some 24 KB: off the stack, as the search keeps its own.
    auto probe = std::make_unique<BoxDesign>(run);
    probe->Dp = kProbeDp_cm;
    probe->Ports = kProbePorts;
    const CircuitCurves curves = ComputeCircuitCurves(*probe, inputs);
    probe->curveB = curves.excursionLimit_dB;
    probe->curveC = curves.thermalLimit_dB;

    CircuitSearchCell cell;
    cell.loudness_dB = PassbandLoudness_dB(*probe);
    const double area_m2 = PortArea_m2(kProbeDp_cm, kProbePorts);
    const ResponseCurve& velocity = curves.ratedPower.portVelocity_m_s;
    for (std::size_t i = 0; i < cell.usableFlow_m3_s.size(); ++i) {
        cell.usableFlow_m3_s[i] = UsablePortVelocityAt(velocity[i], probe->curveB[i], probe->curveC[i]) * area_m2;
    }
    return cell;
}

PeakPortVelocity CircuitUsablePeakFor(const CircuitSearchCell& cell, double portArea_m2) {
    ResponseCurve velocity{};
    for (std::size_t i = 0; i < velocity.size(); ++i) velocity[i] = cell.usableFlow_m3_s[i] / portArea_m2;
    return FindPeakPortVelocity(velocity);
}

}  // namespace resonara
