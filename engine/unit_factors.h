#pragma once

namespace resonara {

// Metric -> English factors of the unit-bearing fields; each English -> metric
// factor is the double-precision reciprocal of its partner, so a round trip
// multiplies by one up to rounding.
inline constexpr double kLitersToCubicFeet = 0.0353146667;
inline constexpr double kCubicFeetToLiters = 28.316846609230495;
inline constexpr double kCentimetresToInches = 0.3937007874;
inline constexpr double kInchesToCentimetres = 2.5400000000101604;
inline constexpr double kMillimetresToInches = 1 / 25.4;
inline constexpr double kInchesToMillimetres = 25.4;
inline constexpr double kLitersToCubicInches = 61.023744095;
inline constexpr double kCubicInchesToLiters = 0.01638706399992811;

}  // namespace resonara
