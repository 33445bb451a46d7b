#include "engine/pareto_front.h"

namespace resonara {
namespace {

// Another design knocks design i off the front when it matches or beats it,
// and, if i matches it back (the two are equal), when it comes first.
bool KnockedOff(std::span<const DesignObjectives> designs, std::size_t i) {
    for (std::size_t j = 0; j < designs.size(); ++j) {
        if (j == i || !MatchesOrBeats(designs[j], designs[i])) continue;
        if (j < i || !MatchesOrBeats(designs[i], designs[j])) return true;
    }
    return false;
}

}  // namespace

bool MatchesOrBeats(const DesignObjectives& a, const DesignObjectives& b) {
    return a.Fl_Hz <= b.Fl_Hz && a.totalVolume <= b.totalVolume && a.loudness_dB >= b.loudness_dB;
}

std::vector<std::size_t> ParetoFront(std::span<const DesignObjectives> designs) {
    std::vector<std::size_t> front;
    for (std::size_t i = 0; i < designs.size(); ++i) {
        if (!KnockedOff(designs, i)) front.push_back(i);
    }
    return front;
}

}  // namespace resonara
