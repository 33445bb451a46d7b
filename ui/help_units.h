#pragma once

#include "engine/unit_system_texts.h"

namespace resonara {

// The units the windows' help names in each unit system, where the two differ.
inline constexpr UnitSystemTexts kVolumeUnits{"liters", "cubic inches (in3)"};
inline constexpr UnitSystemTexts kVasUnits{"liters", "cubic feet (ft3)"};
inline constexpr UnitSystemTexts kLengthUnits{"cm", "inches (in)"};
inline constexpr UnitSystemTexts kXmaxUnits{"mm", "inches (in)"};

}  // namespace resonara
