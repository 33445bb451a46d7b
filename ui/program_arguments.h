#pragma once

#include <optional>
#include <ostream>
#include <string>

namespace resonara {

// `resonara --help` and `resonara --version` are answered from argv alone,
// before any window system is touched, so that they work without a display
// (help2man, package checks, a shell over ssh).

// What `resonara --help` prints.
std::string ProgramHelpText();

// What `resonara --version` prints: "resonara 2.0" and a line break.
std::string ProgramVersionText();

// When the first argument asks for the help or the version, writes it to `out`
// and returns the exit status; otherwise returns nothing and the program starts
// its window as before, whatever the arguments.
// REQUIRES: argv holds argc entries.
std::optional<int> AnswerInformationRequest(int argc, char** argv, std::ostream& out);

}  // namespace resonara
