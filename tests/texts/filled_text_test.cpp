// Test kind: unit
// Filled: the figures and names of a text put where each language's words
// want them.
#include <gtest/gtest.h>

#include <string>

#include "texts/text.hpp"

namespace orben::test {
namespace {

TEST(Filled, PutsTheValuesInTheirMarksInOrder) {
    struct Case {
        const char* text;
        std::initializer_list<std::string_view> values;
        const char* filled;
    };
    const Case cases[] = {
        {"{} Windungen erreichen {} nicht", {"60", "1000 Ω"}, "60 Windungen erreichen 1000 Ω nicht"},
        {"{} turns do not reach {}", {"60", "1000 Ω"}, "60 turns do not reach 1000 Ω"},
        {"{}{}", {"a", "b"}, "ab"},
        {"no mark", {"x"}, "no mark"},
        {"", {}, ""},
        // A value that holds a mark is not filled again.
        {"{} and {}", {"{}", "b"}, "{} and b"},
        // A mark beyond the values stays; a value beyond the marks is left out.
        {"{} to {}", {"1"}, "1 to {}"},
        {"{}", {"1", "2"}, "1"},
        {"{", {"1"}, "{"},
    };
    for (const Case& c : cases) EXPECT_EQ(Filled(c.text, c.values), c.filled) << c.text;
}

}  // namespace
}  // namespace orben::test
