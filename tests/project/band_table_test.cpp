// Test kind: unit
// The amateur bands are one table (calc/bands.hpp) that every page, text and
// picture reads. A second list of bands elsewhere, with its own edges, would
// drift from it unseen: a source other than the table that names two bands
// or more in quotes (comments aside) holds such a list.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "calc/bands.hpp"

namespace orben::test {
namespace {

// The bands of the table that the text names as quoted strings, leaving out
// lines that are comments.
std::set<std::string> QuotedBandNames(std::istream& text) {
    std::set<std::string> named;
    for (std::string line; std::getline(text, line);) {
        const std::size_t start = line.find_first_not_of(" \t");
        if (start != std::string::npos && line.compare(start, 2, "//") == 0) continue;
        for (const AmateurBand& band : kAmateurBands)
            if (line.find("\"" + std::string(band.name) + "\"") != std::string::npos) named.insert(std::string(band.name));
    }
    return named;
}

std::set<std::string> QuotedBandNames(const std::string& text) {
    std::istringstream in(text);
    return QuotedBandNames(in);
}

TEST(BandTable, ASecondListOfBandsIsFound) {
    struct Case {
        const char* text;
        std::size_t named;
    };
    const Case cases[] = {
        {"constexpr BandSpan kSpans[] = {\n    {\"160 m\", 2.0},\n    {\"80 m\", 3.8},\n};", 2},
        {"if (band == \"40 m\") return 7;", 1},
        {"// the bands \"160 m\" and \"80 m\"\n    // \"40 m\"", 0},
        {"\"40 m\" \"40 m\"", 1},
        {"\"4 m\", \"140 m\", \"40 meter\"", 0},  // no band of the table
    };
    for (const Case& c : cases) EXPECT_EQ(QuotedBandNames(c.text).size(), c.named) << c.text;
}

TEST(BandTable, NoSourceHoldsASecondListOfBands) {
    const std::filesystem::path root = ORBEN_SOURCE_DIR;
    std::istringstream layers(ORBEN_LAYER_NAMES);
    std::vector<std::string> lists;
    for (std::string layer; std::getline(layers, layer, ',');) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / layer)) {
            const std::filesystem::path& file = entry.path();
            if (file.extension() != ".cpp" && file.extension() != ".hpp") continue;
            const std::string name = std::filesystem::relative(file, root).generic_string();
            if (name == "calc/bands.hpp") continue;
            std::ifstream in(file);
            if (QuotedBandNames(in).size() >= 2) lists.push_back(name);
        }
    }
    std::string found;
    for (const std::string& name : lists) found += "\n  " + name;
    EXPECT_TRUE(lists.empty()) << "bands listed outside calc/bands.hpp:" << found;
}

}  // namespace
}  // namespace orben::test
