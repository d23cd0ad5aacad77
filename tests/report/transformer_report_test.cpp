// Test kind: unit
// The transformer's report in process: for awkward designs the page's lines
// fit their places and hold the text's figures, and the legend says what
// the tables mark.
#include "report/transformer_report.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/cp437.hpp"
#include "transformer_text.hpp"

namespace orben {
namespace {

// One design in the few values that the tests vary. An absent capacitor and one of 0.0 are
// different inputs, so that field is optional. If an output resistance is given, it replaces the
// ratio.
struct Case {
    const char* name;
    const char* core;
    double ratio;
    int turns;  // 0: chosen
    Wiring wiring;
    double power;
    double leakage;
    const char* bands;  // "" : one frequency, 0.5 MHz
    std::optional<double> capacitor;
    std::optional<double> outputResistance;
};

// Turns a case into the setup for RunTransformer; what the case does not name keeps its default.
TransformerSetup SetupOf(const Case& c) {
    TransformerSetup setup;
    TransformerInput& in = setup.input;
    in.core = FindToroid(c.core);
    in.ratio = c.ratio;
    // With 0 turns the primary is left to be chosen and 3 is only filled in: the widest case below
    // ends up with 1.
    in.primaryTurns = c.turns == 0 ? 3 : c.turns;
    setup.choosePrimary = c.turns == 0;
    in.wiring = c.wiring;
    in.power = c.power;
    in.leakageNh = c.leakage;
    in.capacitorPf = c.capacitor;
    setup.outputResistance = c.outputResistance;
    // Runs after the plain ratio was set and overrides it. 3200 Ω over the default 50 Ω gives 64,
    // the same as that case's own ratio.
    if (c.outputResistance) in.ratio = *c.outputResistance / in.inputResistance;
    setup.duty = {TransmitMode::Ft8, DutyOf(TransmitMode::Ft8)};
    in.duty = setup.duty.duty;
    // An empty band word means a single place labelled "f" at 0.5 MHz; other words must be ones
    // that BandsNamed accepts.
    setup.places = std::string(c.bands).empty() ? std::vector<BandFrequency>{{"f", 0.5}} : BandsNamed(c.bands).value();
    return setup;
}

// Shared by several tests. The order matters, because the test of the design that cannot carry its
// power picks kCases[3].
const Case kCases[] = {
    {"the example", "FT240-43", 49, 3, Wiring::Autotransformer, 100, 190, "80-10", std::nullopt, std::nullopt},
    {"a long name, chosen turns, two windings, eleven bands", "FT154B-43x2", 64, 0, Wiring::TwoWindings, 100, 300,
     "160-6", std::nullopt, 3200.0},
    {"iron powder far past its power", "T200-2", 9, 2, Wiring::Autotransformer, 5000, 0, "160-6", std::nullopt,
     std::nullopt},
    {"a small core that cannot carry", "FT23-43", 49, 1, Wiring::Autotransformer, 1500, 50, "80-10", 1000.0,
     std::nullopt},
    {"one frequency below the bands", "FT240-31x2", 16, 4, Wiring::Autotransformer, 100000, 0, "", 0.0, std::nullopt},
};

// The text's cells of one table row that the screen shows too, in its order.
std::vector<std::string> TextCells(const TransformerRow& row, TransformerTables table) {
    std::vector<std::string> cells;
    for (const TransformerColumn& column : TransformerColumns()) {
        // tables is a set of bits, so a column can belong to more than one table. A screen width
        // of 0 marks a column that the page leaves out.
        if ((column.tables & table) == 0 || column.screenWidth == 0) continue;
        // No shown function means that the column does not depend on the report; otherwise the
        // report decides.
        if (column.shown != nullptr && !column.shown(*row.report)) continue;
        cells.push_back(TransformerCellText(column, row, Form::Text));
    }
    return cells;
}

// Renders each case for the page and compares it with the text's cells, for the match table and
// the power table alike.
TEST(TransformerScreen, LinesFitTheirPlacesAndHoldTheTextsFigures) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const Result<TransformerReport> report = RunTransformer(SetupOf(c));
        ASSERT_TRUE(report.ok()) << report.failure().message;
        const TransformerScreen screen = TransformerScreenLines(*report);
        ASSERT_EQ(screen.facts.size(), 4u);
        // The facts are in code page 437, one byte per column, so size() is the width on the page.
        for (const std::string& fact : screen.facts) EXPECT_LE(fact.size(), 76u) << cp437::ToUtf8(fact);
        const std::vector<TransformerRow> rows = TransformerRows(*report);
        // Pairs each view with the bit that selects its columns, so that the same checks run on
        // both tables.
        for (const auto& [view, table] :
             {std::pair{&screen.match, kMatchTable}, std::pair{&screen.power, kPowerTable}}) {
            EXPECT_LE(view->heading.size(), 76u) << cp437::ToUtf8(view->heading);
            // Asserted because the loop below uses one index for the view's rows and the report's
            // rows.
            ASSERT_EQ(view->rows.size(), rows.size());
            // "160-6" gives eleven bands, the most among these cases.
            EXPECT_LE(view->rows.size(), 11u);
            EXPECT_LE(view->legend.size(), 3u);
            for (const std::string& entry : view->legend) EXPECT_LE(entry.size(), 31u) << cp437::ToUtf8(entry);
            EXPECT_LE(view->sideLegend.size(), 3u);
            for (const std::string& entry : view->sideLegend) EXPECT_LE(entry.size(), 15u) << cp437::ToUtf8(entry);
            for (std::size_t i = 0; i < rows.size(); ++i) {
                // A row is split into segments, so its width and words can be judged only after
                // they are joined.
                std::string line;
                for (const TransformerSegment& segment : view->rows[i].segments) line += segment.text;
                EXPECT_LE(line.size(), 76u) << cp437::ToUtf8(line);
                // Page and text may set the same figures differently; AsShown returns both as
                // words that can be compared.
                const test::ShownWords words =
                    test::AsShown(cp437::ToUtf8(line), TextCells(rows[i], table), table == kPowerTable);
                EXPECT_EQ(words.screen, words.text) << rows[i].band;
                if (table == kPowerTable) {
                    // The verdict as its column holds it.
                    const std::string verdict =
                        TransformerCellText(TransformerColumnFor("verdict"), rows[i], Form::Screen);
                    // Padding at the end is removed first, so that the verdict is the last thing
                    // in the line. The blank asked for before it rules out a match on the tail of
                    // a longer word.
                    std::string shown = cp437::ToUtf8(line);
                    shown.erase(shown.find_last_not_of(' ') + 1);
                    EXPECT_TRUE(shown.ends_with(" " + verdict)) << verdict;
                }
                EXPECT_EQ(view->rows[i].level, rows[i].point->verdict.level);
            }
        }
    }
}

