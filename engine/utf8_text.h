#pragma once

#include <string>
#include <string_view>

namespace resonara {

// Texts the program writes into JSON and SVG come from users (design names,
// file names, option values) and may hold any bytes; these make them UTF-8.

// U+FFFD REPLACEMENT CHARACTER, as UTF-8.
inline constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// `text` as well-formed UTF-8: each maximal subpart of an ill-formed sequence
// (a byte that starts no sequence, or a sequence cut short) becomes one
// U+FFFD, as Unicode's "substitution of maximal subparts" recommends. Text
// that is UTF-8 already comes back unchanged.
std::string ValidUtf8(std::string_view text);

// ValidUtf8(text) with every code point for which `unwanted` is true also
// replaced by U+FFFD.
std::string ValidUtf8Without(std::string_view text, bool (*unwanted)(char32_t codePoint));

}  // namespace resonara
