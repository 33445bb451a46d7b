#include "engine/box_in_space.h"

namespace resonara {
namespace {

// The outer walls front and back, and the inner baffle between the chambers.
constexpr int kWallsAcrossDepth = 3;

}  // namespace

BoxInSpace ShapeInSpace(const Space& space, double wall, const BoxCalculation& box) {
    BoxInSpace shape;
    shape.width = space.width - 2 * wall;
    shape.height = space.height - 2 * wall;
    const double face = shape.width * shape.height;
    const double scale = CubicLengthsPerVolume(box);
    shape.frontDepth = box.totalVf * scale / face;
    shape.rearDepth = box.totalVr * scale / face;
    shape.outerDepth = shape.frontDepth + shape.rearDepth + kWallsAcrossDepth * wall;
    return shape;
}

bool FitsSpace(const BoxInSpace& shape, const Space& space) {
    return shape.width > 0 && shape.height > 0 && shape.outerDepth <= space.depth;
}

}  // namespace resonara
