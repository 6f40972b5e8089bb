/*
 * Checks the limits of decoding at their edges, just within and just beyond, and that encoded text
 * can be decoded again even when it was made from broken UTF-8.
 */
#include "platform/system/json.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace plumora {
namespace {

std::string nested(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(Json, RefusesWhatIsBrokenTooLongOrTooDeep) {
    const std::string brackets(100, ']');
    struct Case {
        std::string text;
        bool decodes;
    };
    // Two braces and maxJsonBytes - 2 spaces make exactly maxJsonBytes, which is still taken. In
    // the last case the outer bracket adds one level to maxJsonDepth, which is one too many.
    const std::vector<Case> cases = {
        {"", false},
        {R"({"cut": [1, 2)", false},
        {"{} trailing", false},
        {"1e999", false},
        {"\"\xff\"", false},
        {"{}" + std::string(maxJsonBytes - 2, ' '), true},
        {"{}" + std::string(maxJsonBytes - 1, ' '), false},
        {nested(maxJsonDepth), true},
        {nested(maxJsonDepth + 1), false},
        {nested(maxJsonBytes / 2), false},
        {"[{},{}," + nested(maxJsonDepth - 1) + "]", true},
        // Brackets inside a string neither add to the depth nor hide it.
        {R"("\")" + nested(100) + '"', true},
        {R"([")" + brackets + R"(\\",)" + nested(maxJsonDepth) + "]", false},
    };
    for (const auto& [text, decodes] : cases) {
        // Cuts the text to 80 characters because some cases are as long as the limit.
        EXPECT_EQ(decodeJson(text).has_value(), decodes) << text.substr(0, 80);
    }
}

TEST(Json, EncodesBrokenUtf8AsSomethingThatDecodes) {
    EXPECT_EQ(decodeJson(encodeJson({{"name", "a\xff"}})).value().at("name"), "a\uFFFD");
}

}  // namespace
}  // namespace plumora
