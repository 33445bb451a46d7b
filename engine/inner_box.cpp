#include "engine/inner_box.h"

namespace resonara {

InnerBox InnerBoxOf(const BoxCalculation& box) { return {box.length, box.width, box.frontDepth, box.rearDepth}; }

InnerBox InnerBoxOf(const BoxInSpace& shape) { return {shape.width, shape.height, shape.frontDepth, shape.rearDepth}; }

InnerBox BoxToBuild(const BoxCalculation& box, const std::optional<Space>& space, double wall) {
    return space ? InnerBoxOf(ShapeInSpace(*space, wall, box)) : InnerBoxOf(box);
}

}  // namespace resonara
