// Fuzz target for the command-line designer, run in-process.
//
// Every input is an argument vector (sandboxed_arguments.h), optionally
// followed by a record separator byte (0x1e) and a text: the contents of the
// design files that --design and --compare name, of the driver file that
// --drivers names (JSON Lines, or the qspeakers XML database when it starts
// with '<') and the standard input that --batch reads. The designer may refuse
// it but must not crash, hang or leak, and it keeps its promises: exit status 0
// or 2; an error text ends with a newline; on 0 a report and no error text but
// the port warning of a plain report (a search may name skipped drivers, a
// design file the values it left to the start-up driver); every JSON line of
// the report is one JSON text in UTF-8 (nlohmann::json::accept); a batch writes
// only JSON lines, and fails only with a line that names its error; any other
// failure writes nothing on standard output and no file; every SVG it writes is
// an XML 1.0 document; no temporary file is left beside the outputs; a second
// run on the same input gives the same outcome. Searches of grids far larger
// than the default one are not run: the grid's size is the option parser's
// business, and their time the fuzzer's loss.
//
// Files named by --csv and the other FILE options of the help text land in
// <RESONARA_FUZZ_DIR or /tmp/resonara-fuzz>/<pid>.
// The working directory stays as it is: libFuzzer reads its corpus, dictionary
// and artifact paths relative to it, some after LLVMFuzzerInitialize.

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/designer.h"
#include "cli/options.h"
#include "engine/messages.h"
#include "fuzz/check.h"
#include "fuzz/sandboxed_arguments.h"
#include "fuzz/xml_document.h"

namespace resonara::fuzz {
namespace {

constexpr const char* kSandboxVariable = "RESONARA_FUZZ_DIR";
constexpr const char* kDefaultSandboxRoot = "/tmp/resonara-fuzz";
// Ends the arguments of an input; the JSON text follows.
constexpr char kJsonSeparator = '\x1e';
// The options that name files the run reads, whose sandboxed files hold the text.
constexpr std::string_view kDesignOptions[] = {"--design", "--compare", "--drivers"};
// The options that name files to write, and the sandboxed file of each.
constexpr std::string_view kOutputOptions[] = {"--csv", "--svg", "--png", "--front-svg", "--front-png"};
constexpr std::string_view kSvgOption = "--svg";
// The most designs of a search that is run: the default grid's, and not many more.
constexpr std::size_t kMaxFuzzedSearchDesigns = 16000;
constexpr std::size_t kMaxFuzzedDrivers = 4;

// Where the files of a run go and which options name them.
struct Sandbox {
    std::string directory;
    std::set<std::string, std::less<>> fileOptions;
};

Sandbox& TheSandbox() {
    static Sandbox sandbox;
    return sandbox;
}

std::string HelpText() {
    std::ostringstream out;
    std::ostringstream err;
    RunDesigner({"--help"}, out, err);
    return out.str();
}

void PrepareSandbox() {
    Sandbox& sandbox = TheSandbox();
    sandbox.fileOptions = FileOptionsOf(HelpText());
    if (sandbox.fileOptions.empty()) {
        Fail("the help text names no FILE option, so the sandbox cannot tell which arguments name files");
    }
    const char* root = std::getenv(kSandboxVariable);
    const std::filesystem::path directory =
        std::filesystem::path(root != nullptr && *root != '\0' ? root : kDefaultSandboxRoot) / std::to_string(getpid());
    std::filesystem::create_directories(directory);
    sandbox.directory = directory.string();
}

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;

    bool operator==(const Outcome&) const = default;
};

Outcome Design(const std::vector<std::string>& args, const std::string& json) {
    std::istringstream in(json);
    std::ostringstream out;
    std::ostringstream err;
    Outcome outcome;
    outcome.status = RunDesigner(args, in, out, err);
    outcome.out = out.str();
    outcome.err = err.str();
    return outcome;
}

std::string Describe(const std::vector<std::string>& args) {
    std::string text = "resonara-cli";
    for (const std::string& arg : args) {
        text += " " + Quoted(arg);
    }
    return text;
}

std::vector<std::string_view> LinesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t end; (end = text.find('\n')) != std::string_view::npos; text.remove_prefix(end + 1)) {
        lines.push_back(text.substr(0, end));
    }
    return lines;
}

