#pragma once

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <cstdint>
#include <functional>

#include "chart/chart_image_size.h"
#include "chart/main_window_paint.h"
#include "chart_qt/qt_surface.h"
#include "engine/box_design.h"
#include "tests/cli/png_fixture.h"

namespace resonara::test {

// For tests that hold the designer's PNG against the main window's own paint
// of the same design. The window itself is not made (these tests link none of
// it): its client area is painted here as its paint handler paints it, on the
// window's surface, through the paint that the window and the painter share.
class WindowPaintTest : public GuiApplicationTest {
protected:
    // The client area after one paint request: erased to the window colour,
    // as the window is before every paint, then `paint`.
    static QImage ClientArea(const std::function<void(Surface&)>& paint) {
        QImage image(kChartImageWidth_px, kChartImageHeight_px, QImage::Format_RGB32);
        {
            // The surface paints its last held-back fill when it ends.
            QtSurface surface(image);
            surface.FillRect(surface.ClientRect(), WindowColour());
            paint(surface);
        }
        return image;
    }

    // The client area as the main window's paint handler leaves it for
    // `design` while the window is not minimised.
    static QImage WindowPaint(const BoxDesign& design) {
        return ClientArea([&](Surface& surface) {
            PictureWindow window;
            PaintMainWindow(window, surface, design);
        });
    }

    static Color WindowColour() {
        const QColor colour = QGuiApplication::palette().color(QPalette::Window);
        return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
                static_cast<std::uint8_t>(colour.blue())};
    }
};

}  // namespace resonara::test
