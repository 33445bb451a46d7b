#pragma once

#include <cstddef>

#include "dialog_template.h"

namespace resonara {

// The Box Calculator's help rows (box_calc_help.cpp).
inline constexpr std::size_t kBoxCalcHelpRows = 13;
extern const ControlHelpTemplate kBoxCalcHelp[kBoxCalcHelpRows];

}  // namespace resonara
