#pragma once

#include <cstddef>
#include <string>

namespace resonara {

// The bytes of a file that a user names as input, or why they cannot be had.
struct FileRead {
    std::string bytes;
    std::string error;  // empty on success; a reason without the file's name
};

// Reads the regular file at `path` whole, if it holds no more than `limit`
// bytes. Anything else is refused without blocking: a fifo, a device or a
// socket is "not a regular file" (opening a fifo for reading would wait for a
// writer), a folder "Is a directory", and a larger file "larger than N bytes".
FileRead ReadRegularFile(const std::string& path, std::size_t limit);

}  // namespace resonara
