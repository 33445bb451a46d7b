#include <fcntl.h>
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "cli/designer.h"
#include "cli/fd_output.h"
#include "design_io/output_file.h"

namespace {

// A standard stream the program was started without is opened on /dev/null
// the wrong way round, so that its number is not handed to a file the
// program opens, and writing (or reading) it fails as it should.
void HoldClosedStandardStreams() {
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(fd, F_GETFD) == -1) {
            open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    HoldClosedStandardStreams();
    // Standard input and error buffer on their own; standard output keeps the
    // reason of a write that fails (fd_output.h).
    std::ios::sync_with_stdio(false);
    resonara::FdOutputBuffer outBuffer(STDOUT_FILENO);
    std::ostream out(&outBuffer);
    // argc may be 0 when a program is started without even its own name.
    char** first = argc > 0 ? argv + 1 : argv;
    const std::vector<std::string> args(first, argv + argc);
    return resonara::RunDesigner(args, std::cin, out, std::cerr);
}
