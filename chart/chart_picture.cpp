#include "chart/chart_picture.h"

#include "chart/response_chart.h"

namespace resonara {

void DrawChartPicture(Surface& surface, const ChartPicture& picture) {
    if (picture.design != nullptr) {
        DrawResponseChart(surface, *picture.design);
    } else if (picture.front != nullptr) {
        DrawFrontChart(surface, *picture.front);
    } else {
        DrawOverlayChart(surface, picture.overlay, picture.overlayMode);
    }
}

}  // namespace resonara
