#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace resonara {

// A file an invocation writes: the option that names it, its path, and how
// its contents are made (nothing, with one line saying why in `error`, when
// they cannot be).
struct FileOutput {
    std::string_view option;
    std::string path;
    std::function<std::optional<std::string>(std::string& error)> contents;
};

// The first reason why the files cannot be written, found before any file is
// touched: a target that cannot be written, or two options that name the
// same file. Empty when there is none.
std::string OutputProblem(std::span<const FileOutput> outputs);

// Makes every file beside its target, then puts them all in place; at the
// first failure no target has changed yet (a rename cannot run out of space).
// The reason of a failure, or empty.
std::string WriteOutputs(std::span<const FileOutput> outputs);

}  // namespace resonara
