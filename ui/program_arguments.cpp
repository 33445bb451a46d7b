/*
 * Produces the help and version texts, and decides from the first argument alone whether to answer
 * with one of them. The help's design-file paragraph is built at run time from the input schema's
 * keys and wrapped by a small word-filler; the rest of the help is fixed text.
 * AnswerInformationRequest writes the answer and turns the stream's state into the exit status.
 */
#include "ui/program_arguments.h"

#include <sstream>
#include <string_view>

#include "engine/input_schema.h"
#include "engine/listed_text.h"

namespace resonara {
namespace {

constexpr std::string_view kProgramName = "resonara";
// Set from the CMake project's version, so the package and the program agree.
constexpr std::string_view kVersion = RESONARA_VERSION;
// The widest line of a paragraph of the help, after its indent.
constexpr std::size_t kWrapColumn = 75;

// The design file's input keys, from the input schema: "Qts", "Qes", ... and "Gain".
std::string InputKeys() {
    // Quotes each schema key, then hands the keys to Listed to join.
    return Listed(kInputSchema, [](const InputRow& input) { return "\"" + std::string(input.key) + "\""; });
}

// `text` wrapped at kWrapColumn, each line indented by two blanks.
std::string Paragraph(const std::string& text) {
    // Greedy fill. The words are split on any whitespace, so line breaks and runs of blanks in the
    // text collapse to one blank. A word joins the current line while the line plus a blank plus
    // the word stays within 75; otherwise the line is flushed first. With a line of 70 characters,
    // a 5-letter word makes 76 and starts a new line, while a 4-letter word makes 75 and stays. A
    // word longer than 75 still gets a line of its own.
    std::string lines;
    std::string line;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        if (!line.empty() && line.size() + 1 + word.size() > kWrapColumn) {
            lines += "  " + line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    // The last line is flushed unconditionally, so empty text yields two blanks and a line break.
    return lines + "  " + line + "\n";
}

}  // namespace

std::string ProgramHelpText() {
    // The fixed part ends mid-sentence, and the wrapped paragraph finishes it with the list of
    // keys.
    return std::string(
               "Usage: resonara [FILE]\n"
               "Designs a fourth-order bandpass loudspeaker enclosure in a window: type the\n"
               "driver's Thiele-Small parameters, pick the alignment S and press Calculate for\n"
               "the chamber volumes, the tuning, the passband edges, the port length and the\n"
               "response and maximum-output charts.\n"
               "\n"
               "  FILE                   open the design in FILE (see \"Design file\" below)\n"
               "  -h, --help             show this help and exit\n"
               "      --version          show the version and exit\n"
               "\n"
               "Keys in the window:\n"
               "  Ctrl+S                 keep the design (its inputs, S and units) in a design file\n"
               "  Ctrl+O                 open a design file; dropping one on the window does the same\n"
               "  F10                    take the menu bar, as Alt does\n"
               "\n"
               "Design file:\n"
               "  A JSON object with any of the keys of the \"inputs\" object that\n") +
           Paragraph("resonara-cli --json writes: " + InputKeys() +
                     " (numbers, in the units that \"units\" names, metric when it names none), \"s\" (0.5, 0.6 "
                     "or 0.7) and \"units\" (\"metric\" or \"english\"), and an optional \"name\" for the design. "
                     "The window starts with the start-up values, applies the file's values, units and S included, "
                     "and does not calculate until you do; a file opened later is calculated at once when a "
                     "calculation has run. A file that cannot be read shows one message box naming the file and "
                     "the reason; the window then keeps what it had.");
}

std::string ProgramVersionText() { return std::string(kProgramName) + " " + std::string(kVersion) + "\n"; }

std::optional<int> AnswerInformationRequest(int argc, char** argv, std::ostream& out) {
    // With no argument after the program name there is nothing to answer.
    if (argc < 2) return std::nullopt;
    // Only argv[1] is looked at: anything after it is ignored, and a file name or an unknown
    // option in that place leaves start-up to the window.
    const std::string_view request = argv[1];
    if (request == "--help" || request == "-h") {
        out << ProgramHelpText() << std::flush;
    } else if (request == "--version") {
        out << ProgramVersionText() << std::flush;
    } else {
        return std::nullopt;
    }
    // If the write or the flush left the stream in a failed state, the exit status is 1; otherwise
    // it is 0.
    return out ? 0 : 1;
}

}  // namespace resonara
