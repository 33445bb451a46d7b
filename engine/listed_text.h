#pragma once

#include <cstddef>
#include <string>

namespace resonara {

// The items as a sentence names them: "a", "a and b", "a, b and c"; `text`
// gives each item's text.
template <class Items, class Text>
std::string Listed(const Items& items, Text text) {
    std::string list;
    std::size_t i = 0;
    for (const auto& item : items) {
        if (i > 0) list += i + 1 == std::size(items) ? " and " : ", ";
        list += text(item);
        ++i;
    }
    return list;
}

}  // namespace resonara
