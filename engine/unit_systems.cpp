#include "engine/box_design.h"
#include "engine/unit_factors.h"

namespace resonara {
namespace {

struct Factors {
    double volume;     // Vas
    double length;     // Diameter, Dp, Lp
    double excursion;  // Xmax
    double boxVolume;  // Vf, Vr
};

constexpr Factors kToEnglish{kLitersToCubicFeet, kCentimetresToInches, kMillimetresToInches, kLitersToCubicInches};
constexpr Factors kToMetric{kCubicFeetToLiters, kInchesToCentimetres, kInchesToMillimetres, kCubicInchesToLiters};

void Scale(float& field, double factor) { field = static_cast<float>(static_cast<double>(field) * factor); }

void Convert(BoxDesign& d, const Factors& f) {
    d.Vas *= f.volume;
    d.Diameter *= f.length;
    d.Xmax *= f.excursion;
    Scale(d.Vf, f.boxVolume);
    Scale(d.Vr, f.boxVolume);
    d.Dp *= f.length;
    Scale(d.Lp, f.length);
}

struct UnitLabels {
    const char* Dp;
    const char* Lp;
    const char* Vas;
    const char* Vf;
    const char* Vr;
    const char* Xmax;
    const char* Diameter;
};

constexpr UnitLabels kEnglishLabels{" in", " in", " ft3", " in3", " in3", " in", " in"};
constexpr UnitLabels kMetricLabels{" cm", " cm", " liters", " liters", " liters", " mm", " cm"};

}  // namespace

void BoxDesign::ConvertToEnglish() { Convert(*this, kToEnglish); }

void BoxDesign::ConvertToMetric() { Convert(*this, kToMetric); }

void BoxDesign::SetUnitLabels(UnitSystem system) {
    const UnitLabels& labels = system == UnitSystem::English ? kEnglishLabels : kMetricLabels;
    DpLabel = labels.Dp;
    LpLabel = labels.Lp;
    VasLabel = labels.Vas;
    VfLabel = labels.Vf;
    VrLabel = labels.Vr;
    XmaxLabel = labels.Xmax;
    DiameterLabel = labels.Diameter;
}

}  // namespace resonara
