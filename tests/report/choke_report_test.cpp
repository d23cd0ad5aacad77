// Test kind: unit
// The choke's report model: the stack as named and as laid out, the cable
// table's names, and the page's lines within the page for any input the
// limits allow.
#include "report/choke_report.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "calc/bands.hpp"

namespace orben {
namespace {

// Looks a core up by name and gives it an empty revision. ASSERT needs a void function, so a wrong
// name is only reported here and the null pointer goes on into the setup.
ChokeCore Core(const char* name) {
    const ToroidCore* core = FindToroid(name);
    EXPECT_NE(core, nullptr) << name;
    return {core, ""};
}

// The base that the tests change field by field: one core and every band edge as a place. All
// other fields keep the defaults of ChokeSetup, so a change of those defaults reaches each test
// that starts here.
ChokeSetup AllBands() {
    ChokeSetup setup;
    setup.cores = {Core("FT240-31x2")};
    setup.places.assign(kBandEdges.begin(), kBandEdges.end());
    return setup;
}

TEST(ChokeStack, EqualCoresCountTogetherInTheOrderFirstNamed) {
    ChokeSetup setup = AllBands();
    setup.cores = {Core("FT240-43"), Core("FT240-31"), Core("FT240-43")};
    // The stack repeats the whole list: FT240-43 is named twice and counts 2 x 2 = 4, FT240-31
    // once and counts 2.
    setup.stack = 2;
    const std::vector<ChokeStackEntry> entries = StackEntries(setup);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].core.core->name, "FT240-43");
    EXPECT_EQ(entries[0].count, 4);
    EXPECT_EQ(entries[1].count, 2);
    EXPECT_EQ(StackText(setup, Form::Text), "4 × FT240-43 + 2 × FT240-31");
    EXPECT_EQ(StackText(setup, Form::Screen), "4x FT240-43 + 2x FT240-31");

