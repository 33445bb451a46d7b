/*
 * Escaped passes each byte through EscapeEach. Named escapes are tried first, then other control
 * bytes and DEL become \xNN, and every other byte is kept. Quoted wraps that result in double
 * quotes.
 */
#include "design_io/escaped_text.h"

#include <cstdio>

#include "design_io/escape_each.h"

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
    return EscapeEach(text, [](unsigned char byte) -> std::string {
        for (const NamedEscape& escape : kNamedEscapes) {
            if (static_cast<unsigned char>(escape.byte) == byte) return escape.text;
        }
        // ESC (0x1b) becomes "\x1b". Bytes of 0x80 and above pass through unchanged, so UTF-8 text
        // is kept.
        if (byte < kFirstPrintable || byte == kDelete) {
            // Five bytes hold the backslash, the x, two hex digits and the terminating NUL.
            char code[5];
            std::snprintf(code, sizeof code, "\\x%02x", byte);
            return code;
        }
        return {};
    });
}

std::string Quoted(std::string_view text) { return "\"" + Escaped(text) + "\""; }

}  // namespace resonara
