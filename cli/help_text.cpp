/*
 * Builds the text of --help and --version. Fixed prose is joined with lines generated from the
 * program's own tables: the input schema with its start-up defaults, the circuit input schema and
 * the figure table, so the help follows those tables as they change. OptionLine is the common
 * formatter. Every option line, and every continuation line given an empty option, puts its
 * description at kDescriptionColumn. FigureLines wraps one long sentence into such continuation
 * lines, and OptionAlone serves options too long for the column.
 */
#include "cli/help_text.h"

#include <algorithm>
#include <cstddef>
#include <sstream>
#include <string_view>
#include <vector>

#include "chart/overlay_palette.h"
#include "cli/options.h"
#include "engine/box_design.h"
#include "engine/figure_table.h"
#include "engine/input_schema.h"
#include "engine/number_text.h"

namespace resonara {
namespace {

// Column at which option descriptions start.
constexpr std::size_t kDescriptionColumn = 26;
// The longest description line a wrapped sentence gets.
constexpr std::size_t kWrapColumn = 72;

// Pads the indented option with spaces up to kDescriptionColumn, but always by at least one space,
// so an option that reaches the column still stays apart from its description.
std::string OptionLine(std::string_view option, std::string_view description) {
    std::string line = "  " + std::string(option);
    // E.g. "--json" gives "  --json", 8 characters, padded to 26; "--gain-range MIN:MAX:STEP"
    // gives 27 characters, padded to 28, which would push its description two columns right, so
    // such options go through OptionAlone. An empty option gives 2 characters padded to 26, which
    // makes a continuation line.
    line.resize(std::max(line.size() + 1, kDescriptionColumn), ' ');
    return line + std::string(description) + "\n";
}

// An option too long for its column, its description on the lines below.
std::string OptionAlone(std::string_view option) { return "  " + std::string(option) + "\n"; }

// The input options with the metric start-up values as their defaults, so
// the text cannot drift from the record.
std::string InputLines() {
    // A record given the start-up values supplies each default, read through the row's pointer to
    // member.
    BoxDesign startup;
    // The record holds the metric start-up values; the text below says that English defaults are
    // these values converted, so they are not listed.
    startup.ApplyStartupValues();
    std::string lines;
    // One line per schema row, in schema order: the option followed by " N", then its help with
    // the default as FormatDouble formats it.
    for (const InputRow& input : kInputSchema) {
        lines += OptionLine(std::string(input.option) + " N",
                            InputHelp(input) + " (default " + FormatDouble(startup.*input.member) + ")");
    }
    return lines;
}

// Unlike InputLines, this consults no record, so these lines show no default.
std::string CircuitInputLines() {
    std::string lines;
    for (const CircuitInputRow& input : kCircuitInputSchema) {
        lines += OptionLine(std::string(input.option) + " N", input.help);
    }
    return lines;
}

// The figures of --json's "figures", from the figure table, as a sentence
// wrapped at kWrapColumn: "are the minimum port diameter, ..., and the ranges ...".
std::string FigureLines() {
    // The figure table's help phrases come first, in table order, then two fixed phrases for the
    // excursion-limited ranges and port_fits, the same order in which WriteFigures writes those
    // keys after the table rows.
    std::vector<std::string> phrases;
    for (const FigureRow& figure : kFigureTable) phrases.emplace_back(figure.help);
    phrases.emplace_back("the ranges in whole Hz where the cone's excursion, not the heat, limits the output");
    // A raw string, so the quotes around port_fits need no escaping.
    phrases.emplace_back(R"("port_fits", whether the ports fit the box's front chamber)");
    std::string sentence = "are";
    for (std::size_t i = 0; i < phrases.size(); ++i) {
        // Joins the phrases as a list: the first after "are ", the last after ", and ", the others
        // after ", "; phrases A, B and C give "are A, B, and C".
        sentence += (i == 0 ? " " : i + 1 == phrases.size() ? ", and " : ", ") + phrases[i];
    }
    // lines collects the finished lines; line is the one being filled, and each goes through
    // OptionLine with an empty option so it is indented to the description column.
    std::string lines;
    std::string line;
    // Reading word by word splits on whitespace, so runs of spaces inside a phrase collapse to one
    // and lines break only between words.
    std::istringstream words(sentence);
    for (std::string word; words >> word;) {
        // A word starts a new line when the current line plus a space plus the word would pass
        // kWrapColumn; the empty-line test means a single word longer than kWrapColumn is still
        // placed, alone on a line past the limit, instead of emitting an empty line.
        if (!line.empty() && line.size() + 1 + word.size() > kWrapColumn) {
            lines += OptionLine("", line);
            line.clear();
        }
        // The first word of a line gets no leading space.
        line += (line.empty() ? "" : " ") + word;
    }
    // The last, partial line is always emitted; it is never empty because the sentence starts with
    // "are".
    return lines + OptionLine("", line);
}

}  // namespace

// The program name, a space and the RESONARA_VERSION text, then a newline.
std::string VersionText() { return std::string(kProgramName) + " " + RESONARA_VERSION + "\n"; }

// Joins fixed sections in the order usage, driver and port, circuit, design, batch, output, Box
// Calculator, build, chart, compare, search, help and version, file replacement and exit status.
// The --compare limit, the value-length limit and the --wall defaults under Building the box come
// from the constants they describe; the rest is literal text.
std::string HelpText() {
    // The std::string on the left makes every following + a string append, evaluated left to
    // right; adjacent literals join at compile time, so only the generated pieces and numbers need
    // a +. The std::string("Usage: ") wrapper is needed because kProgramName is a plain pointer,
    // and a pointer cannot be added to a literal.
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
           "Circuit model and impedance (each optional, refused unless above 0):\n" +
           CircuitInputLines() + OptionAlone("--model original|circuit") +
           OptionLine("", "the formulas of the curves: the original lossless ones, exact") +
           OptionLine("", "(default), or one circuit with the losses and the coil above; the") +
           OptionLine("", "alignment is the design's either way") +
           "  With --re the figures add impedance_peaks_hz, impedance_min_hz (the tuning a\n"
           "  measurement reads) and impedance_peaks_ohm, and --curves adds impedance_ohm\n"
           "  and impedance_phase_deg.\n"
           "\n"
           "Design:\n" +
           OptionLine("--s 0.5|0.6|0.7", "alignment option S (default 0.7)") +
           OptionLine("--units metric|english", "unit system of the results and of the values given here") +
           OptionLine("", "(default: the units a design file or line names, else metric)") +
           OptionLine("--design FILE", "take the design from FILE, a JSON object with any keys of the") +
           OptionLine("", R"("inputs" that --json writes, and "name", or a whole --json line;)") +
           OptionLine("", "options given override it") +
           "  A design file's or line's numbers are in its own \"units\" (metric when it names\n"
           "  none) and are converted into those of the results as the window's Units menu\n"
           "  converts its fields. A file that leaves out driver values (Qts to Xmax) gets\n"
           "  the start-up driver's, and one line on standard error names them.\n" +
           "\n"
           "Batch:\n" +
           OptionLine("--batch", "read one design object per line from standard input and write one") +
           OptionLine("", "--json line for each, in order; the options are every line's defaults") +
           OptionLine("", "and --curves, --box, --build and its options apply to every line; a line") +
           OptionLine("", R"(that fails gives {"line": N, "error": "..."} and the rest go on)") +
           "\n"
           "Output:\n" +
           OptionLine("--json", "write one JSON object instead of the result lines; its \"figures\"") + FigureLines() +
           OptionLine("--curves", "with --json or --batch, add the curves, 990 samples from 10 Hz to") +
           OptionLine("", "999 Hz: output, excursion and thermal limits in dB, cone excursion in mm") +
           OptionLine("", "and port air velocity in m/s at Pmax, group delay in ms and the usable") +
           OptionLine("", "maximum output (the lower limit) in dB") +
           OptionLine("--csv FILE", "also write the curves to FILE as CSV (with --build, the cut list)") +
           "\n"
           "Box Calculator (volumes in liters or in3 as the units in force):\n" +
           OptionLine("--box", "add the box figures: port volume, totals, length, width, depths") +
           OptionLine("--addl-vf N", "with --box or --build, additional front chamber volume (default 0)") +
           OptionLine("--addl-vr N", "with --box or --build, additional rear chamber volume (default 0)") +
           "\n"
           "Building the box (lengths in cm or in as the units in force):\n" +
           OptionLine("--build", "add a plan to build the Box Calculator's box: the inside and outside") +
           OptionLine("", "sizes, a cut list (front and back overlap the sides, top and bottom sit") +
           OptionLine("", "between the sides, the inner baffle inside them), the driver's hole, the") +
           OptionLine("", "ports' holes and whether the ports fit the front chamber, with advice") +
           OptionLine("", "when they do not; --csv writes the cut list and --svg and --png a") +
           OptionLine("", "drawing of the box instead of the chart") +
           OptionLine("--wall T", "with --build, the thickness of every board (default " +
                                      FormatDouble(kDefaultWall_cm) + " cm | " + FormatDouble(kDefaultWall_in) +
                                      " in)") +
           OptionLine("--space WxHxD", "with --build, build into a space of this outer width, height and") +
           OptionLine("", "depth: the box takes its inner width and height and the depth the") +
           OptionLine("", "chambers need") +
           OptionLine("--cutout N", "with --build, the driver's cut-out diameter from its data sheet") +
           OptionLine("", "(default the cone's Diameter)") +
           "\n"
           "Chart (as the main window draws it after the calculation):\n" +
           OptionLine("--svg FILE", "write the chart to FILE as SVG") +
           OptionLine("--png FILE", "write the chart to FILE as PNG, painted as the window paints it") +
           OptionLine("--mode output|power", "with --svg or --png, the graph mode (default output)") +
           OptionLine("--mode impedance", "with --svg or --png and --re, the voice-coil impedance |Zvc|") +
           OptionLine("", "in ohm, of each design with --compare") +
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
           "Files are replaced all together or not at all: each is written beside its target, and\n"
           "when all are written they are renamed over their targets. An option value longer than\n" +
           std::to_string(kMaxValueLength) +
           " characters is refused.\n"
           "\n"
           "Exit status:\n"
           "  0   results written; a port-diameter warning, or ports that do not fit the box,\n"
           "      are reported but are no failure\n"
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
