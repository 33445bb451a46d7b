#pragma once

#include <cstddef>
#include <string>

namespace resonara {

// The files of a write in progress, kept where a signal handler can read them
// without allocating: for each, the target, the temporary file that is to
// take its place and the backup, a second name for the old file that lets it
// be put back. One write at a time.
//
// REQUIRES: the signals that settle the outputs are held (SignalsHeld) while
// an output is added, changed or dropped, so that a handler sees each whole.

// How many files one write may replace together.
inline constexpr std::size_t kMaxPendingOutputs = 8;

// Adds an output whose temporary file exists; false when there is no room
// for it or its names are too long. `oldFileExists` says whether the target
// is to be put back or removed if the write is undone after its rename.
bool AddPendingOutput(const std::string& target, const std::string& temporary, bool oldFileExists);

// Records the backup of output `output` (in the order added); an empty name
// says it has none.
void SetPendingBackup(std::size_t output, const std::string& backup);

// Drops the last output added, whose temporary file is gone.
void DropLastPendingOutput();

// From here on temporary files are renamed over their targets, in the order
// they were added; until then no target has changed.
void BeginPendingRenames();

// Brings the targets to one state, every one new or every one as it was, and
// forgets the outputs. If every temporary file has taken its target's place,
// only the backups go. Otherwise each target already replaced gets its old file
// back (or is removed, if it was new), and the temporary files and backups go.
// Async-signal-safe: only lstat, rename and unlink on names stored beforehand.
void SettlePendingOutputs();

}  // namespace resonara
