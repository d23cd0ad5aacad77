// Test kind: unit
#include <gtest/gtest.h>

#include <string>

#include "base/shown_text.hpp"

namespace orben {
namespace {

TEST(ShownText, ControlBytesAreWrittenOutAndTheRestKept) {
    using namespace std::string_literals;
    struct Case {
        std::string text;
        const char* shown;
    };
    const Case cases[] = {
        {"esc\0"s, "esc\\x00"},
        {"menu\0.txt"s, "menu\\x00.txt"},
        {"a\tb\r\n", "a\\x09b\\x0d\\x0a"},
        {"\x1b[2J\x7f", "\\x1b[2J\\x7f"},
        {"\x1f \x20~", "\\x1f  ~"},
        // UTF-8 and the bytes of code page 437 stay as they are.
        {"größer \x84\xe1", "größer \x84\xe1"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ShownText(c.text), c.shown);
}

}  // namespace
}  // namespace orben
