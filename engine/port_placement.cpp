#include "engine/port_placement.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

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
// in two rows against its two ends, the larger half at the end. Against a
// wall they keep a board's thickness from it, room for the tube's own wall
// and for fixing it, or else stand right against it.
enum class RowShape { Centred, AtTheEnd, Split };

struct RowStand {
    RowShape shape;
    bool offTheWalls;
};

// Tried in this order while a tube stands in front of the driver's hole.
constexpr RowStand kRowStands[] = {
    {RowShape::AtTheEnd, true},
    {RowShape::Split, true},
    {RowShape::AtTheEnd, false},
    {RowShape::Split, false},
};

// The tubes in the front chamber, each from its hole on the wall's outer face.
struct TubeRow {
    BoxPoint chamber;
    PortWall wall;
    BoxAxis row;
    BoxAxis across;
    double thickness;
    PortTubes tubes;
    std::size_t count;

    double Side() const { return Along(chamber, row); }
    // How long `n` tubes one Dp apart are.
    double Length(std::size_t n) const { return (2 * static_cast<double>(n) - 1) * tubes.Dp; }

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

    std::vector<BoxPoint> Centred() const {
        std::vector<BoxPoint> centres;
        Add(centres, count, (Side() - Length(count)) / 2);
        return centres;
    }

    // The tubes standing so, or nothing when they do not fit the side that way
    // with a Dp between the two halves of a split row.
    std::optional<std::vector<BoxPoint>> Standing(const RowStand& stand) const {
        const double room = stand.offTheWalls ? thickness : 0;
        std::vector<BoxPoint> centres;
        if (stand.shape == RowShape::AtTheEnd) {
            if (!(Length(count) + room <= Side())) return std::nullopt;
            Add(centres, count, row == BoxAxis::Depth ? room : Side() - room - Length(count));
            return centres;
        }
        const std::size_t low = count / 2;
        const std::size_t high = count - low;
        const double gap = low > 0 ? tubes.Dp : 0;
        if (!(room + Length(low) + gap + Length(high) + room <= Side())) return std::nullopt;
        Add(centres, low, room);
        Add(centres, high, Side() - room - Length(high));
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
    placement.centres = row.Centred();
    for (const RowStand& stand : kRowStands) {
        if (!row.AnyInFrontOfDriver(placement.centres, inner, driverHole)) break;
        std::optional<std::vector<BoxPoint>> moved = row.Standing(stand);
        if (moved && !row.AnyInFrontOfDriver(*moved, inner, driverHole)) placement.centres = std::move(*moved);
    }
    const Board& board = BoardOf(boards, placement.board);
    for (const BoxPoint& centre : placement.centres) placement.holes.push_back(board.On(centre));
    return placement;
}

}  // namespace resonara
