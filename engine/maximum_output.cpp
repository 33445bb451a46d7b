/*
 * Derives the closed-box values from the rear volume, then the displacement volume, reference
 * efficiency, one-watt level and thermal-limit level. FillMaximumOutput shifts curve A by that
 * level to give curve C.
 */
#include "engine/maximum_output.h"

#include <cmath>
#include <cstddef>

#include "engine/physical_constants.h"

namespace resonara {
namespace {

double PowerLevel_dB(double ratio) { return 10 * std::log10(ratio); }

// Cone area pi D^2 / 4 times Xmax, in m^3. A diameter of 30 cm and an Xmax of 6 mm give 0.09 *
// 0.7854 * 0.006 ≈ 4.24e-4 m^3.
double DisplacementVolume_m3(const BoxDesign& d) {
    const double diameter_m = d.Diameter * kCentimetresToMetres;
    return diameter_m * diameter_m * kQuarterPi * d.Xmax * kMillimetresToMetres;
}

// Algebraically 9.64e-10 * Fs^3 * Vas / Qes: the driver's alone.
double ReferenceEfficiency(const MaximumOutput& m) {
    return m.Fc * m.Fc * m.Fc * kEfficiencyDecade * m.Vasc * kEfficiencyFactor / m.Qec;
}

}  // namespace

MaximumOutput ClosedBoxValues(const BoxDesign& d, double Vr) {
    MaximumOutput m{};
    // As Vr grows, the closed-box values approach the driver's free-air ones.
    if (std::isinf(Vr)) {
        // The limit of the formulas below; taken literally they give inf/inf.
        m.Qtc = d.Qts;
        m.Fc = d.Fs;
        m.Vasc = d.Vas;
        m.Qec = d.Qes;
        return m;
    }
    // With Vr = Vas the root is sqrt(2), so Qtc, Fc and Qec all rise by 1.414 and Vasc is Vas / 2.
    m.Qtc = d.Qts * std::sqrt((Vr + d.Vas) / Vr);
    m.Fc = m.Qtc * d.Fs / d.Qts;
    m.Vasc = Vr * d.Vas / (Vr + d.Vas);
    m.Qec = m.Qtc * d.Qes / d.Qts;
    return m;
}

MaximumOutput MaximumOutputValues(const BoxDesign& design) {
    MaximumOutput m = ClosedBoxValues(design, design.Vr);
    m.Vd = DisplacementVolume_m3(design);
    m.eta0 = ReferenceEfficiency(m);
    m.SPL1 = PowerLevel_dB(m.eta0) + kOneWattLevel_dB;
    // A Pmax of 500 W adds 10 log10(500) ≈ 27 dB to the one-watt level.
    m.SPLth = m.SPL1 + PowerLevel_dB(design.Pmax);
    return m;
}

MaximumOutput FillMaximumOutput(BoxDesign& design) {
    const MaximumOutput m = MaximumOutputValues(design);
    // Curve A must already be filled, because curve C is its sample-by-sample shift by SPLth.
    for (std::size_t i = 0; i < kCurveSamples; ++i) design.curveC[i] = m.SPLth + design.curveA[i];
    return m;
}

}  // namespace resonara
