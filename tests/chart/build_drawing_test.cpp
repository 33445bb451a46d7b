#include "chart/build_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "chart/recording_surface.h"

namespace resonara {
namespace {

constexpr Rect kPage{0, 0, 768, 554};
constexpr Color kWhite{255, 255, 255};

BuildPlan Plan(const InnerBox& inner, double wall) {
    BoxCalculation box;
    box.length = static_cast<float>(inner.length);
    box.width = static_cast<float>(inner.width);
    box.frontDepth = static_cast<float>(inner.frontDepth);
    box.rearDepth = static_cast<float>(inner.rearDepth);
    box.Dp = 10;
    box.Lp = 30;
    box.Ports = 2;
    BoxDesign design;
    design.Diameter = 20;
    return PlanBuild(design, box, {wall, std::nullopt, std::nullopt});
}

// The page is painted first, row by row, over the whole picture.
void ExpectWhitePageFirst(const RecordingSurface& surface) {
    const std::vector<LineOp> lines = surface.Lines();
    ASSERT_GE(lines.size(), static_cast<std::size_t>(kPage.Height()));
    for (int y = 0; y < kPage.Height(); ++y) {
        EXPECT_EQ(lines[y], (LineOp{{0, y}, {kPage.right, y}, {1, kWhite}})) << "row " << y;
    }
}

// Sizes that are not all finite and positive (a run with an infinite Vr,
// walls thicker than the space) give the page and one line saying so, and no
// coordinate made of them.
TEST(BuildDrawing, AnUndrawablePlanGetsThePageAndOneLine) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const InnerBox inner : {InnerBox{nan, 60, 20, 25}, InnerBox{-3, 60, 20, 25}, InnerBox{40, 60, 20, nan}}) {
        RecordingSurface surface(kPage);
        DrawBuildPlan(surface, Plan(inner, 2));
        ExpectWhitePageFirst(surface);
        EXPECT_EQ(surface.Lines().size(), static_cast<std::size_t>(kPage.Height()));
        ASSERT_EQ(surface.Texts().size(), 1u);
        EXPECT_EQ(surface.Texts()[0].text, "This box cannot be drawn: its sizes are not all positive.");
        EXPECT_TRUE(surface.Ellipses().empty());
    }
}

TEST(BuildDrawing, DrawsInsideThePageAndPutsTheSurfaceStateBack) {
    RecordingSurface surface(kPage);
    const Pen pen{3, {1, 2, 3}};
    const Brush brush{{4, 5, 6}};
    surface.SelectPen(&pen);
    surface.SelectBrush(&brush);
    surface.SetTextAlign(TA_CENTER);
    surface.SetBkColor({7, 8, 9});
    DrawBuildPlan(surface, Plan({40, 60, 20, 25}, 2));

    ExpectWhitePageFirst(surface);
    for (const LineOp& line : surface.Lines()) {
        for (const Point p : {line.from, line.to}) {
            EXPECT_TRUE(p.x >= 0 && p.x <= kPage.right && p.y >= 0 && p.y <= kPage.bottom) << p.x << ", " << p.y;
        }
    }
    // The driver's hole seen face on in the front view; the tubes run along the width, so no end is seen.
    EXPECT_EQ(surface.Ellipses().size(), 1u);
    EXPECT_EQ(&surface.SelectedPen(), &pen);
    EXPECT_EQ(&surface.SelectedBrush(), &brush);
    EXPECT_EQ(surface.TextAlignment(), static_cast<unsigned>(TA_CENTER));
    EXPECT_EQ(surface.BkColor(), (Color{7, 8, 9}));
}

}  // namespace
}  // namespace resonara
