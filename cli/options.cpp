/*
 * Turns command-line arguments into DesignerOptions and merges design-file values into the options
 * of one run. ParseOptions splits each argument into a name and an optional inline value, and sets
 * flags from kFlagOptions. Other names go to a reader found by FindValueReader, which tries the
 * driver input schema, then the circuit inputs, then kValueOptions; each reader returns an error
 * text or an empty string. Once every argument is read, kRequirements and then SearchProblem check
 * how the options combine, and only the first error found is returned. RunOptions settles the
 * units first, then lays the --design file under the command line and `over` above both.
 */
#include "cli/options.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "chart/overlay_palette.h"
#include "design_io/design_record.h"
#include "design_io/escaped_text.h"
#include "engine/number_text.h"

namespace resonara {

namespace {

// A linear scan by option text; the index it returns also indexes options.inputs, so both follow
// the order of kInputSchema.
std::optional<std::size_t> FindInput(std::string_view name) {
    for (std::size_t i = 0; i < kInputCount; ++i) {
        if (kInputSchema[i].option == name) {
            return i;
        }
    }
    return std::nullopt;
}

// Each reader takes the value of option `name` into the options, or returns the error text.
using ValueReader = std::string (*)(DesignerOptions& options, std::string_view name, std::string_view value);

std::string TooLong(std::string_view name) {
    return std::string(name) + ": value longer than " + std::to_string(kMaxValueLength) + " characters";
}

// FindValueReader returns this reader only when FindInput has matched `name`, so the optional
// dereferenced below holds a value.
std::string ReadInput(DesignerOptions& options, std::string_view name, std::string_view value) {
    if (value.size() > kMaxValueLength) {
        return TooLong(name);
    }
    // This reader checks neither finiteness nor range, unlike the circuit reader below.
    const auto number = ParseDouble(value);
    if (!number) {
        return std::string(name) + ": " + Quoted(value) + " is not a number";
    }
    options.inputs[*FindInput(name)] = *number;
    return {};
}

std::string ReadCircuitInput(DesignerOptions& options, std::string_view name, std::string_view value) {
    if (value.size() > kMaxValueLength) {
        return TooLong(name);
    }
    const auto number = ParseDouble(value);
    // The value is refused when it does not parse, when it is infinite or NaN, or when
    // CircuitInputTaken rejects it.
    if (!number || !std::isfinite(*number) || !CircuitInputTaken(*number)) {
        return std::string(name) + ": " + Quoted(value) + " is not a number above 0";
    }
    // The loop does not stop at the first match: every schema row with this option text gets the
    // number, through its pointer to a CircuitInputs member.
    for (const CircuitInputRow& row : kCircuitInputSchema) {
        if (row.option == name) options.circuit.*row.member = *number;
    }
    return {};
}

std::string ReadModel(DesignerOptions& options, std::string_view name, std::string_view value) {
    // Only these exact lowercase words are taken; anything else, including an empty value, fails
    // and leaves options.model untouched.
    if (value == "original") {
        options.model = CircuitChoice::Original;
    } else if (value == "circuit") {
        options.model = CircuitChoice::Circuit;
    } else {
        return std::string(name) + ": " + Quoted(value) + " is not original or circuit";
    }
    return {};
}

std::string ReadS(DesignerOptions& options, std::string_view name, std::string_view value) {
    // The value must equal an entry's text exactly, so 0.70 is refused although it is the same
    // number; the index is stored, not the number.
    for (std::size_t i = 0; i < kSOptions.size(); ++i) {
        if (kSOptions[i].text == value) {
            options.sOption = i;
            return {};
        }
    }
    return std::string(name) + ": " + Quoted(value) + " is not one of 0.5, 0.6, 0.7";
}

std::string ReadUnits(DesignerOptions& options, std::string_view name, std::string_view value) {
    if (value == "metric") {
        options.units = UnitSystem::Metric;
    } else if (value == "english") {
        options.units = UnitSystem::English;
    } else {
        return std::string(name) + ": " + Quoted(value) + " is not metric or english";
    }
    return {};
}

std::string ReadMode(DesignerOptions& options, std::string_view name, std::string_view value) {
    if (value == "output") {
        options.mode = GraphMode::Output;
    } else if (value == "power") {
        options.mode = GraphMode::Power;
    } else if (value == "impedance") {
        // impedance stores Output as the mode and raises impedanceChart beside it.
        options.mode = GraphMode::Output;
        options.impedanceChart = true;
    } else {
        return std::string(name) + ": " + Quoted(value) + " is not output, power or impedance";
    }
    return {};
}

// A float field of the Box Calculator, read as the window reads it.
std::string ReadRegion(DesignerOptions& options, std::string_view name, std::string_view value) {
    if (value == "chart") {
        options.region = PictureRegion::Chart;
    } else if (value == "window") {
        options.region = PictureRegion::Window;
    } else {
        return std::string(name) + ": " + Quoted(value) + " is not chart or window";
    }
    return {};
}

std::string ReadComparePath(DesignerOptions& options, std::string_view name, std::string_view value) {
    // The count is checked before the path is added, so with a limit of N the Nth --compare is
    // taken and the next one is refused.
    if (options.comparePaths.size() == kMaxOverlayDesigns) {
        return std::string(name) + ": at most " + std::to_string(kMaxOverlayDesigns) +
               " designs can be compared on one chart";
    }
    // The path is stored exactly as given, with no check on its text or length.
    options.comparePaths.emplace_back(value);
    return {};
}

// One instantiation per float field; the pointer to member picks which optional the value lands
// in.
template <std::optional<float> DesignerOptions::*field>
std::string ReadFloat(DesignerOptions& options, std::string_view name, std::string_view value) {
    if (value.size() > kMaxValueLength) {
        return TooLong(name);
    }
    const auto number = ParseFloat(value);
    if (!number) {
        // A number a double holds but a float does not (1e308) is a number still.
        const char* problem = ParseDouble(value) ? " is out of range" : " is not a number";
        return std::string(name) + ": " + Quoted(value) + problem;
    }
    options.*field = *number;
    return {};
}

// "WxHxD": three positive lengths.
std::string ReadSpace(DesignerOptions& options, std::string_view name, std::string_view value) {
    // The whole WxHxD text may be three times the single-value limit, one share per length.
    if (value.size() > 3 * kMaxValueLength) {
        return TooLong(name);
    }
    // The first two parts each end at the next 'x', and the last takes whatever remains; for
    // 30x40.5x20, rest goes from 30x40.5x20 to 40.5x20 to 20.
    std::array<double, 3> sizes{};
    std::string_view rest = value;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const std::size_t cross = i + 1 < sizes.size() ? rest.find('x') : rest.size();
        const auto size = cross == std::string_view::npos ? std::nullopt : ParseDouble(rest.substr(0, cross));
        // !(*size > 0) also refuses NaN, because every comparison with NaN is false.
        if (!size || !(*size > 0) || !std::isfinite(*size)) {
            return std::string(name) + ": " + Quoted(value) + " is not WIDTHxHEIGHTxDEPTH of three positive lengths";
        }
        sizes[i] = *size;
        // Drops the part and its separator; on the last part cross equals rest.size(), and the min
        // keeps remove_prefix from running past the end.
        rest.remove_prefix(std::min(cross + 1, rest.size()));
    }
    // Nothing is stored unless all three lengths pass, so a failed value leaves any earlier
    // --space untouched.
    options.space = Space{sizes[0], sizes[1], sizes[2]};
    return {};
}

std::string ReadWall(DesignerOptions& options, std::string_view name, std::string_view value) {
    if (value.size() > kMaxValueLength) {
        return TooLong(name);
    }
    const auto thickness = ParseDouble(value);
    // Zero passes here, and negatives and NaN fail the >= test.
    if (!thickness || !(*thickness >= 0) || !std::isfinite(*thickness)) {
        return std::string(name) + ": " + Quoted(value) + " is not a length of 0 or more";
    }
    options.wall = *thickness;
    return {};
}

std::string ReadCutout(DesignerOptions& options, std::string_view name, std::string_view value) {
    if (value.size() > kMaxValueLength) {
        return TooLong(name);
    }
    const auto diameter = ParseDouble(value);
    // Unlike the wall, a cut-out diameter of zero is refused.
    if (!diameter || !(*diameter > 0) || !std::isfinite(*diameter)) {
        return std::string(name) + ": " + Quoted(value) + " is not a positive length";
    }
    options.cutout = *diameter;
    return {};
}

// "MIN:MAX:STEP", a rising range of at most kMaxRangeValues values.
template <std::optional<SearchRange> DesignerOptions::*field>
std::string ReadRange(DesignerOptions& options, std::string_view name, std::string_view value) {
    // The three parts are split like the space lengths but on ':', and no sign check is made on
    // them; RangeCount alone decides whether they form a range.
    if (value.size() > 3 * kMaxValueLength) {
        return TooLong(name);
    }
    std::array<double, 3> parts{};
    std::string_view rest = value;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::size_t colon = i + 1 < parts.size() ? rest.find(':') : rest.size();
        const auto part = colon == std::string_view::npos ? std::nullopt : ParseDouble(rest.substr(0, colon));
        // A missing colon or an unparsable part ends the read with the format error before
        // RangeCount runs.
        if (!part) return std::string(name) + ": " + Quoted(value) + " is not MIN:MAX:STEP";
        parts[i] = *part;
        rest.remove_prefix(std::min(colon + 1, rest.size()));
    }
    const SearchRange range{parts[0], parts[1], parts[2]};
    const std::size_t count = RangeCount(range);
    // A count of 0 is how RangeCount reports a range that does not rise from MIN to MAX by a
    // positive STEP.
    if (count == 0) {
        return std::string(name) + ": " + Quoted(value) + " is not a range from MIN up to MAX by a positive STEP";
    }
    // A grid that is too large is refused here, before any search runs.
    if (count > kMaxRangeValues) {
        return std::string(name) + ": " + Quoted(value) + " gives more than " + std::to_string(kMaxRangeValues) +
               " values";
    }
    options.*field = range;
    return {};
}

