#pragma once

#include <string>

#include "chart/chart_picture.h"

namespace resonara {

// The painter of the chart as a PNG picture, a library of its own that the
// command line loads at run time only when it is asked for a picture, so that
// its other runs load no Qt library.

// The name the painter's entry point is exported under.
inline constexpr const char* kChartPngEntryPoint = "resonara_paint_chart_png";

// Paints the chart of `picture` as a PNG picture of its region of the main
// window's client area: the whole 768 x 554 pixels are painted, the window's
// background colour with the chart painted by the window's own surface, and
// the region cut out, pixel for pixel what the window shows there for the
// same record; the drawing of a box to build paints its own white page over
// all of it. Runs without a display: when the process has no Qt
// application, one is made for the call on the offscreen platform, whatever
// QT_QPA_PLATFORM names, and ended before it returns; Qt's messages are kept
// off standard error meanwhile. Returns true with the encoded picture in
// `png`, or false with one line saying why in `error`.
using ChartPngPainter = bool (*)(const ChartPicture& picture, std::string& png, std::string& error);

}  // namespace resonara

extern "C" __attribute__((visibility("default"))) bool resonara_paint_chart_png(const resonara::ChartPicture& picture,
                                                                                std::string& png, std::string& error);
