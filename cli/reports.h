#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cli/designer_run.h"
#include "cli/options.h"

namespace resonara {

// One design of an invocation: the options it ran with and the name a
// comparison shows for it (empty without --compare).
struct NamedRun {
    std::string name;
    DesignerOptions options;
    DesignerRun run;
};

// The six results as the window shows them, one "Vf: 42.6771 liters" line
// each, the design's figures ("Minimum port diameter: 15.9107 cm"), then the
// Box Calculator's figures when asked for ("Length (cm): 47.4916"), then the
// build plan when asked for.
// The text of every message the run showed goes to `err`, so that `out`
// carries results only.
void WritePlainReport(std::ostream& out, std::ostream& err, const DesignerRun& run);

// What a search adds to the report of each design it writes.
struct SearchFigures {
    std::size_t rank = 0;    // 1 for the first design written
    double loudness_dB = 0;  // the lowest usable maximum output from Fl to Fh
};

// One JSON object: "name" when one is given, "inputs", "results", "figures"
// (whether the port fits the box among them), when asked for "box" and
// "build", from a search "search", then "port_warning", "messages" and, when
// asked for, "curves".
void WriteJsonReport(std::ostream& out, const DesignerOptions& options, const DesignerRun& run,
                     std::string_view name = {}, const SearchFigures* search = nullptr);

// The contents of a file the invocation writes, from its options and its runs
// (one, or with --compare each design compared), or nothing with one line
// saying why in `error`.
using FileContents = std::optional<std::string> (*)(const DesignerOptions& options, std::span<const NamedRun> runs,
                                                    std::string& error);

// The curves of the one run as CSV, a header row and one row per sample.
std::optional<std::string> CurvesCsv(const DesignerOptions& options, std::span<const NamedRun> runs,
                                     std::string& error);
// What --csv writes: the cut list with --build, the curves otherwise.
std::optional<std::string> CsvContents(const DesignerOptions& options, std::span<const NamedRun> runs,
                                       std::string& error);

// The chart as an SVG picture of the region of the main window's client area
// that the options ask for: the run's chart in its graph mode, or with
// --compare the overlay of the runs in the options' mode; with --build the
// drawing of the run's box instead, on the whole area.
std::optional<std::string> ChartSvg(const DesignerOptions& options, std::span<const NamedRun> runs, std::string& error);
// The same chart as a PNG image, painted as the window paints it by the
// painter library, loaded the first time a picture is asked for.
std::optional<std::string> ChartPng(const DesignerOptions& options, std::span<const NamedRun> runs, std::string& error);

}  // namespace resonara
