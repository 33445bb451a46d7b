/*
 * Paints the main window through PaintedWindow, so PictureWindow can run the same path to get the
 * chart alone.
 */
#include "chart/main_window_paint.h"

#include "chart/response_chart.h"

namespace resonara {

Point IconPosition(const Rect& client, Point iconSize) {
    // The +1 rounds an odd gap up: client 101 wide with a 32-pixel icon gives (101-32+1)/2 = 35.
    return {(client.Width() - iconSize.x + 1) / 2, (client.Height() - iconSize.y + 1) / 2};
}

void PaintMainWindow(PaintedWindow& window, Surface& surface, const BoxDesign& design) {
    if (window.IsMinimised()) {
        window.EraseIconBackground(surface);
        window.DrawIcon(surface, IconPosition(surface.ClientRect(), window.IconSize()));
        return;
    }
    DrawResponseChart(surface, design);
    window.PaintDefault(surface);
}

}  // namespace resonara
