#pragma once

#include "engine/design_objectives.h"

namespace resonara {

// What a designer asks of a search first.
enum class SearchGoal {
    Deepest,   // the lowest Fl
    Loudest,   // the highest loudness
    Smallest,  // the smallest total volume
};

// Whether `a` ranks before `b` for the goal: by the goal's objective, ties
// broken by the other two in the order deepest, loudest, smallest. Designs
// equal on all three rank alike (neither before the other).
bool RanksBefore(const DesignObjectives& a, const DesignObjectives& b, SearchGoal goal);

}  // namespace resonara
