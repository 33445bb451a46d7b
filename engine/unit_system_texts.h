#pragma once

#include <string_view>

namespace resonara {

// A text in each unit system, e.g. " liters" and " ft3".
struct UnitSystemTexts {
    std::string_view metric;
    std::string_view english;
};

}  // namespace resonara
