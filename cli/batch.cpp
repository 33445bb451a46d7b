/*
 * Runs a batch of designs read line by line and writes one JSON line per non-blank input line: a
 * report on success or a line-numbered error object. RunBatch reads bounded lines, DesignLine
 * parses and runs one design, and WriteLineError writes each failure.
 */
#include "cli/batch.h"

#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include "cli/bounded_line.h"
#include "cli/designer_run.h"
#include "cli/json_writer.h"
#include "cli/reports.h"

namespace resonara {
namespace {

constexpr std::string_view kBlanks = " \t\r";
// The reader counts lines within the one line it is given; the batch names its own.
constexpr std::string_view kFirstLinePrefix = "line 1, ";

bool IsBlank(std::string_view line) { return line.find_first_not_of(kBlanks) == std::string_view::npos; }

void WriteLineError(std::ostream& out, std::size_t lineNumber, std::string_view error) {
    JsonWriter json(out);
    json.BeginObject();
    json.Key("line");
    json.RawNumber(std::to_string(lineNumber));
    json.Key("error");
    json.String(error.starts_with(kFirstLinePrefix) ? error.substr(kFirstLinePrefix.size()) : error);
    json.EndObject();
    out << '\n';
}

// One line's outcome written to `out`; whether it succeeded.
bool DesignLine(const DesignerOptions& defaults, std::string_view line, std::size_t lineNumber, std::ostream& out) {
    const DesignRead read = ReadDesignText(line);
    if (!read.error.empty()) {
        WriteLineError(out, lineNumber, read.error);
        return false;
    }
    const DesignerOptions options = RunOptions(defaults, read.design);
    const DesignerRun run = RunDesign(options);
    if (run.Stopped()) {
        std::string message;
        for (const std::string& text : run.messages) {
            // The messages of a stopped run are joined by single spaces into one error: ["a", "b"]
            // gives "a b".
            message += (message.empty() ? "" : " ") + text;
        }
        WriteLineError(out, lineNumber, message);
        return false;
    }
    WriteJsonReport(out, options, run, read.design.name.value_or(""));
    return true;
}

}  // namespace

bool RunBatch(const DesignerOptions& defaults, std::istream& in, std::ostream& out) {
    bool allSucceeded = true;
    std::size_t lineNumber = 0;
    std::string line;
    // The stream `out` is checked before each read, so a failed output ends the batch; End, at the
    // end of input or on a bad stream, ends it too.
    for (LineRead read; out && (read = ReadBoundedLine(in, line, kMaxDesignText_bytes)) != LineRead::End;) {
        // Counted before the too-long and blank checks, so the numbers match the physical lines of
        // `in`, blank lines included.
        ++lineNumber;
        if (read == LineRead::TooLong) {
            WriteLineError(out, lineNumber, "longer than " + std::to_string(kMaxDesignText_bytes) + " bytes");
            allSucceeded = false;
            continue;
        }
        if (IsBlank(line)) continue;
        // DesignLine is called first so that every line still runs after a failure; allSucceeded
        // only keeps any false it has seen.
        allSucceeded = DesignLine(defaults, line, lineNumber, out) && allSucceeded;
    }
    return allSucceeded;
}

}  // namespace resonara
