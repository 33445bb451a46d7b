#include "cli/designer.h"

#include <cstring>
#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>
#include <span>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/batch.h"
#include "cli/designer_run.h"
#include "cli/fd_output.h"
#include "cli/file_outputs.h"
#include "cli/help_text.h"
#include "cli/options.h"
#include "cli/reports.h"
#include "cli/search_command.h"
#include "design_io/escaped_text.h"
#include "design_io/output_file.h"
#include "design_io/output_target.h"
#include "engine/listed_text.h"

namespace resonara {
namespace {

int UsageError(std::ostream& err, const std::string& error) {
    err << kProgramName << ": " << error << "; try '" << kProgramName << " --help'\n";
    return kExitFailure;
}

int Failure(std::ostream& err, const std::string& error) {
    err << kProgramName << ": " << error << '\n';
    return kExitFailure;
}

// The run's own message, exactly as its box would show it.
int StoppedRun(std::ostream& err, const DesignerRun& run) {
    for (const std::string& message : run.messages) {
        err << message << '\n';
    }
    return kExitFailure;
}

// A file that an option names and the runs are written to.
struct RunFile {
    std::string_view option;
    std::optional<std::string> DesignerOptions::*path;
    FileContents contents;
};

constexpr RunFile kRunFiles[] = {
    {"--csv", &DesignerOptions::csvPath, CsvContents},
    {"--svg", &DesignerOptions::svgPath, ChartSvg},
    {"--png", &DesignerOptions::pngPath, ChartPng},
};

// The files the options ask for, of the runs given; both outlive the list.
std::vector<FileOutput> RunFiles(const DesignerOptions& options, std::span<const NamedRun> runs) {
    std::vector<FileOutput> outputs;
    for (const RunFile& file : kRunFiles) {
        if (const std::optional<std::string>& path = options.*file.path) {
            outputs.push_back({file.option, *path, [&options, runs, contents = file.contents](std::string& error) {
                                   return contents(options, runs, error);
                               }});
        }
    }
    return outputs;
}

// The messages of a run that stopped, on one line.
std::string StopMessages(const DesignerRun& run) {
    std::string text;
    for (const std::string& message : run.messages) text += (text.empty() ? "" : " ") + message;
    return text;
}

// The name a comparison shows for a design: its own, or its file's name.
std::string CompareName(const std::string& path, const DesignInputs& design) {
    if (design.name && !design.name->empty()) return *design.name;
    return std::filesystem::path(path).filename().string();
}

// The line naming the driver values that a design file left to the start-up driver; empty when none.
std::string StartupDriverNote(const std::string& path, const DesignerOptions& run) {
    const std::vector<std::string_view> keys = StartupDriverValues(run);
    if (keys.empty()) return {};
    return std::string(kProgramName) + ": " + Escaped(path) + ": " +
           Listed(keys, [](std::string_view key) { return std::string(key); }) + " taken from the start-up driver\n";
}

// Each compared design run with the options as its defaults, as a batch line
// is; the first file that cannot be read or whose run stops ends it. `notes`
// gathers the compared files' start-up driver notes.
std::string RunCompared(const DesignerOptions& options, std::vector<NamedRun>& runs, std::string& notes) {
    for (const std::string& path : options.comparePaths) {
        const DesignRead read = ReadDesignFile(path);
        if (!read.error.empty()) return "--compare: " + read.error;
        NamedRun& named =
            runs.emplace_back(NamedRun{CompareName(path, read.design), RunOptions(options, read.design), {}});
        notes += StartupDriverNote(path, named.options);
        named.run = RunDesign(named.options);
        if (named.run.Stopped()) return "--compare: " + Escaped(path) + ": " + StopMessages(named.run);
    }
    return {};
}

void WriteReports(const DesignerOptions& options, std::span<const NamedRun> runs, std::ostream& out,
                  std::ostream& err) {
    for (const NamedRun& named : runs) {
        if (options.json) {
            WriteJsonReport(out, named.options, named.run, named.name);
            continue;
        }
        if (options.Compares()) {
            if (&named != &runs.front()) out << '\n';
            out << "Design: " << Escaped(named.name) << '\n';
        }
        WritePlainReport(out, err, named.run);
    }
}

// `note` names what the --design file left to the start-up driver; it follows
// the checks of the outputs, so that a refused run says only why.
int DesignOnce(const DesignerOptions& options, const std::string& note, std::ostream& out, std::ostream& err) {
    if (std::string problem = OutputProblem(RunFiles(options, {}), GuardedFiles(options)); !problem.empty()) {
        return Failure(err, problem);
    }
    err << note;
    std::vector<NamedRun> runs;
    if (options.Compares()) {
        std::string notes;
        if (std::string problem = RunCompared(options, runs, notes); !problem.empty()) {
            return Failure(err, problem);
        }
        err << notes;
    } else {
        const DesignerOptions run = RunOptions(options);
        runs.push_back({{}, run, RunDesign(run)});
        if (runs.front().run.Stopped()) {
            return StoppedRun(err, runs.front().run);
        }
    }
    if (std::string problem = WriteOutputs(RunFiles(options, runs)); !problem.empty()) {
        return Failure(err, problem);
    }
    WriteReports(options, runs, out, err);
    return kExitSuccess;
}

int Dispatch(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    ParsedOptions parsed = ParseOptions(args);
    if (!parsed.error.empty()) {
        return UsageError(err, parsed.error);
    }
    DesignerOptions& options = parsed.options;
    if (options.help) {
        out << HelpText();
        return kExitSuccess;
    }
    if (options.version) {
        out << VersionText();
        return kExitSuccess;
    }
    if (options.designPath) {
        const DesignRead design = ReadDesignFile(*options.designPath);
        if (!design.error.empty()) {
            return Failure(err, design.error);
        }
        options.design = design.design;
    }
    if (options.Searches()) {
        return RunSearch(RunOptions(options), out, err);
    }
    // Each compared file is named with what it leaves out instead.
    const std::string note =
        options.designPath && !options.Compares() ? StartupDriverNote(*options.designPath, RunOptions(options)) : "";
    if (options.batch) {
        err << note;
        const bool allSucceeded = RunBatch(options, in, out);
        if (in.bad()) {
            return Failure(err, "cannot read standard input");
        }
        return allSucceeded ? kExitSuccess : kExitFailure;
    }
    return DesignOnce(options, note, out, err);
}

}  // namespace

int RunDesigner(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    const int status = Dispatch(args, in, out, err);
    if (!out.flush()) {
        // errno is long gone by now; a stream on a file descriptor kept the reason.
        const auto* fdOutput = dynamic_cast<const FdOutputBuffer*>(out.rdbuf());
        const int error = fdOutput != nullptr ? fdOutput->Error() : 0;
        return Failure(err, std::string("cannot write standard output") + (error != 0 ? ": " : "") +
                                (error != 0 ? std::strerror(error) : ""));
    }
    return status;
}

int RunDesigner(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::istringstream nothing;
    return RunDesigner(args, nothing, out, err);
}

}  // namespace resonara
