#pragma once

#include <optional>
#include <string>

#include "engine/box_design.h"

namespace resonara {

// Design files in the window: `resonara FILE` starts with one, Ctrl+O and a
// file dropped on the window open one, Ctrl+S keeps the design in one.

// What opening a design file gave.
struct OpenedDesign {
    std::string problem;              // the message naming the file and the reason; empty on success
    std::optional<std::string> name;  // the design's own "name", kept for saving it again
};

// Takes the design file at `path` into `design`, which holds the start-up
// values, as the command line takes a design file: units and S included.
// On a problem `design` is left as it was.
OpenedDesign OpenDesignFile(BoxDesign& design, const std::string& path);

// The same for a window in use: its inputs, S and units become those the
// file gives over the start-up values, as if the window had started with it.
// A change of units converts the results as the unit commands do; the
// results, curves, graph mode and calculated flag stay otherwise.
OpenedDesign ReopenDesignFile(BoxDesign& design, const std::string& path);

// Writes the inputs, S and units of `design`, and `name` when given, to the
// design file at `path`, all or nothing. Returns empty on success; otherwise
// the text of the message that names the file and the reason.
std::string SaveDesignFile(const BoxDesign& design, const std::string& path, const std::optional<std::string>& name);

}  // namespace resonara
