#pragma once

#include <span>
#include <string>

#include "engine/box_design.h"

namespace resonara {

// What a screen reader is told after a calculation run, which leaves the
// focus where it was and changes only fields without it: the message that
// stopped the run; or the six results as their fields show them, each with
// its name and unit, then the warning the run gave, if any. `messages` are
// those the run showed, in order.
std::string RunAnnouncement(const BoxDesign& design, std::span<const std::string> messages);

}  // namespace resonara
