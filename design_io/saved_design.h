#pragma once

#include <optional>
#include <string>

#include "engine/box_design.h"

namespace resonara {

// The design file that keeps a record's design: its ten inputs as the record
// holds them, its S and its units, under the keys of the "inputs" object that
// `resonara-cli --json` writes, and `name` when there is one. Every number
// reads back as the very value (shortest round-trip digits; the non-finite
// ones as "inf", "-inf" and "nan"), so ReadDesignText() and
// ApplyDesignInputs() give the record's inputs again. Pretty-printed, with a
// line break at the end.
std::string SavedDesignText(const BoxDesign& design, const std::optional<std::string>& name);

}  // namespace resonara
