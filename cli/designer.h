#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace resonara {

// Exit statuses of the command-line designer.
inline constexpr int kExitSuccess = 0;  // results written; the port warning included
inline constexpr int kExitFailure = 2;  // bad command line or design, zero driver value, a write that failed

// The command-line designer: reads the options in `args` (the arguments after
// the program name), runs the calculation on them and writes the results to
// `out`, every error and warning to `err`; --batch reads its designs from
// `in`. Returns the exit status, 2 also when `out` fails. Touches no other
// state than the files that the options name, so it can run any number of
// times in one process.
int RunDesigner(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

// The same with nothing to read.
int RunDesigner(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace resonara
