/*
 * Writes the results of a search: first the files the options name, then one report per design.
 * SearchFiles builds the file list as deferred closures; SearchOutputProblem calls it with no
 * overlay and an empty plot only to check the paths before the search runs, and WriteSearchResults
 * calls it again with the real runs and plot. Both the chart overlay and the reports run each
 * written design again from ResultOptions, so figures come from a full RunDesign and not from the
 * search.
 */
#include "cli/search_report.h"

#include <algorithm>
#include <ostream>
#include <vector>

#include "chart/chart_region.h"
#include "chart/front_chart.h"
#include "chart/overlay_palette.h"
#include "cli/chart_pictures.h"
#include "cli/designer.h"
#include "cli/designer_run.h"
#include "cli/file_outputs.h"
#include "cli/help_text.h"
#include "cli/reports.h"
#include "cli/search_setup.h"
#include "cli/search_table.h"
#include "engine/passband_loudness.h"

namespace resonara {

DesignerOptions ResultOptions(const DesignerOptions& search, const SearchResult& result) {
    // The driver's values are laid over the search's options first, then the grid's S, Gain, Dp
    // and port count over those.
    return FoundDesignOptions(RunOptions(search, result.driver), result.at);
}

namespace {

// The first designs on one chart, as --compare draws its files.
std::vector<NamedRun> OverlayRuns(const DesignerOptions& options, std::span<const SearchResult> results) {
    std::vector<NamedRun> runs;
    // Without --svg or --png no design is run for the overlay.
    if (!options.svgPath && !options.pngPath) return runs;
    // At most kMaxOverlayDesigns designs share the chart, fewer when there are fewer results.
    const std::size_t count = std::min(results.size(), kMaxOverlayDesigns);
    runs.reserve(count);
    for (const SearchResult& result : results.first(count)) {
        const DesignerOptions design = ResultOptions(options, result);
        runs.push_back({result.label, design, RunDesign(design)});
    }
    return runs;
}

FrontPlot PlotOf(const DesignerOptions& options, std::span<const SearchResult> front) {
    FrontPlot plot;
    plot.volumeUnit = options.Units() == UnitSystem::English ? "in3" : "liters";
    for (const SearchResult& result : front) plot.points.push_back(result.objectives);
    return plot;
}

std::vector<FileOutput> SearchFiles(const DesignerOptions& options, std::span<const NamedRun> overlay,
                                    const FrontPlot& plot) {
    std::vector<FileOutput> outputs;
    // The closures capture `options` by reference and `overlay` as a span, so both must outlive
    // the WriteOutputs call that invokes them.
    const auto overlayFile = [&](const char* option, const std::optional<std::string>& path, FileContents contents) {
        if (!path) return;
        outputs.push_back({option, *path, [&options, overlay, contents](std::string& error) {
                               return contents(options, overlay, error);
                           }});
    };
    overlayFile("--svg", options.svgPath, ChartSvg);
    overlayFile("--png", options.pngPath, ChartPng);
    ChartPicture front;
    front.front = &plot;
    // The front chart uses a default-constructed region instead of one taken from the options.
    front.region = ChartRegion();
    if (options.frontSvgPath) {
        // PictureSvg returns its text directly, so this closure never sets an error.
        outputs.push_back({"--front-svg", *options.frontSvgPath,
                           [front](std::string&) { return std::optional<std::string>(PictureSvg(front)); }});
    }
    if (options.frontPngPath) {
        outputs.push_back(
            {"--front-png", *options.frontPngPath, [front](std::string& error) { return PicturePng(front, error); }});
    }
    return outputs;
}

void WriteReports(const DesignerOptions& options, std::span<const SearchResult> results, std::ostream& out) {
    SearchTable table(options.driversPath.has_value());
    // The loop stops early once `out` has failed, so no further designs are run.
    for (std::size_t i = 0; i < results.size() && out; ++i) {
        const SearchResult& result = results[i];
        const DesignerOptions design = ResultOptions(options, result);
        const DesignerRun run = RunDesign(design);
        if (options.json) {
            // Ranks start at 1, so the first design written is rank 1.
            const SearchFigures search{i + 1, PassbandLoudness_dB(run.design)};
            WriteJsonReport(out, design, run, result.name, &search);
        } else {
            table.AddRow(i + 1, result, run);
        }
    }
    // The table is written once, after every row has been added.
    if (!options.json) table.Write(out);
}

}  // namespace

std::string SearchOutputProblem(const DesignerOptions& options) {
    // An empty overlay and plot suffice here, since only the paths and guarded files are checked.
    return OutputProblem(SearchFiles(options, {}, FrontPlot{}), GuardedFiles(options));
}

int WriteSearchResults(const DesignerOptions& options, std::span<const SearchResult> results,
                       std::span<const SearchResult> front, std::ostream& out, std::ostream& err) {
    const std::vector<NamedRun> overlay = OverlayRuns(options, results);
    const FrontPlot plot = PlotOf(options, front);
    // All files are written before any report line; if one fails, nothing is reported and the run
    // fails.
    if (std::string problem = WriteOutputs(SearchFiles(options, overlay, plot)); !problem.empty()) {
        err << kProgramName << ": " << problem << '\n';
        return kExitFailure;
    }
    WriteReports(options, results, out);
    return kExitSuccess;
}

}  // namespace resonara
