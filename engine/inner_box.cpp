/*
 * Maps a Box Calculator result, or a shape fitted into a space, onto the inside sizes to build,
 * and checks that those sizes can be built.
 */
#include "engine/inner_box.h"

#include <cmath>

namespace resonara {

bool CanBeBuilt(const InnerBox& inner) {
    // NaN would fail the comparisons below anyway, but infinity would pass them, so it is ruled
    // out here.
    for (const double size : {inner.length, inner.width, inner.frontDepth, inner.rearDepth}) {
        if (!std::isfinite(size)) return false;
    }
    return inner.length > 0 && inner.width > 0 && inner.frontDepth > 0 && inner.rearDepth >= 0;
}

InnerBox InnerBoxOf(const BoxCalculation& box) { return {box.length, box.width, box.frontDepth, box.rearDepth}; }

// The space's width runs across the front and its height up it, so they become length and width.
InnerBox InnerBoxOf(const BoxInSpace& shape) { return {shape.width, shape.height, shape.frontDepth, shape.rearDepth}; }

InnerBox BoxToBuild(const BoxCalculation& box, const std::optional<Space>& space, double wall) {
    return space ? InnerBoxOf(ShapeInSpace(*space, wall, box)) : InnerBoxOf(box);
}

}  // namespace resonara