// Every line of a JSON report is one JSON text; a batch fails only with a line naming an error.
void CheckJsonLines(const std::string& command, const Outcome& outcome) {
    bool lineError = false;
    for (const std::string_view line : LinesOf(outcome.out)) {
        if (!nlohmann::json::accept(line)) {
            Fail(command + " wrote a JSON line that is not JSON: " + Quoted(std::string(line)));
        }
        lineError = lineError || line.starts_with("{\"line\":");
    }
    if (lineError != (outcome.status == kExitFailure)) {
        Fail(command + " exited with " + std::to_string(outcome.status) + " after " + Quoted(outcome.out));
    }
}

// What the arguments make, when the options are read: a batch run, a search or another.
enum class RunKind { Other, Batch, Search, JsonSearch };

RunKind KindOf(const std::vector<std::string>& args) {
    const ParsedOptions parsed = ParseOptions(args);
    const DesignerOptions& o = parsed.options;
    if (!parsed.error.empty() || o.help || o.version) return RunKind::Other;
    if (o.batch) return RunKind::Batch;
    if (o.Searches()) return o.json ? RunKind::JsonSearch : RunKind::Search;
    return RunKind::Other;
}

// Whether a search the arguments ask for is one worth the fuzzer's time: the
// size of its grid at most that of the default one (or a little more), and few drivers.
bool SearchTooLong(const std::vector<std::string>& args, const std::string& text) {
    const ParsedOptions parsed = ParseOptions(args);
    if (!parsed.error.empty() || !parsed.options.Searches()) return false;
    const auto count = [](const std::optional<SearchRange>& range, std::size_t otherwise) {
        return range ? RangeCount(*range) : otherwise;
    };
    const std::size_t designs = kSOptions.size() * count(parsed.options.gainRange, 25) *
                                count(parsed.options.dpRange, 51) *
                                static_cast<std::size_t>(parsed.options.maxPorts.value_or(kDefaultMaxPorts));
    // A line of JSON Lines or a <speaker> element of XML each may be a driver.
    std::size_t drivers = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    for (std::size_t at = text.find("<speaker"); at != std::string::npos; at = text.find("<speaker", at + 1)) ++drivers;
    if (!parsed.options.driversPath) drivers = 1;
    return designs > kMaxFuzzedSearchDesigns || drivers > kMaxFuzzedDrivers;
}

// Standard error of a search that succeeded: whole lines, each the program's own.
void CheckSearchErrors(const std::string& command, const Outcome& outcome) {
    for (const std::string_view line : LinesOf(outcome.err)) {
        if (!line.starts_with("resonara-cli: ")) {
            Fail(command + " succeeded with an error line not its own: " + Quoted(std::string(line)));
        }
    }
}

// Standard error less the notes of design files that left driver values to
// the start-up driver, which any run may write.
std::string WithoutStartupDriverNotes(const std::string& err) {
    std::string kept;
    for (const std::string_view line : LinesOf(err)) {
        if (line.starts_with("resonara-cli: ") && line.ends_with(" taken from the start-up driver")) continue;
        kept += std::string(line) + '\n';
    }
    return kept;
}

