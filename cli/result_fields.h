#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "cli/designer_run.h"
#include "engine/box_calculator.h"
#include "engine/box_calculator_labels.h"
#include "engine/box_design.h"
#include "engine/input_schema.h"

namespace resonara {

inline constexpr std::string_view kHertzLabel = " Hz";

// The unit the window shows beside a result: the record's label where the
// unit differs between the systems, the fixed " Hz" of a frequency otherwise.
inline std::string_view UnitLabel(const BoxDesign& design, const ResultRow& result) {
    return result.unitLabel ? std::string_view(design.*result.unitLabel) : kHertzLabel;
}

// The curves in the order of the CSV columns and the JSON "curves" object:
// the record's three, the two worked out at the rated power, then the group
// delay and the usable maximum output.
struct CurveColumn {
    std::string_view name;
    const ResponseCurve& (*samples)(const DesignerRun& run);
};

inline constexpr std::string_view kFrequencyColumn = "frequency_hz";

inline constexpr std::array<CurveColumn, 7> kCurveColumns = {{
    {"output_db", [](const DesignerRun& run) -> const ResponseCurve& { return run.design.curveA; }},
    {"excursion_limit_db", [](const DesignerRun& run) -> const ResponseCurve& { return run.design.curveB; }},
    {"thermal_limit_db", [](const DesignerRun& run) -> const ResponseCurve& { return run.design.curveC; }},
    {"cone_excursion_mm",
     [](const DesignerRun& run) -> const ResponseCurve& { return run.ratedPower.coneExcursion_mm; }},
    {"port_velocity_m_s",
     [](const DesignerRun& run) -> const ResponseCurve& { return run.ratedPower.portVelocity_m_s; }},
    {"group_delay_ms", [](const DesignerRun& run) -> const ResponseCurve& { return run.figures.groupDelay_ms; }},
    {"max_output_db", [](const DesignerRun& run) -> const ResponseCurve& { return run.figures.maxOutput_dB; }},
}};

// The voice-coil impedance, after the curves above when the run has it (Re given).
inline constexpr std::array<CurveColumn, 2> kImpedanceColumns = {{
    {"impedance_ohm", [](const DesignerRun& run) -> const ResponseCurve& { return run.impedance->magnitude_ohm; }},
    {"impedance_phase_deg", [](const DesignerRun& run) -> const ResponseCurve& { return run.impedance->phase_deg; }},
}};

// The columns of a run's curves, in order.
inline std::vector<CurveColumn> CurveColumnsOf(const DesignerRun& run) {
    std::vector<CurveColumn> columns(kCurveColumns.begin(), kCurveColumns.end());
    if (run.impedance) columns.insert(columns.end(), kImpedanceColumns.begin(), kImpedanceColumns.end());
    return columns;
}

// The JSON "figures" object holds the single figures of kFigureTable, then
// the ranges where the excursion limits the output under this key.
inline constexpr std::string_view kExcursionLimitedKey = "excursion_limited_hz";

// The Box Calculator's figures on opening, in the order they are reported,
// each with its JSON key and the label the Box Calculator shows beside it.
struct BoxFigureField {
    std::string_view jsonKey;
    BoxFigure figure;
    float BoxCalculation::*value;
};

inline constexpr std::array<BoxFigureField, 8> kBoxFigureFields = {{
    {"port_volume", BoxFigure::PortVolume, &BoxCalculation::portVolume},
    {"total_vf", BoxFigure::TotalVf, &BoxCalculation::totalVf},
    {"total_vr", BoxFigure::TotalVr, &BoxCalculation::totalVr},
    {"total_volume", BoxFigure::TotalVolume, &BoxCalculation::totalVolume},
    {"length", BoxFigure::Length, &BoxCalculation::length},
    {"width", BoxFigure::Width, &BoxCalculation::width},
    {"front_depth", BoxFigure::FrontDepth, &BoxCalculation::frontDepth},
    {"rear_depth", BoxFigure::RearDepth, &BoxCalculation::rearDepth},
}};

}  // namespace resonara