// A whole number from `least` to `most`.
std::optional<long long> WholeNumber(std::string_view value, long long least, long long most) {
    // A value is whole when its double equals its floor, so a value that parses to 4.0 counts as 4
    // and 2.5 is refused.
    if (value.size() > kMaxValueLength) return std::nullopt;
    const auto number = ParseDouble(value);
    // NaN fails the floor equality and infinities fail the bounds, so the cast below only ever
    // sees whole numbers from least to most.
    if (!number || *number != std::floor(*number) || *number < static_cast<double>(least) ||
        *number > static_cast<double>(most)) {
        return std::nullopt;
    }
    return static_cast<long long>(*number);
}

std::string NotWholeNumber(std::string_view name, std::string_view value, long long least, long long most) {
    return std::string(name) + ": " + Quoted(value) + " is not a whole number from " + std::to_string(least) + " to " +
           std::to_string(most);
}

// Ports and threads are bounded by constants that fit an int, so narrowing the long long cannot
// overflow.
std::string ReadMaxPorts(DesignerOptions& options, std::string_view name, std::string_view value) {
    const auto ports = WholeNumber(value, 1, kMaxPortsLimit);
    if (!ports) return NotWholeNumber(name, value, 1, kMaxPortsLimit);
    options.maxPorts = static_cast<int>(*ports);
    return {};
}

