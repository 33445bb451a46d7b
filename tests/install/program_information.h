#pragma once

#include <string>

#include "tests/install/scratch_install.h"

namespace resonara::test {

// `program` of the install run with `arguments`, with no display at all and the
// X11 platform asked for: a program that started its window system here would
// fail instead of answering.
std::string CommandWithoutDisplay(const ScratchInstall& installed, const std::string& program,
                                  const std::string& arguments);

}  // namespace resonara::test
