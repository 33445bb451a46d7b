#pragma once

#include <string>
#include <string_view>

namespace resonara {

// `text` with each byte for which `escape` gives a text replaced by that text;
// an empty text keeps the byte as it is.
template <typename Escape>
std::string EscapeEach(std::string_view text, Escape escape) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        const std::string replacement = escape(static_cast<unsigned char>(c));
        if (replacement.empty()) {
            escaped += c;
        } else {
            escaped += replacement;
        }
    }
    return escaped;
}

}  // namespace resonara
