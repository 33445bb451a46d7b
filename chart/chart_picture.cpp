#include "chart/chart_picture.h"

#include "chart/build_drawing.h"
#include "chart/response_chart.h"

namespace resonara {

void DrawChartPicture(Surface& surface, const ChartPicture& picture) {
    if (picture.build != nullptr) {
        DrawBuildPlan(surface, *picture.build);
    } else if (picture.design != nullptr) {
        DrawResponseChart(surface, *picture.design);
    } else {
        DrawOverlayChart(surface, picture.overlay, picture.overlayMode);
    }
}

}  // namespace resonara
