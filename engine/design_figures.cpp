#include "engine/design_figures.h"

#include "engine/figure_table.h"
#include "engine/group_delay.h"
#include "engine/metric_record.h"
#include "engine/output_response.h"

namespace resonara {
namespace {

void SingleFigures(const BoxDesign& design, const BoxDesign& metric, DesignFigures& figures) {
    figures.excursionLimited = ExcursionLimitedRanges(design.curveB, design.curveC);
    for (const FigureRow& figure : kFigureTable) figure.fill(design, metric, figures);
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
