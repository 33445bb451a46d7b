#include "cli/driver_search.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <thread>

#include "cli/designer_run.h"
#include "cli/help_text.h"
#include "design_io/design_record.h"
#include "design_io/escaped_text.h"

namespace resonara {
namespace {

// A driver waiting for a worker: its place in the file, its values and its own options.
struct DriverJob {
    std::size_t order = 0;
    DesignInputs driver;
    DesignerOptions options;
};

struct RankedResult {
    std::size_t order = 0;
    SearchResult result;
};

// Hands drivers from the reading thread to the workers; the reader waits
// while the queue holds as many as there are workers, twice over.
class JobQueue {
public:
    explicit JobQueue(std::size_t capacity) : capacity_(capacity) {}

    void Push(DriverJob job) {
        std::unique_lock lock(mutex_);
        notFull_.wait(lock, [this] { return jobs_.size() < capacity_; });
        jobs_.push_back(std::move(job));
        notEmpty_.notify_one();
    }
    // Nothing once the queue is closed and empty.
    std::optional<DriverJob> Pop() {
        std::unique_lock lock(mutex_);
        notEmpty_.wait(lock, [this] { return closed_ || !jobs_.empty(); });
        if (jobs_.empty()) return std::nullopt;
        DriverJob job = std::move(jobs_.front());
        jobs_.pop_front();
        notFull_.notify_one();
        return job;
    }
    void Close() {
        const std::lock_guard lock(mutex_);
        closed_ = true;
        notEmpty_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable notFull_;
    std::condition_variable notEmpty_;
    std::deque<DriverJob> jobs_;
    std::size_t capacity_;
    bool closed_ = false;
};

// The results as they come in, kept in rank order and cut to --top.
class Results {
public:
    Results(SearchGoal goal, std::optional<std::size_t> top) : goal_(goal), top_(top) {}

    void Add(RankedResult result) {
        const std::lock_guard lock(mutex_);
        const auto at = std::upper_bound(kept_.begin(), kept_.end(), result,
                                         [this](const RankedResult& a, const RankedResult& b) { return Before(a, b); });
        if (top_ && static_cast<std::size_t>(at - kept_.begin()) >= *top_) return;
        kept_.insert(at, std::move(result));
        if (top_ && kept_.size() > *top_) kept_.pop_back();
    }
    void AddEmpty(const LimitTally& tally) {
        const std::lock_guard lock(mutex_);
        ++withoutDesign_;
        for (std::size_t i = 0; i < tally.size(); ++i) ruledOut_[i] += tally[i];
    }
    void MoveInto(DriverSearchOutcome& outcome) {
        for (RankedResult& kept : kept_) outcome.ranked.push_back(std::move(kept.result));
        outcome.withoutDesign = withoutDesign_;
        outcome.ruledOut = ruledOut_;
    }

private:
    bool Before(const RankedResult& a, const RankedResult& b) const {
        if (RanksBefore(a.result.objectives, b.result.objectives, goal_)) return true;
        if (RanksBefore(b.result.objectives, a.result.objectives, goal_)) return false;
        return a.order < b.order;
    }

    std::mutex mutex_;
    SearchGoal goal_;
    std::optional<std::size_t> top_;
    std::vector<RankedResult> kept_;
    std::size_t withoutDesign_ = 0;
    LimitTally ruledOut_{};
};

void SearchOne(const DriverJob& job, const SearchSetup& setup, BoxDesign& driver, Results& results) {
    StartRecord(job.options, driver);
    const SearchOutcome outcome =
        SearchDesigns(driver, setup.grid, setup.limits, setup.goal, job.options.CircuitModel());
    if (outcome.ranked.empty()) {
        results.AddEmpty(outcome.ruledOut);
        return;
    }
    const FoundDesign& best = outcome.ranked.front();
    const std::string& name = *job.driver.name;
    results.Add({job.order, {name, name, job.driver, best.at, best.objectives}});
}

void Work(JobQueue& queue, const SearchSetup& setup, Results& results) {
    // One record of some 24 KB per worker, for the whole file.
    auto driver = std::make_unique<BoxDesign>();
    while (std::optional<DriverJob> job = queue.Pop()) SearchOne(*job, setup, *driver, results);
}

void Report(std::ostream& err, const DesignerOptions& options, const DriverEntry& entry, const std::string& text) {
    err << kProgramName << ": " << Escaped(*options.driversPath) << ": " << entry.where;
    if (entry.design.name && !entry.design.name->empty()) err << " (" << Escaped(*entry.design.name) << ")";
    err << ": " << text << '\n';
}

}  // namespace

DriverSearchOutcome SearchDrivers(DriverSource& source, const DesignerOptions& options, const SearchSetup& setup,
                                  int threads, std::ostream& err) {
    DriverSearchOutcome outcome;
    JobQueue queue(2 * static_cast<std::size_t>(threads));
    Results results(setup.goal, options.top);
    {
        std::vector<std::jthread> workers;
        workers.reserve(static_cast<std::size_t>(threads));
        for (int i = 0; i < threads; ++i) workers.emplace_back([&] { Work(queue, setup, results); });
        for (std::size_t order = 0; std::optional<DriverEntry> entry = source.Next(); ++order) {
            if (!entry->skipped.empty()) {
                Report(err, options, *entry, "skipped: " + entry->skipped);
                ++outcome.skipped;
                continue;
            }
            if (!entry->warning.empty()) Report(err, options, *entry, "warning: " + entry->warning);
            // The grid, the limits and the lines written are in the search's units.
            // A driver's numbers are in its own units, metric when it names none, as a design file's are.
            entry->design = InUnits(entry->design, options.Units());
            DriverJob job{order, entry->design, RunOptions(options, entry->design)};
            queue.Push(std::move(job));
            ++outcome.searched;
        }
        queue.Close();
    }
    results.MoveInto(outcome);
    return outcome;
}

}  // namespace resonara