std::string ReadThreads(DesignerOptions& options, std::string_view name, std::string_view value) {
    const auto threads = WholeNumber(value, 1, kMaxThreads);
    if (!threads) return NotWholeNumber(name, value, 1, kMaxThreads);
    options.threads = static_cast<int>(*threads);
    return {};
}

std::string ReadTop(DesignerOptions& options, std::string_view name, std::string_view value) {
    // A fixed upper bound that belongs to --top alone; it is given in the error text when the
    // bound is missed.
    constexpr long long kMostDesigns = 1'000'000'000;
    const auto top = WholeNumber(value, 1, kMostDesigns);
    if (!top) return NotWholeNumber(name, value, 1, kMostDesigns);
    options.top = static_cast<std::size_t>(*top);
    return {};
}

// A finite number, above zero when `positive`, at least zero otherwise.
template <std::optional<double> DesignerOptions::*field, bool positive>
std::string ReadLimit(DesignerOptions& options, std::string_view name, std::string_view value) {
    if (value.size() > kMaxValueLength) {
        return TooLong(name);
    }
    const auto number = ParseDouble(value);
    // isfinite refuses NaN before the sign test, which NaN would pass. Zero is refused only for
    // positive fields, so --min-port-resonance 0 is taken and --max-volume 0 is not.
    if (!number || !std::isfinite(*number) || *number < 0 || (positive && *number == 0)) {
        return std::string(name) + ": " + Quoted(value) + " is not a number " + (positive ? "above 0" : "of 0 or more");
    }
    options.*field = *number;
    return {};
}

