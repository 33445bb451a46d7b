#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "engine/box_design.h"
#include "engine/calculation_run.h"

namespace {

using resonara::BoxDesign;

void BM_CalculationRun(benchmark::State& state) {
    BoxDesign design;
    design.ApplyStartupValues();
    for (auto _ : state) {
        benchmark::DoNotOptimize(resonara::Calculate(design));
        benchmark::DoNotOptimize(design);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CalculationRun);

// The least a run can cost: per sample of the curve grid, the square root and
// the base-10 logarithm of the response and the logarithm of the excursion limit.
void BM_CurveFloor(benchmark::State& state) {
    for (auto _ : state) {
        for (std::size_t i = 0; i < resonara::kCurveSamples; ++i) {
            double f = resonara::CurveFrequency_Hz(i);
            benchmark::DoNotOptimize(f);
            double root = std::sqrt(f);
            double response = std::log10(f);
            double limit = std::log10(root);
            benchmark::DoNotOptimize(root);
            benchmark::DoNotOptimize(response);
            benchmark::DoNotOptimize(limit);
        }
    }
}
BENCHMARK(BM_CurveFloor);

}  // namespace

BENCHMARK_MAIN();
