// Test kind: unit
#include "base/german_text.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "base/cp437.hpp"

namespace orben {
namespace {

TEST(GermanUpperCase, Characters) {
    struct Case {
        std::string_view in, out;
    };
    // The brace and the backtick are the neighbours just outside a to z, which catches a range
    // check off by one. Of the accented letters only the umlauts change; ß, é and à stay as they
    // are.
    const Case cases[] = {
        {"a", "A"}, {"z", "Z"}, {"A", "A"}, {"1", "1"}, {"{", "{"}, {"`", "`"},
        {"ä"_cp, "Ä"_cp}, {"ö"_cp, "Ö"_cp}, {"ü"_cp, "Ü"_cp},
        {"Ä"_cp, "Ä"_cp}, {"ß"_cp, "ß"_cp}, {"é"_cp, "é"_cp}, {"à"_cp, "à"_cp},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UpCaseGerman(static_cast<std::uint8_t>(c.in[0])), static_cast<std::uint8_t>(c.out[0]))
            << cp437::ToUtf8(c.in);
}

TEST(GermanUpperCase, TextIsCutTo80) {
    EXPECT_EQ(UpperText("Grüße, lcd"_cp), "GRÜßE, LCD"_cp);
    EXPECT_EQ(UpperText(""), "");
    // 81 characters: the y is the 80th and is kept as Y, the z is the 81st and is dropped.
    const std::string long81 = std::string(79, 'x') + "yz";
    EXPECT_EQ(UpperText(long81), std::string(79, 'X') + "Y");
}

}  // namespace
}  // namespace orben
