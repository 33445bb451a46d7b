/*
 * Checks the main window's paint handler through a fake window that logs each callback. A
 * minimised window only erases the icon background and draws the icon centred in the client area,
 * with nothing drawn on the surface. Otherwise the response chart is drawn in full before the
 * window's default painting runs. IconPosition's centring arithmetic is checked on its own.
 */
#include "chart/main_window_paint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/recording_surface.h"
#include "tests/chart/chart_fixtures.h"

namespace resonara {
namespace {

using namespace test;

// Records what the paint handler asks of the window, in order.
class FakeWindow : public PaintedWindow {
public:
    FakeWindow(bool minimised, Point iconSize) : minimised_(minimised), iconSize_(iconSize) {}

    bool IsMinimised() const override { return minimised_; }
    void EraseIconBackground(Surface&) override { calls.emplace_back("erase"); }
    Point IconSize() const override { return iconSize_; }
    void DrawIcon(Surface&, Point topLeft) override {
        calls.emplace_back("icon");
        iconAt = topLeft;
    }
    void PaintDefault(Surface& surface) override {
        calls.emplace_back("default");
        // The cast is valid only because every test passes a RecordingSurface; it records how much
        // had been drawn when default processing began.
        operationsBeforeDefault = static_cast<RecordingSurface&>(surface).Operations().size();
    }

    std::vector<std::string> calls;
    Point iconAt;
    std::size_t operationsBeforeDefault = 0;

private:
    bool minimised_;
    Point iconSize_;
};

TEST(PaintMainWindow, MinimisedErasesAndDrawsTheCentredIconOnly) {
    FakeWindow window(true, {32, 32});
    RecordingSurface surface(kMainClient);
    PaintMainWindow(window, surface, ChartDesign(1, 0, 1));

    EXPECT_EQ(window.calls, (std::vector<std::string>{"erase", "icon"}));
    EXPECT_EQ(window.iconAt, (Point{384, 284}));  // (800 - 32 + 1) / 2, (600 - 32 + 1) / 2
    EXPECT_TRUE(surface.Operations().empty());
}

TEST(PaintMainWindow, OtherwiseDrawsTheChartThenDefaultProcessing) {
    FakeWindow window(false, {32, 32});
    RecordingSurface surface(kMainClient);
    PaintMainWindow(window, surface, ChartDesign(1, 0, 1));

    EXPECT_EQ(window.calls, (std::vector<std::string>{"default"}));
    // The 19 texts are five frequency labels, the axis title, the chart title, eleven level labels
    // and "dB". The calculated output-mode design adds curve A only, with no legend.
    const std::size_t chartOperations = kPlotStructureLines + 19 + kFullCurveSegments;
    EXPECT_EQ(surface.Operations().size(), chartOperations);
    // Equal counts show the chart was complete before PaintDefault was called and nothing was
    // drawn after it.
    EXPECT_EQ(window.operationsBeforeDefault, chartOperations);
}

// Integer division truncates toward zero, so a client narrower than the icon
// rounds its negative offset up, not down.
TEST(IconPosition, CentresWithDivisionTowardZero) {
    const struct {
        const char* name;
        Rect client;
        Point icon;
        Point expected;
    } cases[] = {
        {"main window size", {0, 0, 800, 600}, {32, 32}, {384, 284}},
        {"odd remainder", {0, 0, 101, 100}, {32, 32}, {35, 34}},
        {"empty client, 32-pixel icon", {0, 0, 0, 0}, {32, 32}, {-15, -15}},
        {"2 pixels, 32-pixel icon", {0, 0, 2, 2}, {32, 32}, {-14, -14}},
        {"width and height apart", {0, 0, 0, 40}, {32, 16}, {-15, 12}},
    };
    // Each case fits (client size − icon size + 1) / 2 per axis: a client 101 wide gives 70 / 2 =
    // 35, and an empty one gives −31 / 2 = −15.
    for (const auto& c : cases) EXPECT_EQ(IconPosition(c.client, c.icon), c.expected) << c.name;
}

}  // namespace
}  // namespace resonara
