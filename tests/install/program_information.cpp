/*
 * Builds a shell command that runs an installed program with the display variables removed;
 * arguments go in unquoted, so they may hold several words or redirections.
 */
#include "tests/install/program_information.h"

namespace resonara::test {

std::string CommandWithoutDisplay(const ScratchInstall& installed, const std::string& program,
                                  const std::string& arguments) {
    return "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb " +
           ShellQuoted(installed.Path("bin/" + program).string()) + " " + arguments;
}

}  // namespace resonara::test
