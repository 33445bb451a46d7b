#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "cli/help_text.h"
#include "cli/options.h"
#include "design_io/design_file.h"
#include "engine/input_schema.h"

namespace resonara {
namespace {

// Every input of the schema reaches the command line and the design files:
// its option is in the help and takes a value into its own place, and its key
// does the same in a design object.
TEST(InputSchemaTest, EveryInputHasItsOptionHelpAndKey) {
    const std::string help = HelpText();
    for (std::size_t i = 0; i < kInputCount; ++i) {
        const InputRow& input = kInputSchema[i];
        SCOPED_TRACE(input.key);
        EXPECT_NE(help.find("  " + std::string(input.option) + " N "), std::string::npos);
        EXPECT_NE(help.find(InputHelp(input)), std::string::npos);

        const ParsedOptions parsed = ParseOptions({std::string(input.option), "2.5"});
        ASSERT_EQ(parsed.error, "");
        for (std::size_t j = 0; j < kInputCount; ++j) EXPECT_EQ(parsed.options.inputs[j].has_value(), i == j);
        EXPECT_EQ(parsed.options.inputs[i], 2.5);

        const DesignRead read = ReadDesignText("{\"" + std::string(input.key) + "\": 2.5}");
        ASSERT_EQ(read.error, "");
        EXPECT_EQ(read.design.inputs[i], 2.5);
    }
}

// The README's table of inputs has a row for each input, headed by its key.
TEST(InputSchemaTest, TheReadmeDescribesEveryInput) {
    std::ifstream readme(RESONARA_SOURCE_DIR "/README.md");
    const std::string text((std::istreambuf_iterator<char>(readme)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(text.empty());
    for (const InputRow& input : kInputSchema) {
        EXPECT_NE(text.find("\n| `" + std::string(input.key) + "` "), std::string::npos) << input.key;
    }
}

// The keys, options and members are each one input's own.
TEST(InputSchemaTest, KeysOptionsAndMembersAreUnique) {
    for (std::size_t i = 0; i < kInputCount; ++i) {
        for (std::size_t j = i + 1; j < kInputCount; ++j) {
            EXPECT_NE(kInputSchema[i].key, kInputSchema[j].key);
            EXPECT_NE(kInputSchema[i].option, kInputSchema[j].option);
            EXPECT_NE(kInputSchema[i].member, kInputSchema[j].member);
        }
        EXPECT_EQ(InputIndex(kInputSchema[i].member), i);
    }
}

}  // namespace
}  // namespace resonara
