#include "cli/designer_run.h"

#include <algorithm>

#include "design_io/design_record.h"
#include "engine/calculation_run.h"
#include "engine/circuit_model.h"
#include "engine/messages.h"

namespace resonara {
namespace {

// The options' values, taken as a design file's are; S always, its default
// the fresh window's.
void ApplyOptions(const DesignerOptions& options, BoxDesign& design) {
    ApplyDesignInputs(design, {options.inputs, options.S(), options.units, std::nullopt, {}, std::nullopt});
    design.SelectGraphMode(options.Mode());
}

// What the Box Calculator shows when it opens on the run's results: the six
// values the window copies in, and the additional volumes as typed.
BoxCalculation OpenBoxCalculator(const DesignerOptions& options, const BoxDesign& design) {
    BoxCalculation box;
    CopyDesignInto(box, design);
    box.addlVf = options.addlVf.value_or(0);
    box.addlVr = options.addlVr.value_or(0);
    ComputeBoxOnOpening(box);
    return box;
}

}  // namespace

bool DesignerRun::PortWarning() const {
    return std::find(messages.begin(), messages.end(), kPortWarningMessage) != messages.end();
}

void StartRecord(const DesignerOptions& options, BoxDesign& design) {
    design.ApplyStartupValues();
    ApplyOptions(options, design);
}

DesignerRun RunDesign(const DesignerOptions& options) {
    DesignerRun run;
    StartRecord(options, run.design);
    for (std::size_t i = 0; i < kInputCount; ++i) {
        run.inputs[i] = run.design.*kInputSchema[i].member;
    }
    // The options were read into the record before the run: there is nothing
    // to exchange and nothing to repaint, and the run's box becomes a line of the report.
    const CalculationOutcome outcome = Calculate(run.design);
    if (!outcome.message.empty()) run.messages.emplace_back(outcome.message);
    if (run.Stopped()) {
        return run;
    }
    FillSingleFigures(run.design, run.figures);
    // Only the curves show them, and a sweep of thousands of designs need not pay for them.
    // The circuit model overwrites figures that come of the curves, so it needs them all.
    if (options.curves || (options.csvPath && !options.build) || options.Circuit()) {
        FillFigureCurves(run.design, run.figures);
        run.ratedPower = ComputeRatedPowerCurves(run.design);
    }
    if (options.Circuit()) ApplyCircuitModel(options.circuit, run.design, run.figures, run.ratedPower);
    if (options.circuit.Re) {
        run.impedance = ComputeImpedanceCurves(run.design, options.circuit);
        run.impedanceFigures = FindImpedanceFigures(run.impedance->magnitude_ohm);
    }
    const BoxCalculation box = OpenBoxCalculator(options, run.design);
    run.portFit = CheckBoxPortFit(box, options.space, options.Wall());
    if (options.box) {
        run.box = box;
    }
    if (options.build) {
        run.build = PlanBuild(run.design, box, {options.Wall(), options.space, options.cutout});
    }
    return run;
}

}  // namespace resonara
