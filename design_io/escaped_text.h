#pragma once

#include <string>
#include <string_view>

namespace resonara {

// User text as a message echoes it: control characters and the backslash
// escaped ("\n", "\t", "\x1b", "\\"), so that a message stays one line and
// cannot pass for results. Other bytes stay as given.
std::string Escaped(std::string_view text);

// Escaped(text) in double quotes.
std::string Quoted(std::string_view text);

}  // namespace resonara
