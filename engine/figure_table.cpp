/*
 * Fills a design's single figures through a table of rows, each pairing the figure's key, label,
 * help and unit with the DesignFigures member it lands in and the function that fills it. Every
 * fill function works from the metric copy of the record. Only the minimum port diameter is
 * converted back into the record's own length unit. The two velocity rows also name a second
 * member for the frequency where the peak lies. Callers walk kFigureTable in order.
 */
#include "engine/figure_table.h"

#include "engine/maximum_output.h"
#include "engine/peak_port_velocity.h"
#include "engine/port_design.h"
#include "engine/port_resonance.h"
#include "engine/rated_power_curves.h"
#include "engine/unit_factors.h"
#include "engine/usable_port_velocity.h"

namespace resonara {
namespace {

// A metric record keeps centimetres, and any other record gets inches: 10 cm becomes 10 *
// kCentimetresToInches.
double InUnitsOf(const BoxDesign& design, double length_cm) {
    return design.metric ? length_cm : length_cm * kCentimetresToInches;
}

// Worked out in metric with the displacement volume from the metric record's maximum-output
// values, then converted, since this row's unit is DesignLength.
void FillMinimumPortDiameter(const BoxDesign& design, const BoxDesign& metric, DesignFigures& figures) {
    figures.minPortDiameter = InUnitsOf(design, MinimumPortDiameter_cm(metric, MaximumOutputValues(metric).Vd));
}

// Only the metric Lp and Dp are needed, and hertz need no conversion, so the record in its own
// units goes unused.
void FillPortResonance(const BoxDesign&, const BoxDesign& metric, DesignFigures& figures) {
    figures.portResonance_Hz = PortPipeResonance_Hz(metric.Lp, metric.Dp);
}

// Builds the same rated-power drive as the Pmax peak, but searches it for the velocity at the
// power the box can take, which can be below Pmax.
void FillUsablePeakPortVelocity(const BoxDesign&, const BoxDesign& metric, DesignFigures& figures) {
    const PeakPortVelocity usable =
        FindUsablePeakPortVelocity(MakeRatedPowerDrive(metric, MaximumOutputValues(metric)));
    figures.usablePeakPortVelocity_m_s = usable.velocity_m_s;
    figures.usablePeakPortVelocity_Hz = usable.frequency_Hz;
}

void FillPeakPortVelocity(const BoxDesign&, const BoxDesign& metric, DesignFigures& figures) {
    const PeakPortVelocity peak = FindPeakPortVelocity(MakeRatedPowerDrive(metric, MaximumOutputValues(metric)));
    figures.peakPortVelocity_m_s = peak.velocity_m_s;
    figures.peakPortVelocity_Hz = peak.frequency_Hz;
}

// The row order is the order of the plain lines and the JSON keys; only the velocity rows set
// atKey and at.
const FigureRow kFigureRows[] = {
    {"min_port_diameter", "Minimum port diameter", "the minimum port diameter", FigureUnit::DesignLength,
     &DesignFigures::minPortDiameter, FillMinimumPortDiameter},
    {"port_resonance_hz", "Port resonance", "the port's pipe resonance", FigureUnit::Hertz,
     &DesignFigures::portResonance_Hz, FillPortResonance},
    {"peak_port_velocity_m_s", "Peak port velocity at Pmax", "the peak port air velocity at Pmax and where it occurs",
     FigureUnit::MetresPerSecond, &DesignFigures::peakPortVelocity_m_s, FillPeakPortVelocity, "peak_port_velocity_hz",
     &DesignFigures::peakPortVelocity_Hz},
    {"usable_peak_port_velocity_m_s", "Usable peak port velocity",
     "the peak port air velocity at the power the box can take (Pmax, or less where the cone reaches Xmax) and "
     "where it occurs",
     FigureUnit::MetresPerSecond, &DesignFigures::usablePeakPortVelocity_m_s, FillUsablePeakPortVelocity,
     "usable_peak_port_velocity_hz", &DesignFigures::usablePeakPortVelocity_Hz},
};

}  // namespace

const std::span<const FigureRow> kFigureTable = kFigureRows;

}  // namespace resonara
