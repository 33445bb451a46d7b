/*
 * Decides, before anything is written, which file an output name stands for and whether it may be
 * replaced. Files are told apart by device and inode, so StandardStreamFiles and FileIdOf give the
 * ids that OutputTargetProblem compares a target against. ResolvedTarget follows a chain of
 * symbolic links to the name a write replaces. OutputTargetProblem and SameOutputTarget both go
 * through it, so the folder checked and the names compared are those of the file at the chain's
 * end, not of the link.
 */
#include "design_io/output_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace resonara {
namespace {

// As many links as the kernel follows in one lookup before it gives ELOOP.
constexpr int kMaxLinksFollowed = 40;

// Pairs a descriptor with the words a refusal gives, as in "it is standard output".
struct NamedStream {
    int fd;
    const char* what;
};

constexpr NamedStream kStandardStreams[] = {
    {STDIN_FILENO, "standard input"},
    {STDOUT_FILENO, "standard output"},
    {STDERR_FILENO, "standard error"},
};

std::string Reason(int error) { return std::strerror(error); }

FileId IdOf(const struct stat& status) { return {status.st_dev, status.st_ino}; }

std::string FolderOf(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return folder.empty() ? "." : folder.string();
}

// What a symbolic link points to, read relative to the link's own folder.
std::optional<std::string> LinkTarget(const std::string& link) {
    std::array<char, PATH_MAX> target{};
    const ssize_t length = readlink(link.c_str(), target.data(), target.size());
    // readlink does not say when it cut a name short, so a result that fills the whole buffer
    // counts as unreadable, and the chain ends at this link.
    if (length < 0 || static_cast<std::size_t>(length) >= target.size()) return std::nullopt;
    const std::string text(target.data(), static_cast<std::size_t>(length));
    if (text.starts_with('/')) return text;
    // A relative link is read from the link's folder: a link a/b holding "c" points to a/c.
    const std::filesystem::path folder = std::filesystem::path(link).parent_path();
    return (folder / text).string();
}

// Only the user's own files, or any in the user's own folder, can be renamed
// over in a sticky folder; root may rename over any.
bool StickyFolderForbids(const struct stat& folder, const struct stat& file) {
    const uid_t user = geteuid();
    return (folder.st_mode & S_ISVTX) != 0 && user != 0 && file.st_uid != user && folder.st_uid != user;
}

std::string FolderProblem(const std::string& folder) {
    struct stat status {};
    if (stat(folder.c_str(), &status) != 0) return Reason(errno);
    if (!S_ISDIR(status.st_mode)) return Reason(ENOTDIR);
    if (access(folder.c_str(), W_OK | X_OK) != 0) return Reason(errno);
    return {};
}

}  // namespace

std::optional<FileId> FileIdOf(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    return IdOf(status);
}

std::vector<GuardedFile> StandardStreamFiles() {
    std::vector<GuardedFile> streams;
    for (const NamedStream& stream : kStandardStreams) {
        struct stat status {};
        // A closed stream has no file and is left out, so nothing is guarded for it.
        if (fstat(stream.fd, &status) == 0) streams.push_back({IdOf(status), stream.what});
    }
    return streams;
}

std::string ResolvedTarget(const std::string& path) {
    std::string name = path;
    // A loop of links ends after 40 steps with whatever name was reached.
    for (int i = 0; i < kMaxLinksFollowed; ++i) {
        struct stat status {};
        // A name that does not exist, or is no link, ends the chain, so a dangling link resolves
        // to the new file it points to.
        if (lstat(name.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return name;
        const std::optional<std::string> target = LinkTarget(name);
        if (!target) return name;
        name = *target;
    }
    return name;
}

std::string OutputTargetProblem(const std::string& path, std::span<const GuardedFile> guarded) {
    if (path.empty()) return "no file name";
    struct stat status {};
    const bool exists = stat(path.c_str(), &status) == 0;
    // stat follows links, so a dangling link counts as a new name; any failure other than a
    // missing file, such as EACCES or ELOOP, is the reason.
    if (!exists && errno != ENOENT) return Reason(errno);
    if (exists) {
        // Compared before the kind checks, so a guarded stream that is a regular file is refused
        // under its own name.
        for (const GuardedFile& file : guarded) {
            if (file.id == IdOf(status)) return "it is " + file.what;
        }
        if (S_ISDIR(status.st_mode)) return Reason(EISDIR);
        if (!S_ISREG(status.st_mode)) return "not a regular file";
    }
    const std::string target = ResolvedTarget(path);
    // Write permission is asked only of an existing file; a new one needs only its folder.
    if (exists && access(target.c_str(), W_OK) != 0) return Reason(errno);
    const std::string folder = FolderOf(target);
    if (std::string problem = FolderProblem(folder); !problem.empty()) return problem;
    struct stat folderStatus {};
    // Because stat followed the links, status describes the file at the chain's end, the one that
    // will be renamed over.
    if (exists && stat(folder.c_str(), &folderStatus) == 0 && StickyFolderForbids(folderStatus, status)) {
        return Reason(EPERM);
    }
    return {};
}

bool SameOutputTarget(const std::string& first, const std::string& second) {
    std::error_code error;
    // Existing files are the same when equivalent says so. Otherwise, or when one does not exist
    // yet, the resolved names are made absolute and compared with dots and links taken out, so
    // "out.json" and "./out.json" match before either exists.
    if (std::filesystem::equivalent(first, second, error) && !error) return true;
    const auto canonical = [](const std::string& path) {
        std::error_code ignored;
        return std::filesystem::weakly_canonical(std::filesystem::absolute(ResolvedTarget(path), ignored), ignored);
    };
    return canonical(first) == canonical(second);
}

}  // namespace resonara
