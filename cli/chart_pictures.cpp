/*
 * Builds the ChartPicture for an invocation's runs. It fills in one kind of drawing: the build
 * drawing, an impedance overlay, a single design or an overlay of compared or searched designs,
 * taken in that order of precedence. The overlay and impedance lists are members, so the picture's
 * spans point into them.
 */
#include "cli/chart_pictures.h"

#include "chart/chart_region.h"

namespace resonara {
namespace {

// A drawing of the box to build fills the whole picture.
Rect RegionOf(const DesignerOptions& options) {
    // A build drawing always takes the full image.
    if (options.Region() == PictureRegion::Chart && !options.build) return ChartRegion();
    return {0, 0, kChartImageWidth_px, kChartImageHeight_px};
}

}  // namespace

PictureOfRuns::PictureOfRuns(const DesignerOptions& options, std::span<const NamedRun> runs) {
    picture_.region = RegionOf(options);
    if (options.build) {
        // Needs the front run to have a build plan.
        picture_.build = &*runs.front().run.build;
        return;
    }
    if (options.impedanceChart) {
        for (const NamedRun& run : runs) {
            // The first run with no impedance curves stops the loop and leaves the picture without
            // impedance curves.
            if (!run.run.impedance) {
                problem_ = "--mode impedance needs --re, the voice-coil resistance";
                return;
            }
            impedance_.push_back({run.name, run.run.impedance->magnitude_ohm});
        }
        picture_.impedance = impedance_;
        return;
    }
    if (!options.Compares() && !options.Searches()) {
        picture_.design = &runs.front().run.design;
        return;
    }
    for (const NamedRun& run : runs) overlay_.push_back({run.name, run.run.design});
    picture_.overlay = overlay_;
    picture_.overlayMode = options.Mode();
}

}  // namespace resonara
