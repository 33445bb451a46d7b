/*
 * Reads one design object from JSON into DesignInputs and stops at the first problem with a
 * one-line message. ReadDesignFile reads a bounded regular file and puts the path in front of any
 * error. ReadDesignText refuses NUL bytes, parses the text, and then takes one of two forms: a
 * report form when "inputs" is present, or a plain object whose keys ReadMember routes by schema
 * lookup or by the fixed keys. Each reader either writes one DesignInputs field or returns a
 * message that names the key. Fields already written are kept when a later key fails.
 */
#include "design_io/design_file.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "design_io/escaped_text.h"
#include "design_io/regular_file.h"
#include "engine/number_text.h"

namespace resonara {

// The position in this array is the index stored in DesignInputs::sOption. The text is matched
// against the JSON number as it dumps.
const std::array<SOption, kSOptionCount> kSOptions = {{
    {"0.5", &BoxDesign::s05},
    {"0.6", &BoxDesign::s06},
    {"0.7", &BoxDesign::s07},
}};

namespace {

using Json = nlohmann::json;

// The non-finite values JSON cannot hold as numbers, in the texts the report writes.
constexpr std::string_view kNonFiniteTexts[] = {"inf", "-inf", "nan"};

// Builds messages such as "\"s\": expected the number 0.5, 0.6 or 0.7".
std::string KeyError(std::string_view key, const std::string& problem) { return Quoted(key) + ": " + problem; }

// The text an input value stands for, read as the window reads a field.
std::string ReadInput(const Json& value, std::string_view key, std::optional<double>& input) {
    std::string text;
    if (value.is_number()) {
        // The number is dumped back to text and parsed like a field, so the value equals what a
        // field holding that text gives.
        text = value.dump();
    } else if (value.is_string()) {
        text = value.get<std::string>();
        // A string is accepted only as one of the three non-finite texts, so "12" in quotes is
        // refused.
        if (std::find(std::begin(kNonFiniteTexts), std::end(kNonFiniteTexts), text) == std::end(kNonFiniteTexts)) {
            return KeyError(key, Quoted(text) + " is not a number");
        }
    } else {
        return KeyError(key, R"(expected a number or "inf", "-inf", "nan")");
    }
    // If ParseDouble refuses the text, `input` is left empty and the error is returned.
    input = ParseDouble(text);
    if (!input) return KeyError(key, text + " is not a number the fields take");
    return {};
}

std::string ReadS(const Json& value, DesignInputs& design) {
    if (!value.is_number()) return KeyError(kSKey, "expected the number 0.5, 0.6 or 0.7");
    // The value is compared by its dumped text: the integer 1 dumps as "1" and matches none of the
    // options.
    const std::string text = value.dump();
    for (std::size_t i = 0; i < kSOptions.size(); ++i) {
        if (kSOptions[i].text == text) {
            design.sOption = i;
            return {};
        }
    }
    return KeyError(kSKey, text + " is not one of 0.5, 0.6, 0.7");
}

std::string ReadUnits(const Json& value, DesignInputs& design) {
    // Comparing a JSON value with a string literal is false for non-strings, so a wrong type falls
    // through to the error.
    if (value == "metric") {
        design.units = UnitSystem::Metric;
    } else if (value == "english") {
        design.units = UnitSystem::English;
    } else {
        return KeyError(kUnitsKey, R"(expected "metric" or "english")");
    }
    return {};
}

std::string ReadName(const Json& value, DesignInputs& design) {
    // An empty string is accepted here; callers decide whether an empty name will do.
    if (!value.is_string()) return KeyError(kNameKey, "expected a string");
    design.name = value.get<std::string>();
    return {};
}

// A circuit input: a JSON number above zero.
std::string ReadCircuitInput(const Json& value, std::string_view key, std::optional<double>& input) {
    // The type is checked before get<double>, which would throw on a non-number. CircuitInputTaken
    // decides which values are accepted.
    if (!value.is_number() || !CircuitInputTaken(value.get<double>())) {
        return KeyError(key, "expected a number above 0");
    }
    input = value.get<double>();
    return {};
}

std::string ReadModel(const Json& value, DesignInputs& design) {
    if (value == "original") {
        design.model = CircuitChoice::Original;
    } else if (value == "circuit") {
        design.model = CircuitChoice::Circuit;
    } else {
        return KeyError(kModelKey, R"(expected "original" or "circuit")");
    }
    return {};
}

// Keys are tried as schema inputs first, then circuit inputs, then the fixed keys. The row's
// offset within kInputSchema is its slot in design.inputs.
std::string ReadMember(std::string_view key, const Json& value, DesignInputs& design) {
    if (const InputRow* row = FindInputByKey(key)) {
        return ReadInput(value, key, design.inputs[static_cast<std::size_t>(row - kInputSchema)]);
    }
    if (const CircuitInputRow* row = FindCircuitInputByKey(key)) {
        return ReadCircuitInput(value, key, design.circuit.*row->member);
    }
    if (key == kModelKey) return ReadModel(value, design);
    if (key == kSKey) return ReadS(value, design);
    if (key == kUnitsKey) return ReadUnits(value, design);
    if (key == kNameKey) return ReadName(value, design);
    return "unknown key " + Quoted(key);
}

// nlohmann's "[json.exception.parse_error.101] parse error at line 1, column 5: ..."
// as "line 1, column 5: ...", and its other messages without the bracket.
std::string ParseErrorText(const char* what) {
    // The markers are tried in order and the first match wins, so "parse error at " takes
    // precedence over "] ". Example: "[json.exception.type_error.302] type must be number" becomes
    // "type must be number". When neither marker matches, the whole message is kept, escaped
    // because it may quote input bytes.
    std::string_view text(what);
    for (const std::string_view marker : {std::string_view("parse error at "), std::string_view("] ")}) {
        if (const std::size_t at = text.find(marker); at != std::string_view::npos) {
            text.remove_prefix(at + marker.size());
            break;
        }
    }
    return Escaped(text);
}

// nlohmann's reader takes a NUL byte for the end of its input and would
// leave what follows unread, so a text with one is refused where it stands.
std::string NulByteError(std::string_view text) {
    const std::size_t at = text.find('\0');
    if (at == std::string_view::npos) return {};
    const std::string_view before = text.substr(0, at);
    const std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t lineStart = before.rfind('\n');
    const std::size_t column = lineStart == std::string_view::npos ? at + 1 : at - lineStart;
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": NUL byte";
}

// The keys of a whole JSON report besides "name" and "inputs"; a design read
// from a report takes its inputs and name and passes over these.
constexpr std::string_view kReportKeys[] = {"results", "figures",      "box",      "build",
                                            "search",  "port_warning", "messages", "curves"};

bool IsReportKey(std::string_view key) {
    return std::find(std::begin(kReportKeys), std::end(kReportKeys), key) != std::end(kReportKeys);
}

// Members are read in the object's iteration order, and the first error ends the read.
std::string ReadDesignObject(const Json& object, DesignInputs& design) {
    for (const auto& [key, value] : object.items()) {
        if (std::string error = ReadMember(key, value, design); !error.empty()) return error;
    }
    return {};
}

// A whole report of `resonara-cli --json`: the design's own values are its "inputs".
std::string ReadReport(const Json& report, DesignInputs& design) {
    for (const auto& [key, value] : report.items()) {
        if (key == kInputsKey) {
            if (!value.is_object()) return KeyError(kInputsKey, "expected an object");
            // A name nested in "inputs" is refused, so a report's name can only come from its top
            // level.
            if (value.contains(kNameKey)) return KeyError(kInputsKey, "unknown key " + Quoted(kNameKey));
            if (std::string error = ReadDesignObject(value, design); !error.empty()) {
                // The nested message is wrapped, for example "\"inputs\": \"s\": expected ...".
                return KeyError(kInputsKey, error);
            }
        } else if (key == kNameKey) {
            if (std::string error = ReadName(value, design); !error.empty()) return error;
        } else if (!IsReportKey(key)) {
            return "unknown key " + Quoted(key) + " in a report";
        }
    }
    return {};
}

}  // namespace

DesignRead ReadDesignText(std::string_view text) {
    DesignRead read;
    // The NUL check runs before parsing because the parser would stop at a NUL byte.
    read.error = NulByteError(text);
    if (!read.error.empty()) return read;
    Json object;
    try {
        // The parser is given a pointer pair, so it reads exactly text.size() bytes.
        object = Json::parse(text.data(), text.data() + text.size());
    } catch (const Json::exception& error) {  // a syntax error, or a number beyond a double
        read.error = ParseErrorText(error.what());
        return read;
    }
    // Arrays, numbers and other non-objects are refused.
    if (!object.is_object()) {
        read.error = "not a JSON object";
        return read;
    }
    // The mere presence of "inputs" selects the report form for the whole object.
    read.error = object.contains(kInputsKey) ? ReadReport(object, read.design) : ReadDesignObject(object, read.design);
    return read;
}

DesignRead ReadDesignFile(const std::string& path) {
    const FileRead file = ReadRegularFile(path, kMaxDesignText_bytes);
    // When reading fails, the design stays default and only the prefixed error is returned.
    if (!file.error.empty()) return {{}, Escaped(path) + ": " + file.error};
    DesignRead read = ReadDesignText(file.bytes);
    if (!read.error.empty()) read.error = Escaped(path) + ": " + read.error;
    return read;
}

}  // namespace resonara
