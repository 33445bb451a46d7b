#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design_io/design_file.h"
#include "engine/box_design.h"
#include "engine/box_in_space.h"
#include "engine/design_ranking.h"
#include "engine/search_range.h"

namespace resonara {

inline constexpr std::size_t kDefaultSOption = 2;  // 0.7, as a fresh window starts

// The longest option value taken; the window's fields cut their text there,
// the command line refuses a longer value instead.
inline constexpr std::size_t kMaxValueLength = 31;

// The wall thickness of a box built into a space, when none is given.
inline constexpr double kDefaultWall_cm = 1.8;
inline constexpr double kDefaultWall_in = 0.75;

// The grid and limits of a search when none are given, in cm | in as the units.
inline constexpr SearchRange kDefaultGainRange_dB{0, 12, 0.5};
inline constexpr SearchRange kDefaultDpRange_cm{5, 30, 0.5};
inline constexpr SearchRange kDefaultDpRange_in{2, 12, 0.25};
inline constexpr int kDefaultMaxPorts = 4;
inline constexpr double kDefaultMaxPortVelocity_m_s = 17;
inline constexpr double kDefaultMinPortResonance_Fh = 2;
// The most designs one search walks, and the most ports and threads taken.
inline constexpr std::size_t kMaxSearchDesigns = 400000;
inline constexpr int kMaxPortsLimit = 16;
inline constexpr int kMaxThreads = 256;

// What a chart picture shows of the main window's client area.
enum class PictureRegion {
    Chart,   // the chart alone, as ChartRegion() bounds it
    Window,  // the whole client area
};

// What the command line asks for. An input not given is nothing here and
// takes the start-up value of the chosen unit system.
struct DesignerOptions {
    std::array<std::optional<double>, kInputCount> inputs{};  // in the order of kInputSchema, in Units()
    std::optional<std::size_t> sOption;                       // index into kSOptions
    std::optional<UnitSystem> units;  // of the output and of the values above; RunOptions() settles it
    // A design file whose values stand where the command line gives none, and
    // what it gives, in its own units.
    std::optional<std::string> designPath;
    DesignInputs design;
    std::optional<std::string> name;  // the design's "name", from a design file
    // The circuit model's losses and the voice coil, each above zero when given, and the model.
    CircuitInputs circuit;
    std::optional<CircuitChoice> model;
    // Designs read as JSON Lines from standard input, these options the defaults of each.
    bool batch = false;
    bool json = false;
    bool curves = false;
    std::optional<std::string> csvPath;
    // The Box Calculator's figures, with the additional volumes it adds to the
    // chambers (liters or in3, as the units in force); nothing given reads as 0.
    bool box = false;
    std::optional<float> addlVf;
    std::optional<float> addlVr;
    // Pictures of the chart as the window draws it after the run.
    std::optional<std::string> svgPath;
    std::optional<std::string> pngPath;
    std::optional<GraphMode> mode;  // nothing: the output mode, as a fresh window starts
    // --mode impedance: the pictures draw |Zvc| instead (the record keeps the output mode).
    bool impedanceChart = false;
    std::optional<PictureRegion> region;
    // The space a box must fit (outer width, height and depth) and its walls, cm | in.
    std::optional<Space> space;
    std::optional<double> wall;
    // A plan to build the box from, with the driver's cut-out diameter (cm | in) when known.
    bool build = false;
    std::optional<double> cutout;
    // Design files compared on one chart, in order; the options are the defaults of each.
    std::vector<std::string> comparePaths;
    // A search for the best buildable designs of the driver, or with a drivers
    // file of each driver in it; the options are the defaults of each driver.
    bool search = false;
    std::optional<std::string> driversPath;
    std::optional<SearchRange> gainRange;  // dB
    std::optional<SearchRange> dpRange;    // cm | in
    std::optional<int> maxPorts;
    std::optional<double> maxVolume;  // liters | in3
    std::optional<double> maxPortVelocity;
    std::optional<double> minPortResonance;
    std::optional<double> minLoudness;
    std::optional<double> maxFl;
    std::optional<SearchGoal> goal;
    std::optional<std::size_t> top;
    std::optional<int> threads;
    // Pictures of the search's Pareto front.
    std::optional<std::string> frontSvgPath;
    std::optional<std::string> frontPngPath;
    bool help = false;
    bool version = false;

    bool Circuit() const { return model == CircuitChoice::Circuit; }
    // The circuit inputs when the circuit model is chosen, nothing otherwise.
    std::optional<CircuitInputs> CircuitModel() const {
        return Circuit() ? std::optional<CircuitInputs>(circuit) : std::nullopt;
    }
    GraphMode Mode() const { return mode.value_or(GraphMode::Output); }
    PictureRegion Region() const { return region.value_or(PictureRegion::Chart); }
    bool Compares() const { return !comparePaths.empty(); }
    std::size_t S() const { return sOption.value_or(kDefaultSOption); }
    UnitSystem Units() const { return units.value_or(UnitSystem::Metric); }
    bool Searches() const { return search || driversPath.has_value(); }
    double Wall() const { return wall.value_or(Units() == UnitSystem::English ? kDefaultWall_in : kDefaultWall_cm); }
};

// The options, or the text of the first error (without the program's name).
struct ParsedOptions {
    DesignerOptions options;
    std::string error;  // empty on success
};

// Reads `--opt VALUE` and `--opt=VALUE` forms; --help and --version end the
// reading at once. Numbers are read as the window reads its fields, but a
// value longer than kMaxValueLength is refused. User text in an error is escaped.
ParsedOptions ParseOptions(const std::vector<std::string>& args);

// The options of one run: the --design file's values where the command line
// gives none, and `over` (a --batch line or a --compare file) over both. A
// design's numbers are in its own units, metric when it names none, and are
// converted into the units of the output, as the window's unit commands
// convert its fields. Those are --units when given, else the units `over`
// names, else the --design file's, else metric; the command line's own values
// are read in them.
DesignerOptions RunOptions(const DesignerOptions& options, const DesignInputs& over = {});

// The keys of the driver values (Qts to Xmax) that options from RunOptions()
// leave to the start-up driver, in the order of kInputSchema.
std::vector<std::string_view> StartupDriverValues(const DesignerOptions& options);

}  // namespace resonara
