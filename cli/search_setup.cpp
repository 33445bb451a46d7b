/*
 * Turns the options into a search: a grid of every S alignment, the gain and port-diameter values
 * (defaults chosen by unit system) and a cap on ports, the limits designs must meet, and the goal,
 * Deepest when none is given. It also gives a found design its own options, the label a chart's
 * legend shows, and the text naming the limit that ruled out the most designs.
 */
#include "cli/search_setup.h"

#include <numeric>

#include "engine/number_text.h"

namespace resonara {
namespace {

SearchGrid MakeGrid(const DesignerOptions& options) {
    SearchGrid grid;
    // Every S alignment is searched; only the gains and port diameters take ranges from the
    // options.
    for (const SOption& s : kSOptions) grid.alignments.push_back(s.flag);
    grid.gains_dB = RangeValues(options.gainRange.value_or(kDefaultGainRange_dB));
    // The default Dp range follows the unit system in force, inches for English and centimetres
    // otherwise.
    const SearchRange defaultDp = options.Units() == UnitSystem::English ? kDefaultDpRange_in : kDefaultDpRange_cm;
    grid.portDiameters = RangeValues(options.dpRange.value_or(defaultDp));
    grid.maxPorts = options.maxPorts.value_or(kDefaultMaxPorts);
    return grid;
}

SearchLimits MakeLimits(const DesignerOptions& options) {
    SearchLimits limits;
    limits.maxVolume = options.maxVolume;
    limits.space = options.space;
    limits.wall = options.Wall();
    limits.maxPortVelocity_m_s = options.maxPortVelocity.value_or(kDefaultMaxPortVelocity_m_s);
    limits.minPortResonance_Fh = options.minPortResonance.value_or(kDefaultMinPortResonance_Fh);
    limits.minLoudness_dB = options.minLoudness;
    limits.maxFl_Hz = options.maxFl;
    return limits;
}

// Each limit as the message of a search that found nothing names it.
struct LimitText {
    SearchLimit limit;
    const char* text;
};

constexpr LimitText kLimitTexts[] = {
    {SearchLimit::PortFit, "the ports' fit in the front chamber"},
    {SearchLimit::PortVelocity, "the usable port velocity (--max-port-velocity)"},
    {SearchLimit::PortResonance, "the port's pipe resonance (--min-port-resonance)"},
    {SearchLimit::PortNoise, "the port-noise warning (the port diameter)"},
    {SearchLimit::OddDesign, "a port length or rear chamber that is not positive"},
    {SearchLimit::Loudness, "the loudness (--min-loudness)"},
    {SearchLimit::LowestFrequency, "Fl (--max-fl)"},
};

std::string LimitName(SearchLimit limit, const DesignerOptions& options) {
    // A box-size limit is named by whichever option set it: --space when given, otherwise
    // --max-volume.
    if (limit == SearchLimit::BoxSize) {
        return options.space ? "the space (--space)" : "the box's total volume (--max-volume)";
    }
    for (const LimitText& text : kLimitTexts) {
        if (text.limit == limit) return text.text;
    }
    // A limit missing from kLimitTexts gets an empty name.
    return {};
}

}  // namespace

SearchSetup MakeSearchSetup(const DesignerOptions& options, std::string& error) {
    SearchSetup setup{MakeGrid(options), MakeLimits(options), options.goal.value_or(SearchGoal::Deepest)};
    // The setup is returned even when the grid is too large; only `error` tells the caller, and it
    // is left untouched otherwise, so it must start empty.
    if (setup.grid.Designs() > kMaxSearchDesigns) {
        error = "a grid of " + std::to_string(setup.grid.Designs()) + " designs is more than the " +
                std::to_string(kMaxSearchDesigns) + " one search walks";
    }
    return setup;
}

DesignerOptions FoundDesignOptions(const DesignerOptions& driver, const GridDesign& at) {
    DesignerOptions options = driver;
    const auto set = [&options](double BoxDesign::*field, double value) {
        // The value goes to every input slot whose schema member matches the field, and nowhere if
        // none matches.
        for (std::size_t i = 0; i < kInputCount; ++i) {
            if (kInputSchema[i].member == field) options.inputs[i] = value;
        }
    };
    set(&BoxDesign::Gain, at.gain_dB);
    set(&BoxDesign::Dp, at.Dp);
    set(&BoxDesign::Ports, at.ports);
    options.sOption = at.alignment;
    // Setting box makes the design's run include the Box Calculator's figures.
    options.box = true;
    return options;
}

std::string GridDesignLabel(const GridDesign& at) {
    // With an alignment text of "0.7", a gain of 2 and 1 port this gives "S 0.7, 2 dB, 1 port"; 3
    // ports gives "3 ports".
    return "S " + std::string(kSOptions[at.alignment].text) + ", " + FormatDouble(at.gain_dB) + " dB, " +
           std::to_string(at.ports) + (at.ports == 1 ? " port" : " ports");
}

std::string RuledOutText(const LimitTally& tally, const DesignerOptions& options) {
    const SearchLimit most = MostRuledOut(tally);
    // The count is the tally's entry at the index of the limit that MostRuledOut chose.
    return LimitName(most, options) + " ruled out the most, " + std::to_string(tally[static_cast<std::size_t>(most)]);
}

}  // namespace resonara
