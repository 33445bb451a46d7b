#pragma once

#include <string>
#include <string_view>

namespace resonara::fuzz {

// Why `document` is no XML 1.0 document, or empty when it is one: it must
// parse (pugixml), be UTF-8, and hold no character outside XML's Char
// production, neither as a byte nor as a character reference in a text or an
// attribute. pugixml checks the structure only, so the characters are checked
// here, decoded by iconv.
std::string XmlProblem(std::string_view document);

}  // namespace resonara::fuzz
