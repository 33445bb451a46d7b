#pragma once

#include <functional>
#include <optional>
#include <string>

namespace resonara {

// Makes a new entry beside `target`, in its folder so that a rename stays in
// one file system, under a short hidden name: ".rs" and six random letters or
// digits, so that a target whose name is as long as the file system allows
// still has room beside it. `make` creates the entry under the name it is
// given and fails with errno EEXIST when the name is taken; another name is
// tried then. Returns the name, or nothing with errno set by the last try.
std::optional<std::string> MakeBeside(const std::string& target, const std::function<bool(const std::string&)>& make);

}  // namespace resonara
