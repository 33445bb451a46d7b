/*
 * Replaces a validated record's curves with the circuit model's and recomputes the figures that
 * come from them. ApplyCircuitModel runs ComputeCircuitCurves once, and every later step reads the
 * copies it has just written.
 */
#include "engine/circuit_model.h"

#include "engine/circuit_curves.h"
#include "engine/circuit_usable_velocity.h"
#include "engine/peak_port_velocity.h"
#include "engine/usable_output.h"

namespace resonara {

void ApplyCircuitModel(const CircuitInputs& inputs, BoxDesign& design, DesignFigures& figures,
                       RatedPowerCurves& ratedPower) {
    const CircuitCurves curves = ComputeCircuitCurves(design, inputs);
    design.curveA = curves.output_dB;
    design.curveB = curves.excursionLimit_dB;
    design.curveC = curves.thermalLimit_dB;
    ratedPower = curves.ratedPower;

    figures.groupDelay_ms = curves.groupDelay_ms;
    // Reads curveB and curveC only after the assignments above, so usable output and the
    // excursion-limited ranges follow the circuit model.
    figures.maxOutput_dB = UsableMaximumOutput(design.curveB, design.curveC);
    figures.excursionLimited = ExcursionLimitedRanges(design.curveB, design.curveC);
    const PeakPortVelocity peak = FindPeakPortVelocity(ratedPower.portVelocity_m_s);
    figures.peakPortVelocity_m_s = peak.velocity_m_s;
    figures.peakPortVelocity_Hz = peak.frequency_Hz;
    // This scales the Pmax velocity down wherever curve B lies below curve C.
    const PeakPortVelocity usable =
        FindCircuitUsablePeakPortVelocity(ratedPower.portVelocity_m_s, design.curveB, design.curveC);
    figures.usablePeakPortVelocity_m_s = usable.velocity_m_s;
    figures.usablePeakPortVelocity_Hz = usable.frequency_Hz;
}

}  // namespace resonara
