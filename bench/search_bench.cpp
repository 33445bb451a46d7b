// What a design search costs: one driver on the default grid, the same grid
// through --batch, and the whole shipped database on one and two threads.
#include <benchmark/benchmark.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/designer.h"
#include "cli/options.h"
#include "engine/design_search.h"
#include "engine/search_range.h"

namespace {

using resonara::BoxDesign;

// Standard output that takes every byte and keeps none.
class DiscardingBuffer : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

int Designer(const std::vector<std::string>& args, const std::string& input = {}) {
    DiscardingBuffer discard;
    std::ostream out(&discard);
    std::ostringstream err;
    std::istringstream in(input);
    return resonara::RunDesigner(args, in, out, err);
}

resonara::SearchGrid DefaultGrid() {
    return {{&BoxDesign::s05, &BoxDesign::s06, &BoxDesign::s07},
            resonara::RangeValues(resonara::kDefaultGainRange_dB),
            resonara::RangeValues(resonara::kDefaultDpRange_cm),
            resonara::kDefaultMaxPorts};
}

// The search alone on the default grid (15,300 designs): the start-up driver in 100 liters.
void BM_SearchDefaultGrid(benchmark::State& state) {
    BoxDesign driver;
    driver.ApplyStartupValues();
    const resonara::SearchGrid grid = DefaultGrid();
    resonara::SearchLimits limits;
    limits.maxVolume = 100;
    for (auto _ : state) {
        benchmark::DoNotOptimize(resonara::SearchDesigns(driver, grid, limits, resonara::SearchGoal::Deepest));
    }
    state.counters["designs"] = static_cast<double>(grid.Designs());
}
BENCHMARK(BM_SearchDefaultGrid)->Unit(benchmark::kMillisecond);

// The same with the circuit model ranking and ruling the designs, every loss and the coil given.
void BM_SearchDefaultGridCircuit(benchmark::State& state) {
    BoxDesign driver;
    driver.ApplyStartupValues();
    const resonara::SearchGrid grid = DefaultGrid();
    resonara::SearchLimits limits;
    limits.maxVolume = 100;
    const resonara::CircuitInputs circuit{7, 20, 5.5, 1.5};
    for (auto _ : state) {
        benchmark::DoNotOptimize(resonara::SearchDesigns(driver, grid, limits, resonara::SearchGoal::Deepest, circuit));
    }
    state.counters["designs"] = static_cast<double>(grid.Designs());
}
BENCHMARK(BM_SearchDefaultGridCircuit)->Unit(benchmark::kMillisecond);

// The whole command on the same grid: the search, the runs of the designs it
// writes and their --json lines.
void BM_SearchCommand(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Designer({"--search", "--max-volume", "100", "--json"}));
}
BENCHMARK(BM_SearchCommand)->Unit(benchmark::kMillisecond);

// The same 15,300 designs as lines of --batch with their box, as a shell sweep runs them.
void BM_DefaultGridThroughBatch(benchmark::State& state) {
    const resonara::SearchGrid grid = DefaultGrid();
    std::string lines;
    for (const char* s : {"0.5", "0.6", "0.7"}) {
        for (const double gain : grid.gains_dB) {
            for (int ports = 1; ports <= grid.maxPorts; ++ports) {
                for (const double Dp : grid.portDiameters) {
                    lines += std::string("{\"s\": ") + s + ", \"Gain\": " + std::to_string(gain) +
                             ", \"Dp\": " + std::to_string(Dp) + ", \"Ports\": " + std::to_string(ports) + "}\n";
                }
            }
        }
    }
    for (auto _ : state) benchmark::DoNotOptimize(Designer({"--batch", "--box"}, lines));
}
BENCHMARK(BM_DefaultGridThroughBatch)->Unit(benchmark::kMillisecond);

// Every driver of the shipped database for a 50 liter box, on 1 and 2 threads: the
// time as a clock on the wall sees it, and the CPU time of all threads together.
void BM_ShippedDatabase(benchmark::State& state) {
    const std::string threads = std::to_string(state.range(0));
    const std::string drivers = RESONARA_SOURCE_DIR "/data/drivers.jsonl";
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            Designer({"--drivers", drivers, "--max-volume", "50", "--json", "--threads", threads}));
    }
}
BENCHMARK(BM_ShippedDatabase)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Iterations(3);

}  // namespace
