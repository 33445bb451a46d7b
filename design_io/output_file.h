#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design_io/write_signals.h"

namespace resonara {

// Files the user names are replaced all together or not at all. Each is
// written to a temporary file beside its target and synced; only when every
// one is written are they renamed over their targets, one after another. A
// reader sees each old file or its new one. If a rename fails, or a signal
// ends the process meanwhile, the targets already replaced get their old files
// back: each old file but the last has a second name (a hard link, or a copy
// where the file system has no links) until the last rename is done.
//
// The targets are checked beforehand (output_target.h); a symbolic link is
// followed, so that it stays and the file it points to is written.

// The rename that puts a file in its place: ::rename, or a fault a test injects.
using RenameCall = int (*)(const char* from, const char* to);

// Makes every later write rename with `rename` and returns the call it replaces.
RenameCall SetRenameCall(RenameCall rename);

class OutputFileSet {
public:
    // Why a file of the set could not be put in place.
    struct Failure {
        std::size_t file;  // in the order staged
        std::string reason;
    };

    // Sets the signal handlers of a write (write_signals.h) for its life.
    OutputFileSet() = default;
    // Removes the temporary files that are not in place.
    ~OutputFileSet();
    OutputFileSet(const OutputFileSet&) = delete;
    OutputFileSet& operator=(const OutputFileSet&) = delete;

    // Writes `bytes` to a new temporary file beside `target`, with the mode
    // the target has (or a new file would get), and syncs it. Returns the
    // reason on failure, with nothing of it left behind.
    std::string Stage(const std::string& target, std::string_view bytes);

    // Puts every staged file in its place, or none.
    std::optional<Failure> Commit();

private:
    struct Staged {
        std::string target;
        std::string temporary;
        bool oldFileExists;
        unsigned mode;
    };

    std::optional<Failure> KeepOldFiles();

    WriteSignalHandlers handlers_;
    std::vector<Staged> staged_;
};

// One file written as a set of one: the reason on failure, nothing changed then.
std::string WriteFileAtomically(const std::string& target, std::string_view bytes);

}  // namespace resonara
