#include "ui/program_arguments.h"

#include <string_view>

namespace resonara {
namespace {

constexpr std::string_view kProgramName = "resonara";
// Set from the CMake project's version, so the package and the program agree.
constexpr std::string_view kVersion = RESONARA_VERSION;

}  // namespace

std::string ProgramHelpText() {
    return "Usage: resonara [FILE]\n"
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
           "  A JSON object with any of the keys of the \"inputs\" object that\n"
           "  resonara-cli --json writes: \"Qts\", \"Qes\", \"Fs\", \"Vas\", \"Pmax\", \"Diameter\",\n"
           "  \"Xmax\", \"Dp\", \"Ports\" and \"Gain\" (numbers, in the units that \"units\"\n"
           "  names, metric when it names none), \"s\" (0.5, 0.6 or 0.7) and \"units\"\n"
           "  (\"metric\" or \"english\"), and an optional \"name\" for the design. The window\n"
           "  starts with the start-up values, applies the file's values, units and S\n"
           "  included, and does not calculate until you do; a file opened later is\n"
           "  calculated at once when a calculation has run. A file that cannot be read\n"
           "  shows one message box naming the file and the reason; the window then keeps\n"
           "  what it had.\n";
}

std::string ProgramVersionText() { return std::string(kProgramName) + " " + std::string(kVersion) + "\n"; }

std::optional<int> AnswerInformationRequest(int argc, char** argv, std::ostream& out) {
    if (argc < 2) return std::nullopt;
    const std::string_view request = argv[1];
    if (request == "--help" || request == "-h") {
        out << ProgramHelpText() << std::flush;
    } else if (request == "--version") {
        out << ProgramVersionText() << std::flush;
    } else {
        return std::nullopt;
    }
    return out ? 0 : 1;
}

}  // namespace resonara
