/*
 * Writes compact JSON straight to a stream, with no tree built first. Every value call first runs
 * BeforeValue, which writes a comma unless the value follows a key or is the first in its
 * container. Open and Close keep a stack of emptiness flags, with one entry per open object or
 * array. Strings go out through JsonEscaped, and numbers that are not finite are written as quoted
 * strings.
 */
#include "cli/json_writer.h"

#include <cmath>
#include <ostream>

#include "cli/round_trip_text.h"
#include "design_io/escape_each.h"
#include "engine/utf8_text.h"

namespace resonara {
namespace {

// Below this every character is a control character and must be escaped.
constexpr unsigned char kFirstPrintable = 0x20;
constexpr char kHexDigits[] = "0123456789abcdef";

std::string ControlEscape(unsigned char c) {
    switch (c) {
        case '\b': return "\\b";
        case '\f': return "\\f";
        case '\n': return "\\n";
        case '\r': return "\\r";
        case '\t': return "\\t";
        default: return std::string("\\u00") + kHexDigits[c >> 4] + kHexDigits[c & 0xf];
    }
}

}  // namespace

std::string JsonEscaped(std::string_view text) {
    // The lambda returns an escape for a quote, a backslash or a byte below 0x20, and an empty
    // string for every other byte.
    return EscapeEach(ValidUtf8(text), [](unsigned char byte) -> std::string {
        if (byte == '"' || byte == '\\') return {'\\', static_cast<char>(byte)};
        if (byte < kFirstPrintable) return ControlEscape(byte);
        return {};
    });
}

void JsonWriter::BeforeValue() {
    // A value right after Key needs no comma, because the key already wrote its colon; clearing
    // the flag makes the next sibling write one.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    // At top level no container is open, so no comma is written there.
    if (!containerIsEmpty_.empty()) {
        if (!containerIsEmpty_.back()) {
            out_ << ',';
        }
        containerIsEmpty_.back() = false;
    }
}

void JsonWriter::Open(char bracket) {
    BeforeValue();
    out_ << bracket;
    containerIsEmpty_.push_back(true);
}

void JsonWriter::Close(char bracket) {
    // Close skips BeforeValue: the comma belongs before the next sibling, which finds its parent's
    // flag already false.
    containerIsEmpty_.pop_back();
    out_ << bracket;
}

void JsonWriter::BeginObject() { Open('{'); }

void JsonWriter::EndObject() { Close('}'); }

void JsonWriter::BeginArray() { Open('['); }

void JsonWriter::EndArray() { Close(']'); }

void JsonWriter::Key(std::string_view key) {
    String(key);
    out_ << ':';
    afterKey_ = true;
}

void JsonWriter::String(std::string_view text) {
    BeforeValue();
    out_ << '"' << JsonEscaped(text) << '"';
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    out_ << (value ? "true" : "false");
}

void JsonWriter::RawNumber(std::string_view text) {
    BeforeValue();
    out_ << text;
}

// Bare inf or nan is not valid JSON, so non-finite text is written as a string instead.
void JsonWriter::NumberText(const std::string& text, bool finite) {
    if (finite) {
        RawNumber(text);
    } else {
        String(text);
    }
}

void JsonWriter::Number(double value) { NumberText(RoundTripText(value), std::isfinite(value)); }

void JsonWriter::Number(float value) { NumberText(RoundTripText(value), std::isfinite(value)); }

void JsonWriter::ShortestNumber(double value) { NumberText(ShortestText(value), std::isfinite(value)); }

}  // namespace resonara
