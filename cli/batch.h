#pragma once

#include <iosfwd>

#include "cli/options.h"

namespace resonara {

// The designs of `in`, JSON Lines of design objects, each run on `defaults`
// with its own values over them. Writes one line per design to `out`, in
// order: the --json report, or {"line":N,"error":"..."} for a line that was
// refused or whose run stopped. A line longer than a design file may be is
// refused unread, so that memory stays bounded whatever `in` holds. Blank
// lines are skipped. Stops early only when `out` fails; a failed read of `in`
// leaves it bad. Returns whether every line succeeded.
bool RunBatch(const DesignerOptions& defaults, std::istream& in, std::ostream& out);

}  // namespace resonara
