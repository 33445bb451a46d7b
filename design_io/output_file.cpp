#include "design_io/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <climits>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

namespace resonara {
namespace {

// What a new file gets before the umask takes its share.
constexpr mode_t kNewFileMode = 0666;
constexpr mode_t kPermissionBits = 07777;

std::string Reason(int error) { return std::strerror(error); }

// The temporary files a signal handler removes, in fixed storage it can read
// without allocating. A run writes three files at most.
constexpr std::size_t kPendingSlots = 8;
struct PendingSlot {
    std::atomic<bool> used{false};
    char path[PATH_MAX] = {};
};
std::array<PendingSlot, kPendingSlots> gPending;

int ClaimSlot(const std::string& path) {
    if (path.size() >= PATH_MAX) return -1;
    for (std::size_t i = 0; i < gPending.size(); ++i) {
        PendingSlot& slot = gPending[i];
        if (!slot.used.load()) {
            std::memcpy(slot.path, path.c_str(), path.size() + 1);
            slot.used.store(true);
            return static_cast<int>(i);
        }
    }
    return -1;
}

void ReleaseSlot(int& slot) {
    if (slot >= 0) gPending[static_cast<std::size_t>(slot)].used.store(false);
    slot = -1;
}

constexpr int kCleanedSignals[] = {SIGINT, SIGTERM, SIGHUP};

void RemoveAndEnd(int signal) {
    RemovePendingTemporaryFiles();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// The file a path ends up writing: a symbolic link is followed, so that the
// link stays and its target gets the new contents.
std::string ResolvedTarget(const std::string& path) {
    std::error_code error;
    if (std::filesystem::is_symlink(path, error)) {
        const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
        if (!error) return resolved.string();
    }
    return path;
}

std::string FolderOf(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return folder.empty() ? "." : folder.string();
}

mode_t CurrentUmask() {
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

// The mode the rename leaves: the old file's, or a new file's.
mode_t TargetMode(const std::string& target) {
    struct stat status {};
    if (stat(target.c_str(), &status) == 0) return status.st_mode & kPermissionBits;
    return kNewFileMode & ~CurrentUmask();
}

std::string WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return Reason(errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

}  // namespace

std::string OutputTargetProblem(const std::string& path) {
    if (path.empty()) return "no file name";
    const std::string target = ResolvedTarget(path);
    struct stat status {};
    if (stat(target.c_str(), &status) == 0) {
        if (S_ISDIR(status.st_mode)) return Reason(EISDIR);
        if (!S_ISREG(status.st_mode)) return "not a regular file";
        if (access(target.c_str(), W_OK) != 0) return Reason(errno);
    } else if (errno != ENOENT) {
        return Reason(errno);
    }
    const std::string folder = FolderOf(target);
    struct stat folderStatus {};
    if (stat(folder.c_str(), &folderStatus) != 0) return Reason(errno);
    if (!S_ISDIR(folderStatus.st_mode)) return Reason(ENOTDIR);
    if (access(folder.c_str(), W_OK | X_OK) != 0) return Reason(errno);
    return {};
}

bool SameOutputTarget(const std::string& first, const std::string& second) {
    std::error_code error;
    if (std::filesystem::equivalent(first, second, error) && !error) return true;
    const auto a = std::filesystem::weakly_canonical(std::filesystem::absolute(first, error), error);
    const auto b = std::filesystem::weakly_canonical(std::filesystem::absolute(second, error), error);
    return a == b;
}

void RemovePendingTemporaryFiles() {
    for (PendingSlot& slot : gPending) {
        if (slot.used.load()) unlink(slot.path);
    }
}

void RemoveTemporaryFilesOnSignal() {
    for (const int signal : kCleanedSignals) {
        // A signal the caller chose to ignore stays ignored.
        if (std::signal(signal, RemoveAndEnd) == SIG_IGN) std::signal(signal, SIG_IGN);
    }
}

StagedFile::~StagedFile() {
    if (!temporary_.empty()) unlink(temporary_.c_str());
    ReleaseSlot(slot_);
}

StagedFile::StagedFile(StagedFile&& other) noexcept
    : target_(std::move(other.target_)),
      temporary_(std::exchange(other.temporary_, {})),
      slot_(std::exchange(other.slot_, -1)) {}

std::string StagedFile::Stage(const std::string& target, std::string_view bytes) {
    target_ = ResolvedTarget(target);
    const std::filesystem::path targetPath(target_);
    // A hidden name beside the target, so that the rename stays in one file system.
    std::string pattern = (targetPath.parent_path() / ("." + targetPath.filename().string() + ".XXXXXX")).string();
    const int fd = mkstemp(pattern.data());
    if (fd < 0) return Reason(errno);
    temporary_ = pattern;
    slot_ = ClaimSlot(temporary_);
    std::string problem;
    if (fchmod(fd, TargetMode(target_)) != 0) problem = Reason(errno);
    if (problem.empty()) problem = WriteAll(fd, bytes);
    if (problem.empty() && fsync(fd) != 0) problem = Reason(errno);
    if (close(fd) != 0 && problem.empty()) problem = Reason(errno);
    if (!problem.empty()) {
        unlink(temporary_.c_str());
        temporary_.clear();
        ReleaseSlot(slot_);
    }
    return problem;
}

std::string StagedFile::Commit() {
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0) return Reason(errno);
    temporary_.clear();
    ReleaseSlot(slot_);
    return {};
}

std::string WriteFileAtomically(const std::string& target, std::string_view bytes) {
    StagedFile file;
    if (std::string problem = file.Stage(target, bytes); !problem.empty()) return problem;
    return file.Commit();
}

}  // namespace resonara