// Facts too long for the page lose their last words, never part of one.
TEST(TransformerScreen, ALongFactIsCutBetweenWords) {
    // Large figures make the facts as long as possible. The ratio 9999 needs about 99.995 times
    // the primary's turns, so 1:100 is chosen, which really gives 1:10000.
    const Case extreme{"the widest figures", "T12-6", 9999, 0, Wiring::TwoWindings, 99999, 99999, "80-10",
                       std::nullopt, std::nullopt};
    const Result<TransformerReport> report = RunTransformer(SetupOf(extreme));
    ASSERT_TRUE(report.ok()) << report.failure().message;
    const TransformerScreen screen = TransformerScreenLines(*report);
    ASSERT_EQ(screen.facts.size(), 4u);
    // The fact ends after "FT8" at 71 columns, within the 76 allowed.
    EXPECT_EQ(cp437::ToUtf8(screen.facts[1]), "1:9999 an 50 Ω, 2 Wicklungen 1:100 Wdg. gewählt (1:10000); 99999 W, FT8");
    for (const std::string& fact : screen.facts) {
        EXPECT_LE(fact.size(), 76u) << cp437::ToUtf8(fact);
        // A cut must also take the blank before the dropped word.
        EXPECT_NE(fact.back(), ' ') << cp437::ToUtf8(fact);
    }
}

// What each table marks or misses, the legend names, and only then.
TEST(TransformerText, TheLegendFollowsTheMarks) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const Result<TransformerReport> report = RunTransformer(SetupOf(c));
        ASSERT_TRUE(report.ok()) << report.failure().message;
        const std::vector<std::string> text = TransformerText(*report);
        bool weakest = false;
        // Searches the text cells of all columns outside the JSON for a slash, the mark of a
        // second figure for the weakest core.
        for (const TransformerRow& row : TransformerRows(*report))
            for (const TransformerColumn& column : TransformerColumns())
                weakest = weakest || (column.tables != kJsonOnly &&
                                      TransformerCellText(column, row, Form::Text).find('/') != std::string::npos);
        const bool legend = std::any_of(text.begin(), text.end(), [](const std::string& line) {
            return line.starts_with("a/b: a nach Datenblatt, b beim schwächsten Kern");
        });
        // Equality tests both directions: a mark without its legend fails, and so does a legend
        // without a mark.
        EXPECT_EQ(legend, weakest);
        // The line on the loss in dB is expected in each case, whatever the marks.
        EXPECT_TRUE(std::any_of(text.begin(), text.end(),
                                [](const std::string& line) { return line.starts_with("Verlust dB: −10·log10 η"); }));
    }
}

// Where the core takes more than half the power the verdict says so.
TEST(TransformerText, ADesignThatCannotCarryThePower) {
    const Result<TransformerReport> report = RunTransformer(SetupOf(kCases[3]));
    ASSERT_TRUE(report.ok()) << report.failure().message;
    for (const TransformerRow& row : TransformerRows(*report)) {
        // An efficiency below one half at the nominal core data is the condition; the level and
        // the words of the verdict must both follow from it.
        EXPECT_LT(row.point->nominal.efficiency, 0.5) << row.band;
        EXPECT_EQ(row.point->verdict.Of(Reason::Carry), Level::Bad);
        // The heat is named first and the lack of carrying power after it, so only the start of
        // the cell is compared.
        EXPECT_TRUE(
            TransformerCellText(TransformerColumnFor("verdict"), row, Form::Text).starts_with("heiß: trägt nicht"));
    }
}

}  // namespace
}  // namespace orben
