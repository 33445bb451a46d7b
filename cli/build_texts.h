#pragma once

#include <array>
#include <string_view>

#include "engine/build_plan.h"

namespace resonara {

// The words the build plan's reports use for its boards and changes, shared
// by the plain and the JSON report.

inline std::string_view BoardText(const BuildPlan& plan, BoardName board) { return BoardOf(plan.boards, board).name; }

// By PortChange.
inline constexpr std::array<std::string_view, 4> kChangeNames = {"more ports", "smaller Dp", "slot", "none"};

inline std::string_view ChangeName(PortChange change) { return kChangeNames[static_cast<std::size_t>(change)]; }

inline std::string_view LengthUnit(const BuildPlan& plan) { return plan.english ? "in" : "cm"; }
inline std::string_view VolumeUnit(const BuildPlan& plan) { return plan.english ? "in3" : "liters"; }

}  // namespace resonara
