// Test kind: unit
// The folders of the system are layers: a source may include from its own
// folder and from the folders its library links, directly or through them,
// and from nothing else. The build passes the link graph of the layers in the
// order they are listed (bottom first), so the rule lives in one place.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace orben::test {
namespace {

struct Layer {
    std::string name;
    std::vector<std::string> links;  // the layers its library links directly
};

// "base: calc:base ui:platform,base" -> the layers in order with their links.
std::vector<Layer> ParseGraph(const std::string& text) {
    std::vector<Layer> layers;
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        const std::size_t colon = word.find(':');
        Layer layer{word.substr(0, colon), {}};
        std::istringstream links(colon == std::string::npos ? "" : word.substr(colon + 1));
        std::string link;
        while (std::getline(links, link, ','))
            if (!link.empty()) layer.links.push_back(link);
        layers.push_back(layer);
    }
    return layers;
}

// What each layer may include from besides itself: everything it links,
// followed down the graph.
std::map<std::string, std::set<std::string>> Reachable(const std::vector<Layer>& layers) {
    std::map<std::string, std::set<std::string>> below;
    for (const Layer& layer : layers) {
        std::set<std::string>& reach = below[layer.name];
        for (const std::string& link : layer.links) {
            reach.insert(link);
            const auto further = below.find(link);
            if (further != below.end()) reach.insert(further->second.begin(), further->second.end());
        }
    }
    return below;
}

struct Include {
    std::string file;  // relative to the source root, e.g. "ui/menu.cpp"
    int line = 0;
    std::string target;  // as written, e.g. "base/format.hpp"
};

// The faults in the graph itself: a link to a layer that is not listed before
// the one linking it would be a link upward or a cycle.
std::vector<std::string> GraphFaults(const std::vector<Layer>& layers) {
    std::vector<std::string> faults;
    std::set<std::string> seen;
    for (const Layer& layer : layers) {
        for (const std::string& link : layer.links)
            if (!seen.contains(link)) faults.push_back(layer.name + " links " + link + ", which is not below it");
        seen.insert(layer.name);
    }
    return faults;
}

std::vector<std::string> IncludeFaults(const std::vector<Layer>& layers, const std::vector<Include>& includes) {
    const auto below = Reachable(layers);
    std::vector<std::string> faults;
    for (const Include& include : includes) {
        const std::string from = include.file.substr(0, include.file.find('/'));
        const std::size_t slash = include.target.find('/');
        if (slash == std::string::npos) continue;  // next to the including file
        const std::string to = include.target.substr(0, slash);
        const std::string where =
            include.file + ":" + std::to_string(include.line) + " includes \"" + include.target + "\": ";
        const auto reach = below.find(from);
        if (!below.contains(to))
            faults.push_back(where + to + "/ is not a layer");
        else if (to != from && (reach == below.end() || !reach->second.contains(to)))
            faults.push_back(where + to + "/ does not lie below " + from + "/");
    }
    return faults;
}

// The file named by a line `#include "file"`, blanks allowed around the
// `#`; nullopt for any other line.
std::optional<std::string> QuotedInclude(std::string_view line) {
    const auto skipBlanks = [&line] {
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    };
    skipBlanks();
    if (!line.starts_with('#')) return std::nullopt;
    line.remove_prefix(1);
    skipBlanks();
    if (!line.starts_with("include")) return std::nullopt;
    line.remove_prefix(7);
    skipBlanks();
    if (!line.starts_with('"')) return std::nullopt;
    line.remove_prefix(1);
    const std::size_t end = line.find('"');
    if (end == std::string_view::npos) return std::nullopt;
    return std::string(line.substr(0, end));
}

std::vector<Include> ReadIncludes(const std::filesystem::path& root, const std::filesystem::path& file) {
    std::vector<Include> includes;
    std::ifstream in(file);
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        ++line;
        if (const auto target = QuotedInclude(text))
            includes.push_back({std::filesystem::relative(file, root).generic_string(), line, *target});
    }
    return includes;
}

std::string Lines(const std::vector<std::string>& faults) {
    std::string text;
    for (const std::string& fault : faults) text += "\n  " + fault;
    return text;
}

