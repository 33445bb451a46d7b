#include "chart/build_drawing.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "chart/box_view.h"
#include "chart/chart_image_size.h"
#include "chart/dimension_line.h"
#include "chart/filled_rect.h"
#include "chart/plan_texts.h"
#include "chart/svg_font_metrics.h"

namespace resonara {
namespace {

constexpr Color kPageWhite{255, 255, 255};
constexpr Pen kScalePen{2, {0, 0, 0}};

constexpr int kMargin_px = 8;
constexpr int kLineStep_px = 16;
constexpr int kTitleTop_px = 6;
constexpr int kViewTitleTop_px = 30;
constexpr int kViewsTop_px = 50;
// Room left of the front view for its height, and least room between the two views.
constexpr int kHeightLabelRoom_px = 60;
constexpr int kViewGap_px = 50;
// The cut list's column on the right: its left edge and the right edges of its columns.
constexpr int kTableLeft_px = 520;
constexpr int kTableARight_px = 650;
constexpr int kTableBRight_px = 705;
constexpr int kTableCountRight_px = 760;
constexpr int kTableTop_px = kViewTitleTop_px;
// Under a view: up to three rows of dimensions.
constexpr int kDimensionBelow_px = 10;
constexpr int kDimensionRow_px = 22;
constexpr int kDimensionRoom_px = kDimensionBelow_px + 2 * kDimensionRow_px + 20;
constexpr int kHeightDimensionLeft_px = 8;
constexpr std::string_view kFrontTitle = "Front, front board off";
constexpr std::string_view kSideTitle = "Side section";
// Least room after a title or between two texts.
constexpr int kTitleGap_px = 12;
// Halvings of the scale while the titles push the views too wide.
constexpr int kScaleSearchSteps = 40;
// The scale bar is a round length of at most this many pixels, in the title row.
constexpr int kScaleBarMax_px = 120;
constexpr int kScaleBarLeft_px = 380;
constexpr int kScaleBarY_px = 13;
constexpr int kScaleBarTick_px = 4;

bool Drawable(const BuildPlan& plan) {
    return CanBeBuilt(plan.inner) && std::isfinite(plan.wall) && plan.wall >= 0 &&
           std::isfinite(plan.driverHole.diameter);
}

void FillPage(Surface& surface) { FillRect(surface, {0, 0, kChartImageWidth_px, kChartImageHeight_px}, kPageWhite); }

void WriteLines(Surface& surface, int left, int top, const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        surface.TextOut(left, top + static_cast<int>(i) * kLineStep_px, lines[i]);
    }
}

// Where the two views go: one scale for both, the largest that fits them
// and their titles side by side between the height's labels and the cut
// list, and above the dimensions under them and the notes.
struct Layout {
    double pxPerUnit = 0;
    int frontLeft = 0;
    int sideLeft = 0;
    int bottom = 0;  // the views' outer bottom edge
};

// A text's width and the least room after it.
double TitleWidth(std::string_view title) { return TextWidth_px(kSurfaceFontMetrics, title) + kTitleGap_px; }

// How far the side view's right edge or its title's lies right of the front view's left edge.
double ViewsWidth(const BuildPlan& plan, double pxPerUnit) {
    const double front = std::max(plan.outer[0] * pxPerUnit + kViewGap_px, TitleWidth(kFrontTitle));
    return front + std::max(plan.outer[2] * pxPerUnit, TitleWidth(kSideTitle));
}

Layout LayOut(const BuildPlan& plan, int notesTop) {
    const int left = kMargin_px + kHeightLabelRoom_px;
    const double room = kTableLeft_px - kMargin_px - left;
    const double tall = notesTop - kDimensionRoom_px - kViewsTop_px;
    double fits = 0;
    double most = std::min(tall / plan.outer[1], room / (plan.outer[0] + plan.outer[2]));
    if (ViewsWidth(plan, most) <= room) fits = most;
    for (int i = 0; i < kScaleSearchSteps && fits < most; ++i) {
        const double middle = (fits + most) / 2;
        (ViewsWidth(plan, middle) <= room ? fits : most) = middle;
    }
    Layout layout;
    layout.pxPerUnit = fits;
    layout.frontLeft = left;
    layout.sideLeft = left + static_cast<int>(std::max(plan.outer[0] * fits + kViewGap_px, TitleWidth(kFrontTitle)));
    layout.bottom = kViewsTop_px + static_cast<int>(plan.outer[1] * fits);
    return layout;
}

// The view's scale with its outer left and bottom edges at `left` and `bottom`.
ViewScale ScaleAt(const BuildPlan& plan, const Layout& layout, int left) {
    const double wall_px = plan.wall * layout.pxPerUnit;
    return {layout.pxPerUnit, {static_cast<int>(left + wall_px), static_cast<int>(layout.bottom - wall_px)}};
}

void DrawFrontView(Surface& surface, const BuildPlan& plan, const Layout& layout) {
    const BoxView view = FrontView(plan, ScaleAt(plan, layout, layout.frontLeft));
    DrawBoxView(surface, plan, view);
    const Rect bounds = ViewBounds(plan, view);
    surface.TextOut(bounds.left, kViewTitleTop_px, kFrontTitle);
    DrawAcrossDimension(surface, bounds.left, bounds.right, bounds.bottom + kDimensionBelow_px,
                        DrawnLength(plan, plan.outer[0]));
    DrawUpDimension(surface, bounds.left - kHeightDimensionLeft_px, bounds.top, bounds.bottom,
                    DrawnLength(plan, plan.outer[1]));
}

// The depths of the two chambers on one row under the side section, or on
// two when their texts would meet, then the outer depth.
void DrawSideSection(Surface& surface, const BuildPlan& plan, const Layout& layout) {
    const BoxView view = SideSection(plan, ScaleAt(plan, layout, layout.sideLeft));
    DrawBoxView(surface, plan, view);
    const Rect bounds = ViewBounds(plan, view);
    surface.TextOut(bounds.left, kViewTitleTop_px, kSideTitle);
    const ViewScale& scale = view.scale;
    const InnerBox& inner = plan.inner;
    const double rearStart = inner.frontDepth + plan.wall;
    const int front[2] = {scale.X(0), scale.X(inner.frontDepth)};
    const int rear[2] = {scale.X(rearStart), scale.X(rearStart + inner.rearDepth)};
    const std::string frontText = DrawnLength(plan, inner.frontDepth);
    const std::string rearText = DrawnLength(plan, inner.rearDepth);
    const double frontTextRight = (front[0] + front[1]) / 2.0 + TitleWidth(frontText) / 2;
    const double rearTextLeft = (rear[0] + rear[1]) / 2.0 - TitleWidth(rearText) / 2;
    int y = bounds.bottom + kDimensionBelow_px;
    DrawAcrossDimension(surface, front[0], front[1], y, frontText);
    if (frontTextRight > rearTextLeft) y += kDimensionRow_px;
    DrawAcrossDimension(surface, rear[0], rear[1], y, rearText);
    DrawAcrossDimension(surface, bounds.left, bounds.right, y + kDimensionRow_px, DrawnLength(plan, plan.outer[2]));
}

// The longest of 1, 2 or 5 times a power of ten that is at most kScaleBarMax_px long.
double ScaleBarLength(double pxPerUnit) {
    const double most = kScaleBarMax_px / pxPerUnit;
    const double decade = std::pow(10, std::floor(std::log10(most)));
    for (const double step : {5.0, 2.0}) {
        if (step * decade <= most) return step * decade;
    }
    return decade;
}

void DrawScaleBar(Surface& surface, const BuildPlan& plan, double pxPerUnit) {
    const double length = ScaleBarLength(pxPerUnit);
    const int right = kScaleBarLeft_px + static_cast<int>(length * pxPerUnit);
    const Pen* previous = surface.SelectPen(&kScalePen);
    surface.MoveTo(kScaleBarLeft_px, kScaleBarY_px);
    surface.LineTo(right, kScaleBarY_px);
    for (const int x : {kScaleBarLeft_px, right}) {
        surface.MoveTo(x, kScaleBarY_px - kScaleBarTick_px);
        surface.LineTo(x, kScaleBarY_px + kScaleBarTick_px);
    }
    surface.SelectPen(previous);
    surface.TextOut(right + kMargin_px, kTitleTop_px, DrawnNumber(length) + " " + std::string(DrawnUnit(plan)));
}

void DrawCutList(Surface& surface, const BuildPlan& plan) {
    surface.TextOut(kTableLeft_px, kTableTop_px, "Cut list (" + std::string(DrawnUnit(plan)) + ")");
    int y = kTableTop_px + kLineStep_px + kLineStep_px / 2;
    const auto row = [&surface, &y](const std::string& name, const std::string& a, const std::string& b,
                                    const std::string& count) {
        surface.SetTextAlign(TA_LEFT | TA_TOP);
        surface.TextOut(kTableLeft_px, y, name);
        surface.SetTextAlign(TA_RIGHT | TA_TOP);
        surface.TextOut(kTableARight_px, y, a);
        surface.TextOut(kTableBRight_px, y, b);
        surface.TextOut(kTableCountRight_px, y, count);
        y += kLineStep_px;
    };
    row("board", "a", "b", "count");
    for (const Board& board : plan.boards) {
        row(std::string(board.name), DrawnLength(plan, board.a), DrawnLength(plan, board.b),
            std::to_string(board.count));
    }
    surface.SetTextAlign(TA_LEFT | TA_TOP);
    WriteLines(surface, kTableLeft_px, y + kLineStep_px, HoleLines(plan));
}

void DrawPlan(Surface& surface, const BuildPlan& plan) {
    const std::vector<std::string> notes = NoteLines(plan);
    const int notesTop = kChartImageHeight_px - kTitleTop_px - static_cast<int>(notes.size()) * kLineStep_px;
    const Layout layout = LayOut(plan, notesTop);
    surface.TextOut(kMargin_px, kTitleTop_px,
                    "Box to build, sizes in " + std::string(DrawnUnit(plan)) + ", boards " +
                        DrawnLength(plan, plan.wall) + " thick");
    DrawScaleBar(surface, plan, layout.pxPerUnit);
    DrawFrontView(surface, plan, layout);
    DrawSideSection(surface, plan, layout);
    DrawCutList(surface, plan);
    WriteLines(surface, kMargin_px, notesTop, notes);
}

}  // namespace

void DrawBuildPlan(Surface& surface, const BuildPlan& plan) {
    const unsigned previousAlign = surface.SetTextAlign(TA_LEFT | TA_TOP);
    const Color previousBackground = surface.SetBkColor(kPageWhite);
    FillPage(surface);
    if (Drawable(plan)) {
        DrawPlan(surface, plan);
    } else {
        surface.TextOut(kMargin_px, kTitleTop_px, "This box cannot be drawn: its sizes are not all positive.");
    }
    surface.SetTextAlign(previousAlign);
    surface.SetBkColor(previousBackground);
}

}  // namespace resonara
