#pragma once

#include <array>
#include <cstddef>
#include <streambuf>

namespace resonara {

// A stream buffer that writes to a file descriptor and keeps the errno of the
// write that failed, which a stream itself forgets: standard output's failure
// can then name its reason (EPIPE when SIGPIPE is ignored, ENOSPC) whatever
// the program did after it.
class FdOutputBuffer final : public std::streambuf {
public:
    explicit FdOutputBuffer(int fd);
    ~FdOutputBuffer() override;
    FdOutputBuffer(const FdOutputBuffer&) = delete;
    FdOutputBuffer& operator=(const FdOutputBuffer&) = delete;

    // The errno of the first write that failed, or 0.
    int Error() const { return error_; }

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    // Writes what the buffer holds; false once a write has failed.
    bool Drain();

    static constexpr std::size_t kBuffer_bytes = std::size_t{64} * 1024;

    int fd_;
    int error_ = 0;
    std::array<char, kBuffer_bytes> buffer_;
};

}  // namespace resonara
