#include "engine/calculation_run.h"

#include <cmath>

#include "engine/alignment.h"
#include "engine/excursion_limit.h"
#include "engine/maximum_output.h"
#include "engine/messages.h"
#include "engine/output_response.h"
#include "engine/port_design.h"

namespace resonara {
namespace {

// Zero (either sign) and NaN are refused alike; every other value, negative
// ones included, goes through.
bool IsRefused(double value) { return value == 0 || std::isnan(value); }

// The first refused input by rank, or null when all pass.
const InputRow* FirstRefusal(const BoxDesign& design) {
    const InputRow* first = nullptr;
    for (const InputRow& row : kInputSchema) {
        if (!row.Checked() || !IsRefused(design.*row.member)) continue;
        if (first == nullptr || row.checkedAt < first->checkedAt) first = &row;
    }
    return first;
}

// The computing steps, on a record in metric units. Returns whether the port warning is due.
bool ComputeDesign(BoxDesign& design) {
    ComputeAlignment(design, ChooseAlignmentOption(design));
    FillOutputResponse(design);
    const MaximumOutput maximumOutput = FillMaximumOutput(design);
    FillExcursionLimit(design, maximumOutput.Vd);
    return DesignPort(design, maximumOutput.Vd).warningDue;
}

}  // namespace

CalculationOutcome Calculate(BoxDesign& design) {
    if (const InputRow* refused = FirstRefusal(design)) {
        return {CalculationOutcome::Kind::Refused, refused->refusal, refused};
    }
    design.calculated = 1;
    if (!design.metric) design.ConvertToMetric();
    const bool warned = ComputeDesign(design);
    if (!design.metric) design.ConvertToEnglish();
    if (warned) return {CalculationOutcome::Kind::Warned, kPortWarningMessage};
    return {};
}

// The run checks and puts back the checked inputs: the driver's values.
CalculationSnapshot::CalculationSnapshot(const BoxDesign& design)
    : outputResponse_(design.outputResponse), powerResponse_(design.powerResponse) {
    for (std::size_t i = 0; i < kInputCount; ++i) inputs_[i] = design.*kInputSchema[i].member;
}

void CalculationSnapshot::PutBack(BoxDesign& design) const {
    for (std::size_t i = 0; i < kInputCount; ++i) {
        if (kInputSchema[i].Checked()) design.*kInputSchema[i].member = inputs_[i];
    }
    design.outputResponse = outputResponse_;
    design.powerResponse = powerResponse_;
}

}  // namespace resonara
