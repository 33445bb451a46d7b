#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/options.h"
#include "design_io/output_target.h"

namespace resonara {

// A file an invocation writes: the option that names it, its path, and how
// its contents are made (nothing, with one line saying why in `error`, when
// they cannot be).
struct FileOutput {
    std::string_view option;
    std::string path;
    std::function<std::optional<std::string>(std::string& error)> contents;
};

// The files the run reads (its --design, --compare and --drivers files) and
// the standard streams: no output may replace them.
std::vector<GuardedFile> GuardedFiles(const DesignerOptions& options);

// The first reason why the files cannot be written, found before any file is
// touched: a target that cannot be written or is one of `guarded`, or two
// options that name the same file. Empty when there is none.
std::string OutputProblem(std::span<const FileOutput> outputs, std::span<const GuardedFile> guarded);

// Makes the contents of every file, writes each beside its target, then puts
// them all in place together (design_io/output_file.h): on any failure every
// target is as it was. The reason of a failure, or empty.
std::string WriteOutputs(std::span<const FileOutput> outputs);

}  // namespace resonara
