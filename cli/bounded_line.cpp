#include "cli/bounded_line.h"

#include <array>
#include <istream>

namespace resonara {
namespace {

constexpr std::size_t kPiece_bytes = std::size_t{64} * 1024;

}  // namespace

LineRead ReadBoundedLine(std::istream& in, std::string& line, std::size_t limit) {
    line.clear();
    bool tooLong = false;
    bool readAny = false;
    std::array<char, kPiece_bytes> piece;  // filled by each getline before it is read
    for (;;) {
        in.getline(piece.data(), piece.size());
        const auto extracted = static_cast<std::size_t>(in.gcount());
        // A full piece sets failbit without reaching the newline or the end: the line goes on.
        const bool goesOn = in.fail() && !in.eof() && !in.bad() && extracted == piece.size() - 1;
        const bool newline = !in.fail() && !in.eof();
        const std::size_t kept = newline ? extracted - 1 : extracted;
        readAny = readAny || extracted > 0;
        if (!tooLong && line.size() + kept > limit) {
            tooLong = true;
            line.clear();
            line.shrink_to_fit();
        }
        if (!tooLong) line.append(piece.data(), kept);
        if (!goesOn) break;
        in.clear(in.rdstate() & ~std::ios::failbit);
    }
    if (in.bad() || !readAny) return LineRead::End;
    if (tooLong) return LineRead::TooLong;
    return LineRead::Line;
}

}  // namespace resonara
