#include "chart/box_view.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "chart/filled_rect.h"

namespace resonara {
namespace {

constexpr Color kCutWood{205, 160, 100};
constexpr Color kSeenWood{240, 222, 190};
constexpr Color kHoleWhite{255, 255, 255};
constexpr Pen kOutlinePen{1, {0, 0, 0}};
constexpr Brush kHoleBrush{kHoleWhite};
constexpr Brush kTubeBrush{{160, 160, 160}};
constexpr Pen kCentreMarkPen{1, {0, 0, 170}};
constexpr int kCentreMarkHalf_px = 5;

// A box of the box's space: its lowest corner and how far it reaches.
struct Solid {
    BoxPoint from{};
    BoxPoint extent{};

    double Start(BoxAxis axis) const { return Along(from, axis); }
    double End(BoxAxis axis) const { return Along(from, axis) + Along(extent, axis); }
};

Solid SolidOf(const Board& board) { return {board.origin, board.Extent()}; }

Rect Face(const BoxView& view, const Solid& solid) {
    return view.scale.Box(solid.Start(view.across), solid.Start(view.up), solid.End(view.across), solid.End(view.up));
}

bool IsCut(const BoxView& view, const Solid& solid) {
    return solid.Start(view.through) <= view.cutAt && view.cutAt <= solid.End(view.through);
}

bool IsBeyond(const BoxView& view, const Solid& solid) {
    return view.lookingForward ? solid.Start(view.through) > view.cutAt : solid.End(view.through) < view.cutAt;
}

// How far a board beyond the plane lies from it; the farthest are drawn first.
double Distance(const BoxView& view, const Solid& solid) {
    return view.lookingForward ? solid.Start(view.through) - view.cutAt : view.cutAt - solid.End(view.through);
}

void DrawSolids(Surface& surface, const BoxView& view, const std::vector<Solid>& solids, Color color) {
    for (const Solid& solid : solids) FillRect(surface, Face(view, solid), color);
    for (const Solid& solid : solids) OutlineRect(surface, Face(view, solid));
}

void DrawBoards(Surface& surface, const BuildPlan& plan, const BoxView& view) {
    std::vector<Solid> seen;
    std::vector<Solid> cut;
    for (const Board& board : plan.boards) {
        const Solid solid = SolidOf(board);
        if (IsCut(view, solid)) cut.push_back(solid);
        if (IsBeyond(view, solid)) seen.push_back(solid);
    }
    std::stable_sort(seen.begin(), seen.end(),
                     [&view](const Solid& x, const Solid& y) { return Distance(view, x) > Distance(view, y); });
    for (const Solid& solid : seen) DrawSolids(surface, view, {solid}, kSeenWood);
    DrawSolids(surface, view, cut, kCutWood);
}

// A hole or a tube seen end on, with a cross at its centre to mark it out from.
void DrawCircle(Surface& surface, const BoxView& view, double u, double v, double diameter) {
    const Rect bounds = view.scale.Box(u - diameter / 2, v - diameter / 2, u + diameter / 2, v + diameter / 2);
    surface.Ellipse(bounds.left, bounds.top, bounds.right, bounds.bottom);
    const Pen* previous = surface.SelectPen(&kCentreMarkPen);
    const int x = view.scale.X(u);
    const int y = view.scale.Y(v);
    surface.MoveTo(x - kCentreMarkHalf_px, y);
    surface.LineTo(x + kCentreMarkHalf_px + 1, y);
    surface.MoveTo(x, y - kCentreMarkHalf_px);
    surface.LineTo(x, y + kCentreMarkHalf_px + 1);
    surface.SelectPen(previous);
}

// The driver's hole: a circle on the baffle seen face on, or where the plane
// cuts the baffle across the hole, a gap as long as the chord it cuts.
void DrawDriverHole(Surface& surface, const BuildPlan& plan, const BoxView& view) {
    const Board& baffle = BoardOf(plan.boards, BoardName::InnerBaffle);
    BoxPoint centre = baffle.origin;
    centre[AxisIndex(baffle.alongA)] += plan.driverHole.centre[0];
    centre[AxisIndex(baffle.alongB)] += plan.driverHole.centre[1];
    const double radius = plan.driverHole.diameter / 2;
    if (view.through == baffle.across) {
        DrawCircle(surface, view, Along(centre, view.across), Along(centre, view.up), plan.driverHole.diameter);
        return;
    }
    const Solid solid = SolidOf(baffle);
    if (view.across != baffle.across || !IsCut(view, solid)) return;
    const double offset = view.cutAt - Along(centre, view.through);
    if (!(std::abs(offset) < radius)) return;
    const double halfChord = std::sqrt(radius * radius - offset * offset);
    const double low = std::max(Along(centre, view.up) - halfChord, solid.Start(view.up));
    const double high = std::min(Along(centre, view.up) + halfChord, solid.End(view.up));
    if (!(low < high)) return;
    const Rect gap = view.scale.Box(solid.Start(view.across), low, solid.End(view.across), high);
    // Through the gap the board beyond shows; the cut faces of the hole close it above and below.
    FillRect(surface, {gap.left + 1, gap.top + 1, gap.right, gap.bottom}, kSeenWood);
    surface.MoveTo(gap.left, gap.top);
    surface.LineTo(gap.right, gap.top);
    surface.MoveTo(gap.left, gap.bottom);
    surface.LineTo(gap.right, gap.bottom);
}

// A tube from its hole's centre on the wall's outer face, Lp into the box
// but no farther than its far outer face.
Solid TubeSolid(const BuildPlan& plan, const BoxPoint& centre) {
    const BoxAxis along = plan.placement.along;
    const double face = Along(centre, along);
    const bool inward = face < Along(plan.inner.FrontChamber(), along) / 2;  // from the wall at the near end
    const double reach = std::min(plan.Lp, Along(plan.outer, along));
    Solid tube;
    for (const BoxAxis axis : {BoxAxis::Length, BoxAxis::Width, BoxAxis::Depth}) {
        const std::size_t i = AxisIndex(axis);
        if (axis == along) {
            tube.from[i] = inward ? face : face - reach;
            tube.extent[i] = reach;
        } else {
            tube.from[i] = centre[i] - plan.Dp / 2;
            tube.extent[i] = plan.Dp;
        }
    }
    return tube;
}

void DrawTubes(Surface& surface, const BuildPlan& plan, const BoxView& view) {
    if (!(plan.Dp > 0 && plan.Lp > 0)) return;
    for (const BoxPoint& centre : plan.placement.centres) {
        if (plan.placement.along == view.through) {
            DrawCircle(surface, view, Along(centre, view.across), Along(centre, view.up), plan.Dp);
            continue;
        }
        const Rect face = Face(view, TubeSolid(plan, centre));
        FillRect(surface, face, kTubeBrush.color);
        OutlineRect(surface, face);
    }
}

}  // namespace

BoxView FrontView(const BuildPlan& plan, const ViewScale& scale) {
    return {BoxAxis::Length, BoxAxis::Width, BoxAxis::Depth, plan.inner.frontDepth / 2, true, scale};
}

BoxView SideSection(const BuildPlan& plan, const ViewScale& scale) {
    return {BoxAxis::Depth, BoxAxis::Width, BoxAxis::Length, plan.inner.length / 2, false, scale};
}

Rect ViewBounds(const BuildPlan& plan, const BoxView& view) {
    const double wall = plan.wall;
    return view.scale.Box(-wall, -wall, Along(plan.outer, view.across) - wall, Along(plan.outer, view.up) - wall);
}

void DrawBoxView(Surface& surface, const BuildPlan& plan, const BoxView& view) {
    const Pen* previousPen = surface.SelectPen(&kOutlinePen);
    const Brush* previousBrush = surface.SelectBrush(&kHoleBrush);
    DrawBoards(surface, plan, view);
    DrawDriverHole(surface, plan, view);
    surface.SelectBrush(&kTubeBrush);
    DrawTubes(surface, plan, view);
    surface.SelectPen(previousPen);
    surface.SelectBrush(previousBrush);
}

}  // namespace resonara
