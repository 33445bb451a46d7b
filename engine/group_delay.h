#pragma once

#include "engine/box_design.h"
#include "engine/output_response.h"

namespace resonara {

// Group delay of the output response, in ms. The response is H(jf) = -f^2 / D(jf);
// the numerator only adds a constant half turn of phase, so the delay is that of
// 1 / D: tau = (1 / 2 pi) d(arg D)/df = (R I' - I R') / (2 pi (R^2 + I^2)) seconds,
// with R = c4 f^4 - c2 f^2 + c0 and I = c1 f - c3 f^3 the parts of D(jf).
double GroupDelay_ms(const SystemPolynomial& p, double f);

// The group delay at every frequency of the curve grid, in ms (not dB).
ResponseCurve GroupDelayCurve_ms(const SystemPolynomial& system);

}  // namespace resonara
