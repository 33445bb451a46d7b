/*
 * Writes a build plan as one JSON object through JsonWriter: the wall, inner and outer sizes, the
 * cut list of boards, the driver hole, the ports and their placement, and the port fit, then
 * advice and fits_space when the plan has them. Each helper writes one complete value, so a caller
 * writes a key and then calls the helper. Board counts are written as integer text through
 * RawNumber, and board references as texts from BoardText.
 */
#include <string>

#include "cli/build_report.h"
#include "cli/build_texts.h"

namespace resonara {
namespace {

// Takes any range of values usable as double (plan.outer, hole.centre, each placement hole,
// fit.chamber); every element goes through Number, and an empty range writes [].
template <typename Numbers>
void NumberArray(JsonWriter& json, const Numbers& numbers) {
    json.BeginArray();
    for (const double number : numbers) json.Number(number);
    json.EndArray();
}

void NumberMember(JsonWriter& json, std::string_view key, double value) {
    json.Key(key);
    json.Number(value);
}

void WriteBoards(JsonWriter& json, const CutList& boards) {
    json.BeginArray();
    for (const Board& board : boards) {
        json.BeginObject();
        json.Key("name");
        json.String(board.name);
        NumberMember(json, "a", board.a);
        NumberMember(json, "b", board.b);
        json.Key("count");
        json.RawNumber(std::to_string(board.count));
        // "along" is a two-element array naming the axis of side a, then that of side b.
        json.Key("along");
        json.BeginArray();
        json.String(AxisName(board.alongA));
        json.String(AxisName(board.alongB));
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
}

void WriteDriverHole(JsonWriter& json, const DriverHole& hole) {
    json.BeginObject();
    NumberMember(json, "diameter", hole.diameter);
    json.Key("centre");
    NumberArray(json, hole.centre);
    json.Key("from_cone");
    json.Bool(hole.fromCone);
    json.EndObject();
}

void WritePorts(JsonWriter& json, const BuildPlan& plan) {
    json.BeginObject();
    NumberMember(json, "count", plan.ports);
    NumberMember(json, "Dp", plan.Dp);
    NumberMember(json, "Lp", plan.Lp);
    json.Key("board");
    // The board is named through BoardText with the whole plan, the same way as the slot's boards
    // in the advice.
    json.String(BoardText(plan, plan.placement.board));
    json.Key("along");
    json.String(AxisName(plan.placement.along));
    json.Key("holes");
    json.BeginArray();
    for (const auto& hole : plan.placement.holes) NumberArray(json, hole);
    json.EndArray();
    json.EndObject();
}

void WriteFit(JsonWriter& json, const PortFit& fit) {
    json.BeginObject();
    json.Key("chamber");
    NumberArray(json, fit.chamber);
    NumberMember(json, "length_excess", fit.lengthExcess);
    NumberMember(json, "diameter_excess", fit.diameterExcess);
    NumberMember(json, "row_excess", fit.rowExcess);
    json.EndObject();
}

void WriteAdvice(JsonWriter& json, const BuildPlan& plan, const PortAdvice& advice) {
    json.BeginObject();
    json.Key("change");
    json.String(ChangeName(advice.change));
    // Only the members of the chosen change are written: MorePorts and SmallerDp share ports, Dp
    // and Lp; Slot writes its size, its two boards and the divider volume; None writes the change
    // name alone.
    switch (advice.change) {
        case PortChange::MorePorts:
        case PortChange::SmallerDp:
            NumberMember(json, "ports", advice.ports);
            NumberMember(json, "Dp", advice.Dp);
            NumberMember(json, "Lp", advice.Lp);
            break;
        case PortChange::Slot:
            NumberMember(json, "width", advice.slotWidth);
            NumberMember(json, "height", advice.slotHeight);
            NumberMember(json, "length", advice.slotLength);
            json.Key("board");
            json.String(BoardText(plan, advice.slotThrough));
            json.Key("against");
            json.String(BoardText(plan, advice.slotAgainst));
            NumberMember(json, "divider_volume", advice.slotDividerVolume);
            break;
        case PortChange::None: break;
    }
    json.EndObject();
}

}  // namespace

void WriteJsonBuild(JsonWriter& json, const BuildPlan& plan) {
    json.BeginObject();
    NumberMember(json, "wall", plan.wall);
    json.Key("inner");
    // "inner" is four numbers in the order length, width, front depth, rear depth.
    NumberArray(
        json, std::array<double, 4>{plan.inner.length, plan.inner.width, plan.inner.frontDepth, plan.inner.rearDepth});
    json.Key("outer");
    NumberArray(json, plan.outer);
    json.Key("boards");
    WriteBoards(json, plan.boards);
    json.Key("driver_hole");
    WriteDriverHole(json, plan.driverHole);
    json.Key("ports");
    WritePorts(json, plan);
    json.Key("port_fits");
    // "port_fits" holds the verdict of plan.fit.Fits() and comes just before the detail object
    // "port_fit".
    json.Bool(plan.fit.Fits());
    json.Key("port_fit");
    WriteFit(json, plan.fit);
    // "advice" and "fits_space" are optional: when they hold no value their keys are left out
    // entirely rather than written as null.
    if (plan.advice) {
        json.Key("advice");
        WriteAdvice(json, plan, *plan.advice);
    }
    if (plan.fitsSpace) {
        json.Key("fits_space");
        json.Bool(*plan.fitsSpace);
    }
    json.EndObject();
}

}  // namespace resonara
