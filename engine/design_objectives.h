#pragma once

namespace resonara {

// What a design search weighs a design by: the lower passband edge, the size
// of the box and how loud it plays in the passband.
struct DesignObjectives {
    double Fl_Hz = 0;        // lower is better
    double totalVolume = 0;  // the Box Calculator's "Total Volume", liters | in3; lower is better
    double loudness_dB = 0;  // the lowest usable maximum output in the passband; higher is better
};

// Whether `a` is at least as good as `b` on every objective.
bool MatchesOrBeats(const DesignObjectives& a, const DesignObjectives& b);

}  // namespace resonara
