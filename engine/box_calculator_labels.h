#pragma once

#include <cstddef>
#include <string_view>

namespace resonara {

// The twelve figures of the Box Calculator that carry a unit label.
enum class BoxFigure : std::size_t {
    Vf,
    Vr,
    PortVolume,
    AddlVf,
    AddlVr,
    TotalVf,
    TotalVr,
    TotalVolume,
    Length,
    Width,
    FrontDepth,
    RearDepth,
};
inline constexpr std::size_t kBoxFigureCount = 12;

// A figure's label in each unit system, e.g. "Length (cm):" and "Length (in):".
struct BoxFigureLabels {
    std::string_view metric;
    std::string_view english;
};

// In the order of BoxFigure.
inline constexpr BoxFigureLabels kBoxFigureLabels[kBoxFigureCount] = {
    {"Vf (liter):", "Vf (in3):"},
    {"Vr (liter):", "Vr (in3):"},
    {"Port Volume (liter):", "Port Volume (in3):"},
    {"Addl. Vf (liter):", "Addl. Vf (in3):"},
    {"Addl. Vr (liter):", "Addl. Vr (in3):"},
    {"Total Vf (liter):", "Total Vf (in3):"},
    {"Total Vr (liter):", "Total Vr (in3):"},
    {"Total Volume (liter):", "Total Volume (in3):"},
    {"Length (cm):", "Length (in):"},
    {"Width (cm):", "Width (in):"},
    {"Front Depth (cm):", "Front Depth (in):"},
    {"Rear Depth (cm):", "Rear Depth (in):"},
};

constexpr const BoxFigureLabels& LabelsOf(BoxFigure figure) {
    return kBoxFigureLabels[static_cast<std::size_t>(figure)];
}

// The label of a figure in the unit system in force.
std::string_view BoxFigureLabel(BoxFigure figure, bool english);

}  // namespace resonara
