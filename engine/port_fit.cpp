/*
 * Sorts the chamber's dimensions largest first and records how far each of the three fit rules is
 * exceeded.
 */
#include "engine/port_fit.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace resonara {

PortFit CheckPortFit(std::array<double, 3> frontChamber, double Dp, double Lp, double ports) {
    PortFit fit;
    std::sort(frontChamber.begin(), frontChamber.end(), std::greater<>());
    fit.chamber = frontChamber;
    const auto [a, b, c] = frontChamber;
    // A fractional count rounds up to whole tubes: 2.3 ports need 3 tubes, so the row spans (2·3 −
    // 1) = 5 Dp.
    const double tubes = std::ceil(ports);
    fit.lengthExcess = Lp + Dp - a;
    fit.diameterExcess = Dp - c;
    fit.rowExcess = (2 * tubes - 1) * Dp - b;
    return fit;
}

}  // namespace resonara
