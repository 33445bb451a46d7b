/*
 * Resets the record to a fresh window's state from the schema's start-up values.
 */
#include "engine/box_design.h"

#include "engine/input_schema.h"

namespace resonara {

void BoxDesign::ApplyStartupValues() {
    outputResponse = 1;
    powerResponse = 0;
    s05 = 0;
    s06 = 0;
    s07 = 1;
    for (const InputRow& row : kInputSchema) {
        if (row.startup) this->*row.member = *row.startup;
    }
    // Every result named in kResultSchema is zeroed; inputs with no start-up value keep theirs.
    for (const ResultRow& row : kResultSchema) this->*row.member = 0;
    SetUnitLabels(UnitSystem::Metric);
    calculated = 0;
    english = false;
    metric = true;
}

}  // namespace resonara
