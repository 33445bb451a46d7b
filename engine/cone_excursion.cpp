/*
 * Converts cone diameter to area, and scales Xmax by the square root of a power ratio to give peak
 * excursion.
 */
#include "engine/cone_excursion.h"

#include <cmath>

#include "engine/physical_constants.h"

namespace resonara {

double ConeArea_m2(double Diameter_cm) {
    const double diameter_m = Diameter_cm * kCentimetresToMetres;
    return diameter_m * diameter_m * kQuarterPi;
}

// At P = Px this gives Xmax; at a quarter of Px it gives Xmax / 2.
double ConeExcursionAtPower_mm(double Xmax_mm, double P_W, double Px_W) { return Xmax_mm * std::sqrt(P_W / Px_W); }

double ConeExcursion_mm(const ExcursionDrive& drive, double Xmax_mm, double P_W, double f_Hz) {
    return ConeExcursionAtPower_mm(Xmax_mm, P_W, drive.InputPower_W(f_Hz));
}

}  // namespace resonara
