#pragma once

#include <sys/types.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace resonara {

// Which file a name an output option gives stands for, and whether it may be
// replaced: checked for every file before any is written.

// A file as the system knows it, whatever name it goes by.
struct FileId {
    dev_t device = 0;
    ino_t inode = 0;

    bool operator==(const FileId&) const = default;
};

// A file the run reads, or a standard stream, that no output may replace.
struct GuardedFile {
    FileId id;
    std::string what;  // "standard output", "the --design file"
};

// The file at `path`, symbolic links followed, when there is one.
std::optional<FileId> FileIdOf(const std::string& path);

// The standard streams, each open one under its name.
std::vector<GuardedFile> StandardStreamFiles();

// The name a write to `path` replaces or makes: `path`, or for a symbolic
// link the name at the end of its chain, so that a link stays a link and the
// file it points to is written, whether that file exists yet or not.
std::string ResolvedTarget(const std::string& path);

// Why `path` cannot be written, or empty when it can: it must not be one of
// the `guarded` files (compared by device and inode, so that no other name
// for it, such as /dev/stdout or /proc/self/fd/0, gets past); it must be a
// writable regular file or a new name; its folder must exist and be writable;
// and in a sticky folder such as /tmp the file must be the user's own or the
// folder must, since only then can it be renamed over.
std::string OutputTargetProblem(const std::string& path, std::span<const GuardedFile> guarded);

// Whether two paths name the same file, existing or to be made.
bool SameOutputTarget(const std::string& first, const std::string& second);

}  // namespace resonara
