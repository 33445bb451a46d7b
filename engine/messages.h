#pragma once

namespace resonara {

// The texts of the message boxes a calculation run shows besides the
// refusals, which stand in the inputs' rows.
inline constexpr const char* kWarningCaption = "Warning";

inline constexpr const char* kPortWarningMessage =
    "Port diameter too small. Try using a larger diameter.\n"
    "Note: The diameter can be used but port noise might be produced.\n"
    "Calculation will continue.";

}  // namespace resonara