// A requirement on a level or a frequency: any finite number.
template <std::optional<double> DesignerOptions::*field>
std::string ReadRequirement(DesignerOptions& options, std::string_view name, std::string_view value) {
    if (value.size() > kMaxValueLength) {
        return TooLong(name);
    }
    const auto number = ParseDouble(value);
    // Negative numbers are taken here, since a level or a frequency requirement has no sign limit
    // in this code.
    if (!number || !std::isfinite(*number)) {
        return std::string(name) + ": " + Quoted(value) + " is not a finite number";
    }
    options.*field = *number;
    return {};
}

std::string ReadGoal(DesignerOptions& options, std::string_view name, std::string_view value) {
    if (value == "deepest") {
        options.goal = SearchGoal::Deepest;
    } else if (value == "loudest") {
        options.goal = SearchGoal::Loudest;
    } else if (value == "smallest") {
        options.goal = SearchGoal::Smallest;
    } else {
        return std::string(name) + ": " + Quoted(value) + " is not deepest, loudest or smallest";
    }
    return {};
}

// No check is made on the text, so an empty value from --csv= or a next argument that starts with
// '-' becomes the path.
template <std::optional<std::string> DesignerOptions::*path>
std::string ReadPath(DesignerOptions& options, std::string_view, std::string_view value) {
    options.*path = std::string(value);
    return {};
}

struct ValueOption {
    std::string_view name;
    ValueReader read;
};

// Several entries share one reader template, told apart by the member pointer each one names.
constexpr ValueOption kValueOptions[] = {
    {"--s", ReadS},
    {"--units", ReadUnits},
    {"--model", ReadModel},
    {"--csv", ReadPath<&DesignerOptions::csvPath>},
    {"--addl-vf", ReadFloat<&DesignerOptions::addlVf>},
    {"--addl-vr", ReadFloat<&DesignerOptions::addlVr>},
    {"--svg", ReadPath<&DesignerOptions::svgPath>},
    {"--png", ReadPath<&DesignerOptions::pngPath>},
    {"--mode", ReadMode},
    {"--design", ReadPath<&DesignerOptions::designPath>},
    {"--region", ReadRegion},
    {"--compare", ReadComparePath},
    {"--space", ReadSpace},
    {"--wall", ReadWall},
    {"--cutout", ReadCutout},
    {"--drivers", ReadPath<&DesignerOptions::driversPath>},
    {"--gain-range", ReadRange<&DesignerOptions::gainRange>},
    {"--dp-range", ReadRange<&DesignerOptions::dpRange>},
    {"--max-ports", ReadMaxPorts},
    {"--max-volume", ReadLimit<&DesignerOptions::maxVolume, true>},
    {"--max-port-velocity", ReadLimit<&DesignerOptions::maxPortVelocity, true>},
    {"--min-port-resonance", ReadLimit<&DesignerOptions::minPortResonance, false>},
    {"--min-loudness", ReadRequirement<&DesignerOptions::minLoudness>},
    {"--max-fl", ReadRequirement<&DesignerOptions::maxFl>},
    {"--goal", ReadGoal},
    {"--top", ReadTop},
    {"--threads", ReadThreads},
    {"--front-svg", ReadPath<&DesignerOptions::frontSvgPath>},
    {"--front-png", ReadPath<&DesignerOptions::frontPngPath>},
};

