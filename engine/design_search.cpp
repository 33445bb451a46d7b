#include "engine/design_search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>

#include "engine/alignment.h"
#include "engine/box_calculator.h"
#include "engine/circuit_search_cell.h"
#include "engine/excursion_limit.h"
#include "engine/maximum_output.h"
#include "engine/output_response.h"
#include "engine/pareto_front.h"
#include "engine/passband_loudness.h"
#include "engine/port_design.h"
#include "engine/port_fit.h"
#include "engine/port_resonance.h"
#include "engine/port_velocity.h"
#include "engine/rated_power_curves.h"
#include "engine/usable_port_velocity.h"

namespace resonara {
namespace {

bool PositiveFinite(double value) { return value > 0 && std::isfinite(value); }

// What one alignment option and gain give, whatever the port: the run's steps
// before the port design, and what the figures of the finished run take from them.
struct AlignmentCell {
    BoxDesign metric;      // the run's record in metric units, before the port design
    double Vd = 0;         // the cone's displacement at Xmax, m^3
    bool english = false;  // the run converts its results back to inches
    float Vf = 0;          // the results as the run leaves them, in the record's units
    float Vr = 0;
    double loudness_dB = 0;
    std::optional<UsablePortFlow> flow;        // of the figures' record
    std::optional<CircuitSearchCell> circuit;  // with the circuit model, in place of loudness_dB and flow
};

// The calculation run's computing steps up to the port, on the driver with
// this alignment and gain.
void RunAlignment(const BoxDesign& driver, int BoxDesign::*alignment, double gain_dB, AlignmentCell& cell) {
    BoxDesign& record = cell.metric;
    record = driver;
    record.s05 = 0;
    record.s06 = 0;
    record.s07 = 0;
    record.*alignment = 1;
    record.Gain = gain_dB;
    record.calculated = 1;
    cell.english = !record.metric;
    if (cell.english) record.ConvertToMetric();
    ComputeAlignment(record, ChooseAlignmentOption(record));
    FillOutputResponse(record);
    const MaximumOutput maximumOutput = FillMaximumOutput(record);
    FillExcursionLimit(record, maximumOutput.Vd);
    cell.Vd = maximumOutput.Vd;
    cell.loudness_dB = PassbandLoudness_dB(record);
}

// The results in the record's units, and the figures' velocity worked out from
// the record as the figures see it: an English one converted back to metric.
void FinishAlignment(AlignmentCell& cell, BoxDesign& scratch, const std::optional<CircuitInputs>& circuit) {
    const BoxDesign* figures = &cell.metric;
    if (cell.english) {
        scratch = cell.metric;
        scratch.ConvertToEnglish();
        cell.Vf = scratch.Vf;
        cell.Vr = scratch.Vr;
        scratch.ConvertToMetric();
        figures = &scratch;
    } else {
        cell.Vf = cell.metric.Vf;
        cell.Vr = cell.metric.Vr;
    }
    cell.flow.emplace(MakeRatedPowerDrive(*figures, MaximumOutputValues(*figures)));
    cell.circuit.reset();
    if (circuit) {
        cell.circuit = ComputeCircuitSearchCell(*figures, *circuit);
        cell.loudness_dB = cell.circuit->loudness_dB;
    }
}

PeakPortVelocity UsablePeakFor(const AlignmentCell& cell, double area_m2) {
    return cell.circuit ? CircuitUsablePeakFor(*cell.circuit, area_m2) : cell.flow->PeakFor(area_m2);
}

// One port on a cell: the run's port design, its results in the record's
// units, the Box Calculator on them, and the port as the figures see it.
struct PortedDesign {
    PortCheck check{};
    BoxCalculation box;
    double figuresDp = 0;  // cm
    double figuresLp = 0;  // cm
};

// `scratch` carries the port's values through the unit conversions the run
// and the figures make; only its port fields and volumes mean anything.
PortedDesign DesignOnePort(const AlignmentCell& cell, double Dp, int ports, BoxDesign& scratch) {
    PortedDesign ported;
    scratch.Dp = Dp;
    scratch.Lp = 0;
    if (cell.english) scratch.ConvertToMetric();
    scratch.Ports = ports;
    scratch.Fb = cell.metric.Fb;
    scratch.Vf = cell.metric.Vf;
    ported.check = DesignPort(scratch, cell.Vd);
    if (cell.english) scratch.ConvertToEnglish();
    scratch.Vf = cell.Vf;
    scratch.Vr = cell.Vr;
    scratch.english = cell.english;
    CopyDesignInto(ported.box, scratch);
    ComputeBoxOnOpening(ported.box);
    if (cell.english) scratch.ConvertToMetric();
    ported.figuresDp = scratch.Dp;
    ported.figuresLp = scratch.Lp;
    return ported;
}

// The front chamber's inner dimensions, or nothing when the box does not fit.
std::optional<std::array<double, 3>> FittedFrontChamber(const BoxCalculation& box, const SearchLimits& limits) {
    if (limits.space) {
        const BoxInSpace shape = ShapeInSpace(*limits.space, limits.wall, box);
        if (!FitsSpace(shape, *limits.space)) return std::nullopt;
        return shape.FrontChamber();
    }
    if (!(box.totalVolume <= limits.maxVolume)) return std::nullopt;
    return std::array<double, 3>{box.length, box.width, box.frontDepth};
}

// The limits a design breaks, each counted; whether it breaks none.
class Verdict {
public:
    explicit Verdict(LimitTally& tally) : tally_(tally) {}
    void Check(bool holds, SearchLimit limit) {
        if (holds) return;
        ++CountOf(tally_, limit);
        feasible_ = false;
    }
    bool Feasible() const { return feasible_; }

private:
    LimitTally& tally_;
    bool feasible_ = true;
};

bool Feasible(const AlignmentCell& cell, const PortedDesign& ported, int ports, const SearchLimits& limits,
              LimitTally& tally) {
    Verdict verdict(tally);
    const BoxDesign& run = cell.metric;
    const BoxCalculation& box = ported.box;
    const std::optional<std::array<double, 3>> chamber = FittedFrontChamber(box, limits);
    verdict.Check(chamber.has_value(), SearchLimit::BoxSize);
    verdict.Check(chamber && CheckPortFit(*chamber, box.Dp, box.Lp, ports).Fits(), SearchLimit::PortFit);
    const double area_m2 = PortArea_m2(ported.figuresDp, ports);
    verdict.Check(UsablePeakFor(cell, area_m2).velocity_m_s <= limits.maxPortVelocity_m_s, SearchLimit::PortVelocity);
    const double resonance_Hz = PortPipeResonance_Hz(ported.figuresLp, ported.figuresDp);
    verdict.Check(resonance_Hz >= limits.minPortResonance_Fh * run.Fh, SearchLimit::PortResonance);
    verdict.Check(!ported.check.warningDue, SearchLimit::PortNoise);
    const bool ordinary = box.Lp > 0 && PositiveFinite(cell.Vr) && !std::isnan(run.Fl) &&
                          !std::isnan(cell.loudness_dB) && !std::isnan(box.totalVolume);
    verdict.Check(ordinary, SearchLimit::OddDesign);
    verdict.Check(!limits.minLoudness_dB || cell.loudness_dB >= *limits.minLoudness_dB, SearchLimit::Loudness);
    verdict.Check(!limits.maxFl_Hz || run.Fl <= *limits.maxFl_Hz, SearchLimit::LowestFrequency);
    return verdict.Feasible();
}

// The feasible port of the smallest total volume for a cell: ports rise in the
// outer loop and Dp in the inner one, so the first of equal volumes has the
// fewer ports, then the smaller Dp.
std::optional<FoundDesign> BestPort(const AlignmentCell& cell, GridDesign at, const SearchGrid& grid,
                                    const SearchLimits& limits, BoxDesign& scratch, LimitTally& tally) {
    std::optional<FoundDesign> best;
    for (int ports = 1; ports <= grid.maxPorts; ++ports) {
        for (const double Dp : grid.portDiameters) {
            const PortedDesign ported = DesignOnePort(cell, Dp, ports, scratch);
            if (!Feasible(cell, ported, ports, limits, tally)) continue;
            const double volume = ported.box.totalVolume;
            if (best && !(volume < best->objectives.totalVolume)) continue;
            at.Dp = Dp;
            at.ports = ports;
            best = FoundDesign{at, {cell.metric.Fl, volume, cell.loudness_dB}};
        }
    }
    return best;
}

std::vector<FoundDesign> RankedFront(const std::vector<FoundDesign>& candidates, SearchGoal goal) {
    std::vector<DesignObjectives> objectives;
    objectives.reserve(candidates.size());
    for (const FoundDesign& found : candidates) objectives.push_back(found.objectives);
    std::vector<FoundDesign> front;
    for (const std::size_t i : ParetoFront(objectives)) front.push_back(candidates[i]);
    std::stable_sort(front.begin(), front.end(), [goal](const FoundDesign& a, const FoundDesign& b) {
        return RanksBefore(a.objectives, b.objectives, goal);
    });
    return front;
}

}  // namespace

std::size_t SearchGrid::Designs() const {
    return alignments.size() * gains_dB.size() * portDiameters.size() * static_cast<std::size_t>(std::max(maxPorts, 0));
}

SearchOutcome SearchDesigns(const BoxDesign& driver, const SearchGrid& grid, const SearchLimits& limits,
                            SearchGoal goal, const std::optional<CircuitInputs>& circuit) {
    SearchOutcome outcome;
    // Three records of some 24 KB each, made once for the whole walk.
    auto cell = std::make_unique<AlignmentCell>();
    auto scratch = std::make_unique<BoxDesign>();
    auto figures = std::make_unique<BoxDesign>();
    std::vector<FoundDesign> candidates;
    for (std::size_t a = 0; a < grid.alignments.size(); ++a) {
        for (const double gain_dB : grid.gains_dB) {
            RunAlignment(driver, grid.alignments[a], gain_dB, *cell);
            FinishAlignment(*cell, *figures, circuit);
            const GridDesign at{a, gain_dB, 0, 0};
            if (auto best = BestPort(*cell, at, grid, limits, *scratch, outcome.ruledOut)) candidates.push_back(*best);
        }
    }
    outcome.ranked = RankedFront(candidates, goal);
    return outcome;
}

}  // namespace resonara
