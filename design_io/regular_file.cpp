#include "design_io/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace resonara {
namespace {

constexpr const char* kNotRegular = "not a regular file";

FileRead Failure(const std::string& reason) { return {{}, reason}; }

FileRead ErrnoFailure() { return Failure(std::strerror(errno)); }

// Why a file of this kind cannot be read as a design, or nothing.
const char* KindProblem(const struct stat& status) {
    if (S_ISDIR(status.st_mode)) return std::strerror(EISDIR);
    if (!S_ISREG(status.st_mode)) return kNotRegular;
    return nullptr;
}

// Closes the descriptor when the read ends, however it ends.
class OpenFile {
public:
    explicit OpenFile(int fd) : fd_(fd) {}
    ~OpenFile() {
        if (fd_ >= 0) close(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int Fd() const { return fd_; }

private:
    int fd_;
};

// Up to `count` bytes of `fd`, fewer only at its end.
FileRead ReadUpTo(int fd, std::size_t count) {
    FileRead read;
    read.bytes.resize(count);
    std::size_t filled = 0;
    while (filled < count) {
        const ssize_t got = ::read(fd, read.bytes.data() + filled, count - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return ErrnoFailure();
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    read.bytes.resize(filled);
    return read;
}

}  // namespace

FileRead ReadRegularFile(const std::string& path, std::size_t limit) {
    // The kind is known before the open, so that no device is opened at all.
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return ErrnoFailure();
    if (const char* problem = KindProblem(status)) return Failure(problem);
    // O_NONBLOCK: if a fifo took the file's place meanwhile, the open does not wait for a writer.
    const OpenFile file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Fd() < 0) return ErrnoFailure();
    if (fstat(file.Fd(), &status) != 0) return ErrnoFailure();
    if (const char* problem = KindProblem(status)) return Failure(problem);
    FileRead read = ReadUpTo(file.Fd(), limit + 1);
    if (read.error.empty() && read.bytes.size() > limit) {
        return Failure("larger than " + std::to_string(limit) + " bytes");
    }
    return read;
}

}  // namespace resonara
