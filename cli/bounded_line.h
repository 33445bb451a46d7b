#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

namespace resonara {

// What reading one line of a stream found.
enum class LineRead {
    Line,     // `line` holds it, without its newline
    TooLong,  // longer than the limit: read to its end, and nothing of it kept
    End,      // no line left, or the stream failed (bad() tells)
};

// Reads the next line of `in` into `line` in pieces, so that a line of any
// length, a stream without a newline (/dev/zero) included, never holds more
// than `limit` bytes in memory. The last line needs no newline.
LineRead ReadBoundedLine(std::istream& in, std::string& line, std::size_t limit);

}  // namespace resonara
