#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "cli/designer_run.h"
#include "engine/box_calculator.h"
#include "engine/box_calculator_labels.h"
#include "engine/box_design.h"

namespace resonara {

// The six results in the order they are reported, with the unit label the
// window shows beside each.
struct ResultField {
    std::string_view name;
    float BoxDesign::*value;
    const std::string BoxDesign::*unitLabel;  // nullptr: the fixed " Hz" of a frequency
};

inline constexpr std::string_view kHertzLabel = " Hz";

inline constexpr std::array<ResultField, 6> kResultFields = {{
    {"Vf", &BoxDesign::Vf, &BoxDesign::VfLabel},
    {"Vr", &BoxDesign::Vr, &BoxDesign::VrLabel},
    {"Fb", &BoxDesign::Fb, nullptr},
    {"Fl", &BoxDesign::Fl, nullptr},
    {"Fh", &BoxDesign::Fh, nullptr},
    {"Lp", &BoxDesign::Lp, &BoxDesign::LpLabel},
}};

inline std::string_view UnitLabel(const BoxDesign& design, const ResultField& field) {
    return field.unitLabel ? std::string_view(design.*field.unitLabel) : kHertzLabel;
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

// The single figures of a design in the order of the JSON "figures" object,
// which ends with the ranges under kExcursionLimitedKey.
struct FigureField {
    std::string_view jsonKey;
    double DesignFigures::*value;
};

inline constexpr std::array<FigureField, 6> kFigureFields = {{
    {"min_port_diameter", &DesignFigures::minPortDiameter},
    {"port_resonance_hz", &DesignFigures::portResonance_Hz},
    {"peak_port_velocity_m_s", &DesignFigures::peakPortVelocity_m_s},
    {"peak_port_velocity_hz", &DesignFigures::peakPortVelocity_Hz},
    {"usable_peak_port_velocity_m_s", &DesignFigures::usablePeakPortVelocity_m_s},
    {"usable_peak_port_velocity_hz", &DesignFigures::usablePeakPortVelocity_Hz},
}};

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
