#pragma once

#include <complex>
#include <optional>

#include "engine/box_design.h"
#include "engine/circuit_inputs.h"

namespace resonara {

// The bandpass as one electro-mechano-acoustic circuit in the acoustic
// impedance analogy, SI units: the coil drives a pressure source through the
// driver's acoustic elements; the sealed rear chamber and the front chamber
// with its port hang in series with them. Lossless where no loss Q is given.
struct BandpassCircuit {
    // The driver, in acoustic units.
    double Cas;  // suspension compliance, m^5/N
    double Mas;  // moving mass, kg/m^4
    double Rae;  // electrical damping as an acoustic resistance, N s/m^5
    double Ras;  // mechanical losses, N s/m^5
    double Sd;   // cone area, m^2

    // The chambers and the port.
    double Cr;   // rear chamber compliance, m^5/N
    double Cf;   // front chamber compliance, m^5/N
    double Map;  // port air mass, tuning Cf to Fb, kg/m^4
    double Rap;  // port loss, N s/m^5
    double Gr;   // leak conductance across Cr, m^5/(N s)
    double Gf;   // leak conductance across Cf, m^5/(N s)

    std::optional<double> Re;  // voice coil, ohm
    double Le;                 // voice coil, H

    // What the circuit carries at f_Hz with one watt into Re.
    struct OneWatt {
        std::complex<double> Uc;  // cone volume velocity, m^3/s rms
        std::complex<double> Up;  // port volume velocity, m^3/s rms
    };
    OneWatt AtOneWatt(double f_Hz) const;

    // Zvc = Ze + Rae Re / Za, ohm. REQUIRES: Re given.
    std::complex<double> VoiceCoilImpedance(double f_Hz) const;
};

// From the driver, the stored Vr, Vf and Fb and the circuit inputs.
// REQUIRES: the record in metric units after a calculation run that passed validation.
BandpassCircuit MakeBandpassCircuit(const BoxDesign& metric, const CircuitInputs& inputs);

}  // namespace resonara
