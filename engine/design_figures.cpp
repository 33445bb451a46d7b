#include "design_figures.h"

#include "group_delay.h"
#include "maximum_output.h"
#include "output_response.h"
#include "peak_port_velocity.h"
#include "port_design.h"
#include "port_resonance.h"
#include "rated_power_curves.h"
#include "unit_factors.h"

namespace resonara {
namespace {

BoxDesign MetricCopy(const BoxDesign& design) {
    BoxDesign metric = design;
    if (!metric.metric) metric.ConvertToMetric();
    return metric;
}

double InUnitsOf(const BoxDesign& design, double length_cm) {
    return design.metric ? length_cm : length_cm * kCentimetresToInches;
}

}  // namespace

DesignFigures ComputeDesignFigures(const BoxDesign& design) {
    BoxDesign metric = MetricCopy(design);
    // Recomputes curve C of the copy from its curve A, as the run did, for Vd.
    const double Vd = FillMaximumOutput(metric).Vd;
    const PeakPortVelocity peak = FindPeakPortVelocity(ComputeRatedPowerCurves(design).portVelocity_m_s);

    DesignFigures figures;
    figures.groupDelay_ms = GroupDelayCurve_ms(MakeSystemPolynomial(metric));
    figures.maxOutput_dB = UsableMaximumOutput(design.curveB, design.curveC);
    figures.excursionLimited = ExcursionLimitedRanges(design.curveB, design.curveC);
    figures.minPortDiameter = InUnitsOf(design, MinimumPortDiameter_cm(metric, Vd));
    figures.portResonance_Hz = PortPipeResonance_Hz(metric.Lp, metric.Dp);
    figures.peakPortVelocity_m_s = peak.velocity_m_s;
    figures.peakPortVelocity_Hz = peak.frequency_Hz;
    return figures;
}

}  // namespace resonara
