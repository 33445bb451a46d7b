/*
 * Checks whether a text is exactly one well-formed JSON value, with optional whitespace around it,
 * using a recursive-descent JsonReader that builds nothing. IsJsonText creates a reader and calls
 * WholeText. Each reading method starts at pos_ and moves it past what it accepts, returning false
 * at the first byte it cannot take. Past the end, Peek returns '\0', which matches nothing a
 * reader method wants.
 */
#include "fuzz/json_syntax.h"

#include <cstddef>

namespace resonara::fuzz {
namespace {

constexpr std::string_view kWhitespace = " \t\n\r";
constexpr std::string_view kSingleEscapes = "\"\\/bfnrt";
constexpr std::size_t kUnicodeEscapeDigits = 4;
// Bytes below this are control characters, which must be escaped inside a string; bytes from 0x80
// up are accepted without any UTF-8 check.
constexpr unsigned char kFirstUnescaped = 0x20;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// A recursive-descent reader that only says whether the text is well formed.
class JsonReader {
public:
    explicit JsonReader(std::string_view text) : text_(text) {}

    // Empty or all-whitespace text fails in Value, and trailing text such as the "x" of "1 x"
    // fails the final position check.
    bool WholeText() {
        SkipWhitespace();
        if (!Value()) {
            return false;
        }
        SkipWhitespace();
        return pos_ == text_.size();
    }

private:
    bool Value() {
        switch (Peek()) {
            case '{': return Object();
            case '[': return Array();
            case '"': return String();
            case 't': return Literal("true");
            case 'f': return Literal("false");
            case 'n': return Literal("null");
            default: return Number();
        }
    }

    // Called with pos_ on '{'. After a comma the loop demands another quoted key, so "{\"a\":1,}"
    // fails when it sees '}' instead of '"'.
    bool Object() {
        ++pos_;
        SkipWhitespace();
        if (Take('}')) {
            return true;
        }
        do {
            SkipWhitespace();
            if (Peek() != '"' || !String()) {
                return false;
            }
            SkipWhitespace();
            if (!Take(':') || !SpacedValue()) {
                return false;
            }
        } while (Take(','));
        return Take('}');
    }

    // After a comma SpacedValue needs a value, so the trailing comma of "[1,]" fails when Number
    // sees ']'.
    bool Array() {
        ++pos_;
        SkipWhitespace();
        if (Take(']')) {
            return true;
        }
        do {
            if (!SpacedValue()) {
                return false;
            }
        } while (Take(','));
        return Take(']');
    }

    bool SpacedValue() {
        SkipWhitespace();
        if (!Value()) {
            return false;
        }
        SkipWhitespace();
        return true;
    }

    bool String() {
        ++pos_;
        while (pos_ < text_.size()) {
            const char c = text_[pos_++];
            if (c == '"') {
                return true;
            }
            // A raw control byte makes the string malformed, and a backslash hands the bytes after
            // it to Escape.
            if (static_cast<unsigned char>(c) < kFirstUnescaped || (c == '\\' && !Escape())) {
                return false;
            }
        }
        return false;
    }

    // Called with pos_ just past the backslash: "u" must be followed by exactly four hex digits,
    // and any other escape is one byte from kSingleEscapes.
    bool Escape() {
        if (Take('u')) {
            for (std::size_t i = 0; i < kUnicodeEscapeDigits; ++i) {
                if (!IsHexDigit(Peek())) {
                    return false;
                }
                ++pos_;
            }
            return true;
        }
        if (pos_ < text_.size() && kSingleEscapes.find(text_[pos_]) != std::string_view::npos) {
            ++pos_;
            return true;
        }
        return false;
    }

    // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
    bool Number() {
        // Tracing "-0.5e+3": '-' and '0' are taken, ".5" passes Digits, and 'e', '+' and "3" end
        // the number. A leading zero takes no more digits, so "01" stops after "0" and the caller
        // then fails on "1".
        Take('-');
        if (!Take('0')) {
            if (!IsDigit(Peek())) {
                return false;
            }
            SkipDigits();
        }
        if (Take('.') && !Digits()) {
            return false;
        }
        if (Take('e') || Take('E')) {
            if (!Take('+')) {
                Take('-');
            }
            return Digits();
        }
        return true;
    }

    bool Digits() {
        const std::size_t start = pos_;
        SkipDigits();
        return pos_ > start;
    }

    void SkipDigits() {
        while (IsDigit(Peek())) {
            ++pos_;
        }
    }

    bool Literal(std::string_view word) {
        if (text_.substr(pos_, word.size()) != word) {
            return false;
        }
        pos_ += word.size();
        return true;
    }

    void SkipWhitespace() {
        while (pos_ < text_.size() && kWhitespace.find(text_[pos_]) != std::string_view::npos) {
            ++pos_;
        }
    }

    char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

    // The end check keeps Take('\0') from matching the '\0' that Peek returns past the text.
    bool Take(char c) {
        if (Peek() != c || pos_ >= text_.size()) {
            return false;
        }
        ++pos_;
        return true;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

bool IsJsonText(std::string_view text) { return JsonReader(text).WholeText(); }

}  // namespace resonara::fuzz
