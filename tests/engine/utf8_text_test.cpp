// Text made UTF-8 for JSON and SVG: the expected texts follow Unicode's
// "U+FFFD substitution of maximal subparts" (chapter 3.9, table 3-8) by hand.
#include <gtest/gtest.h>

#include <string>

#include "engine/utf8_text.h"

namespace resonara {
namespace {

// R holds kReplacementCharacter as a std::string, so the expected texts below can be built by
// joining pieces with "+".
const std::string R(kReplacementCharacter);

// One input and the exact text ValidUtf8 must turn it into; both are std::string so that embedded
// NUL bytes survive.
struct Utf8Case {
    const char* name;
    std::string text;
    std::string valid;
};

TEST(Utf8TextTest, EachMaximalIllFormedSubpartBecomesOneReplacementCharacter) {
    // The first case gives the length 5 explicitly because its literal holds a NUL byte that a
    // plain char pointer would cut off. The expected counts differ by kind: a truncated but
    // otherwise valid start is one maximal subpart and so one replacement, while the overlong,
    // surrogate and above-range cases give one replacement per byte.
    const Utf8Case cases[] = {
        {"ASCII and control bytes stay", std::string("a\x01\x7f\0b", 5), std::string("a\x01\x7f\0b", 5)},
        {"two, three and four bytes stay", "\xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9E",
         "\xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9E"},
        {"the last code point stays", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
        {"U+FFFE stays: well formed", "\xEF\xBF\xBE", "\xEF\xBF\xBE"},
        {"Unicode's table 3-8", "\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64",
         "a" + R + R + R + "b" + R + "c" + R + R + "d"},
        {"a lone byte 0xff", "d\xff.json", "d" + R + ".json"},
        {"a lone continuation byte", "\x80x", R + "x"},
        {"overlong two bytes", "\xC0\xAF", R + R},
        {"overlong three bytes", "\xE0\x80\xAF", R + R + R},
        {"a surrogate", "\xED\xA0\x80", R + R + R},
        {"above U+10FFFF", "\xF4\x90\x80\x80", R + R + R + R},
        {"cut short at the end", "ab\xE2\x82", "ab" + R},
        {"cut short before ASCII", "\xF0\x9D\x84z", R + "z"},
        {"empty", "", ""},
    };
    for (const Utf8Case& c : cases) {
        // Tags any failure with the case's name; EXPECT_EQ lets the loop go on, so one run reports
        // every failing case.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ValidUtf8(c.text), c.valid);
    }
}

TEST(Utf8TextTest, UnwantedCodePointsAreReplacedToo) {
    // Code points below 0x20 and U+FFFF count as unwanted here; U+FFFE does not, so it is kept in
    // the expected text.
    const auto controls = [](char32_t c) { return c < 0x20 || c == 0xFFFF; };
    // The tab is replaced just like \x01 because it is below 0x20, and the lone trailing 0xff is
    // replaced as ill-formed, so both kinds of replacement happen in one pass.
    EXPECT_EQ(ValidUtf8Without("a\x01\tb\xEF\xBF\xBF\xEF\xBF\xBE\xff", controls),
              "a" + R + R + "b" + R + "\xEF\xBF\xBE" + R);
}

}  // namespace
}  // namespace resonara
