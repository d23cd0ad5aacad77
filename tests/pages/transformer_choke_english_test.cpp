// Test kind: script
// The transformer's and the choke's pages with --lang en: the same keys as
// in German give screens of the same layout (frames, boxes and buttons in
// the same cells), the English texts stand where the German ones did, no
// German word of the pages is left, and the transformer's view buttons
// take their English keys and clicks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "english_checks.hpp"
#include "english_layout.hpp"
#include "scenario.hpp"

namespace orben::test {
namespace {

// The main menu's tools: W(erkzeuge), W(orkbench).
const std::string kOpenTools = "at 2500\ntype w\n";

struct PageRun {
    std::vector<Screen> screens;
    std::vector<std::vector<std::string>> masks;
    RunResult result;
};

// The same steps in each language; `keys` names the screens it takes, and
// {other} and {back} stand for a language's keys where they differ.
PageRun RunIn(bool english, const std::string& open, const std::vector<std::string>& names, std::string keys,
              const std::string& other = "", const std::string& back = "") {
    for (const auto& [hole, key] : {std::pair{std::string("{other}"), other}, std::pair{std::string("{back}"), back}})
        for (std::size_t at = keys.find(hole); at != std::string::npos; at = keys.find(hole))
            keys.replace(at, hole.size(), key);
    // Each screen with its attributes, for its layout.
    for (std::size_t at = keys.find("screen "); at != std::string::npos; at = keys.find("screen ", at + 1)) {
        const std::size_t end = keys.find(".txt\n", at);
        const std::string name = keys.substr(at + 7, end - at - 7);
        keys.insert(end + 5, "attrs " + name + ".attrs\n");
    }
    Scenario scenario;
    PageRun run;
    run.result = scenario.Run(kOpenTools + open + keys,
                              english ? std::vector<std::string>{"--lang", "en"} : std::vector<std::string>{});
    for (const std::string& name : names) {
        run.screens.push_back(scenario.ScreenFile(name + ".txt"));
        run.masks.push_back(LayoutMask(run.screens.back(), scenario.AttrsFile(name + ".attrs")));
    }
    return run;
}

std::string Trimmed(std::string text) {
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::string Rows(const Screen& screen, int first, int last) {
    std::string text;
    for (int row = first; row <= last; ++row) text += screen.Row(row) + "\n";
    return text;
}

// The German words left in those rows of the screens.
void ExpectNoGermanWords(const PageRun& run, const std::vector<std::string>& names,
                         const std::vector<std::pair<std::size_t, std::pair<int, int>>>& looked) {
    for (const auto& [screen, rows] : looked) {
        const std::string text = Rows(run.screens[screen], rows.first, rows.second);
        EXPECT_EQ(GermanWordsIn(text), std::vector<std::string>{}) << names[screen] << ":\n" << text;
    }
}

// Each English screen has the German one's frames, and none of the words.
void ExpectSameLayout(const PageRun& german, const PageRun& english, const std::vector<std::string>& names) {
    ASSERT_EQ(german.result.exitCode, 0) << german.result.errors;
    ASSERT_EQ(english.result.exitCode, 0) << english.result.errors;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::vector<std::string>& germanMask = german.masks[i];
        const std::vector<std::string>& englishMask = english.masks[i];
        for (std::size_t row = 0; row < germanMask.size(); ++row)
            EXPECT_EQ(englishMask[row], germanMask[row]) << names[i] << ", row " << row + 1 << ":\n"
                                                         << english.screens[i].Row(static_cast<int>(row + 1));
    }
}

// ---------------------------------------------------------------- the transformer

const std::string kTransformer = "ext 80\nenter\n";  // the second entry of the tools
const std::vector<std::string> kTransformerScreens = {"list",    "ratio", "wiring", "bands",
                                                      "leakage", "power", "match",  "again"};
const std::string kTransformerKeys =
    "screen list.txt\nenter\n"
    "screen ratio.txt\nenter\nenter\n"
    "screen wiring.txt\nenter\nenter\n"
    "ext 80\next 80\next 80\nenter\n"  // FT8
    "screen bands.txt\nenter\nenter\n"
    "screen leakage.txt\ntype 190\nenter\n"
    "screen power.txt\n{other}screen match.txt\n{back}screen again.txt\n"
    "type e\nesc\nesc\nesc\n";

TEST(TransformerPageInEnglish, TheGermanLayoutWithEnglishTexts) {
    const PageRun german = RunIn(false, kTransformer, kTransformerScreens, kTransformerKeys, "type a\n", "type l\n");
    const PageRun english = RunIn(true, kTransformer, kTransformerScreens, kTransformerKeys, "type m\n", "type p\n");
    ExpectSameLayout(german, english, kTransformerScreens);
    const Screen& power = english.screens[5];
    const Screen& match = english.screens[6];
    EXPECT_EQ(Trimmed(power.Text(2, 2, 78)), "Transformer for high impedances");
    const std::vector<std::string> facts = {
        "FT240-43: Fair-Rite 5943003801, 43 FR-2020-02, AL 1075 nH/N²",
        "1:49 at 50 Ω, Tapped 3:21 turns (1:49); 100 W, FT8 (42 %); wire 1 mm",
        "L_k 190 nH, C 54 pF chosen: SWR up to 1.22 (without C 1.6); C: 68 V, 0.61 A",
        "High side: self-resonance 5.75 MHz; C_s 1.5 pF estimated, primary 73.5 pF",
    };
    for (std::size_t i = 0; i < facts.size(); ++i) {
        std::string expected = facts[i];
        EXPECT_EQ(power.Text(3, 5 + static_cast<int>(i), 76).substr(0, expected.size()), expected);
    }
    EXPECT_EQ(Trimmed(power.Text(3, 9, 76)), "Band    f/MHz Core/W Core%  Cu/W   dB    dT/K Uh/V Us/V Verdict");
    EXPECT_EQ(Trimmed(match.Text(3, 9, 76)),
              "Band    f/MHz   Gm/mS   Bm/mS   GmR%   SWR w/o C  SWR with C   UC/V   IC/A");
    // The legends and the buttons: the other view is named as its key.
    EXPECT_TRUE(power.Row(23).find("dB: -10 lg(PLoad/P), core+Cu") != std::string::npos) << power.Row(23);
    EXPECT_TRUE(power.Row(23).find("End") != std::string::npos) << power.Row(23);
    EXPECT_TRUE(power.Row(23).find("Match") != std::string::npos) << power.Row(23);
    EXPECT_TRUE(power.Row(22).find("Uh: high side") != std::string::npos) << power.Row(22);
    EXPECT_TRUE(match.Row(22).find("GmR%: input-matched share") != std::string::npos) << match.Row(22);
    EXPECT_TRUE(match.Row(23).find("Power") != std::string::npos) << match.Row(23);
    // P took the power view back.
    EXPECT_EQ(Rows(english.screens[7], 1, 25), Rows(power, 1, 25));

    // Past the core above the questions and the prompts' hint, the check page's.
    ExpectNoGermanWords(
        english, kTransformerScreens,
        {{0, {22, 24}}, {1, {8, 21}}, {2, {8, 25}}, {3, {8, 25}}, {4, {8, 21}}, {5, {1, 25}}, {6, {1, 25}}});
}

// The English view keys are M(atch) and P(ower); the German A and L do
// nothing there, and a click on the button is its key.
TEST(TransformerPageInEnglish, TheViewButtonsTakeTheirEnglishKeysAndClicks) {
    const std::string answers = "enter\nenter\nenter\nenter\nenter\nenter\nenter\nenter\nenter\n";
    const std::string click = "mouse 54 23 1\nmouse 54 23 0\n";
    struct Case {
        const char* name;
        std::string keys;
        bool onMatch;
    };
    const Case cases[] = {
        {"M", "type m\n", true},
        {"a German key", "type a\ntype l\n", false},
        {"a click", click, true},
        {"M, then P", "type m\ntype p\n", false},
        {"two clicks", click + click, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario scenario;
        const RunResult result =
            scenario.Run(kOpenTools + kTransformer + answers + c.keys + "screen view.txt\ntype e\nesc\nesc\nesc\n",
                         {"--lang", "en"});
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        const Screen view = scenario.ScreenFile("view.txt");
        EXPECT_EQ(view.Row(9).find("GmR%") != std::string::npos, c.onMatch) << view.Row(9);
        EXPECT_EQ(view.Row(23).find(c.onMatch ? "Power" : "Match") != std::string::npos, true) << view.Row(23);
    }
}

// ---------------------------------------------------------------- the choke

const std::string kChoke = "ext 80\next 80\nenter\n";  // the third entry of the tools
const std::vector<std::string> kChokeScreens = {"cores",   "count", "more",    "turns",   "cables", "path",
                                                "current", "modes", "ambient", "summary", "table"};
const std::string kChokeKeys =
    "screen cores.txt\nenter\n"
    "screen count.txt\nenter\n"
    "screen more.txt\nesc\n"
    "screen turns.txt\nenter\n"
    "screen cables.txt\nenter\nenter\nenter\n"  // the cable, no self-resonance, C_s
    "screen path.txt\nenter\n"
    "screen current.txt\ntype 0,5\nenter\n"
    "screen modes.txt\nenter\n"
    "screen ambient.txt\nenter\n"
    "screen summary.txt\ntype l\nscreen table.txt\ntype e\nesc\nesc\nesc\n";

TEST(ChokePageInEnglish, TheGermanLayoutWithEnglishTexts) {
    const PageRun german = RunIn(false, kChoke, kChokeScreens, kChokeKeys);
    const PageRun english = RunIn(true, kChoke, kChokeScreens, kChokeKeys);
    ExpectSameLayout(german, english, kChokeScreens);
    const Screen& summary = english.screens[9];
    const Screen& table = english.screens[10];
    EXPECT_EQ(Trimmed(summary.Text(2, 2, 78)), "Common-mode choke");
    const std::vector<std::pair<int, std::string>> lines = {
        {5, "12 turns RG-58 (5 mm) through FT240-31x2"},
        {6, "CM path 100 Ω, CM current 0.5 A, key-down (100 %), ambient 25 °C"},
        {10, "Stack: 2 cores, Ae 316 mm², surface 116 cm², Bsat 2100 G, Curie 130 °C"},
        {13, "largest R on 40 m (12151 Ω); from 1 to 60 MHz at 7.56 MHz (12223 Ω)"},
        {15, "Cable RG-58 (5 mm): 1.14 m for the winding"},
    };
    for (const auto& [row, text] : lines) EXPECT_EQ(summary.Text(3, row, 76).substr(0, text.size()), text) << row;
    EXPECT_EQ(Trimmed(table.Text(3, 8, 76)), "Band       R/Ω       X/Ω   |Z|/Ω   dB       P/W    dT/K Verdict");
    EXPECT_TRUE(table.Row(22).find("* R below the target of 1000 Ω") != std::string::npos) << table.Row(22);
    EXPECT_TRUE(table.Row(23).find("E or Esc: back to the list") != std::string::npos) << table.Row(23);

    // The core list's caption and the mode list's entries are the check page's.
    ExpectNoGermanWords(english, kChokeScreens,
                        {{0, {22, 24}},
                         {1, {9, 15}},
                         {2, {5, 6}},
                         {2, {22, 24}},
                         {3, {8, 25}},
                         {4, {5, 24}},
                         {5, {8, 25}},
                         {6, {8, 25}},
                         {7, {22, 24}},
                         {8, {8, 25}},
                         {9, {1, 25}},
                         {10, {1, 25}}});
}

}  // namespace
}  // namespace orben::test
