#include "chart/chart_picture.h"

#include "chart/build_drawing.h"
#include "chart/main_window_paint.h"

namespace resonara {

// A single design's picture is painted by the main window's own paint, so
// that it shows whatever the window shows.
void DrawChartPicture(Surface& surface, const ChartPicture& picture) {
    if (picture.build != nullptr) {
        DrawBuildPlan(surface, *picture.build);
    } else if (picture.impedance.size() == 1) {
        DrawImpedanceChart(surface, picture.impedance.front().magnitude_ohm);
    } else if (!picture.impedance.empty()) {
        DrawImpedanceOverlay(surface, picture.impedance);
    } else if (picture.design != nullptr) {
        PictureWindow window;
        PaintMainWindow(window, surface, *picture.design);
    } else if (picture.front != nullptr) {
        DrawFrontChart(surface, *picture.front);
    } else {
        DrawOverlayChart(surface, picture.overlay, picture.overlayMode);
    }
}

}  // namespace resonara
