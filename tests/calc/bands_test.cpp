// Test kind: unit
// The bands a text names (--bands), and the rows of a design's check.
#include "calc/bands.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orben {
namespace {

// Gives the names in the order of the bands, so a comparison with the expected list checks order
// and count too.
std::vector<std::string> Names(const std::vector<BandFrequency>& bands) {
    std::vector<std::string> names;
    for (const BandFrequency& band : bands) names.emplace_back(band.name);
    return names;
}

// A text is a comma list of single bands and runs. Blanks, case and a trailing m do not matter,
// and a run may be written from either end. The result follows the band table, not the text:
// "20,40,80" comes back as 80, 40, 20, and in "160,80-60,80" the repeated 80 appears once.
TEST(BandsNamed, OneARunAndAList) {
    struct Case {
        const char* text;
        std::vector<std::string> bands;
    };
    const Case cases[] = {
        {"40", {"40 m"}},
        {"40m", {"40 m"}},
        {" 40 M ", {"40 m"}},
        {"80-10", {"80 m", "60 m", "40 m", "30 m", "20 m", "17 m", "15 m", "12 m", "10 m"}},
        {"10-80", {"80 m", "60 m", "40 m", "30 m", "20 m", "17 m", "15 m", "12 m", "10 m"}},
        {"20,40,80", {"80 m", "40 m", "20 m"}},  // in the table's order
        {"160,80-60,80", {"160 m", "80 m", "60 m"}},  // each once
        {"160-6", {"160 m", "80 m", "60 m", "40 m", "30 m", "20 m", "17 m", "15 m", "12 m", "10 m", "6 m"}},
    };
    for (const Case& c : cases) {
        const auto bands = BandsNamed(c.text);
        ASSERT_TRUE(bands) << c.text << ": " << bands.failure().message;
        EXPECT_EQ(Names(*bands), c.bands) << c.text;
    }
    // The frequency is that of the band's lower edge in MHz, 10.1 for 30 m.
    EXPECT_EQ(BandsNamed("30")->front().frequency, 10.1);
}

// The message quotes the part that failed. A run is split at its first hyphen, so "80-40-20"
// leaves '40-20' as the unknown end, while "80-" with no end is quoted whole. An empty list item
// is refused, not skipped.
TEST(BandsNamed, RefusesWhatIsNoBand) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"90", "Kein Band '90'"},
        {"80-11", "Kein Band '11'"},
        {"80-", "Kein Band '80-'"},
        {"80,,40", "ist leer"},
        {"", "ist leer"},
        {"80-40-20", "Kein Band '40-20'"},
        {"2m", "Kein Band '2m'"},
    };
    for (const Case& c : cases) {
        const auto bands = BandsNamed(c.text);
        ASSERT_FALSE(bands) << c.text;
        EXPECT_NE(bands.failure().message.find(c.message), std::string::npos) << bands.failure().message;
        // Each refusal also lists the bands that would have been accepted, in table order.
        EXPECT_NE(bands.failure().message.find("160, 80, 60, 40, 30, 20, 17, 15, 12, 10, 6"), std::string::npos);
    }
}

// At 3.6 MHz the 80 m band, whose lower edge is 3.5, has already begun below fmin and drops out,
// so 60 m follows directly.
TEST(FromLowestFrequency, TheLowestThenTheBandsAboveIt) {
    EXPECT_EQ(Names(FromLowestFrequency(3.6)),
              (std::vector<std::string>{"fmin", "60 m", "40 m", "30 m", "20 m", "17 m", "15 m", "12 m", "10 m", "6 m"}));
    // A band's lower edge equal to fmin is the fmin row, not a second one.
    EXPECT_EQ(Names(FromLowestFrequency(3.5)).at(1), "60 m");
    // 60 MHz is above the lower edge of 6 m, the highest band, which leaves just the fmin row.
    // From 1 MHz the eleven bands follow it, twelve rows in total.
    EXPECT_EQ(FromLowestFrequency(60).size(), 1u);
    EXPECT_EQ(FromLowestFrequency(1).size(), 12u);
}

}  // namespace
}  // namespace orben
