/*
 * Reports why a byte string is not an XML 1.0 document. XmlProblem first lets pugixml parse the
 * text, then checks the raw bytes as UTF-8 code points against the Char ranges. It then walks the
 * parsed tree with ValueChecker, so that characters written as references, which are plain ASCII
 * in the bytes, are checked once pugixml has resolved them. The first problem found is returned
 * and no later one is sought.
 */
#include "fuzz/xml_document.h"

#include <iconv.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <pugixml.hpp>
#include <vector>

#include "fuzz/check.h"

namespace resonara::fuzz {
namespace {

// XML 1.0's Char: #x9 | #xA | #xD | [#x20-#xD7FF] | [#xE000-#xFFFD] | [#x10000-#x10FFFF].
struct CharRange {
    char32_t first, last;
};

constexpr CharRange kXmlChars[] = {
    {0x9, 0xA}, {0xD, 0xD}, {0x20, 0xD7FF}, {0xE000, 0xFFFD}, {0x10000, 0x10FFFF},
};

bool IsXmlChar(char32_t c) {
    return std::any_of(std::begin(kXmlChars), std::end(kXmlChars),
                       [c](const CharRange& range) { return c >= range.first && c <= range.last; });
}

// The code points of UTF-8 `text`, or why it is not UTF-8.
std::string CodePoints(std::string_view text, std::vector<char32_t>& codePoints) {
    codePoints.clear();
    if (text.empty()) return {};  // iconv takes no empty output buffer
    const iconv_t decoder = iconv_open("UTF-32LE", "UTF-8");
    // iconv_open's failure value is (iconv_t)-1.
    if (decoder == reinterpret_cast<iconv_t>(-1))
        Fail("iconv cannot decode UTF-8");  // NOLINT(performance-no-int-to-ptr)
    // iconv advances a non-const input pointer, so the bytes are copied.
    std::string input(text);
    // Every code point takes at least one UTF-8 byte, so one char32_t per input byte is enough
    // room.
    codePoints.assign(text.size(), 0);
    char* in = input.data();
    std::size_t inLeft = input.size();
    char* out = reinterpret_cast<char*>(codePoints.data());
    std::size_t outLeft = codePoints.size() * sizeof(char32_t);
    const std::size_t result = iconv(decoder, &in, &inLeft, &out, &outLeft);
    iconv_close(decoder);
    if (result == static_cast<std::size_t>(-1)) {
        // in has stopped where iconv could not go on decoding, which gives the byte offset.
        return "not UTF-8 at byte " + std::to_string(in - input.data());
    }
    // outLeft counts the unused bytes of the buffer. For "aé", three bytes give room for three
    // code points, and the one left over is dropped, leaving two.
    codePoints.resize(codePoints.size() - outLeft / sizeof(char32_t));
    return {};
}

// Why `text` holds a character XML cannot, or empty.
std::string CharsProblem(std::string_view text) {
    std::vector<char32_t> codePoints;
    if (std::string problem = CodePoints(text, codePoints); !problem.empty()) return problem;
    for (std::size_t i = 0; i < codePoints.size(); ++i) {
        if (IsXmlChar(codePoints[i])) continue;
        char name[16];
        std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codePoints[i]));
        // The position counts code points, not bytes, and the code is padded to four hex digits,
        // as in U+0001.
        return std::string(name) + ", no XML character, at character " + std::to_string(i);
    }
    return {};
}

// Every text and attribute value, character references resolved.
struct ValueChecker : pugi::xml_tree_walker {
    std::string problem;

    // Returning false stops pugixml's traversal once a problem has been found.
    bool for_each(pugi::xml_node& node) override {
        Check(node.value());
        for (const pugi::xml_attribute& attribute : node.attributes()) Check(attribute.value());
        return problem.empty();
    }
    void Check(const char* value) {
        // Only the first problem is kept.
        if (!problem.empty()) return;
        problem = CharsProblem(value);
        if (!problem.empty()) problem += " of " + Quoted(value);
    }
};

}  // namespace

std::string XmlProblem(std::string_view document) {
    pugi::xml_document parsed;
    const pugi::xml_parse_result result = parsed.load_buffer(
        document.data(), document.size(), pugi::parse_default | pugi::parse_declaration, pugi::encoding_utf8);
    if (!result) return std::string("pugixml: ") + result.description() + " at byte " + std::to_string(result.offset);
    if (std::string problem = CharsProblem(document); !problem.empty()) return problem + " of the document";
    ValueChecker checker;
    parsed.traverse(checker);
    return checker.problem;
}

}  // namespace resonara::fuzz
