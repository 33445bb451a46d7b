/*
 * Buffers characters for a raw file descriptor in the fixed buffer until overflow, sync or
 * destruction calls Drain, which writes them with write(2) and keeps the errno of the first failed
 * write.
 */
#include "cli/fd_output.h"

#include <unistd.h>

#include <cerrno>

namespace resonara {

FdOutputBuffer::FdOutputBuffer(int fd) : fd_(fd) { setp(buffer_.data(), buffer_.data() + buffer_.size()); }

FdOutputBuffer::~FdOutputBuffer() { Drain(); }

bool FdOutputBuffer::Drain() {
    const char* next = pbase();
    // Once error_ is set, no later Drain writes anything, so each call after a failure only
    // empties the buffer and returns false.
    while (error_ == 0 && next < pptr()) {
        const ssize_t written = write(fd_, next, static_cast<std::size_t>(pptr() - next));
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) error_ = errno;
        if (written > 0) next += written;
    }
    // What could not be written is dropped: the stream has failed for good.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return error_ == 0;
}

FdOutputBuffer::int_type FdOutputBuffer::overflow(int_type c) {
    if (!Drain()) return traits_type::eof();
    // Drain has just reset the put area to the whole empty buffer, so c has room; an eof argument
    // only flushes.
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int FdOutputBuffer::sync() { return Drain() ? 0 : -1; }

}  // namespace resonara
