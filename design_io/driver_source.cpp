/*
 * Opens a driver file and chooses its reader by the first non-blank byte. A '<' reads the whole
 * stream as the qspeakers XML into DatabaseEntries, which hands the entries out one at a time. Any
 * other byte passes the open stream to DriverLines, which reads it line by line. Errors naming the
 * file come back through `error` together with a null result.
 */
#include "design_io/driver_source.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

#include "design_io/driver_lines.h"
#include "design_io/escaped_text.h"
#include "design_io/qspeakers_database.h"

namespace resonara {
namespace {

// Newlines are included because any blank lines before the first character are skipped here.
constexpr std::string_view kBlanks = " \t\r\n";
// The qspeakers database is some 120 KB; a larger XML file is refused unread.
constexpr std::size_t kMaxDatabase_bytes = 1 << 26;

// The entries of a database read whole.
class DatabaseEntries : public DriverSource {
public:
    explicit DatabaseEntries(std::vector<DriverEntry> entries) : entries_(std::move(entries)) {}
    std::optional<DriverEntry> Next() override {
        if (next_ == entries_.size()) return std::nullopt;
        // Each entry is moved out, so it is handed out only once.
        return std::move(entries_[next_++]);
    }

private:
    std::vector<DriverEntry> entries_;
    std::size_t next_ = 0;
};

// The first byte other than a blank, without taking it; EOF for none.
int FirstNonBlank(std::istream& in) {
    // peek does not consume, so the '<' is still in the stream when the XML is read.
    int c = in.peek();
    while (c != std::char_traits<char>::eof() && kBlanks.find(static_cast<char>(c)) != std::string_view::npos) {
        in.get();
        c = in.peek();
    }
    return c;
}

std::unique_ptr<DriverSource> ReadDatabase(std::istream& in, const std::string& path, std::string& error) {
    std::string xml;
    constexpr std::size_t kChunk_bytes = 1 << 16;
    // The stream is read in 64 KiB chunks until end of file or until the size passes the limit.
    // Reading one chunk past the limit is what reveals that a file is too large.
    while (in && xml.size() <= kMaxDatabase_bytes) {
        const std::size_t had = xml.size();
        xml.resize(had + kChunk_bytes);
        in.read(xml.data() + had, static_cast<std::streamsize>(kChunk_bytes));
        // gcount trims the string to the bytes actually read, so the last partial chunk leaves no
        // filler.
        xml.resize(had + static_cast<std::size_t>(in.gcount()));
    }
    // Reaching end of file sets only eof and fail, which is normal; only bad means the read
    // failed.
    if (in.bad()) {
        error = Escaped(path) + ": cannot be read";
        return nullptr;
    }
    if (xml.size() > kMaxDatabase_bytes) {
        error = Escaped(path) + ": larger than " + std::to_string(kMaxDatabase_bytes) + " bytes";
        return nullptr;
    }
    DriverDatabase database = ReadQspeakersDatabase(xml);
    if (!database.error.empty()) {
        error = Escaped(path) + ": " + database.error;
        return nullptr;
    }
    return std::make_unique<DatabaseEntries>(std::move(database.entries));
}

}  // namespace

std::unique_ptr<DriverSource> OpenDriverFile(const std::string& path, std::string& error) {
    auto in = std::make_unique<std::ifstream>(path, std::ios::binary);
    if (!*in) {
        error = Escaped(path) + ": " + std::strerror(errno);
        return nullptr;
    }
    // Only the skipped blanks have been consumed, so DriverLines starts at the first non-blank
    // byte.
    if (FirstNonBlank(*in) == '<') return ReadDatabase(*in, path, error);
    return std::make_unique<DriverLines>(std::move(in));
}

}  // namespace resonara
