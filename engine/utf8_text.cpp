#include "engine/utf8_text.h"

#include <cstddef>
#include <optional>

namespace resonara {
namespace {

// The well-formed UTF-8 sequences by their first byte (Unicode, table 3-7):
// how many bytes they have and the range of their second byte; every later
// byte is a continuation byte.
struct SequenceForm {
    unsigned char firstLow, firstHigh;
    std::size_t length;
    unsigned char secondLow, secondHigh;
};

constexpr unsigned char kContinuationLow = 0x80;
constexpr unsigned char kContinuationHigh = 0xBF;

constexpr SequenceForm kSequenceForms[] = {
    {0x00, 0x7F, 1, 0, 0},       {0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF},  // no overlong forms
    {0xE1, 0xEC, 3, 0x80, 0xBF}, {0xED, 0xED, 3, 0x80, 0x9F},                               // no surrogates
    {0xEE, 0xEF, 3, 0x80, 0xBF}, {0xF0, 0xF0, 4, 0x90, 0xBF},                               // no overlong forms
    {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F},                               // nothing above U+10FFFF
};

// The payload bits of a first byte, by sequence length.
constexpr unsigned char kFirstBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
constexpr unsigned kContinuationBits = 0x3F;
constexpr int kBitsPerContinuation = 6;

const SequenceForm* FormOf(unsigned char first) {
    for (const SequenceForm& form : kSequenceForms) {
        if (first >= form.firstLow && first <= form.firstHigh) return &form;
    }
    return nullptr;
}

// One step through a text: a code point and its bytes, or the bytes of an
// ill-formed subpart (`codePoint` empty).
struct Step {
    std::optional<char32_t> codePoint;
    std::size_t length;
};

Step NextStep(std::string_view text) {
    const auto first = static_cast<unsigned char>(text[0]);
    const SequenceForm* form = FormOf(first);
    if (form == nullptr) return {std::nullopt, 1};
    char32_t codePoint = first & kFirstBits[form->length];
    for (std::size_t i = 1; i < form->length; ++i) {
        const unsigned char low = i == 1 ? form->secondLow : kContinuationLow;
        const unsigned char high = i == 1 ? form->secondHigh : kContinuationHigh;
        if (i >= text.size()) return {std::nullopt, i};
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < low || byte > high) return {std::nullopt, i};
        codePoint = (codePoint << kBitsPerContinuation) | (byte & kContinuationBits);
    }
    return {codePoint, form->length};
}

}  // namespace

std::string ValidUtf8Without(std::string_view text, bool (*unwanted)(char32_t codePoint)) {
    std::string valid;
    valid.reserve(text.size());
    while (!text.empty()) {
        const Step step = NextStep(text);
        if (step.codePoint && !unwanted(*step.codePoint)) {
            valid.append(text.substr(0, step.length));
        } else {
            valid.append(kReplacementCharacter);
        }
        text.remove_prefix(step.length);
    }
    return valid;
}

std::string ValidUtf8(std::string_view text) {
    return ValidUtf8Without(text, [](char32_t) { return false; });
}

}  // namespace resonara
