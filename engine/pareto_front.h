#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/design_objectives.h"

namespace resonara {

// The indices, in rising order, of the designs that no other design matches
// or beats on all three objectives. Of designs equal on all three only the
// first is kept, so the front holds no design that another one matches.
// REQUIRES: every objective a number.
std::vector<std::size_t> ParetoFront(std::span<const DesignObjectives> designs);

}  // namespace resonara
