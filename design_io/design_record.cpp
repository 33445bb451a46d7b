#include "design_io/design_record.h"

#include "engine/number_text.h"

namespace resonara {
namespace {

void ReadBackAsShown(BoxDesign& design) {
    for (const DesignInput& input : kDesignInputs) {
        double& value = design.*input.field;
        value = ParseDouble(FormatDouble(value)).value_or(value);
    }
}

// What the window's "&English" and "&Metric" commands do to the inputs of a
// record; the results are left to the next run.
void SwitchTo(BoxDesign& design, UnitSystem units) {
    const bool english = units == UnitSystem::English;
    design.SetUnitLabels(units);
    if (english) {
        design.ConvertToEnglish();
    } else {
        design.ConvertToMetric();
    }
    design.english = english;
    design.metric = !english;
    ReadBackAsShown(design);
}

}  // namespace

void ApplyDesignInputs(BoxDesign& design, const DesignInputs& inputs) {
    if (inputs.units == UnitSystem::English && !design.english) SwitchTo(design, UnitSystem::English);
    for (std::size_t i = 0; i < kDesignInputs.size(); ++i) {
        if (inputs.inputs[i]) design.*kDesignInputs[i].field = *inputs.inputs[i];
    }
    if (inputs.sOption) {
        for (const SOption& s : kSOptions) design.*s.flag = 0;
        design.*kSOptions[*inputs.sOption].flag = 1;
    }
}

DesignInputs InUnits(const DesignInputs& inputs, UnitSystem units) {
    if (inputs.units.value_or(UnitSystem::Metric) == units) return inputs;
    BoxDesign design;
    design.ApplyStartupValues();
    ApplyDesignInputs(design, inputs);
    SwitchTo(design, units);
    DesignInputs converted = inputs;
    for (std::size_t i = 0; i < kDesignInputs.size(); ++i) {
        if (converted.inputs[i]) converted.inputs[i] = design.*kDesignInputs[i].field;
    }
    converted.units = units;
    return converted;
}

}  // namespace resonara
