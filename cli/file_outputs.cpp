/*
 * Checks and writes the files one invocation produces. GuardedFiles lists what must not be
 * replaced. OutputProblem checks every target against that list and against each other before
 * anything is made. WriteOutputs first makes all contents, then stages and commits them through
 * one OutputFileSet.
 */
#include "cli/file_outputs.h"

#include <vector>

#include "design_io/escaped_text.h"
#include "design_io/output_file.h"

namespace resonara {
namespace {

std::string CannotWrite(const FileOutput& output, const std::string& reason) {
    return std::string(output.option) + ": cannot write " + Quoted(output.path) + ": " + reason;
}

}  // namespace

std::vector<GuardedFile> GuardedFiles(const DesignerOptions& options) {
    std::vector<GuardedFile> guarded = StandardStreamFiles();
    const auto guard = [&](const std::string& path, const char* what) {
        // Only a path that FileIdOf can identify is guarded; a path it returns nothing for is left
        // off the list.
        if (const std::optional<FileId> id = FileIdOf(path)) guarded.push_back({*id, what});
    };
    if (options.designPath) guard(*options.designPath, "the --design file");
    for (const std::string& path : options.comparePaths) guard(path, "a --compare file");
    if (options.driversPath) guard(*options.driversPath, "the --drivers file");
    return guarded;
}

std::string OutputProblem(std::span<const FileOutput> outputs, std::span<const GuardedFile> guarded) {
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const FileOutput& output = outputs[i];
        if (std::string problem = OutputTargetProblem(output.path, guarded); !problem.empty()) {
            return CannotWrite(output, problem);
        }
        // Each output is compared only with those before it, after its own target check: if
        // outputs 0 and 2 name one file, the clash shows at i = 2 as option 0 "and" option 2.
        for (std::size_t j = 0; j < i; ++j) {
            if (SameOutputTarget(outputs[j].path, output.path)) {
                return std::string(outputs[j].option) + " and " + std::string(output.option) + " name the same file " +
                       Quoted(output.path);
            }
        }
    }
    return {};
}

std::string WriteOutputs(std::span<const FileOutput> outputs) {
    std::vector<std::string> contents;
    contents.reserve(outputs.size());
    for (const FileOutput& output : outputs) {
        std::string problem;
        std::optional<std::string> made = output.contents(problem);
        if (!made) return CannotWrite(output, problem);
        contents.push_back(std::move(*made));
    }
    // Every contents function has already run, so a failure there leaves every file untouched;
    // with no outputs, no set is made at all.
    if (outputs.empty()) return {};
    OutputFileSet set;
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        if (std::string problem = set.Stage(outputs[i].path, contents[i]); !problem.empty()) {
            return CannotWrite(outputs[i], problem);
        }
    }
    if (const std::optional<OutputFileSet::Failure> failure = set.Commit()) {
        return CannotWrite(outputs[failure->file], failure->reason);
    }
    return {};
}

}  // namespace resonara
