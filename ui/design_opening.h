#pragma once

#include <optional>
#include <string>

#include "box_design.h"

namespace resonara {

// `resonara FILE`: the window starts with the design in FILE.

// The program's first argument once Qt has taken its own, as the bytes the
// shell passed; nothing without one. --help and --version never get here.
// REQUIRES: the application object exists.
std::optional<std::string> DesignFileArgument();

// Takes the design file at `path` into `design`, which holds the start-up
// values, as the command line takes a design file: units and S included.
// Returns empty on success; otherwise the text of the message that names the
// file and the reason, and `design` is left as it was.
std::string OpenDesignFile(BoxDesign& design, const std::string& path);

}  // namespace resonara
