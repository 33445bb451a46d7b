#pragma once

#include <string>

#include "box_design.h"

namespace resonara {

// The painter of the chart as a PNG picture, a library of its own that the
// command line loads at run time only when it is asked for a picture, so that
// its other runs load no Qt library.

// The name the painter's entry point is exported under.
inline constexpr const char* kChartPngEntryPoint = "resonara_paint_chart_png";

// Paints the response chart of `design` as a PNG picture of the main window's
// client area, 768 x 554 pixels: the window's background colour with the chart
// painted by the window's own surface, pixel for pixel what the window shows
// for the same record. Runs without a display: when the process has no Qt
// application, one is made for the call on the offscreen platform, whatever
// QT_QPA_PLATFORM names, and ended before it returns; Qt's messages are kept
// off standard error meanwhile. Returns true with the encoded picture in
// `png`, or false with one line saying why in `error`.
using ChartPngPainter = bool (*)(const BoxDesign& design, std::string& png, std::string& error);

}  // namespace resonara

extern "C" __attribute__((visibility("default"))) bool resonara_paint_chart_png(const resonara::BoxDesign& design, std::string& png, std::string& error);