    // Laid out side by side, so any order of naming gives the same figures.
    const ChokeReport report = RunChoke(setup).value();
    // The report holds the cores laid out singly, 3 named x 2 stacked = 6, with equal ones side by
    // side. ASSERT, as the loop indexes up to 5.
    ASSERT_EQ(report.input.cores.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(report.input.cores[i].core->name, i < 4 ? "FT240-43" : "FT240-31") << i;
    ChokeSetup reordered = setup;
    reordered.cores = {Core("FT240-43"), Core("FT240-43"), Core("FT240-31")};
    // Exact equality instead of a tolerance: floating-point sums taken in another order can differ
    // in the last bits, so this holds only if both setups are laid out in the same order before
    // anything is added up.
    EXPECT_EQ(RunChoke(reordered)->design.points[4].nominal.zw.re, report.design.points[4].nominal.zw.re);
    // Another revision of the same core is another entry.
    setup.cores = {Core("FT240-43"), {FindToroid("FT240-43"), "FR-pre-2020"}};
    setup.stack = 1;
    // Both entries name FT240-43, so only the revision text keeps them apart.
    EXPECT_EQ(StackEntries(setup).size(), 2u);
}

TEST(ChokeCables, NamesMatchOnTheirLettersAndDigits) {
    struct Case {
        const char* typed;
        const char* found;  // nullptr: none
    };
    // Case, blanks and hyphens are ignored, but the rest must match in full: "RG-5" is too short
    // for RG-58 and "RG-580" too long. "" and "--" both leave no letter or digit and must find
    // nothing.
    const Case cases[] = {
        {"RG-58", "RG-58"},   {"rg58", "RG-58"},         {"RG 58", "RG-58"}, {"rg-8x", "RG-8X"},
        {"aircell7", "Aircell 7"}, {"ZWEIDRAHT", "Zweidraht"}, {"RG-5", nullptr}, {"RG-580", nullptr},
        {"", nullptr},        {"--", nullptr},
    };
    for (const Case& c : cases) {
        const ChokeCable* cable = FindChokeCable(c.typed);
        if (c.found == nullptr) {
            EXPECT_EQ(cable, nullptr) << c.typed;
        } else {
            // Stops the test here, because the next line reads through the pointer.
            ASSERT_NE(cable, nullptr) << c.typed;
            EXPECT_EQ(cable->name, c.found);
        }
    }
}

// Whatever the limits let through, the page's lines stay inside the frame
// and the summary inside its rows.
TEST(ChokeScreen, EveryLineFitsThePage) {
    struct Case {
        const char* name;
        ChokeSetup setup;
    };
    std::vector<Case> cases;
    cases.push_back({"the defaults", AllBands()});
    {
        ChokeSetup s = AllBands();
        s.cores = {Core("FT400-31x2"), Core("FT240-43x3"), Core("FT240-61x3"), Core("T400A-2")};
        s.stack = 3;
        // With the turns left open the target decides, and it is set so high that no number of
        // turns reaches it. The odd values around it, such as 9999.5 and 0.333, are there for
        // their width in the text.
        s.turns = std::nullopt;
        s.targetOhm = 99999;
        s.cable = FindChokeCable("Zweidraht");
        s.cableOdMm = 3.2;
        s.drive = ChokeDrive::Voltage;
        s.driveValue = 9999.5;
        s.duty = {std::nullopt, 0.333};
        s.ambient = -39.5;
        s.commonModeOhm = 99999.5;
        cases.push_back({"four cores, nothing reaches the target, much voltage", s});
    }
    {
        ChokeSetup s = AllBands();
        s.cores = {Core("FT50-43")};
        s.turns = 60;
        s.drive = ChokeDrive::Voltage;
        s.driveValue = 10000;
        // No cable from the table, so the diameter stands by itself.
        s.cable = nullptr;
        s.cableOdMm = 29.9;
        cases.push_back({"saturated, Curie and hot; a cable through no core", s});
    }
    {
        ChokeSetup s = AllBands();
        s.cores = {Core("FT240-43"), Core("T200-2")};
        s.turns = std::nullopt;
        s.drive = ChokeDrive::Current;
        s.driveValue = 99.9;
        s.duty = {TransmitMode::Ft4, DutyOf(TransmitMode::Ft4)};
        cases.push_back({"ferrite and iron powder, a huge current", s});
    }
    {
        ChokeSetup s = AllBands();
        s.cores = {Core("FT240-43")};
        s.turns = 11;
        s.capacitance = CapacitanceSource::FromResonance;
        s.resonanceMhz = 13;
        // A single place makes a page of one row, and its many digits try the width of the
        // frequency column.
        s.places = {{"f", 0.0123456789}};
        s.bands.clear();
        cases.push_back({"one frequency", s});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Result<ChokeReport> report = RunChoke(c.setup);
        // ASSERT, since the report is dereferenced next; the failure's message tells which limit
        // refused the setup.
        ASSERT_TRUE(report.ok()) << report.failure().message;
        const ChokeScreen screen = ChokeScreenLines(*report);
        EXPECT_LE(screen.summary.size(), kChokeSummaryLines);
        EXPECT_LE(screen.legend.size(), 3u);  // the bottom band's lines beside the button
        // size() counts bytes. That equals columns only because screen text has one byte per
        // character; in UTF-8 "heiß" would count five.
        for (const std::string& entry : screen.legend) EXPECT_LE(entry.size(), kChokeLegendWidth) << entry;
        EXPECT_EQ(screen.rows.size(), c.setup.places.size());
        std::vector<std::string> lines = screen.summary;
        lines.insert(lines.end(), screen.title.begin(), screen.title.end());
        lines.push_back(screen.heading);
        for (const ChokeScreenRow& row : screen.rows) {
            // The width limit holds for the row as a whole, so its segments are joined before they
            // are measured.
            std::string line;
            for (const ChokeScreenSegment& segment : row.segments) line += segment.text;
            lines.push_back(line);
            // A row has a level exactly when the setup names a drive: without one there is no load
            // to judge.
            EXPECT_EQ(row.level.has_value(), c.setup.drive != ChokeDrive::None);
        }
        for (const std::string& line : lines) EXPECT_LE(line.size(), kChokeScreenWidth) << line;
        // The verdict's words are shortened, never cut: a word, and whole reasons.
        for (const ChokeScreenRow& row : screen.rows) {
            if (!row.level) continue;
            // The verdict stands in the last segment, padded with blanks. For a segment of blanks
            // only, find_last_not_of gives npos, and npos + 1 is 0, so all of it is erased.
            std::string words = row.segments.back().text;
            words.erase(words.find_last_not_of(' ') + 1);
            words.erase(0, words.find_first_not_of(' '));
            const std::size_t colon = words.find(':');
            const std::set<std::string> verdictWords = {ScreenBytes("gut"), ScreenBytes("warm"), ScreenBytes("knapp"),
                                           ScreenBytes("heiß"), ScreenBytes("schlecht")};
            // Without a colon substr takes the whole text, so a bare "gut" is checked as well.
            EXPECT_EQ(verdictWords.count(words.substr(0, colon)), 1u) << words;
            if (colon == std::string::npos) continue;
            std::set<std::string> reasons;
            for (const Reason reason : kReasons) reasons.insert(ScreenBytes(ReasonText(reason)));
            std::string rest = words.substr(colon + 1);
            rest.erase(0, rest.find_first_not_of(' '));
            // Cuts off the count of reasons left out: "Curie+2" leaves "Curie".
            if (const std::size_t more = rest.find('+'); more != std::string::npos) rest.erase(more);
            // Each reason whole, or shortened with a point ("Sätt.").
            const auto known = [&](const std::string& reason) {
                // The empty test has to come first, as back() on an empty string is undefined.
                // Without a final point the reason must be one of the whole words.
                if (reason.empty() || reason.back() != '.') return reasons.count(reason) == 1;
                const std::string start = reason.substr(0, reason.size() - 1);
                for (const std::string& whole : reasons)
                    if (whole.rfind(start, 0) == 0) return true;
                return false;
            };
            // The <= lets an empty rest through once, so a colon with no reason after it fails.
            // For "Curie, Wärme", 12 bytes on the screen, the comma at 5 gives start 6, the end at
            // 12 gives start 13, and the loop stops.
            for (std::size_t start = 0; start <= rest.size();) {
                std::size_t end = rest.find(',', start);
                if (end == std::string::npos) end = rest.size();
                std::string reason = rest.substr(start, end - start);
                reason.erase(0, reason.find_first_not_of(' '));
                EXPECT_TRUE(known(reason)) << words;
                start = end + 1;
            }
        }
    }
}

TEST(ChokeJson, EachRowMemberOnce) {
    std::set<std::string_view> keys;
    // insert reports false in second for a key already there. A repeated key would make the JSON
    // object ambiguous, as parsers differ in which value they keep.
    for (const ChokeColumn& column : ChokeColumns()) EXPECT_TRUE(keys.insert(column.key).second) << column.key;
}

}  // namespace
}  // namespace orben
