#include "design_io/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "design_io/output_target.h"
#include "design_io/pending_outputs.h"
#include "design_io/temporary_name.h"

namespace resonara {
namespace {

// What a new file gets before the umask takes its share.
constexpr mode_t kNewFileMode = 0666;
constexpr mode_t kPermissionBits = 07777;
constexpr std::size_t kCopyPiece_bytes = std::size_t{64} * 1024;

RenameCall gRename = std::rename;

std::string Reason(int error) { return std::strerror(error); }

mode_t CurrentUmask() {
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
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

// Gives the file its mode, its bytes and a sync, and closes it.
std::string FillAndClose(int fd, mode_t mode, std::string_view bytes) {
    std::string problem;
    if (fchmod(fd, mode) != 0) problem = Reason(errno);
    if (problem.empty()) problem = WriteAll(fd, bytes);
    if (problem.empty() && fsync(fd) != 0) problem = Reason(errno);
    if (close(fd) != 0 && problem.empty()) problem = Reason(errno);
    return problem;
}

// A new file under `name`, or -1 with errno set (EEXIST when the name is taken).
int CreateNew(const std::string& name) { return open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600); }

// The whole of the file at `path`.
std::optional<std::string> ReadWhole(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string bytes;
    std::array<char, kCopyPiece_bytes> piece;  // filled by each read before it is used
    for (;;) {
        const ssize_t got = read(fd, piece.data(), piece.size());
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            const int error = errno;
            close(fd);
            errno = error;
            if (got < 0) return std::nullopt;
            return bytes;
        }
        bytes.append(piece.data(), static_cast<std::size_t>(got));
    }
}

// A second name for the file at `target`, output `output` of the pending
// ones, recorded there as its backup as soon as it exists: a hard link, or
// where the file system has none a copy. Returns why it cannot be made, or empty.
std::string KeepOldFile(std::size_t output, const std::string& target, mode_t mode) {
    const auto link = [&](const std::string& name) {
        const SignalsHeld held;
        if (::link(target.c_str(), name.c_str()) != 0) return false;
        SetPendingBackup(output, name);
        return true;
    };
    if (MakeBeside(target, link)) return {};
    if (errno == EEXIST) return Reason(errno);  // every name tried was taken
    const std::optional<std::string> old = ReadWhole(target);
    if (!old) return Reason(errno);
    int fd = -1;
    const auto create = [&](const std::string& name) {
        const SignalsHeld held;
        if ((fd = CreateNew(name)) < 0) return false;
        SetPendingBackup(output, name);
        return true;
    };
    const std::optional<std::string> copy = MakeBeside(target, create);
    if (!copy) return Reason(errno);
    std::string problem = FillAndClose(fd, mode, *old);
    if (!problem.empty()) {
        const SignalsHeld held;
        unlink(copy->c_str());
        SetPendingBackup(output, {});
    }
    return problem;
}

}  // namespace

RenameCall SetRenameCall(RenameCall rename) { return std::exchange(gRename, rename); }

OutputFileSet::~OutputFileSet() {
    const SignalsHeld held;
    SettlePendingOutputs();
}

std::string OutputFileSet::Stage(const std::string& target, std::string_view bytes) {
    const std::string resolved = ResolvedTarget(target);
    struct stat old {};
    const bool oldFileExists = stat(resolved.c_str(), &old) == 0;
    const mode_t mode = oldFileExists ? old.st_mode & kPermissionBits : kNewFileMode & ~CurrentUmask();
    int fd = -1;
    const auto create = [&](const std::string& name) {
        const SignalsHeld held;
        if ((fd = CreateNew(name)) < 0) return false;
        if (AddPendingOutput(resolved, name, oldFileExists)) return true;
        close(fd);
        unlink(name.c_str());
        errno = ENAMETOOLONG;
        return false;
    };
    const std::optional<std::string> temporary = MakeBeside(resolved, create);
    if (!temporary) return Reason(errno);
    if (std::string problem = FillAndClose(fd, mode, bytes); !problem.empty()) {
        const SignalsHeld held;
        unlink(temporary->c_str());
        DropLastPendingOutput();
        return problem;
    }
    staged_.push_back({resolved, *temporary, oldFileExists, mode});
    return {};
}

// The last rename completes the set, so its old file never needs putting back.
std::optional<OutputFileSet::Failure> OutputFileSet::KeepOldFiles() {
    for (std::size_t i = 0; i + 1 < staged_.size(); ++i) {
        const Staged& file = staged_[i];
        if (!file.oldFileExists) continue;
        if (std::string problem = KeepOldFile(i, file.target, file.mode); !problem.empty()) {
            return Failure{i, "cannot keep the old file to put back: " + problem};
        }
    }
    return std::nullopt;
}

std::optional<OutputFileSet::Failure> OutputFileSet::Commit() {
    if (std::optional<Failure> failure = KeepOldFiles()) return failure;
    BeginPendingRenames();
    for (std::size_t i = 0; i < staged_.size(); ++i) {
        if (gRename(staged_[i].temporary.c_str(), staged_[i].target.c_str()) != 0) {
            const int error = errno;
            const SignalsHeld held;
            SettlePendingOutputs();
            return Failure{i, Reason(error)};
        }
    }
    const SignalsHeld held;
    SettlePendingOutputs();
    return std::nullopt;
}

std::string WriteFileAtomically(const std::string& target, std::string_view bytes) {
    OutputFileSet files;
    if (std::string problem = files.Stage(target, bytes); !problem.empty()) return problem;
    if (const std::optional<OutputFileSet::Failure> failure = files.Commit()) return failure->reason;
    return {};
}

}  // namespace resonara
