#include "design_io/driver_lines.h"

#include <string>
#include <string_view>

namespace resonara {
namespace {

constexpr std::string_view kBlanks = " \t\r";
// Far more than any driver's line needs; the rest of a longer line is passed over unread.
constexpr std::size_t kMaxLine_bytes = 1 << 16;
// The reader counts lines within the one line it is given; the file's count stands instead.
constexpr std::string_view kFirstLinePrefix = "line 1, ";

bool IsBlank(std::string_view line) { return line.find_first_not_of(kBlanks) == std::string_view::npos; }

// One line of at most kMaxLine_bytes; whether it was longer. False at the end.
bool ReadLine(std::istream& in, std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    for (char c; in.get(c);) {
        if (c == '\n') return true;
        if (line.size() < kMaxLine_bytes) {
            line.push_back(c);
        } else {
            tooLong = true;
        }
    }
    return !line.empty() || tooLong;
}

DriverEntry EntryOf(std::string_view line) {
    DriverEntry entry;
    const DesignRead read = ReadDesignText(line);
    entry.design = read.design;
    if (!read.error.empty()) {
        entry.skipped =
            read.error.starts_with(kFirstLinePrefix) ? read.error.substr(kFirstLinePrefix.size()) : read.error;
    } else if (!read.design.name || read.design.name->empty()) {
        entry.skipped = kNoNameReason;
    } else {
        entry.skipped = LackingDriverValues(read.design);
    }
    return entry;
}

}  // namespace

std::optional<DriverEntry> DriverLines::Next() {
    std::string line;
    bool tooLong = false;
    while (ReadLine(*in_, line, tooLong)) {
        ++lineNumber_;
        if (!tooLong && IsBlank(line)) continue;
        DriverEntry entry = tooLong ? DriverEntry{} : EntryOf(line);
        if (tooLong) entry.skipped = "longer than " + std::to_string(kMaxLine_bytes) + " bytes";
        entry.where = "line " + std::to_string(lineNumber_);
        return entry;
    }
    return std::nullopt;
}

std::string DriverLines::Error() const { return in_->bad() ? "cannot be read" : ""; }

}  // namespace resonara
