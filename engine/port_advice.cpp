#include "engine/port_advice.h"

#include <cmath>

#include "engine/maximum_output.h"
#include "engine/metric_record.h"
#include "engine/physical_constants.h"
#include "engine/port_design.h"
#include "engine/port_fit.h"
#include "engine/port_placement.h"
#include "engine/unit_factors.h"

namespace resonara {
namespace {

// However odd the design, the search for a diameter ends after this many steps.
constexpr int kMaxDiameterTrials = 1000;
constexpr double kLitersPerCubicCentimetre = 0.001;

// The wall a slot lies against, by the direction across it: the front rather
// than the inner baffle, which carries the driver; the bottom; the left.
BoardName SlotWall(BoxAxis across) {
    switch (across) {
        case BoxAxis::Length: return BoardName::Left;
        case BoxAxis::Width: return BoardName::Bottom;
        case BoxAxis::Depth: break;
    }
    return BoardName::Front;
}

// The design whose port is tried, in metric units as the calculation needs
// it, and the box the ports are tried in.
class PortTrials {
public:
    PortTrials(const BoxDesign& design, const BoxCalculation& box, const std::optional<Space>& space, double wall)
        : metric_(*MetricRecord(design)), Vd_(MaximumOutputValues(metric_).Vd), box_(box), space_(space), wall_(wall) {}

    struct Trial {
        double Lp = 0;       // in the units in force
        bool quiet = false;  // no port-noise warning
        InnerBox inner;      // the box worked out again around the ports
    };

    // `ports` ports of diameter `Dp` (units in force): their length as the
    // calculation stores it, and the box the Box Calculator makes of them.
    Trial Try(double ports, double Dp) {
        metric_.Dp = box_.english ? Dp * kInchesToCentimetres : Dp;
        metric_.Ports = ports;
        const PortCheck check = DesignPort(metric_, Vd_);
        // As the record converts its float Lp.
        const float Lp =
            box_.english ? static_cast<float>(static_cast<double>(metric_.Lp) * kCentimetresToInches) : metric_.Lp;
        BoxCalculation box = box_;
        box.Dp = Dp;
        box.Lp = Lp;
        box.Ports = ports;
        ComputeBoxOnOpening(box);
        return {Lp, !check.warningDue, BoxToBuild(box, space_, wall_)};
    }

    bool Fits(double ports, double Dp, const Trial& trial) const {
        return trial.Lp > 0 && CheckPortFit(trial.inner.FrontChamber(), Dp, trial.Lp, ports).Fits();
    }

    double StepsPerUnit() const { return box_.english ? kAdvisedDiameterSteps_per_in : kAdvisedDiameterSteps_per_cm; }
    double Wall() const { return wall_; }
    bool English() const { return box_.english; }

private:
    BoxDesign metric_;
    double Vd_;
    const BoxCalculation& box_;
    const std::optional<Space>& space_;
    double wall_;
};

// The largest diameter on the steps' grid, at most `largest` (below it when
// `strictly`), with which `ports` ports fit and give no warning. A narrower
// port is never quieter, so the search stops at the first warning.
std::optional<PortAdvice> LargestQuietFit(PortTrials& trials, double ports, double largest, bool strictly) {
    const double steps = trials.StepsPerUnit();
    double k = std::floor(largest * steps);
    if (strictly && k / steps >= largest) k -= 1;
    for (int i = 0; i < kMaxDiameterTrials && k > 0; ++i, k -= 1) {
        const double Dp = k / steps;
        const PortTrials::Trial trial = trials.Try(ports, Dp);
        if (!trial.quiet) return std::nullopt;
        if (trials.Fits(ports, Dp, trial)) {
            PortAdvice advice;
            advice.ports = ports;
            advice.Dp = Dp;
            advice.Lp = trial.Lp;
            return advice;
        }
    }
    return std::nullopt;
}

std::optional<PortAdvice> MorePorts(PortTrials& trials, double ports, double Dp) {
    for (double more = std::floor(ports) + 1; more <= kMaxAdvisedPorts; more += 1) {
        if (std::optional<PortAdvice> advice = LargestQuietFit(trials, more, Dp, false)) {
            advice->change = PortChange::MorePorts;
            return advice;
        }
    }
    return std::nullopt;
}

std::optional<PortAdvice> SmallerDp(PortTrials& trials, double ports, double Dp) {
    std::optional<PortAdvice> advice = LargestQuietFit(trials, ports, Dp, true);
    if (advice) advice->change = PortChange::SmallerDp;
    return advice;
}

// One slot of the ports' whole area: as long as one round port of that area,
// as wide as the chamber's middle side; it and its closing board fit across
// the shortest side, and it leaves its own height clear at its inner end.
std::optional<PortAdvice> Slot(PortTrials& trials, double ports, double Dp) {
    const double area = ports * kQuarterPi * Dp * Dp;
    const double sameAreaDp = Dp * std::sqrt(ports);
    const PortTrials::Trial trial = trials.Try(1, sameAreaDp);
    const BoxPoint chamber = trial.inner.FrontChamber();
    const auto [longest, middle, shortest] = SidesLongestFirst(chamber);
    PortAdvice slot;
    slot.change = PortChange::Slot;
    slot.slotWidth = Along(chamber, middle);
    slot.slotHeight = area / slot.slotWidth;
    slot.slotLength = trial.Lp;
    slot.slotThrough = PortBoard(longest);
    slot.slotAgainst = SlotWall(shortest);
    const double divider = trials.Wall() * slot.slotWidth * slot.slotLength;
    slot.slotDividerVolume = trials.English() ? divider : divider * kLitersPerCubicCentimetre;
    const bool fits = slot.slotLength > 0 && slot.slotLength + slot.slotHeight <= Along(chamber, longest) &&
                      slot.slotHeight + trials.Wall() <= Along(chamber, shortest);
    return fits ? std::optional<PortAdvice>(slot) : std::nullopt;
}

}  // namespace

PortAdvice AdvisePort(const BoxDesign& design, const BoxCalculation& box, const std::optional<Space>& space,
                      double wall) {
    const double ports = box.Ports;
    const double Dp = box.Dp;
    // Without a port there is nothing to change it to.
    if (!(ports > 0 && Dp > 0 && std::isfinite(ports) && std::isfinite(Dp))) return {};
    PortTrials trials(design, box, space, wall);
    for (auto* change : {MorePorts, SmallerDp, Slot}) {
        if (std::optional<PortAdvice> advice = change(trials, ports, Dp)) return *advice;
    }
    return {};
}

}  // namespace resonara
