#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "designer_run.h"
#include "options.h"

namespace resonara {

// The six results as the window shows them, one "Vf: 42.6771 liters" line
// each, then the Box Calculator's figures when asked for ("Length (cm): 47.4916").
// The text of every message the run showed goes to `err`, so that `out`
// carries results only.
void WritePlainReport(std::ostream& out, std::ostream& err, const DesignerRun& run);

// One JSON object: "inputs", "results", when asked for "box", then
// "port_warning", "messages" and, when asked for, "curves".
void WriteJsonReport(std::ostream& out, const DesignerOptions& options, const DesignerRun& run);

// The contents of a file the run is written to, or nothing with one line
// saying why in `error`.
using FileContents = std::optional<std::string> (*)(const DesignerRun& run, std::string& error);

// The five curves as CSV, a header row and one row per sample.
std::optional<std::string> CurvesCsv(const DesignerRun& run, std::string& error);

// The chart of the run's graph mode as an SVG picture of the main window's client area.
std::optional<std::string> ChartSvg(const DesignerRun& run, std::string& error);
// The same chart as a PNG image, painted as the window paints it by the
// painter library, loaded the first time a picture is asked for.
std::optional<std::string> ChartPng(const DesignerRun& run, std::string& error);

}  // namespace resonara
