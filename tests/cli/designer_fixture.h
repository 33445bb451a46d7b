#pragma once

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/designer.h"

namespace resonara::test {

// A path in the temporary directory that names the running test, so that
// tests run side by side (ctest -j) never share a file.
inline std::string TestFile(const std::string& name) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return ::testing::TempDir() + test->test_suite_name() + "." + test->name() + "." + name;
}

// Writes `text` to the test's own file `name`; returns its path.
inline std::string WriteTestFile(const std::string& name, const std::string& text) {
    const std::string path = TestFile(name);
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

inline std::string ReadAll(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

inline std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

inline Outcome Design(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    Outcome outcome;
    outcome.status = RunDesigner(args, out, err);
    outcome.out = out.str();
    outcome.err = err.str();
    return outcome;
}

inline std::vector<std::string> Lines(const std::string& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Each line of a report parsed as the JSON document it must be. The members
// keep the order they were written in, and documents compare in that order.
// A line that is no JSON throws, which fails the test with the parser's reason.
using Json = nlohmann::ordered_json;

inline std::vector<Json> JsonLines(const std::string& text) {
    std::vector<Json> documents;
    for (const std::string& line : SplitLines(text)) documents.push_back(Json::parse(line));
    return documents;
}

// The report of a run of one design: a single line.
inline Json JsonReport(const std::string& text) {
    std::vector<Json> documents = JsonLines(text);
    EXPECT_EQ(documents.size(), 1u) << text;
    return documents.empty() ? Json() : std::move(documents.front());
}

// The keys of a JSON object in the order they were written.
inline std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& member : object.items()) keys.push_back(member.key());
    return keys;
}

// The key written just before `key` in `object`; empty when `key` is first or absent.
inline std::string KeyBefore(const Json& object, const std::string& key) {
    const std::vector<std::string> keys = Keys(object);
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (keys[i] == key) return keys[i - 1];
    }
    return {};
}

// A float result as the window shows it, six significant digits.
inline std::string Shown6(const Json& number) {
    char shown[32];
    std::snprintf(shown, sizeof shown, "%.6g", static_cast<double>(static_cast<float>(number.get<double>())));
    return shown;
}

}  // namespace resonara::test
