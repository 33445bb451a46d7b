/*
 * Converts a design between unit systems and sets its unit labels by walking the input and result
 * schemas, so each field takes the factor and label of its declared unit kind.
 */
#include "engine/box_design.h"
#include "engine/input_schema.h"

namespace resonara {
namespace {

// Float results are widened, multiplied and stored back in single precision.
void Scale(float& field, double factor) { field = static_cast<float>(static_cast<double>(field) * factor); }

// The member pointer picks one factor of each pair, so one walk serves both directions; kinds
// without units have factor 1 and stay unchanged.
void Convert(BoxDesign& d, double UnitFactors::*direction) {
    for (const InputRow& row : kInputSchema) d.*row.member *= FactorsOf(row.unit).*direction;
    for (const ResultRow& row : kResultSchema) Scale(d.*row.member, FactorsOf(row.unit).*direction);
}

}  // namespace

void BoxDesign::ConvertToEnglish() { Convert(*this, &UnitFactors::toEnglish); }

void BoxDesign::ConvertToMetric() { Convert(*this, &UnitFactors::toMetric); }

void BoxDesign::SetUnitLabels(UnitSystem system) {
    const auto label = [system](UnitKind unit) {
        const UnitSystemTexts texts = TextsOf(unit).label;
        return std::string(system == UnitSystem::English ? texts.english : texts.metric);
    };
    for (const InputRow& row : kInputSchema) {
        if (row.unitLabel) this->*row.unitLabel = label(row.unit);
    }
    for (const ResultRow& row : kResultSchema) {
        if (row.unitLabel) this->*row.unitLabel = label(row.unit);
    }
}

}  // namespace resonara
