#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "engine/box_in_space.h"

namespace resonara {

// What a buildable design of a search must meet. Lengths and volumes are in
// the units of the driver's record: cm and liters, or in and in3.
struct SearchLimits {
    // The box fits: either its "Total Volume" is at most maxVolume, or it is
    // built into `space` with walls of `wall`. One of the two is given.
    std::optional<double> maxVolume;
    std::optional<Space> space;
    double wall = 0;
    // The port is quiet: its usable peak velocity is at most this.
    double maxPortVelocity_m_s = 17;
    // The port's pipe resonance lies at least this many times Fh.
    double minPortResonance_Fh = 2;
    // Requirements the designer adds.
    std::optional<double> minLoudness_dB;
    std::optional<double> maxFl_Hz;
};

// The rules that rule a design of the grid out, each counted on its own.
enum class SearchLimit {
    BoxSize,          // the box is larger than maxVolume, or does not fit the space
    PortFit,          // the ports do not fit the front chamber
    PortVelocity,     // the port is too fast
    PortResonance,    // the pipe resonance lies too close to the passband
    PortNoise,        // the port-noise warning is due
    OddDesign,        // Lp not positive, Vr not positive and finite, or an objective not a number
    Loudness,         // below minLoudness_dB
    LowestFrequency,  // Fl above maxFl_Hz
};

inline constexpr std::size_t kSearchLimitCount = 8;

// For each limit, how many designs of the grid it ruled out; a design that
// breaks several counts for each.
using LimitTally = std::array<std::size_t, kSearchLimitCount>;

inline std::size_t& CountOf(LimitTally& tally, SearchLimit limit) { return tally[static_cast<std::size_t>(limit)]; }

// The limit that ruled out the most designs; the first of them on a tie.
SearchLimit MostRuledOut(const LimitTally& tally);

}  // namespace resonara
