#include "engine/bandpass_circuit.h"

#include <cmath>

#include "engine/cone_excursion.h"
#include "engine/physical_constants.h"

namespace resonara {
namespace {

using Complex = std::complex<double>;

constexpr double kTwoPi = 2 * kPi;
// rho c^2, Pa: a volume V of air has the acoustic compliance V / (rho c^2).
constexpr double kAirStiffness_Pa = kAirDensity_kg_m3 * kSpeedOfSound_m_s * kSpeedOfSound_m_s;

double Compliance_m5_N(double volume_liters) { return volume_liters * kLitresToCubicMetres / kAirStiffness_Pa; }

// value / Q: the loss of a branch whose reactance or susceptance at the tuning
// is `value`; a Q not given is infinite and loses nothing.
double OverQ(double value, const std::optional<double>& Q) { return Q ? value / *Q : 0; }

// j x. Reactances are formed as j (w L) rather than (j w) L, so that an infinite
// element (no rear chamber at all) gives j inf and not 0 * inf = NaN.
Complex J(double x) { return {0, x}; }

// Re / Ze: how the coil's inductance turns the driving pressure and the
// electrical damping; 1 without a coil in the circuit.
Complex CoilFactor(const BandpassCircuit& c, double w) {
    if (!c.Re) return 1;
    return *c.Re / (*c.Re + J(w * c.Le));
}

// Ras + j w Mas + 1 / (j w Cas) + Zr: everything in series with the coil but
// the front chamber.
Complex SeriesImpedance(const BandpassCircuit& c, double w) {
    const Complex Zr = 1.0 / (J(w * c.Cr) + c.Gr);
    return c.Ras + J(w * c.Mas) + 1.0 / J(w * c.Cas) + Zr;
}

Complex PortAdmittance(const BandpassCircuit& c, double w) { return 1.0 / (J(w * c.Map) + c.Rap); }

// 1 / Zf: the front chamber, its leak and its port (admittance Yp) in parallel.
Complex FrontAdmittance(const BandpassCircuit& c, double w, Complex Yp) { return J(w * c.Cf) + c.Gf + Yp; }

}  // namespace

// With Za = Zs + 1 / Yf, Uc = pg / (Zae + Za) and Up = Uc Zf / (j w Map + Rap)
// are written through Yf: without losses Yf is 0 at Fb itself, where the cone
// stands still and the port carries everything, and this form gives just that
// where the other gives inf / inf.
BandpassCircuit::OneWatt BandpassCircuit::AtOneWatt(double f_Hz) const {
    const double w = kTwoPi * f_Hz;
    const Complex coil = CoilFactor(*this, w);
    const Complex Zae = Rae * coil;
    const Complex pg = std::sqrt(Rae) * coil;  // sqrt(P Rae) Re / Ze at P = 1 W
    const Complex Yp = PortAdmittance(*this, w);
    const Complex Yf = FrontAdmittance(*this, w, Yp);
    const Complex divisor = (Zae + SeriesImpedance(*this, w)) * Yf + 1.0;
    return {pg * Yf / divisor, pg * Yp / divisor};
}

std::complex<double> BandpassCircuit::VoiceCoilImpedance(double f_Hz) const {
    const double w = kTwoPi * f_Hz;
    const Complex Ze = *Re + J(w * Le);
    const Complex Yf = FrontAdmittance(*this, w, PortAdmittance(*this, w));
    const Complex inverseZa = Yf / (SeriesImpedance(*this, w) * Yf + 1.0);
    return Ze + Rae * *Re * inverseZa;
}

BandpassCircuit MakeBandpassCircuit(const BoxDesign& metric, const CircuitInputs& inputs) {
    BandpassCircuit c{};
    const double ws = kTwoPi * metric.Fs;
    c.Cas = Compliance_m5_N(metric.Vas);
    c.Mas = 1 / (ws * ws * c.Cas);
    c.Rae = ws * c.Mas / metric.Qes;
    const double Qms = 1 / (1 / metric.Qts - 1 / metric.Qes);
    c.Ras = ws * c.Mas / Qms;
    c.Sd = ConeArea_m2(metric.Diameter);

    c.Cr = Compliance_m5_N(metric.Vr);
    c.Cf = Compliance_m5_N(metric.Vf);
    const double wb = kTwoPi * static_cast<double>(metric.Fb);
    c.Map = 1 / (wb * wb * c.Cf);
    c.Rap = OverQ(wb * c.Map, inputs.Qp);
    c.Gr = OverQ(wb * c.Cr, inputs.Ql);
    c.Gf = OverQ(wb * c.Cf, inputs.Ql);

    c.Re = inputs.Re;
    c.Le = inputs.Le.value_or(0) * kMillihenriesToHenries;
    return c;
}

}  // namespace resonara
