#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/box_design.h"
#include "engine/circuit_schema.h"
#include "engine/input_schema.h"

namespace resonara {

// A design as a JSON object: any of the keys of the "inputs" object that
// `resonara-cli --json` writes, plus an optional "name"; or a whole line that
// `resonara-cli --json` writes, whose "inputs" and "name" are taken. A design
// file holds one such object; a batch line is one too. No Qt here, so that the
// window program can read the same files.

// The alignment option S: its text and the record's flag that selects it.
struct SOption {
    std::string_view text;  // "0.7"
    int BoxDesign::*flag;
};

inline constexpr std::size_t kSOptionCount = 3;
extern const std::array<SOption, kSOptionCount> kSOptions;

inline constexpr std::string_view kSKey = "s";
inline constexpr std::string_view kUnitsKey = "units";
inline constexpr std::string_view kNameKey = "name";
inline constexpr std::string_view kInputsKey = "inputs";

// What a design object gives; a key not in it is nothing here.
struct DesignInputs {
    std::array<std::optional<double>, kInputCount> inputs{};  // in the order of kInputSchema
    std::optional<std::size_t> sOption;                       // index into kSOptions
    std::optional<UnitSystem> units;
    std::optional<std::string> name;
    // The command line's own inputs, outside the record and its unit systems.
    CircuitInputs circuit;
    std::optional<CircuitChoice> model;
};

// The inputs of one design object, or one line saying what is wrong.
struct DesignRead {
    DesignInputs design;
    std::string error;  // empty on success
};

// Far more than any design object needs: a longer design file or batch line
// is refused unread.
inline constexpr std::size_t kMaxDesignText_bytes = 1 << 20;

// Reads the JSON text of one design object. Input values are JSON numbers
// or the strings "inf", "-inf" and "nan", read as the window reads its
// fields; "s" is 0.5, 0.6 or 0.7 and "units" "metric" or "english"; "Ql",
// "Qp", "Re" and "Le" are numbers above zero and "model" "original" or
// "circuit". Unknown
// keys, wrong types and malformed JSON are refused: the error names the key,
// or the line and column ("line 2, column 7: ..."); so does a NUL byte. Control
// characters of the text are escaped in the error.
DesignRead ReadDesignText(std::string_view text);

// Reads a design file, a regular file of at most kMaxDesignText_bytes (a fifo
// is refused, never waited on); errors start with the file's name ("box.json: ...").
DesignRead ReadDesignFile(const std::string& path);

}  // namespace resonara
