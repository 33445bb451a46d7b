#include "cli/file_outputs.h"

#include <vector>

#include "cli/output_file.h"
#include "design_io/escaped_text.h"

namespace resonara {
namespace {

std::string CannotWrite(const FileOutput& output, const std::string& reason) {
    return std::string(output.option) + ": cannot write " + Quoted(output.path) + ": " + reason;
}

}  // namespace

std::string OutputProblem(std::span<const FileOutput> outputs) {
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const FileOutput& output = outputs[i];
        if (std::string problem = OutputTargetProblem(output.path); !problem.empty()) {
            return CannotWrite(output, problem);
        }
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
    std::vector<StagedFile> staged;
    staged.reserve(outputs.size());
    for (const FileOutput& output : outputs) {
        std::string problem;
        const std::optional<std::string> contents = output.contents(problem);
        if (!contents) return CannotWrite(output, problem);
        staged.emplace_back();
        if (problem = staged.back().Stage(output.path, *contents); !problem.empty()) {
            return CannotWrite(output, problem);
        }
    }
    for (std::size_t i = 0; i < staged.size(); ++i) {
        if (std::string problem = staged[i].Commit(); !problem.empty()) return CannotWrite(outputs[i], problem);
    }
    return {};
}

}  // namespace resonara
