#include "engine/circuit_curves.h"

#include <cmath>
#include <complex>
#include <cstddef>
#include <numbers>

#include "engine/bandpass_circuit.h"
#include "engine/maximum_output.h"
#include "engine/metric_record.h"
#include "engine/physical_constants.h"
#include "engine/port_velocity.h"

namespace resonara {
namespace {

constexpr double kTwoPi = 2 * kPi;
constexpr double kSecondsToMilliseconds = 1000;
// The circuit carries rms values; excursion and air velocity are given as peaks.
constexpr double kPeakPerRms = std::numbers::sqrt2;
// The group delay is a central difference over f (1 +- this): its error goes with
// the square of the step and its rounding with the inverse, both some 1e-9 of it.
constexpr double kRelativeFrequencyStep = 1e-5;

double PowerLevel_dB(double ratio) { return 10 * std::log10(ratio); }

// At 1 m in half space the port's volume velocity Up makes the pressure rho f |Up|.
double SoundLevel_dB(double f_Hz, std::complex<double> Up) {
    return 20 * std::log10(kAirDensity_kg_m3 * f_Hz * std::abs(Up) / kReferencePressure_Pa);
}

double PeakExcursion_m(const BandpassCircuit& circuit, double f_Hz, std::complex<double> Uc) {
    return kPeakPerRms * std::abs(Uc) / (kTwoPi * f_Hz * circuit.Sd);
}

std::complex<double> RadiatedPressure(const BandpassCircuit& circuit, double f_Hz) {
    return std::complex<double>(0, kTwoPi * f_Hz) * circuit.AtOneWatt(f_Hz).Up;
}

// The phase step is taken as the argument of the ratio of the two pressures,
// which never wraps over the small step.
double GroupDelay_ms(const BandpassCircuit& circuit, double f_Hz) {
    const double step_Hz = f_Hz * kRelativeFrequencyStep;
    const std::complex<double> above = RadiatedPressure(circuit, f_Hz + step_Hz);
    const std::complex<double> below = RadiatedPressure(circuit, f_Hz - step_Hz);
    const double phaseSlope = std::arg(above / below) / (kTwoPi * 2 * step_Hz);
    return -phaseSlope * kSecondsToMilliseconds;
}

// What stays the same along the curves. Volume velocities go with the square
// root of the power, so SPL(f, P) = SPL(f, 1 W) + 10 log10(P).
struct CurveTerms {
    BandpassCircuit circuit;
    double SPL1;
    double Xmax_m;
    double ratedLevel_dB;  // 10 log10(Pmax)
    double ratedScale;     // sqrt(Pmax)
    double portArea_m2;

    explicit CurveTerms(const BoxDesign& metric, const CircuitInputs& inputs)
        : circuit(MakeBandpassCircuit(metric, inputs)),
          SPL1(MaximumOutputValues(metric).SPL1),
          Xmax_m(metric.Xmax * kMillimetresToMetres),
          ratedLevel_dB(PowerLevel_dB(metric.Pmax)),
          ratedScale(std::sqrt(metric.Pmax)),
          portArea_m2(PortArea_m2(metric.Dp, metric.Ports)) {}

    void FillSample(CircuitCurves& curves, std::size_t i) const {
        const double f = CurveFrequency_Hz(i);
        const BandpassCircuit::OneWatt oneWatt = circuit.AtOneWatt(f);
        const double level = SoundLevel_dB(f, oneWatt.Up);
        const double excursion_m = PeakExcursion_m(circuit, f, oneWatt.Uc);
        const double toXmax = Xmax_m / excursion_m;  // the power to Xmax is toXmax^2 W

        curves.output_dB[i] = level - SPL1;
        curves.thermalLimit_dB[i] = level + ratedLevel_dB;
        curves.excursionLimit_dB[i] = level + PowerLevel_dB(toXmax * toXmax);
        curves.ratedPower.coneExcursion_mm[i] = excursion_m * ratedScale * kMetresToMillimetres;
        curves.ratedPower.portVelocity_m_s[i] = kPeakPerRms * std::abs(oneWatt.Up) * ratedScale / portArea_m2;
        curves.groupDelay_ms[i] = GroupDelay_ms(circuit, f);
    }
};

}  // namespace

CircuitCurves ComputeCircuitCurves(const BoxDesign& design, const CircuitInputs& inputs) {
    const MetricRecord metric(design);
    const CurveTerms terms(*metric, inputs);
    CircuitCurves curves;
    for (std::size_t i = 0; i < kCurveSamples; ++i) terms.FillSample(curves, i);
    return curves;
}

}  // namespace resonara
