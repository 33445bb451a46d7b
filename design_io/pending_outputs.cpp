/*
 * Keeps the outputs of one write in fixed slots of fixed-size name buffers, so that
 * SettlePendingOutputs can run from a signal handler as well as at the end of a write. gCount says
 * how many slots hold an output, and gRenaming whether renames have begun. Settle learns how far
 * the renames got from whether each temporary file still exists. It then brings every target to
 * one state and resets both.
 */
#include "design_io/pending_outputs.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace resonara {
namespace {

struct PendingOutput {
    char target[PATH_MAX];
    char temporary[PATH_MAX];
    char backup[PATH_MAX];  // empty: the old file has none, or is not to be kept
    bool oldFileExists;
};

std::array<PendingOutput, kMaxPendingOutputs> gOutputs;
volatile std::sig_atomic_t gCount = 0;
volatile std::sig_atomic_t gRenaming = 0;

bool Store(char (&slot)[PATH_MAX], const std::string& path) {
    if (path.size() >= PATH_MAX) return false;
    std::memcpy(slot, path.c_str(), path.size() + 1);
    return true;
}

bool Exists(const char* path) {
    struct stat status {};
    return lstat(path, &status) == 0;
}

// A temporary file that is gone has been renamed over its target.
bool Placed(const PendingOutput& output) { return !Exists(output.temporary); }

void RemoveBackup(const PendingOutput& output) {
    if (output.backup[0] != '\0') unlink(output.backup);
}

// A target whose temporary file already took its place gets the old file back.
void PutBack(const PendingOutput& output) {
    if (output.backup[0] != '\0') {
        // The rename moves the backup name back over the target, so the RemoveBackup that follows
        // finds nothing left under that name.
        std::rename(output.backup, output.target);
    } else if (!output.oldFileExists) {
        unlink(output.target);
    }
}

}  // namespace

bool AddPendingOutput(const std::string& target, const std::string& temporary, bool oldFileExists) {
    if (static_cast<std::size_t>(gCount) == gOutputs.size()) return false;
    PendingOutput& output = gOutputs[static_cast<std::size_t>(gCount)];
    // A name that does not fit leaves gCount as it was, so the partly filled slot is never read.
    if (!Store(output.target, target) || !Store(output.temporary, temporary)) return false;
    output.backup[0] = '\0';
    output.oldFileExists = oldFileExists;
    // The count grows only after the slot is whole.
    gCount = gCount + 1;
    return true;
}

void SetPendingBackup(std::size_t output, const std::string& backup) {
    if (output < static_cast<std::size_t>(gCount)) Store(gOutputs[output].backup, backup);
}

void DropLastPendingOutput() {
    if (gCount > 0) gCount = gCount - 1;
}

void BeginPendingRenames() { gRenaming = 1; }

void SettlePendingOutputs() {
    const auto count = static_cast<std::size_t>(gCount);
    // Before BeginPendingRenames nothing can have been placed, so allPlaced starts false and every
    // temporary file is removed.
    bool allPlaced = gRenaming != 0;
    for (std::size_t i = 0; i < count && allPlaced; ++i) allPlaced = Placed(gOutputs[i]);
    for (std::size_t i = 0; i < count; ++i) {
        const PendingOutput& output = gOutputs[i];
        if (!allPlaced) {
            if (gRenaming != 0 && Placed(output)) {
                PutBack(output);
            } else {
                unlink(output.temporary);
            }
        }
        RemoveBackup(output);
    }
    gCount = 0;
    gRenaming = 0;
}

}  // namespace resonara