void CheckOutcome(const std::vector<std::string>& args, const Outcome& run) {
    const std::string command = Describe(args);
    if (!run.err.empty() && !run.err.ends_with('\n')) {
        Fail(command + " wrote an error without a newline: " + Quoted(run.err));
    }
    Outcome outcome = run;
    outcome.err = WithoutStartupDriverNotes(run.err);
    if (outcome.status != kExitSuccess && outcome.status != kExitFailure) {
        Fail(command + " returned exit status " + std::to_string(outcome.status));
    }
    const RunKind kind = KindOf(args);
    if (kind == RunKind::Batch && outcome.err.empty()) {
        CheckJsonLines(command, outcome);
        return;
    }
    if ((kind == RunKind::Search || kind == RunKind::JsonSearch) && outcome.status == kExitSuccess) {
        if (outcome.out.empty()) Fail(command + " succeeded without a design");
        CheckSearchErrors(command, outcome);
        if (kind == RunKind::JsonSearch) CheckJsonLines(command, outcome);
        return;
    }
    if (outcome.status == kExitFailure) {
        if (!outcome.out.empty() || outcome.err.empty()) {
            Fail(command + " failed with output " + Quoted(outcome.out) + " and error " + Quoted(outcome.err));
        }
        return;
    }
    const bool json = outcome.out.starts_with('{');
    const bool quiet = outcome.err.empty() || (!json && outcome.err == std::string(kPortWarningMessage) + "\n");
    if (outcome.out.empty() || !quiet) {
        Fail(command + " succeeded with output " + Quoted(outcome.out) + " and error " + Quoted(outcome.err));
    }
    if (!json) return;
    // One object, or with --compare one per design, each on its own line.
    for (const std::string_view line : LinesOf(outcome.out)) {
        if (!line.ends_with('}') || !nlohmann::json::accept(line)) {
            Fail(command + " wrote a JSON report that is not JSON: " + Quoted(std::string(line)));
        }
    }
    if (!outcome.out.ends_with("}\n")) Fail(command + " wrote a JSON report without its last newline");
}

// The sandboxed file of a FILE option: "--csv" writes <sandbox>/csv.
std::string SandboxedFile(std::string_view option) {
    return TheSandbox().directory + "/" + std::string(option.substr(2));
}

// Writes the design files that a sandboxed --design and --compare name.
void WriteDesignFiles(const std::string& json) {
    for (const std::string_view option : kDesignOptions) {
        std::ofstream(SandboxedFile(option), std::ios::binary | std::ios::trunc) << json;
    }
}

void RemoveOutputFiles() {
    for (const std::string_view option : kOutputOptions) std::filesystem::remove(SandboxedFile(option));
}

// Files are written all or none, and whole: a failure leaves none, an SVG is
// an XML document, and nothing else is left in the sandbox.
void CheckFiles(const std::string& command, const Outcome& outcome) {
    for (const std::string_view option : kOutputOptions) {
        if (outcome.status == kExitFailure && std::filesystem::exists(SandboxedFile(option))) {
            Fail(command + " failed but wrote the file of " + std::string(option));
        }
    }
    std::ifstream svg(SandboxedFile(kSvgOption), std::ios::binary);
    if (svg) {
        const std::string document((std::istreambuf_iterator<char>(svg)), std::istreambuf_iterator<char>());
        if (const std::string problem = XmlProblem(document); !problem.empty()) {
            Fail(command + " wrote an SVG that is no XML document: " + problem);
        }
    }
    std::set<std::string, std::less<>> expected;
    for (const auto& options :
         {std::span<const std::string_view>(kDesignOptions), std::span<const std::string_view>(kOutputOptions)}) {
        for (const std::string_view option : options) expected.insert(std::string(option.substr(2)));
    }
    for (const auto& entry : std::filesystem::directory_iterator(TheSandbox().directory)) {
        if (!expected.contains(entry.path().filename().string())) {
            Fail(command + " left " + Quoted(entry.path().filename().string()) + " beside its files");
        }
    }
}

// One run with the files of the last one gone, checked.
Outcome CheckedDesign(const std::vector<std::string>& args, const std::string& json) {
    RemoveOutputFiles();
    const Outcome outcome = Design(args, json);
    CheckOutcome(args, outcome);
    CheckFiles(Describe(args), outcome);
    return outcome;
}

}  // namespace
}  // namespace resonara::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    resonara::fuzz::PrepareSandbox();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace resonara::fuzz;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t separator = input.find(kJsonSeparator);
    const std::string json(separator == std::string_view::npos ? std::string_view() : input.substr(separator + 1));
    std::vector<std::string> args = SplitArguments(input.substr(0, separator));
    SandboxFiles(args, TheSandbox().fileOptions, TheSandbox().directory);
    if (SearchTooLong(args, json)) return 0;
    WriteDesignFiles(json);
    const Outcome first = CheckedDesign(args, json);
    if (!(CheckedDesign(args, json) == first)) {
        Fail(Describe(args) + " gave another outcome the second time");
    }
    return 0;
}
