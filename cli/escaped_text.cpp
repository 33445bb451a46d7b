/*
 * Turns text into a printable form one byte at a time: newline, carriage return, tab and backslash
 * get their named escapes, other bytes below kFirstPrintable and kDelete itself become \xNN, and
 * every other byte, including any above kDelete, is copied unchanged; Quoted puts that between
 * double quotes.
 */
#include "escaped_text.h"

#include <cstdio>

namespace resonara {
namespace {

struct NamedEscape {
    char byte;
    const char* text;
};

constexpr NamedEscape kNamedEscapes[] = {
    {'\n', "\\n"},
    {'\r', "\\r"},
    {'\t', "\\t"},
    {'\\', "\\\\"},
};

constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7f;

}  // namespace

std::string Escaped(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const NamedEscape* named = nullptr;
        for (const NamedEscape& escape : kNamedEscapes) {
            if (escape.byte == c) named = &escape;
        }
        if (named != nullptr) {
            escaped += named->text;
        } else if (byte < kFirstPrintable || byte == kDelete) {
            // Four characters and the terminating null: byte 1 gives \x01.
            char code[5];
            std::snprintf(code, sizeof code, "\\x%02x", byte);
            escaped += code;
        } else {
            escaped += c;
        }
    }
    return escaped;
}

std::string Quoted(std::string_view text) { return "\"" + Escaped(text) + "\""; }

}  // namespace resonara
