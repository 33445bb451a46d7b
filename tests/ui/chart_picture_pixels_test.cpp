// The command line's PNG painter against the window itself: a picture cut to
// the chart is that region of the main window's client area, pixel for pixel.
#include <dlfcn.h>

#include <QImage>
#include <QPixmap>
#include <string>

#include "chart/chart_region.h"
#include "chart_qt/chart_image.h"
#include "tests/ui/window_test_helpers.h"

namespace resonara::testing {
namespace {

// The painter as the command line loads it, from the build.
ChartPngPainter LoadPainter() {
    void* library = dlopen(RESONARA_CHART_PAINTER, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return nullptr;
    return reinterpret_cast<ChartPngPainter>(dlsym(library, kChartPngEntryPoint));
}

QImage Painted(const ChartPicture& picture) {
    static const ChartPngPainter paint = LoadPainter();
    EXPECT_NE(paint, nullptr) << dlerror();
    if (paint == nullptr) return {};
    std::string png;
    std::string error;
    EXPECT_TRUE(paint(picture, png, error)) << error;
    return QImage::fromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()), "PNG")
        .convertToFormat(QImage::Format_RGB32);
}

using ChartPicturePixelsTest = MainWindowTest;

TEST_F(ChartPicturePixelsTest, CutPictureIsTheChartRegionOfTheClientArea) {
    Type(kGainEdit, "2");
    Calculate();
    for (const int mode : {kPowerResponseCheck, kOutputResponseCheck}) {
        Click(window_, mode);
        QApplication::processEvents();
        const Rect r = ChartRegion();
        const QRect region(r.left, r.top, r.Width(), r.Height());
        ChartPicture picture;
        picture.design = &window_.Design();
        picture.region = r;
        const QImage cut = Painted(picture);
        ASSERT_EQ(cut.size(), region.size());
        EXPECT_TRUE(cut == window_.PaintClientToImage().copy(region).convertToFormat(QImage::Format_RGB32)) << mode;
        // What the screen shows there too: no control lies over the chart.
        EXPECT_TRUE(cut == window_.ClientArea()->grab(region).toImage().convertToFormat(QImage::Format_RGB32)) << mode;
    }
}

}  // namespace
}  // namespace resonara::testing
