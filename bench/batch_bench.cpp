#include <benchmark/benchmark.h>

#include <sstream>
#include <streambuf>
#include <string>

#include "cli/designer.h"

namespace {

// Standard output that takes every byte and keeps none, so that only the
// designer's own work is measured.
class DiscardingBuffer : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

constexpr int kLinesPerBatch = 100;

// A sweep of the passband gain over the start-up design, one design object per line.
std::string GainSweep() {
    std::string lines;
    for (int i = 0; i < kLinesPerBatch; ++i) {
        lines += "{\"Gain\": " + std::to_string(i * 0.06) + ", \"name\": \"sweep\"}\n";
    }
    return lines;
}

// What one design of `resonara-cli --batch` costs: reading its line, the run
// as BM_CalculationRun measures it, and its JSON line. Shown as time per design.
void BM_BatchDesign(benchmark::State& state) {
    const std::string input = GainSweep();
    DiscardingBuffer discard;
    std::ostream out(&discard);
    std::ostringstream err;
    for (auto _ : state) {
        std::istringstream in(input);
        const int status = resonara::RunDesigner({"--batch"}, in, out, err);
        benchmark::DoNotOptimize(status);
    }
    state.counters["per_design"] =
        benchmark::Counter(kLinesPerBatch, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BatchDesign);

}  // namespace
