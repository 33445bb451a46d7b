/*
 * Computes the Box Calculator's port volume, chamber totals, box length and width and chamber
 * depths, in the unit system the figures carry. CopyDesignInto brings in the design's fields, and
 * ComputeBoxOnOpening works everything out from them. RecomputeBoxDepths later redoes only the
 * totals and depths, keeping the stored port volume, length and width. Both end in ComputeDepths,
 * which reads the length and width already stored.
 */
#include "engine/box_calculator.h"

#include <cmath>

namespace resonara {
namespace {

// Pi to five decimals; port volumes follow this value, not the exact one.
constexpr double kPi = 3.14159;
constexpr double kCubicCentimetresPerLiter = 1000;
constexpr double kLitersPerCubicCentimetre = 0.001;
// Not an exact third: the box edge is the total volume raised to this power.
constexpr double kCubeRootExponent = 0.333333333;
constexpr double kWidthPerLength = 1.62;

float PortVolume(const BoxCalculation& box) {
    const double radius = box.Dp * 0.5;
    // Cylinder volume per port times the count. Dp 10 cm, Lp 20 cm and one port give
    // 5*5*20*3.14159 = 1570.8 cm^3, scaled to 1.571 liters.
    double volume = radius * radius * box.Lp * kPi * box.Ports;
    if (!box.english) volume *= kLitersPerCubicCentimetre;
    return static_cast<float>(volume);
}

void ComputeDepths(BoxCalculation& box) {
    const double scale = CubicLengthsPerVolume(box);
    const double length = box.length;
    const double width = box.width;
    // Each depth is the chamber total in cubic lengths over the face length x width; the two
    // divisions are grouped differently, so their rounding can differ.
    box.frontDepth = static_cast<float>(box.totalVf * scale / (length * width));
    box.rearDepth = static_cast<float>(box.totalVr * scale / length / width);
}

}  // namespace

double CubicLengthsPerVolume(const BoxCalculation& box) { return box.english ? 1 : kCubicCentimetresPerLiter; }

void CopyDesignInto(BoxCalculation& box, const BoxDesign& design) {
    box.Vf = design.Vf;
    box.Vr = design.Vr;
    box.Lp = design.Lp;
    box.Dp = design.Dp;
    box.Ports = design.Ports;
    box.english = design.english;
}

void ComputeBoxOnOpening(BoxCalculation& box) {
    const double Vf = box.Vf;
    const double Vr = box.Vr;
    const double addlVf = box.addlVf;
    const double addlVr = box.addlVr;

    box.portVolume = PortVolume(box);
    const double portVolume = box.portVolume;
    box.totalVf = static_cast<float>((portVolume + addlVf) + Vf);
    box.totalVr = static_cast<float>(Vr + addlVr);
    // The grouping and order of this sum fix the stored float; regrouping can change it.
    box.totalVolume = static_cast<float>((portVolume + ((addlVf + Vr) + addlVr)) + Vf);
    // The edge comes from the total in cubic lengths: metric 8 liters becomes 8000 cm^3 and an
    // edge of about 20 cm.
    box.length = static_cast<float>(std::pow(box.totalVolume * CubicLengthsPerVolume(box), kCubeRootExponent));
    box.width = static_cast<float>(box.length * kWidthPerLength);
    ComputeDepths(box);
}

void RecomputeBoxDepths(BoxCalculation& box) {
    const double Vf = box.Vf;
    const double Vr = box.Vr;
    // The stored port volume is used, so changes to Dp, Lp or Ports reach the totals only at the
    // next opening.
    const double portVolume = box.portVolume;
    const double addlVf = box.addlVf;
    const double addlVr = box.addlVr;

    box.totalVf = static_cast<float>((Vf + portVolume) + addlVf);
    box.totalVr = static_cast<float>(Vr + addlVr);
    box.totalVolume = static_cast<float>((((Vf + Vr) + addlVr) + portVolume) + addlVf);
    ComputeDepths(box);
}

}  // namespace resonara
