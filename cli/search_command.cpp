/*
 * Runs --search: builds the setup from the options and checks that the named output files can be
 * written before any search time is spent. It then searches the grid of the one driver the options
 * give, or each driver of a --drivers file, and passes the ranked designs to WriteSearchResults.
 * Every failure writes one line prefixed with the program name to `err` and returns kExitFailure.
 */
#include "cli/search_command.h"

#include <algorithm>
#include <ostream>
#include <thread>
#include <vector>

#include "cli/designer.h"
#include "cli/designer_run.h"
#include "cli/driver_search.h"
#include "cli/help_text.h"
#include "cli/search_report.h"
#include "cli/search_setup.h"

namespace resonara {
namespace {

int Failure(std::ostream& err, const std::string& error) {
    err << kProgramName << ": " << error << '\n';
    return kExitFailure;
}

std::string NothingFeasible(std::size_t designs, const LimitTally& tally, const DesignerOptions& options) {
    return "no design of the " + std::to_string(designs) + " searched is feasible: " + RuledOutText(tally, options);
}

// --top caps how many designs are written: with 12 ranked, --top 5 gives the first 5 and --top 20
// all 12; without --top all are written.
std::span<const SearchResult> Top(const std::vector<SearchResult>& ranked, const DesignerOptions& options) {
    return std::span(ranked).first(std::min(ranked.size(), options.top.value_or(ranked.size())));
}

int SearchOneDriver(const DesignerOptions& options, const SearchSetup& setup, std::ostream& out, std::ostream& err) {
    // A driver the run refuses stops the search as it stops a run.
    const DesignerRun probe = RunDesign(options);
    // The probe run is made only to see whether the driver is refused; its messages go to `err`,
    // as a single run would show them.
    if (probe.Stopped()) {
        for (const std::string& message : probe.messages) err << message << '\n';
        return kExitFailure;
    }
    auto driver = std::make_unique<BoxDesign>();
    StartRecord(options, *driver);
    const SearchOutcome outcome = SearchDesigns(*driver, setup.grid, setup.limits, setup.goal, options.CircuitModel());
    // An empty ranking means the limits ruled out every grid design; the message names the count
    // searched and the limit that ruled out the most.
    if (outcome.ranked.empty()) return Failure(err, NothingFeasible(setup.grid.Designs(), outcome.ruledOut, options));
    std::vector<SearchResult> front;
    front.reserve(outcome.ranked.size());
    const std::string name = options.name.value_or("");
    for (const FoundDesign& found : outcome.ranked) {
        // Each design keeps the same driver name and empty driver inputs, since the options
        // already hold this driver's values.
        front.push_back({name, GridDesignLabel(found.at), {}, found.at, found.objectives});
    }
    // The whole ranking goes in as the front, so the front chart plots every design even when
    // --top writes fewer.
    return WriteSearchResults(options, Top(front, options), front, out, err);
}

// hardware_concurrency() may return 0 when the count is unknown; the clamp keeps it between 1 and
// 256 threads.
int DefaultThreads() { return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 256u)); }

int SearchDriverFile(const DesignerOptions& options, const SearchSetup& setup, std::ostream& out, std::ostream& err) {
    std::string error;
    const std::unique_ptr<DriverSource> source = OpenDriverFile(*options.driversPath, error);
    if (!source) return Failure(err, "--drivers: " + error);
    const DriverSearchOutcome outcome =
        SearchDrivers(*source, options, setup, options.threads.value_or(DefaultThreads()), err);
    // The source's error is checked after the search, so a read that failed partway stops with
    // that error instead of reporting partial results.
    if (std::string problem = source->Error(); !problem.empty()) return Failure(err, "--drivers: " + problem);
    // Skipped drivers are reported but do not fail the run.
    if (outcome.skipped > 0) {
        err << kProgramName << ": " << outcome.skipped << " of " << outcome.skipped + outcome.searched
            << " drivers skipped\n";
    }
    if (outcome.ranked.empty()) {
        if (outcome.searched == 0) return Failure(err, "--drivers: no driver to search");
        // Designs searched in all is the grid size times the drivers searched, for example 500
        // designs times 4 drivers gives 2000.
        return Failure(err, NothingFeasible(setup.grid.Designs() * outcome.searched, outcome.ruledOut, options));
    }
    if (outcome.withoutDesign > 0) {
        err << kProgramName << ": " << outcome.withoutDesign << " of " << outcome.searched
            << " drivers have no feasible design\n";
    }
    // No front is passed for a file of drivers, so a front chart gets no points.
    return WriteSearchResults(options, Top(outcome.ranked, options), {}, out, err);
}

}  // namespace

int RunSearch(const DesignerOptions& options, std::ostream& out, std::ostream& err) {
    std::string error;
    const SearchSetup setup = MakeSearchSetup(options, error);
    if (!error.empty()) return Failure(err, error);
    if (std::string problem = SearchOutputProblem(options); !problem.empty()) return Failure(err, problem);
    return options.driversPath ? SearchDriverFile(options, setup, out, err) : SearchOneDriver(options, setup, out, err);
}

}  // namespace resonara