// Driver inputs are searched first, then circuit inputs, then kValueOptions; nullptr means the
// name takes no value here.
ValueReader FindValueReader(std::string_view name) {
    if (FindInput(name)) {
        return ReadInput;
    }
    for (const CircuitInputRow& row : kCircuitInputSchema) {
        if (row.option == name) return ReadCircuitInput;
    }
    for (const ValueOption& option : kValueOptions) {
        if (option.name == name) {
            return option.read;
        }
    }
    return nullptr;
}

struct FlagOption {
    std::string_view name;
    bool DesignerOptions::*flag;
};

// -h is the only short form, and it sets the same member as --help.
constexpr FlagOption kFlagOptions[] = {
    {"--help", &DesignerOptions::help},       {"-h", &DesignerOptions::help},
    {"--version", &DesignerOptions::version}, {"--batch", &DesignerOptions::batch},
    {"--json", &DesignerOptions::json},       {"--curves", &DesignerOptions::curves},
    {"--box", &DesignerOptions::box},         {"--build", &DesignerOptions::build},
    {"--search", &DesignerOptions::search},
};

const FlagOption* FindFlag(std::string_view name) {
    for (const FlagOption& option : kFlagOptions) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

// An argument split at its first '=' when it is a long option.
struct Argument {
    std::string_view name;
    // Present only for the --name=value form; --csv= gives a present but empty value, which is not
    // the same as no value.
    std::optional<std::string_view> inlineValue;
};

// Only arguments starting with -- are split, at their first '='. So --csv=a=b gives the name --csv
// and the value a=b, while -h=x stays whole and is then reported as an unknown option.
Argument SplitArgument(std::string_view arg) {
    const std::size_t equals = arg.find('=');
    if (arg.substr(0, 2) != "--" || equals == std::string_view::npos) {
        return {arg, std::nullopt};
    }
    return {arg.substr(0, equals), arg.substr(equals + 1)};
}

// A failure drops every option read so far and returns defaults beside the error.
ParsedOptions Failed(std::string error) { return {DesignerOptions{}, std::move(error)}; }

// An option that means nothing without another one.
struct Requirement {
    // A row applies when `given` holds and fails when `met` does not.
    bool (*given)(const DesignerOptions&);
    bool (*met)(const DesignerOptions&);
    std::string_view error;
};

// Rows are checked in order and the first failure is the message. Several rows forbid rather than
// require: their `met` is the absence of the clashing option.
constexpr Requirement kRequirements[] = {
    {[](const DesignerOptions& o) { return o.curves; }, [](const DesignerOptions& o) { return o.json || o.batch; },
     "--curves needs --json or --batch"},
    {[](const DesignerOptions& o) { return o.addlVf.has_value(); },
     [](const DesignerOptions& o) { return o.box || o.build; }, "--addl-vf needs --box or --build"},
    {[](const DesignerOptions& o) { return o.addlVr.has_value(); },
     [](const DesignerOptions& o) { return o.box || o.build; }, "--addl-vr needs --box or --build"},
    {[](const DesignerOptions& o) { return o.space.has_value(); },
     [](const DesignerOptions& o) { return o.build || o.Searches(); }, "--space needs --build or --search"},
    {[](const DesignerOptions& o) { return o.wall.has_value(); },
     [](const DesignerOptions& o) { return o.build || o.Searches(); }, "--wall needs --build or --search"},
    {[](const DesignerOptions& o) { return o.cutout.has_value(); }, [](const DesignerOptions& o) { return o.build; },
     "--cutout needs --build"},
    {[](const DesignerOptions& o) { return o.mode.has_value(); },
     [](const DesignerOptions& o) { return o.svgPath.has_value() || o.pngPath.has_value(); },
     "--mode needs --svg or --png"},
    {[](const DesignerOptions& o) { return o.region.has_value(); },
     [](const DesignerOptions& o) { return o.svgPath.has_value() || o.pngPath.has_value(); },
     "--region needs --svg or --png"},
    // With --build, --svg and --png draw the box, not the chart.
    {[](const DesignerOptions& o) { return o.build; }, [](const DesignerOptions& o) { return !o.mode; },
     "--build cannot use --mode"},
    {[](const DesignerOptions& o) { return o.build; }, [](const DesignerOptions& o) { return !o.region; },
     "--build cannot use --region"},
    // A batch writes JSON Lines only; one file per line is a loop's business.
    {[](const DesignerOptions& o) { return o.batch; }, [](const DesignerOptions& o) { return !o.csvPath; },
     "--batch cannot write --csv"},
    {[](const DesignerOptions& o) { return o.batch; },
     [](const DesignerOptions& o) { return !o.svgPath && !o.pngPath; }, "--batch cannot write --svg or --png"},
    {[](const DesignerOptions& o) { return o.Compares(); }, [](const DesignerOptions& o) { return !o.batch; },
     "--compare cannot be used with --batch"},
    // The curves of several designs are the JSON lines' business.
    {[](const DesignerOptions& o) { return o.Compares(); }, [](const DesignerOptions& o) { return !o.csvPath; },
     "--compare cannot write --csv"},
    // One drawing is of one box.
    {[](const DesignerOptions& o) { return o.Compares() && o.build; },
     [](const DesignerOptions& o) { return !o.svgPath && !o.pngPath; },
     "--compare with --build cannot write --svg or --png"},
};

// Options of a search only.
struct SearchOption {
    std::string_view name;
    bool (*given)(const DesignerOptions&);
};

// Each of these is refused unless a search is on, which Searches() counts as --search or
// --drivers.
constexpr SearchOption kSearchOptions[] = {
    {"--gain-range", [](const DesignerOptions& o) { return o.gainRange.has_value(); }},
    {"--dp-range", [](const DesignerOptions& o) { return o.dpRange.has_value(); }},
    {"--max-ports", [](const DesignerOptions& o) { return o.maxPorts.has_value(); }},
    {"--max-volume", [](const DesignerOptions& o) { return o.maxVolume.has_value(); }},
    {"--max-port-velocity", [](const DesignerOptions& o) { return o.maxPortVelocity.has_value(); }},
    {"--min-port-resonance", [](const DesignerOptions& o) { return o.minPortResonance.has_value(); }},
    {"--min-loudness", [](const DesignerOptions& o) { return o.minLoudness.has_value(); }},
    {"--max-fl", [](const DesignerOptions& o) { return o.maxFl.has_value(); }},
    {"--goal", [](const DesignerOptions& o) { return o.goal.has_value(); }},
    {"--top", [](const DesignerOptions& o) { return o.top.has_value(); }},
    {"--front-svg", [](const DesignerOptions& o) { return o.frontSvgPath.has_value(); }},
    {"--front-png", [](const DesignerOptions& o) { return o.frontPngPath.has_value(); }},
};

// The inputs a search chooses itself.
constexpr std::string_view kSearchedInputs[] = {"--gain", "--dp", "--ports"};

// The first problem found is returned. The checks run as follows: search-only options without a
// search, --threads without --drivers, then, only while searching, exactly one of --max-volume or
// --space, the modes a search cannot join, the extra volumes, the front pictures with --drivers,
// and last the inputs the search picks itself.
std::string SearchProblem(const DesignerOptions& o, const std::vector<std::string_view>& given) {
    for (const SearchOption& option : kSearchOptions) {
        if (option.given(o) && !o.Searches()) return std::string(option.name) + " needs --search";
    }
    if (o.threads && !o.driversPath) return "--threads needs --drivers";
    if (!o.Searches()) return {};
    if (!o.maxVolume && !o.space) return "--search needs --max-volume or --space";
    if (o.maxVolume && o.space) return "--max-volume and --space cannot be used together";
    if (o.batch || o.Compares()) return "--search cannot be used with --batch or --compare";
    if (o.csvPath) return "--search cannot write --csv";
    if (o.addlVf || o.addlVr) return "--search takes no --addl-vf or --addl-vr: its boxes are the designs' own";
    if (o.driversPath && (o.frontSvgPath || o.frontPngPath)) {
        return "--front-svg and --front-png draw the front of one driver, not of --drivers";
    }
    // `given` holds each argument name as written, with consumed values left out, so --gain=6 and
    // --gain 6 are both caught by the name --gain.
    for (const std::string_view name : given) {
        const bool searched = name == "--s" || std::find(std::begin(kSearchedInputs), std::end(kSearchedInputs),
                                                         name) != std::end(kSearchedInputs);
        if (searched)
            return "--search chooses " + std::string(name) + " itself; give --gain-range, --dp-range or --max-ports";
    }
    return {};
}

}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
    ParsedOptions parsed;
    DesignerOptions& options = parsed.options;
    std::vector<std::string_view> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const Argument arg = SplitArgument(args[i]);
        // Names are recorded before they are checked so that SearchProblem can see them; the views
        // point into `args`, which outlives this call.
        given.push_back(arg.name);
        const std::string name(arg.name);
        if (const FlagOption* flag = FindFlag(arg.name)) {
            if (arg.inlineValue) {
                return Failed(Escaped(name) + " takes no value");
            }
            options.*(flag->flag) = true;
            // --help or --version ends parsing at once, so later arguments, even bad ones, and all
            // combination checks are skipped.
            if (options.help || options.version) {
                return parsed;
            }
            continue;
        }
        const ValueReader read = FindValueReader(arg.name);
        if (!read) {
            // A name starting with '-' is reported as an unknown option, and anything else as a
            // stray positional argument.
            return Failed((arg.name.substr(0, 1) == "-" ? "unknown option " : "unexpected argument ") + Quoted(name));
        }
        std::string_view value;
        if (arg.inlineValue) {
            value = *arg.inlineValue;
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            return Failed(name + " needs a value");
        }
        if (std::string error = read(options, arg.name, value); !error.empty()) {
            return Failed(std::move(error));
        }
    }
    // Combination rules run only after every argument is read, so the order of options on the line
    // does not affect them.
    for (const Requirement& requirement : kRequirements) {
        if (requirement.given(options) && !requirement.met(options)) {
            return Failed(std::string(requirement.error));
        }
    }
    if (std::string problem = SearchProblem(options, given); !problem.empty()) {
        return Failed(std::move(problem));
    }
    return parsed;
}

