#include "engine/output_response.h"

#include <cmath>
#include <cstddef>

#include "engine/physical_constants.h"

namespace resonara {
namespace {

// Compliance ratios of the driver against the two chambers.
struct ChamberRatios {
    double ar;  // Vas / Vr
    double af;  // Vas / Vf
};

ChamberRatios MakeChamberRatios(const BoxDesign& d) {
    return {d.Vas / static_cast<double>(d.Vr), d.Vas / static_cast<double>(d.Vf)};
}

double AmplitudeLevel_dB(double ratio) { return 20 * std::log10(ratio); }

}  // namespace

SystemPolynomial MakeSystemPolynomial(const BoxDesign& d) {
    const double Fb = d.Fb;
    const double Fs = d.Fs;
    const double Qts = d.Qts;
    const ChamberRatios r = MakeChamberRatios(d);

    SystemPolynomial p{};
    const double inverseFb = 1 / Fb;
    p.c4 = inverseFb * inverseFb;
    p.c3 = ((Fs / Fb) / Qts + kBoxLoss) / Fb;
    p.c2 = ((r.af + r.ar + 1) * Fs / Fb + kBoxLoss / Qts) * Fs / Fb + 1;
    p.c1 = ((r.ar + 1) * (Fs / Fb) * kBoxLoss + 1 / Qts) * Fs;
    p.c0 = Fs * Fs * (r.ar + 1);
    return p;
}

// The products and sums stay in this order (f^4 c4, f^3 c3, f^2 c2, f c1, then
// the real part, the imaginary part and the ratio): curve A depends on it to
// the last bit.
double SystemPolynomial::Ratio(double f) const {
    const double f2 = f * f;
    const double f3 = f2 * f;
    const double f4 = f3 * f;
    const double real = f4 * c4 - f2 * c2 + c0;
    const double imaginary = f * c1 - f3 * c3;
    return f2 / std::sqrt(imaginary * imaginary + real * real);
}

double SystemPolynomial::Level_dB(double f) const { return AmplitudeLevel_dB(Ratio(f)); }

void FillOutputResponse(BoxDesign& design) {
    const SystemPolynomial p = MakeSystemPolynomial(design);
    // Ratios along the curve, then their levels: in one loop each sample's
    // root, division and logarithm would wait on one another.
    for (std::size_t i = 0; i < kCurveSamples; ++i) design.curveA[i] = p.Ratio(CurveFrequency_Hz(i));
    for (double& level : design.curveA) level = AmplitudeLevel_dB(level);
}

}  // namespace resonara
