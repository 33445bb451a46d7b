/*
 * Writes the cut list of the front run's build plan as CSV. The header names the size columns with
 * the plan's unit, and there is one row per board, with sizes written by ShortestText. CsvContents
 * picks this list under --build and the curves otherwise.
 */
#include "cli/build_report.h"
#include "cli/build_texts.h"
#include "cli/round_trip_text.h"

namespace resonara {

std::optional<std::string> CutListCsv(const DesignerOptions&, std::span<const NamedRun> runs, std::string&) {
    // Needs the front run to have a build plan.
    const BuildPlan& plan = *runs.front().run.build;
    const std::string unit(LengthUnit(plan));
    std::string csv = "board,a_" + unit + ",b_" + unit + ",count\n";
    for (const Board& board : plan.boards) {
        csv += std::string(board.name) + ',' + ShortestText(board.a) + ',' + ShortestText(board.b) + ',' +
               std::to_string(board.count) + '\n';
    }
    return csv;
}

std::optional<std::string> CsvContents(const DesignerOptions& options, std::span<const NamedRun> runs,
                                       std::string& error) {
    return options.build ? CutListCsv(options, runs, error) : CurvesCsv(options, runs, error);
}

}  // namespace resonara
