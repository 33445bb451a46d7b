#pragma once

#include <cstddef>

#include "dialog_template.h"

namespace resonara {

// The main window's help rows (enclosure_help.cpp).
inline constexpr std::size_t kEnclosureHelpRows = 23;
extern const ControlHelpTemplate kEnclosureHelp[kEnclosureHelpRows];

}  // namespace resonara
