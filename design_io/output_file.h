#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace resonara {

// Files the user names are replaced whole or not at all: the bytes go to a
// temporary file in the target's folder, are flushed and checked, and only
// then renamed over the target. A reader sees the old file or the new one.

// Why `path` cannot be written, or empty when it can: its folder must exist
// and be writable, and the path, when it exists, must be a writable regular
// file (a device or a pipe cannot be replaced by a rename).
std::string OutputTargetProblem(const std::string& path);

// Whether two paths name the same file, existing or to be made.
bool SameOutputTarget(const std::string& first, const std::string& second);

// A file written beside its target and not yet in its place. The temporary
// file is removed unless Commit succeeds.
class StagedFile {
public:
    StagedFile() = default;
    ~StagedFile();
    StagedFile(StagedFile&& other) noexcept;
    StagedFile& operator=(StagedFile&& other) = delete;
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    // Writes `bytes` to a new temporary file beside `target`, with the mode
    // the target has (or a new file would get), and syncs it. Returns the
    // reason on failure, with nothing left behind.
    std::string Stage(const std::string& target, std::string_view bytes);
    // Renames the temporary file over the target; the reason on failure.
    std::string Commit();

private:
    std::string target_;
    std::string temporary_;  // empty once committed or discarded
    int slot_ = -1;          // its place among the files a signal removes, if it has one
};

// Makes SIGINT, SIGTERM and SIGHUP remove the temporary files not yet in
// their place before the signal ends the program as it would have. For the
// program's main, not for a library's user.
void RemoveTemporaryFilesOnSignal();

// Removes the temporary files not yet in their place; safe in a signal handler.
void RemovePendingTemporaryFiles();

// Stage and Commit in one step.
std::string WriteFileAtomically(const std::string& target, std::string_view bytes);

}  // namespace resonara
