/*
 * Brings DesignInputs into a BoxDesign record, and converts an input set between unit systems,
 * through the record's own conversion methods. ReadBackAsShown rounds each input to its displayed
 * text and back, so values match what the fields would show. It is applied after a switch, and
 * both before and after an InUnits conversion.
 */
#include "design_io/design_record.h"

#include "engine/number_text.h"

namespace resonara {
namespace {

void ReadBackAsShown(BoxDesign& design) {
    for (const InputRow& input : kInputSchema) {
        double& value = design.*input.member;
        // value_or keeps the original value when the formatted text does not parse back.
        value = ParseDouble(FormatDouble(value)).value_or(value);
    }
}

// What the window's "&English" and "&Metric" commands do to the inputs of a
// record; the results are left to the next run.
void Convert(BoxDesign& design, UnitSystem system) {
    if (system == UnitSystem::English) {
        design.ConvertToEnglish();
    } else {
        design.ConvertToMetric();
    }
}

void SwitchTo(BoxDesign& design, UnitSystem units) {
    design.SetUnitLabels(units);
    Convert(design, units);
    design.english = units == UnitSystem::English;
    design.metric = !design.english;
    ReadBackAsShown(design);
}

}  // namespace

void ApplyDesignInputs(BoxDesign& design, const DesignInputs& inputs) {
    // Only English triggers a switch; Metric or no units leave the record alone. Inputs are copied
    // after the switch, so they are read in the units named.
    if (inputs.units == UnitSystem::English && !design.english) SwitchTo(design, UnitSystem::English);
    for (std::size_t i = 0; i < kInputCount; ++i) {
        if (inputs.inputs[i]) design.*kInputSchema[i].member = *inputs.inputs[i];
    }
    if (inputs.sOption) {
        // All flags are cleared first, so exactly one S option ends up set.
        for (const SOption& s : kSOptions) design.*s.flag = 0;
        design.*kSOptions[*inputs.sOption].flag = 1;
    }
}

DesignInputs InUnits(const DesignInputs& inputs, UnitSystem system) {
    DesignInputs converted = inputs;
    converted.units = system;
    // Missing units count as Metric.
    if (inputs.units.value_or(UnitSystem::Metric) == system) return converted;
    BoxDesign fields;
    for (std::size_t i = 0; i < kInputCount; ++i) {
        // Inputs that are not given are converted as 0, but only the given ones are copied back
        // into the result.
        fields.*kInputSchema[i].member = inputs.inputs[i].value_or(0);
    }
    ReadBackAsShown(fields);
    Convert(fields, system);
    ReadBackAsShown(fields);
    for (std::size_t i = 0; i < kInputCount; ++i) {
        if (converted.inputs[i]) converted.inputs[i] = fields.*kInputSchema[i].member;
    }
    return converted;
}

}  // namespace resonara
