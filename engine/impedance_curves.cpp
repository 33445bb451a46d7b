/*
 * Samples the voice-coil impedance of the bandpass circuit at each grid frequency, keeping its
 * magnitude in ohms and its phase in degrees.
 */
#include "engine/impedance_curves.h"

#include <complex>
#include <cstddef>

#include "engine/bandpass_circuit.h"
#include "engine/metric_record.h"
#include "engine/physical_constants.h"

namespace resonara {
namespace {

constexpr double kDegreesPerRadian = 180 / kPi;

}  // namespace

ImpedanceCurves ComputeImpedanceCurves(const BoxDesign& design, const CircuitInputs& inputs) {
    // The circuit is built from the metric copy, so the result is the same whichever unit system
    // the record is in.
    const MetricRecord metric(design);
    const BandpassCircuit circuit = MakeBandpassCircuit(*metric, inputs);
    ImpedanceCurves curves;
    for (std::size_t i = 0; i < kCurveSamples; ++i) {
        const std::complex<double> Zvc = circuit.VoiceCoilImpedance(CurveFrequency_Hz(i));
        curves.magnitude_ohm[i] = std::abs(Zvc);
        // std::arg returns radians in (-pi, pi], so the phase lies in (-180, 180] degrees.
        curves.phase_deg[i] = std::arg(Zvc) * kDegreesPerRadian;
    }
    return curves;
}

}  // namespace resonara
