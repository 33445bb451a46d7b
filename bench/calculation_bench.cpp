#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "engine/box_design.h"
#include "engine/calculation_run.h"
#include "engine/circuit_inputs.h"
#include "engine/circuit_model.h"
#include "engine/design_figures.h"
#include "engine/impedance_curves.h"
#include "engine/impedance_figures.h"
#include "engine/rated_power_curves.h"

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

// The same run with the circuit model put in place of the original curves and
// their figures, with every loss and the coil given: what a circuit-model run costs.
void BM_CircuitModelRun(benchmark::State& state) {
    BoxDesign design;
    design.ApplyStartupValues();
    const resonara::CircuitInputs inputs{7, 20, 5.5, 1.5};
    resonara::DesignFigures figures;
    resonara::RatedPowerCurves ratedPower;
    for (auto _ : state) {
        resonara::Calculate(design);
        resonara::ApplyCircuitModel(inputs, design, figures, ratedPower);
        benchmark::DoNotOptimize(design);
        benchmark::DoNotOptimize(figures);
        benchmark::DoNotOptimize(ratedPower);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CircuitModelRun);

// The impedance curves and their figures of a finished design, in either model.
void BM_Impedance(benchmark::State& state) {
    BoxDesign design;
    design.ApplyStartupValues();
    resonara::Calculate(design);
    const resonara::CircuitInputs inputs{7, 20, 5.5, 1.5};
    for (auto _ : state) {
        const resonara::ImpedanceCurves curves = resonara::ComputeImpedanceCurves(design, inputs);
        benchmark::DoNotOptimize(resonara::FindImpedanceFigures(curves.magnitude_ohm));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Impedance);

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