TEST(Layering, FaultsInASmallGraph) {
    const std::vector<Layer> layers = ParseGraph("base: calc:base io:base ui:io,base app:ui,calc");
    ASSERT_EQ(layers.size(), 5U);
    EXPECT_TRUE(GraphFaults(layers).empty()) << Lines(GraphFaults(layers));
    EXPECT_EQ(GraphFaults(ParseGraph("base:ui ui:base")).size(), 1U) << "a cycle links upward somewhere";

    struct Case {
        const char* file;
        const char* target;
        bool fault;
    };
    const Case cases[] = {
        {"ui/menu.cpp", "ui/menu.hpp", false},      // own layer
        {"ui/menu.cpp", "menu.hpp", false},         // next to the file
        {"ui/menu.cpp", "io/keys.hpp", false},      // linked directly
        {"app/main.cpp", "base/text.hpp", false},   // linked through ui
        {"app/main.cpp", "io/keys.hpp", false},     // linked through ui
        {"io/keys.cpp", "ui/menu.hpp", true},       // upward
        {"calc/sum.cpp", "io/keys.hpp", true},      // sideways
        {"io/keys.cpp", "calc/sum.hpp", true},      // sideways
        {"ui/menu.cpp", "calc/sum.hpp", true},      // above calc, but not linked
        {"base/text.cpp", "tests/fake.hpp", true},  // not a layer
    };
    for (const Case& c : cases)
        EXPECT_EQ(IncludeFaults(layers, {{c.file, 1, c.target}}).size(), c.fault ? 1U : 0U)
            << c.file << " includes " << c.target;
}

// What the layers are for: calc/ holds the numbers and nothing above base/;
// texts/ the words of both languages and nothing but base/; report/ words
// and lays out results from the numbers alone, for any output; cli/ reads
// arguments and prints, without the screen's layers.
// The link graph may grow, but not so that one of these reaches further.
TEST(Layering, EachLayerReachesOnlyWhatItsPartNeeds) {
    const auto below = Reachable(ParseGraph(ORBEN_LAYER_GRAPH));
    struct Case {
        const char* layer;
        std::set<std::string> atMost;
    };
    const Case cases[] = {
        {"base", {}},
        {"texts", {"base"}},
        {"calc", {"base"}},
        {"report", {"calc", "texts", "base"}},
        {"cli", {"report", "calc", "platform", "texts", "base"}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(below.contains(c.layer)) << c.layer << "/ is not a layer";
        for (const std::string& reached : below.at(c.layer))
            EXPECT_TRUE(c.atMost.contains(reached)) << c.layer << "/ reaches " << reached << "/";
    }
}

TEST(Layering, IncludeLinesAreRead) {
    EXPECT_EQ(QuotedInclude(R"(#include "ui/menu.hpp")"), "ui/menu.hpp");
    EXPECT_EQ(QuotedInclude(R"(  #  include  "base/format.hpp"  // why)"), "base/format.hpp");
    EXPECT_EQ(QuotedInclude("#include <vector>"), std::nullopt);
    EXPECT_EQ(QuotedInclude(R"(// #include "ui/menu.hpp")"), std::nullopt);
    EXPECT_EQ(QuotedInclude(R"(#include "cut)"), std::nullopt);
}

TEST(Layering, NoSourceIncludesFromAboveOrBeside) {
    const std::vector<Layer> layers = ParseGraph(ORBEN_LAYER_GRAPH);
    ASSERT_FALSE(layers.empty());
    EXPECT_TRUE(GraphFaults(layers).empty()) << Lines(GraphFaults(layers));

    const std::filesystem::path root = ORBEN_SOURCE_DIR;
    std::vector<Include> includes;
    for (const Layer& layer : layers) {
        bool sources = false;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / layer.name)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".hpp")) continue;
            sources = true;
            const std::vector<Include> found = ReadIncludes(root, entry.path());
            includes.insert(includes.end(), found.begin(), found.end());
        }
        EXPECT_TRUE(sources) << layer.name << "/ holds no sources";
    }
    const std::vector<std::string> faults = IncludeFaults(layers, includes);
    EXPECT_TRUE(faults.empty()) << Lines(faults);
}

}  // namespace
}  // namespace orben::test
