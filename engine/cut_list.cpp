#include "engine/cut_list.h"

namespace resonara {
namespace {

// Where a board's thickness lies across its direction: before the inside
// (the front, left and bottom), beyond it (the back, right and top), or
// between the two chambers.
enum class Place { Before, Beyond, BetweenChambers };

// How a board lies: the two directions its sizes run along, and along each
// whether it overlaps the walls at both ends (inner size + 2T) or sits
// between them (inner size); then where its thickness lies.
struct BoardLayout {
    std::string_view name;
    BoxAxis a;
    bool aOverlaps;
    BoxAxis b;
    bool bOverlaps;
    BoxAxis across;
    Place place;
};

constexpr std::array<BoardLayout, kBoardCount> kBoardLayouts = {{
    {"front", BoxAxis::Length, true, BoxAxis::Width, true, BoxAxis::Depth, Place::Before},
    {"back", BoxAxis::Length, true, BoxAxis::Width, true, BoxAxis::Depth, Place::Beyond},
    {"left", BoxAxis::Width, true, BoxAxis::Depth, false, BoxAxis::Length, Place::Before},
    {"right", BoxAxis::Width, true, BoxAxis::Depth, false, BoxAxis::Length, Place::Beyond},
    {"top", BoxAxis::Length, false, BoxAxis::Depth, false, BoxAxis::Width, Place::Beyond},
    {"bottom", BoxAxis::Length, false, BoxAxis::Depth, false, BoxAxis::Width, Place::Before},
    {"inner baffle", BoxAxis::Length, false, BoxAxis::Width, false, BoxAxis::Depth, Place::BetweenChambers},
}};

// The inside from wall to wall in each direction; across the depth the inner
// baffle stands between the chambers.
BoxPoint InnerExtent(const InnerBox& inner, double wall) {
    return {inner.length, inner.width, inner.frontDepth + wall + inner.rearDepth};
}

double ThicknessStart(const InnerBox& inner, const BoxPoint& extent, double wall, const BoardLayout& layout) {
    switch (layout.place) {
        case Place::Before: return -wall;
        case Place::Beyond: return Along(extent, layout.across);
        case Place::BetweenChambers: break;
    }
    return inner.frontDepth;
}

}  // namespace

std::array<double, 2> Board::On(const BoxPoint& point) const {
    return {Along(point, alongA) - Along(origin, alongA), Along(point, alongB) - Along(origin, alongB)};
}

BoxPoint Board::Extent() const {
    BoxPoint extent{};
    extent[AxisIndex(alongA)] = a;
    extent[AxisIndex(alongB)] = b;
    extent[AxisIndex(across)] = thickness;
    return extent;
}

CutList CutBoards(const InnerBox& inner, double wall) {
    const BoxPoint extent = InnerExtent(inner, wall);
    CutList boards;
    for (std::size_t i = 0; i < kBoardCount; ++i) {
        const BoardLayout& layout = kBoardLayouts[i];
        Board& board = boards[i];
        board.name = layout.name;
        board.alongA = layout.a;
        board.alongB = layout.b;
        board.across = layout.across;
        board.a = Along(extent, layout.a) + (layout.aOverlaps ? 2 * wall : 0);
        board.b = Along(extent, layout.b) + (layout.bOverlaps ? 2 * wall : 0);
        board.thickness = wall;
        board.origin[AxisIndex(layout.a)] = layout.aOverlaps ? -wall : 0;
        board.origin[AxisIndex(layout.b)] = layout.bOverlaps ? -wall : 0;
        board.origin[AxisIndex(layout.across)] = ThicknessStart(inner, extent, wall, layout);
    }
    return boards;
}

BoxPoint OuterSize(const InnerBox& inner, double wall) {
    const BoxPoint extent = InnerExtent(inner, wall);
    return {extent[0] + 2 * wall, extent[1] + 2 * wall, extent[2] + 2 * wall};
}

}  // namespace resonara