namespace {

// The values of `design` taken into `options`: every one when `override`,
// otherwise only where the options give none.
void TakeDesign(DesignerOptions& options, const DesignInputs& design, bool override) {
    // take copies only a present value, and without override only into an option still empty. If
    // the command line gives an input as 6 and the design file gives 3, the first pass keeps 6,
    // and an `over` giving 4 then replaces it.
    const auto take = [override](auto& option, const auto& value) {
        if (value && (override || !option)) option = value;
    };
    for (std::size_t i = 0; i < kInputCount; ++i) {
        take(options.inputs[i], design.inputs[i]);
    }
    take(options.sOption, design.sOption);
    take(options.name, design.name);
    for (const CircuitInputRow& row : kCircuitInputSchema)
        take(options.circuit.*row.member, design.circuit.*row.member);
    take(options.model, design.model);
}

}  // namespace

DesignerOptions RunOptions(const DesignerOptions& options, const DesignInputs& over) {
    DesignerOptions run = options;
    // The units are fixed before either pass because both passes convert their design into
    // run.Units().
    run.units = options.units.value_or(over.units.value_or(options.design.units.value_or(UnitSystem::Metric)));
    // The design file goes first without override, then `over` with it; swapping the passes would
    // let the design file beat a batch line or a compare file.
    TakeDesign(run, InUnits(options.design, run.Units()), false);
    TakeDesign(run, InUnits(over, run.Units()), true);
    return run;
}

std::vector<std::string_view> StartupDriverValues(const DesignerOptions& options) {
    std::vector<std::string_view> keys;
    for (std::size_t i = 0; i < kInputCount; ++i) {
        // Only Checked rows count, and an input already given by the command line or by a design
        // is not left to the start-up driver.
        if (kInputSchema[i].Checked() && !options.inputs[i]) keys.push_back(kInputSchema[i].key);
    }
    return keys;
}

}  // namespace resonara
