/*
 * Assembles a BuildPlan from the design and the Box Calculator's figures. The inner box comes
 * first, and the outer size, boards, driver hole and port placement are all derived from it. Then
 * come the port-fit check, port advice when the port does not fit, and the space check when a
 * space is given.
 */
#include "engine/build_plan.h"

namespace resonara {
namespace {

DriverHole HoleOnBaffle(const BoxDesign& design, const CutList& boards, const BuildChoices& choices) {
    const Board& baffle = BoardOf(boards, BoardName::InnerBaffle);
    DriverHole hole;
    // A given cut-out diameter wins; otherwise the cone diameter is used, and fromCone records
    // that.
    hole.diameter = choices.cutout.value_or(design.Diameter);
    hole.fromCone = !choices.cutout;
    // The hole sits at the middle of the baffle, half its a and half its b.
    hole.centre = {baffle.a / 2, baffle.b / 2};
    return hole;
}

}  // namespace

PortFit CheckBoxPortFit(const BoxCalculation& box, const std::optional<Space>& space, double wall) {
    return CheckPortFit(BoxToBuild(box, space, wall).FrontChamber(), box.Dp, box.Lp, box.Ports);
}

BuildPlan PlanBuild(const BoxDesign& design, const BoxCalculation& box, const BuildChoices& choices) {
    BuildPlan plan;
    plan.english = box.english;
    plan.wall = choices.wall;
    plan.inner = BoxToBuild(box, choices.space, choices.wall);
    plan.outer = OuterSize(plan.inner, choices.wall);
    plan.boards = CutBoards(plan.inner, choices.wall);
    plan.driverHole = HoleOnBaffle(design, plan.boards, choices);
    plan.Dp = box.Dp;
    plan.Lp = box.Lp;
    plan.ports = box.Ports;
    plan.placement =
        PlacePorts(plan.inner, plan.boards, choices.wall, {box.Ports, box.Dp, box.Lp}, plan.driverHole.diameter);
    plan.fit = CheckBoxPortFit(box, choices.space, choices.wall);
    // A box that cannot be built has no port to change.
    if (!plan.fit.Fits() && CanBeBuilt(plan.inner)) plan.advice = AdvisePort(design, box, choices.space, choices.wall);
    // Left empty when no space is given.
    if (choices.space) plan.fitsSpace = FitsSpace(ShapeInSpace(*choices.space, choices.wall, box), *choices.space);
    return plan;
}

}  // namespace resonara
