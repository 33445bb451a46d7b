/*
 * Works out a validated record's figures in two parts: cheap single values and two costlier
 * curves. Each public function passes helpers both the record and the record MetricRecord gives.
 * The physics reads the metric one, while curves B and C come from the record as given, and Dmin
 * comes back in its units. ComputeDesignFigures builds the metric record once for both parts.
 */
#include "engine/design_figures.h"

#include "engine/group_delay.h"
#include "engine/maximum_output.h"
#include "engine/metric_record.h"
#include "engine/output_response.h"
#include "engine/peak_port_velocity.h"
#include "engine/port_design.h"
#include "engine/port_resonance.h"
#include "engine/rated_power_curves.h"
#include "engine/unit_factors.h"
#include "engine/usable_port_velocity.h"

namespace resonara {
namespace {

// Dmin is worked in cm; an English record gets it converted to inches.
double InUnitsOf(const BoxDesign& design, double length_cm) {
    return design.metric ? length_cm : length_cm * kCentimetresToInches;
}

void SingleFigures(const BoxDesign& design, const BoxDesign& metric, DesignFigures& figures) {
    const MaximumOutput maximumOutput = MaximumOutputValues(metric);
    // The rated drive is built once and shared by both peak searches: the one at Pmax and the one
    // at usable power.
    const RatedPowerDrive rated = MakeRatedPowerDrive(metric, maximumOutput);
    const PeakPortVelocity peak = FindPeakPortVelocity(rated);
    const PeakPortVelocity usable = FindUsablePeakPortVelocity(rated);
    figures.excursionLimited = ExcursionLimitedRanges(design.curveB, design.curveC);
    figures.minPortDiameter = InUnitsOf(design, MinimumPortDiameter_cm(metric, maximumOutput.Vd));
    // Takes Lp and Dp from the metric record, so the result does not depend on the record's unit
    // system.
    figures.portResonance_Hz = PortPipeResonance_Hz(metric.Lp, metric.Dp);
    figures.peakPortVelocity_m_s = peak.velocity_m_s;
    figures.peakPortVelocity_Hz = peak.frequency_Hz;
    figures.usablePeakPortVelocity_m_s = usable.velocity_m_s;
    figures.usablePeakPortVelocity_Hz = usable.frequency_Hz;
}

void FigureCurves(const BoxDesign& design, const BoxDesign& metric, DesignFigures& figures) {
    figures.groupDelay_ms = GroupDelayCurve_ms(MakeSystemPolynomial(metric));
    figures.maxOutput_dB = UsableMaximumOutput(design.curveB, design.curveC);
}

}  // namespace

void FillSingleFigures(const BoxDesign& design, DesignFigures& figures) {
    SingleFigures(design, *MetricRecord(design), figures);
}

void FillFigureCurves(const BoxDesign& design, DesignFigures& figures) {
    FigureCurves(design, *MetricRecord(design), figures);
}

DesignFigures ComputeDesignFigures(const BoxDesign& design) {
    const MetricRecord metric(design);
    DesignFigures figures;
    SingleFigures(design, *metric, figures);
    FigureCurves(design, *metric, figures);
    return figures;
}

}  // namespace resonara
