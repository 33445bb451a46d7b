#pragma once

#include <array>
#include <cstddef>

#include "chart/surface.h"

namespace resonara {

// One colour per design of an overlay: the Okabe-Ito set, whose colours stay
// apart for readers with the common red-green and blue-yellow deficiencies and
// in greyscale. The order puts first those that stand out most on the plot's
// blue background; orange and sky blue, the faintest on it, come last.
inline constexpr std::array<Color, 8> kOverlayColors{{
    {213, 94, 0},     // vermillion
    {0, 114, 178},    // blue
    {0, 0, 0},        // black
    {0, 158, 115},    // bluish green
    {240, 228, 66},   // yellow
    {204, 121, 167},  // reddish purple
    {230, 159, 0},    // orange
    {86, 180, 233},   // sky blue
}};

// An overlay shows at most one design per colour.
inline constexpr std::size_t kMaxOverlayDesigns = kOverlayColors.size();

}  // namespace resonara
