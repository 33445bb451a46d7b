#pragma once

#include <string>

#include "engine/box_design.h"

namespace resonara {

// `resonara FILE`: the window starts with the design in FILE.

// Takes the design file at `path` into `design`, which holds the start-up
// values, as the command line takes a design file: units and S included.
// Returns empty on success; otherwise the text of the message that names the
// file and the reason, and `design` is left as it was.
std::string OpenDesignFile(BoxDesign& design, const std::string& path);

}  // namespace resonara
