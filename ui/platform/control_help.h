#pragma once

#include <span>

#include "ui/platform/dialog_builder.h"

namespace resonara {

// Gives each control named by the template's help rows, and the label that
// names it, the row's text for the unit system in force as tooltip and as
// accessible description; a field that takes typing gets the template's
// editHelp after it. Runs after every data exchange out, which is what
// switches unit systems; a text is set only when it changes, so a screen
// reader hears of a description only when it is new. Nothing a window shows
// changes: a tooltip appears only while the pointer rests on its control.
void ApplyControlHelp(const DialogTemplate& dialogTemplate, std::span<const BuiltControl> controls, bool englishUnits);

}  // namespace resonara
