/*
 * Finds a free name beside a target by trying random hidden names and letting the caller create
 * the entry, so that the creation itself tells whether the name was free.
 */
#include "design_io/temporary_name.h"

#include <cerrno>
#include <filesystem>
#include <random>
#include <string_view>

namespace resonara {
namespace {

constexpr std::string_view kPrefix = ".rs";
constexpr std::size_t kRandomLetters = 6;
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
// 62^6 names: a folder that has taken this many in a row is being attacked, not unlucky.
constexpr int kTries = 100;

std::string RandomName() {
    // Seeded once, on the first call, and shared by every later call.
    static std::mt19937_64 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
    std::string name(kPrefix);
    for (std::size_t i = 0; i < kRandomLetters; ++i) name += kLetters[pick(generator)];
    return name;
}

}  // namespace

std::optional<std::string> MakeBeside(const std::string& target, const std::function<bool(const std::string&)>& make) {
    // A bare file name has an empty parent, so the entry is then made under a relative name in the
    // current folder.
    const std::filesystem::path folder = std::filesystem::path(target).parent_path();
    for (int i = 0; i < kTries; ++i) {
        const std::string name = (folder / RandomName()).string();
        if (make(name)) return name;
        // Only a taken name earns another try; any other failure ends the search with its errno.
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace resonara
