/*
 * Makes a fresh temporary prefix with mkdtemp, runs cmake --install of the build directory into it
 * at construction, and removes the whole tree at destruction; Files lists the regular files left
 * there.
 */
#include "tests/install/scratch_install.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace resonara::test {
namespace {

std::filesystem::path MakeTemporaryDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "resonara-install-XXXXXX").string();
    // mkdtemp fills in the XXXXXX inside the string's own buffer; on failure the empty path makes
    // the constructor skip the install.
    if (mkdtemp(pattern.data()) == nullptr) return {};
    return pattern;
}

}  // namespace

ScratchInstall::ScratchInstall() : prefix_(MakeTemporaryDirectory()) {
    if (prefix_.empty()) return;
    install_ = RunCommand(ShellQuoted(RESONARA_CMAKE_COMMAND) + " --install " + ShellQuoted(RESONARA_BUILD_DIR) +
                          " --prefix " + ShellQuoted(prefix_.string()));
}

ScratchInstall::~ScratchInstall() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    if (!prefix_.empty()) std::filesystem::remove_all(prefix_, ignored);
}

std::set<std::string> ScratchInstall::Files() const {
    std::set<std::string> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(prefix_, error))
        if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(prefix_).generic_string());
    return files;
}

}  // namespace resonara::test
