#include "cli/help_text.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "chart/overlay_palette.h"
#include "cli/options.h"
#include "engine/box_design.h"
#include "engine/number_text.h"

namespace resonara {
namespace {

// Column at which option descriptions start.
constexpr std::size_t kDescriptionColumn = 26;

std::string OptionLine(std::string_view option, std::string_view description) {
    std::string line = "  " + std::string(option);
    line.resize(std::max(line.size() + 1, kDescriptionColumn), ' ');
    return line + std::string(description) + "\n";
}

// An option too long for its column, its description on the lines below.
std::string OptionAlone(std::string_view option) { return "  " + std::string(option) + "\n"; }

// The input options with the metric start-up values as their defaults, so
// the text cannot drift from the record.
std::string InputLines() {
    BoxDesign startup;
    startup.ApplyStartupValues();
    std::string lines;
    for (std::size_t i = 0; i < kInputOptions.size(); ++i) {
        const InputOption& input = kInputOptions[i];
        lines += OptionLine(std::string(input.name) + " N", std::string(input.help) + " (default " +
                                                                FormatDouble(startup.*kDesignInputs[i].field) + ")");
    }
    return lines;
}

}  // namespace

std::string VersionText() { return std::string(kProgramName) + " " + RESONARA_VERSION + "\n"; }

std::string HelpText() {
    return std::string("Usage: ") + kProgramName +
           " [OPTION]...\n"
           "Designs a fourth-order bandpass enclosure: chamber volumes Vf and Vr, tuning Fb,\n"
           "passband edges Fl and Fh and port length Lp, with the output and maximum-output curves.\n"
           "\n"
           "Driver and port (--opt N or --opt=N; numbers are read as the window reads its fields):\n" +
           InputLines() +
           "  In English units the unit-bearing inputs are in ft3 and in, and their defaults are the\n"
           "  start-up values converted as the window shows them (e.g. --vas 6.574178352872).\n"
           "\n"
           "Design:\n" +
           OptionLine("--s 0.5|0.6|0.7", "alignment option S (default 0.7)") +
           OptionLine("--units metric|english", "unit system of inputs and results (default metric)") +
           OptionLine("--design FILE", "take the design from FILE, a JSON object with any keys of the") +
           OptionLine("", R"("inputs" that --json writes, and "name"; options given override it)") +
           "\n"
           "Batch:\n" +
           OptionLine("--batch", "read one design object per line from standard input and write one") +
           OptionLine("", "--json line for each, in order; the options are every line's defaults") +
           OptionLine("", "and --curves, --box, --addl-vf, --addl-vr apply to every line; a line") +
           OptionLine("", R"(that fails gives {"line": N, "error": "..."} and the rest go on)") +
           "\n"
           "Output:\n" +
           OptionLine("--json", "write one JSON object instead of the result lines; its \"figures\"") +
           OptionLine("", "are the minimum port diameter, the port's pipe resonance, the peak port") +
           OptionLine("", "air velocity at Pmax and at the power the box can take (Pmax, or less") +
           OptionLine("", "where the cone would pass Xmax) and where each occurs, and the ranges") +
           OptionLine("", "in whole Hz where the cone's excursion, not the heat, limits the output") +
           OptionLine("--curves", "with --json or --batch, add the curves, 990 samples from 10 Hz to") +
           OptionLine("", "999 Hz: output, excursion and thermal limits in dB, cone excursion in mm") +
           OptionLine("", "and port air velocity in m/s at Pmax, group delay in ms and the usable") +
           OptionLine("", "maximum output (the lower limit) in dB") +
           OptionLine("--csv FILE", "also write the curves to FILE as CSV") +
           "\n"
           "Box Calculator (volumes in liters or in3 as the units in force):\n" +
           OptionLine("--box", "add the box figures: port volume, totals, length, width, depths") +
           OptionLine("--addl-vf N", "with --box, additional front chamber volume (default 0)") +
           OptionLine("--addl-vr N", "with --box, additional rear chamber volume (default 0)") +
           "\n"
           "Chart (as the main window draws it after the calculation):\n" +
           OptionLine("--svg FILE", "write the chart to FILE as SVG") +
           OptionLine("--png FILE", "write the chart to FILE as PNG, painted as the window paints it") +
           OptionLine("--mode output|power", "with --svg or --png, the graph mode (default output)") +
           OptionLine("--region chart|window", "with --svg or --png, the chart alone, its title, labels and a") +
           OptionLine("", "small margin (default), or the window's whole 768 x 554 client area") +
           "\n"
           "Comparing designs:\n" +
           OptionLine("--compare FILE", "a design file to compare, repeatable, up to " +
                                            std::to_string(kMaxOverlayDesigns) + " files; the designs") +
           OptionLine("", "compared are these files alone, with the other options (a --design") +
           OptionLine("", "file among them) as the defaults of each, as with --batch. --svg and") +
           OptionLine("", "--png draw one chart with a curve per design, the output response in") +
           OptionLine("", "--mode output, the usable maximum output in --mode power, and a legend") +
           OptionLine("", "naming each by its \"name\" or its file's name; --json writes one line") +
           OptionLine("", "per design with its \"name\" first") +
           "\n"
           "Finding a design (a search of the buildable boxes):\n" +
           OptionLine("--search", "walk S 0.5, 0.6 and 0.7, the gains, the port diameters and 1 to") +
           OptionLine("", "--max-ports ports for the driver; keep for each S and gain the feasible") +
           OptionLine("", "port of the smallest box, and write the Pareto front of those (low Fl,") +
           OptionLine("", "small total volume, loud), best first for --goal: with --json a --json") +
           OptionLine("", "--box line per design with a \"search\" object, otherwise a table") +
           OptionLine("--drivers FILE", "search each driver of FILE, JSON Lines of designs with a \"name\"") +
           OptionLine("", "or the XML database of qspeakers, with the options as each driver's") +
           OptionLine("", "defaults; write each driver's best design, the best drivers first") +
           OptionLine("--threads N", "with --drivers, the worker threads (default every core)") +
           OptionLine("--max-volume V", "the box's Total Volume is at most V (liters | in3)") +
           OptionLine("--space WxHxD", "the box is built into a space of this outer width, height and") +
           OptionLine("", "depth (cm | in), the inner baffle a third wall across the depth") +
           OptionLine("--wall T", "with --space, the wall thickness (default 1.8 cm | 0.75 in)") +
           OptionLine("--max-port-velocity V", "usable peak port velocity at most V m/s (default 17)") +
           OptionLine("--min-port-resonance R", "port pipe resonance at least R times Fh (default 2)") +
           OptionLine("--min-loudness DB", "loudness, the lowest usable maximum output from Fl to Fh, at") +
           OptionLine("", "least DB") + OptionLine("--max-fl HZ", "Fl at most HZ") +
           OptionAlone("--gain-range MIN:MAX:STEP") + OptionLine("", "gains searched, dB (default 0:12:0.5)") +
           OptionAlone("--dp-range MIN:MAX:STEP") +
           OptionLine("", "port diameters searched (default 5:30:0.5 cm | 2:12:0.25 in)") +
           OptionLine("--max-ports N", "1 to N ports of each diameter (default 4)") +
           OptionAlone("--goal deepest|loudest|smallest") +
           OptionLine("", "order by Fl, by loudness or by total volume, ties broken by the") +
           OptionLine("", "others in the order deepest, loudest, smallest (default deepest)") +
           OptionLine("--top N", "keep the first N designs (drivers, with --drivers)") +
           OptionLine("--front-svg FILE", "draw the front, Fl against total volume with each design's") +
           OptionLine("", "loudness in colour, as SVG") + OptionLine("--front-png FILE", "the same as PNG") +
           "  A design is feasible when its box fits (--max-volume or --space), its ports fit\n"
           "  the front chamber and give no port-noise warning, its Lp is positive, its Vr\n"
           "  positive and finite, and it meets the limits above. The first designs (at most 8)\n"
           "  are drawn on one chart by --svg and --png, as --compare draws its files. Any line\n"
           "  a search writes opens as a design file (--design) and as a batch line.\n"
           "\n" +
           OptionLine("-h, --help", "show this help and exit") + OptionLine("--version", "show the version and exit") +
           "\n"
           "Files are replaced whole or not at all: each is written beside its target and renamed\n"
           "over it. An option value longer than " +
           std::to_string(kMaxValueLength) +
           " characters is refused.\n"
           "\n"
           "Exit status:\n"
           "  0   results written; a port-diameter warning is reported but is no failure\n"
           "  2   unknown option, missing value or text that is not a number; a bad design file;\n"
           "      more than " +
           std::to_string(kMaxOverlayDesigns) +
           " --compare files;\n"
           "      a zero driver value stopped the calculation; a --csv, --svg or --png FILE or\n"
           "      standard output cannot be written; with --batch, a line that failed; a search\n"
           "      that finds no feasible design (standard error names the limit that ruled out\n"
           "      the most designs)\n"
           "Errors and warnings go to standard error; results to standard output.\n";
}

}  // namespace resonara
