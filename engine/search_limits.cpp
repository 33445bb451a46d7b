/*
 * Picks the limit with the highest count; max_element keeps the first one on a tie.
 */
#include "engine/search_limits.h"

#include <algorithm>

namespace resonara {

SearchLimit MostRuledOut(const LimitTally& tally) {
    return static_cast<SearchLimit>(std::max_element(tally.begin(), tally.end()) - tally.begin());
}

}  // namespace resonara
