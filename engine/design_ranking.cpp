#include "engine/design_ranking.h"

#include <array>

namespace resonara {
namespace {

// -1 when `a` is better on the objective, 1 when `b` is, 0 on a tie.
using Comparison = int (*)(const DesignObjectives& a, const DesignObjectives& b);

int Order(double better, double worse) { return better < worse ? -1 : (worse < better ? 1 : 0); }

int Deeper(const DesignObjectives& a, const DesignObjectives& b) { return Order(a.Fl_Hz, b.Fl_Hz); }
int Louder(const DesignObjectives& a, const DesignObjectives& b) { return Order(b.loudness_dB, a.loudness_dB); }
int Smaller(const DesignObjectives& a, const DesignObjectives& b) { return Order(a.totalVolume, b.totalVolume); }

// The comparisons in the order deepest, loudest, smallest; the goal's own goes first.
std::array<Comparison, 3> ComparisonsFor(SearchGoal goal) {
    switch (goal) {
        case SearchGoal::Loudest: return {Louder, Deeper, Smaller};
        case SearchGoal::Smallest: return {Smaller, Deeper, Louder};
        case SearchGoal::Deepest: break;
    }
    return {Deeper, Louder, Smaller};
}

}  // namespace

bool RanksBefore(const DesignObjectives& a, const DesignObjectives& b, SearchGoal goal) {
    for (const Comparison compare : ComparisonsFor(goal)) {
        if (const int order = compare(a, b); order != 0) return order < 0;
    }
    return false;
}

}  // namespace resonara
