/*
 * Checks CheckPortFit against three rules for the front chamber, which it returns sorted longest
 * side first. The cases give Lp + Dp against the longest side, Dp against the shortest, and a row
 * of (2n - 1) * Dp against the middle, n being the port count rounded up. Each excess is need less
 * room, and an excess of exactly 0 still fits.
 */
#include "engine/port_fit.h"

#include <gtest/gtest.h>

namespace resonara {
namespace {

struct FitCase {
    const char* name;
    std::array<double, 3> chamber;
    double Dp, Lp, ports;
    double lengthExcess, diameterExcess, rowExcess;
    bool fits;
};

// Worked by hand from the three rules; the chamber is given in any order.
const FitCase kCases[] = {
    {"one port with room to spare", {30, 40, 20}, 10, 25, 1, 35 - 40, 10 - 20, 10 - 30, true},
    {"each rule met exactly", {30, 40, 10}, 10, 30, 2, 0, 0, 0, true},
    {"too long by 5 cm", {30, 40, 20}, 10, 35, 1, 5, -10, -20, false},
    {"wider than the shallowest side", {30, 40, 8}, 10, 20, 1, -10, 2, -20, false},
    {"three ports do not fit across", {30, 40, 20}, 8, 20, 3, -12, -12, 10, false},
    {"1.5 ports need two tubes", {30, 40, 20}, 11, 20, 1.5, -9, -9, 3, false},
};

TEST(PortFitTest, RulesOfTheFrontChamber) {
    for (const FitCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const PortFit fit = CheckPortFit(c.chamber, c.Dp, c.Lp, c.ports);
        EXPECT_DOUBLE_EQ(fit.lengthExcess, c.lengthExcess);
        EXPECT_DOUBLE_EQ(fit.diameterExcess, c.diameterExcess);
        EXPECT_DOUBLE_EQ(fit.rowExcess, c.rowExcess);
        EXPECT_EQ(fit.Fits(), c.fits);
        EXPECT_GE(fit.chamber[0], fit.chamber[1]);
        EXPECT_GE(fit.chamber[1], fit.chamber[2]);
    }
}

}  // namespace
}  // namespace resonara
