#include "engine/port_placement.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace resonara {
namespace {

// The wall a port along each direction passes through, and which way its
// outer face lies from the chamber: beyond the far end (+1) or before the
// near end (-1).
struct PortWall {
    BoxAxis along;
    BoardName board;
    int side;
};

// In the order a tie between equal sides is settled.
constexpr std::array<PortWall, kBoxAxes> kPortWalls = {{
    {BoxAxis::Depth, BoardName::Front, -1},
    {BoxAxis::Width, BoardName::Top, +1},
    {BoxAxis::Length, BoardName::Right, +1},
}};

// A side that is not a number sorts last.
double SortKey(double size) { return std::isnan(size) ? -std::numeric_limits<double>::infinity() : size; }

const PortWall& WallAlong(BoxAxis axis) {
    return *std::find_if(kPortWalls.begin(), kPortWalls.end(), [axis](const PortWall& w) { return w.along == axis; });
}

// The part of a tube inside the front chamber, as a box.
struct Span {
    BoxPoint low{};
    BoxPoint high{};
};

// Whether the box crosses the cylinder the driver's hole sweeps through the
// front chamber.
bool InFrontOfDriver(const Span& tube, const InnerBox& inner, double driverHole) {
    const BoxPoint centre{inner.length / 2, inner.width / 2, 0};
    double distance2 = 0;
    for (const BoxAxis axis : {BoxAxis::Length, BoxAxis::Width}) {
        const double c = Along(centre, axis);
        const double gap = std::max({Along(tube.low, axis) - c, 0.0, c - Along(tube.high, axis)});
        distance2 += gap * gap;
    }
    const double radius = driverHole / 2;
    return distance2 < radius * radius && Along(tube.low, BoxAxis::Depth) < inner.frontDepth;
}

// How the tubes stand along the row's side: centred; as one row against its
// end (the front for a row along the depth, away from the baffle); or split
// in two rows against its two ends, the larger half at the end.
enum class RowStand { Centred, AtTheEnd, Split };

// The tubes in the front chamber, each from its hole on the wall's outer face.
struct TubeRow {
    BoxPoint chamber;
    PortWall wall;
    BoxAxis row;
    BoxAxis across;
    double thickness;
    PortTubes tubes;
    std::size_t count;

    // The centre of a tube whose near edge lies `start` along the row's side.
    BoxPoint Centre(double start) const {
        BoxPoint centre{};
        centre[AxisIndex(wall.along)] = wall.side > 0 ? Along(chamber, wall.along) + thickness : -thickness;
        centre[AxisIndex(row)] = start + tubes.Dp / 2;
        centre[AxisIndex(across)] = Along(chamber, across) / 2;
        return centre;
    }

    // `n` tubes one Dp apart from `start` on.
    void Add(std::vector<BoxPoint>& centres, std::size_t n, double start) const {
        for (std::size_t i = 0; i < n; ++i) centres.push_back(Centre(start + 2 * tubes.Dp * static_cast<double>(i)));
    }

    // Where a row of `n` tubes starts when it stands against the far end of the side.
    double FarEnd(std::size_t n) const { return Along(chamber, row) - (2 * static_cast<double>(n) - 1) * tubes.Dp; }

    std::vector<BoxPoint> Centres(RowStand stand) const {
        std::vector<BoxPoint> centres;
        switch (stand) {
            case RowStand::Centred: Add(centres, count, FarEnd(count) / 2); break;
            case RowStand::AtTheEnd: Add(centres, count, row == BoxAxis::Depth ? 0 : FarEnd(count)); break;
            case RowStand::Split:
                Add(centres, count / 2, 0);
                Add(centres, count - count / 2, FarEnd(count - count / 2));
                break;
        }
        return centres;
    }

    // The part of the tube inside the chamber: Lp less the wall it passes through.
    Span Inside(const BoxPoint& centre) const {
        Span span;
        for (const BoxAxis axis : {BoxAxis::Length, BoxAxis::Width, BoxAxis::Depth}) {
            span.low[AxisIndex(axis)] = Along(centre, axis) - tubes.Dp / 2;
            span.high[AxisIndex(axis)] = Along(centre, axis) + tubes.Dp / 2;
        }
        const std::size_t a = AxisIndex(wall.along);
        const double reach = tubes.Lp - thickness;
        span.low[a] = wall.side > 0 ? chamber[a] - reach : 0;
        span.high[a] = wall.side > 0 ? chamber[a] : reach;
        return span;
    }

    bool AnyInFrontOfDriver(const std::vector<BoxPoint>& centres, const InnerBox& inner, double driverHole) const {
        return std::any_of(centres.begin(), centres.end(),
                           [&](const BoxPoint& centre) { return InFrontOfDriver(Inside(centre), inner, driverHole); });
    }
};

std::size_t Tubes(double ports) {
    const double tubes = std::ceil(ports);
    if (!(tubes >= 1 && tubes <= static_cast<double>(kMaxPlacedPorts))) return 0;
    return static_cast<std::size_t>(tubes);
}

}  // namespace

std::array<BoxAxis, kBoxAxes> SidesLongestFirst(const BoxPoint& chamber) {
    std::array<BoxAxis, kBoxAxes> sides{};
    std::transform(kPortWalls.begin(), kPortWalls.end(), sides.begin(), [](const PortWall& w) { return w.along; });
    std::stable_sort(sides.begin(), sides.end(), [&chamber](BoxAxis x, BoxAxis y) {
        return SortKey(Along(chamber, x)) > SortKey(Along(chamber, y));
    });
    return sides;
}

BoardName PortBoard(BoxAxis axis) { return WallAlong(axis).board; }

PortPlacement PlacePorts(const InnerBox& inner, const CutList& boards, double wall, const PortTubes& tubes,
                         double driverHole) {
    const BoxPoint chamber = inner.FrontChamber();
    const auto [longestSide, middle, shortest] = SidesLongestFirst(chamber);
    const PortWall& longest = WallAlong(longestSide);
    const TubeRow row{chamber, longest, middle, shortest, wall, tubes, Tubes(tubes.ports)};

    PortPlacement placement;
    placement.along = longest.along;
    placement.row = middle;
    placement.board = longest.board;
    placement.centres = row.Centres(RowStand::Centred);
    for (const RowStand stand : {RowStand::AtTheEnd, RowStand::Split}) {
        if (!row.AnyInFrontOfDriver(placement.centres, inner, driverHole)) break;
        std::vector<BoxPoint> moved = row.Centres(stand);
        if (!row.AnyInFrontOfDriver(moved, inner, driverHole)) placement.centres = std::move(moved);
    }
    const Board& board = BoardOf(boards, placement.board);
    for (const BoxPoint& centre : placement.centres) placement.holes.push_back(board.On(centre));
    return placement;
}

}  // namespace resonara
