// Test kind: unit
// The ranking in words: the columns each job shows, the lines around the
// table, the reasons of the cores without a design, the JSON, the picture
// and the page's lines, all from the one column model.
#include "report/rank_report.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/cp437.hpp"
#include "json_reader.hpp"
#include "texts/language.hpp"
#include "xml_reader.hpp"

namespace orben {
namespace {

using test::Json;
using test::ParseJson;

// Builds the setup that the tests start from. The bands come first because the frequencies to rank
// at are derived from them, and value() needs band words that BandsNamed accepts. The FT8 duty
// goes into the inputs of all three jobs, so whichever job is chosen runs with the duty that the
// report states. A test that replaces the bands later leaves input.frequenciesMhz as it was.
RankSetup SetupFor(RankJob job, const std::string& bands = "80-10") {
    RankSetup setup;
    setup.input.job = job;
    setup.bands = BandsNamed(bands).value();
    setup.input.frequenciesMhz = FrequenciesOf(setup.bands);
    setup.duty = {TransmitMode::Ft8, DutyOf(TransmitMode::Ft8)};
    setup.input.transformer.duty = setup.duty.duty;
    setup.input.winding.duty = setup.duty.duty;
    setup.input.choke.duty = setup.duty.duty;
    return setup;
}

// Ranks and unwraps the result. A refusal fails the test here with its message, yet the caller
// goes on with an empty Ranking, so its loops over the cores find nothing to do. EXPECT is used
// because ASSERT returns without a value, which a function returning a Ranking cannot do.
Ranking RankingOf(const RankSetup& setup) {
    Result<Ranking> ranking = RankCores(setup.input);
    EXPECT_TRUE(ranking) << ranking.failure().message;
    return ranking ? std::move(ranking).value() : Ranking{};
}

// Plain byte search for the word anywhere in the line, so a heading word also matches inside a
// longer one.
bool Has(const std::string& line, const std::string& word) { return line.find(word) != std::string::npos; }

// The text table's heading line.
std::string HeadingOf(const std::vector<std::string>& text) {
    // The two blanks in the prefix matter: the title line "Rangliste der Kerne" begins with "Rang"
    // as well. rfind from position 0 compares at the start of the line only.
    for (const std::string& line : text)
        if (line.rfind("Rang  ", 0) == 0) return line;
    // Empty when no line matches; the caller asserts on that before it looks for words.
    return {};
}

// Checks both sides of the column choice: the words that must stand in the heading and those that
// must be missing from it. Only the heading is read, so the ranked figures have no influence here.
TEST(RankReport, EachJobShowsItsColumns) {
    struct Case {
        const char* what;
        RankSetup setup;
        std::vector<std::string> shown;
        std::vector<std::string> hidden;
    };
    RankSetup leakage = SetupFor(RankJob::Transformer);
    // The leakage is what brings the "C pF" column in: the plain transformer case lists the same
    // column as hidden.
    leakage.input.transformer.leakageNh = 190;
    RankSetup choke = SetupFor(RankJob::Choke, "40-10");
    const Case cases[] = {
        {"a transformer",
         SetupFor(RankJob::Transformer),
         {"Kern", "AD mm", "Windungen", "Lagen", "Band", "Verlust dB", "Wärme W", "ΔT K", "SWR", "Urteil"},
         {"C pF", "R Ω"}},
        {"a transformer with its leakage", leakage, {"C pF", "Verlust dB", "SWR"}, {"R Ω"}},
        {"a choke", choke, {"R Ω", "Wärme W", "ΔT K", "Urteil"}, {"Verlust dB", "SWR", "C pF"}},
        {"a winding", SetupFor(RankJob::Winding, "160-6"), {"Verlust dB", "SWR"}, {"R Ω", "C pF"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases are const, so a copy takes the narrower material list, which leaves fewer
        // cores to rank for a test that needs the heading alone.
        RankSetup few = c.setup;
        few.input.limits.materials = {"31", "2"};
        const std::string heading = HeadingOf(RankText(few, RankingOf(few)));
        ASSERT_FALSE(heading.empty());
        for (const std::string& word : c.shown) EXPECT_TRUE(Has(heading, word)) << word << " in " << heading;
        for (const std::string& word : c.hidden) EXPECT_FALSE(Has(heading, word)) << word << " in " << heading;
    }
}

// Reads the title and limits from a full report, then calls LimitsLine and JobLine directly, which
// need no ranking.
TEST(RankReport, TheLinesAboveTheTable) {
    RankSetup setup = SetupFor(RankJob::Transformer);
    // These settings are chosen to be seen again in the expected lines: 64 as "1:64", 40 as "AD
    // bis 40 mm", 2 as "1 bis 2 Kerne je Stapel", Rise as "nach Erwärmung". The 50 Ω, 100 W and 25
    // °C are not set here, so a change of those defaults changes the expected text.
    setup.input.transformer.ratio = 64;
    setup.input.transformer.wiring = Wiring::TwoWindings;
    setup.input.limits.largestOdMm = 40;
    setup.input.limits.materials = {"43", "61"};
    setup.input.limits.mostStacked = 2;
    setup.input.criterion = RankCriterion::Rise;
    const std::vector<std::string> text = RankText(setup, RankingOf(setup));
    // Stops the test before the indexing up to text[2] could run past the end.
    ASSERT_GE(text.size(), 3u);
    EXPECT_EQ(text[0],
              "Rangliste der Kerne: Übertrager 1:64 (zwei Wicklungen) an 50 Ω, 100 W, FT8 (Tastverhältnis 42 %)");
    EXPECT_EQ(text[1],
              "Bänder 80 m bis 10 m, Umgebung 25 °C, AD bis 40 mm, Materialien 43, 61, 1 bis 2 Kerne je Stapel, "
              "nach Erwärmung");
    // Only the fixed words are compared, since the counts around them depend on the catalogue.
    EXPECT_TRUE(text[2].find(" Kerne versucht: ") != std::string::npos) << text[2];

    struct Frequencies {
        const char* bands;
        bool single;
        const char* starts;
    };
    // Neighbouring bands are joined to a range, however they were asked for: "160,80-40" reads
    // "160 m bis 40 m". "80,40,20" leaves out 60 m and 30 m, so its bands are listed one by one. A
    // lone band takes the singular "Band".
    const Frequencies frequencies[] = {
        {"80-10", false, "Bänder 80 m bis 10 m, "},
        {"80,40,20", false, "Bänder 80 m, 40 m, 20 m, "},
        {"160,80-40", false, "Bänder 160 m bis 40 m, "},
        {"40", false, "Band 40 m, "},
    };
    for (const Frequencies& f : frequencies) {
        SCOPED_TRACE(f.bands);
        RankSetup each = SetupFor(RankJob::Winding, f.bands);
        // A result of 0 from rfind means that the line starts with the expected words; the rest of
        // the line is left open.
        EXPECT_EQ(LimitsLine(each, Form::Text).rfind(f.starts, 0), 0u) << LimitsLine(each, Form::Text);
    }
    RankSetup single = SetupFor(RankJob::Winding);
    // With singleFrequency set, the place is named by its label and its frequency, here "f" and
    // 7.1, instead of as a band.
    single.bands = {{"f", 7.1}};
    single.singleFrequency = true;
    EXPECT_EQ(LimitsLine(single, Form::Text).rfind("f 7.1 MHz, ", 0), 0u);

    RankSetup choke = SetupFor(RankJob::Choke);
    // The kind of drive decides the wording of its value: Current turns 0.25 into "Gleichtaktstrom
    // 0.25 A".
    choke.input.choke.drive = ChokeDrive::Current;
    choke.input.choke.driveValue = 0.25;
    EXPECT_EQ(JobLine(choke, Form::Text),
              "Drossel mit R ≥ 1000 Ω, Gleichtaktstrom 0.25 A, FT8 (Tastverhältnis 42 %), Kabel 5 mm");
    // A fixed number of turns takes the place of the resistance target in the line. Without a
    // drive, the current, the mode and the duty drop out too, which leaves the turns and the
    // cable.
    choke.input.turns = 8;
    choke.input.choke.drive = ChokeDrive::None;
    EXPECT_EQ(JobLine(choke, Form::Text), "Drossel mit 8 Windungen, Kabel 5 mm");
}

TEST(RankReport, WhyACoreHasNoDesign) {
    RankSetup setup = SetupFor(RankJob::Choke);
    setup.input.limits.largestOdMm = 40;
    // The two names differ by one hyphen but are separate catalogue entries: the second is of
    // material Amidon-43, as its expected reason shows.
    const ToroidCore* big = FindToroid("FT240-43");
    const ToroidCore* amidon = FindToroid("FT-240-43");
    struct Case {
        UnrankedCore core;
        const char* text;
        const char* name;
    };
    // Each core is built by hand, so the reasons can be tested without a ranking that yields them.
    // The last two numbers matter for NoTurns: the best resistance reached and its frequency,
    // where 870.4 is shown as 870. For Refused, the given message is passed on unchanged.
    const Case cases[] = {
        {{big, RankRefusal::TooLarge, {}, 0, 0}, "zu groß: AD 61 mm über 40 mm", "tooLarge"},
        {{amidon, RankRefusal::NoPermeabilityTable, {}, 0, 0},
         "keine Permeabilitätstabelle für Material Amidon-43: messen",
         "noPermeabilityTable"},
        {{big, RankRefusal::NoTurns, {}, 870.4, 7},
         "60 Windungen erreichen 1000 Ω nicht (höchstens 870 Ω bei 7 MHz)",
         "noTurns"},
        {{big, RankRefusal::Refused, "Kein Kern gewählt", 0, 0}, "Kein Kern gewählt", "refused"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UnrankedText(setup, c.core), c.text);
        EXPECT_EQ(RefusalName(c.core.reason), c.name);
    }
    // On the page, the reason stands whole beside the longest name even
    // with the longest target and frequency.
    setup.input.targetResistance = 100000;
    // 155.4 Ω is rounded to 155, while 1.81 MHz keeps both decimals. Form::Screen also shortens
    // the words, with "Wdg." for "Windungen" and "max." for "höchstens".
    const UnrankedCore shortOfTurns{FindToroid("FT154B-43x2"), RankRefusal::NoTurns, {}, 155.4, 1.81};
    EXPECT_EQ(UnrankedText(setup, shortOfTurns, Form::Screen),
              "60 Wdg. erreichen 100000 Ω nicht (max. 155 Ω bei 1.81 MHz)");
    Ranking ranking;
    // With no ranked core in the ranking, the reason's line is the first and only entry.
    ranking.unranked = {shortOfTurns};
    const RankScreen screen = RankScreenLines(setup, ranking);
    ASSERT_EQ(screen.entries.size(), 1u);
    // The page's text is in code page 437 and is converted to UTF-8 only for comparing. There one
    // byte is one column, so size() below measures the width: 11 for the name, 2 blanks and 58 for
    // the reason make 71.
    EXPECT_EQ(cp437::ToUtf8(screen.entries[0].text), "FT154B-43x2  60 Wdg. erreichen 100000 Ω nicht (max. 155 Ω bei 1.81 MHz)");
    EXPECT_LE(screen.entries[0].text.size(), kRankScreenWidth);
}

// What the ranking refuses, in the words of each language; RankCores words
// what RankCatalogue refuses.
TEST(RankReport, WhyTheRankingRefusesItsInput) {
    struct Case {
        RankInputError error;
        const char* german;
        const char* english;
    };
    // The second member of the error is the offending word, which is quoted in the text for
    // UnknownMaterial. The order counts: cases[3] is used again below. The list of known materials
    // has to follow the catalogue.
    const Case cases[] = {
        {{RankInputFault::NoFrequency, {}}, "Keine Frequenz gewählt", "No frequency chosen"},
        {{RankInputFault::FrequencyNotPositive, {}}, "Jede Frequenz muss größer als 0 sein",
         "Every frequency must be above 0"},
        {{RankInputFault::StacksOutOfRange, {}}, "Gestapelt werden 1 bis 3 Kerne", "A stack holds 1 to 3 cores"},
        {{RankInputFault::UnknownMaterial, "99"},
         "Material '99' ist nicht im Katalog (bekannt: 31, 43, 52, 61, 77, Amidon-43, 2, 6)",
         "Material '99' is not in the catalogue (known: 31, 43, 52, 61, 77, Amidon-43, 2, 6)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RankInputErrorText(c.error), c.german);
        // The language is shared by the whole process, so it is set back at the end of each pass;
        // the other tests expect German. EXPECT does not leave the loop early, so a mismatch
        // cannot skip that step.
        SetLanguage(Language::English);
        EXPECT_EQ(RankInputErrorText(c.error), c.english);
        SetLanguage(Language::German);
    }
    RankSetup unknown = SetupFor(RankJob::Transformer);
    unknown.input.limits.materials = {"99"};
    const Result<Ranking> refused = RankCores(unknown.input);
    ASSERT_FALSE(refused);
    // Ties the ranking's own refusal to the wording tested above, with German in force again.
    EXPECT_EQ(refused.failure().message, cases[3].german);
    EXPECT_EQ(refused.failure().exitCode, 2);
}

// A ranked transformer of hand-made turns, for the cells that count places.
RankedCore HandMade(const ToroidCore& core, int primary, int total, Wiring wiring) {
    // The turns are entered in the design as well as in the ranked core, and both must agree. The
    // core is held by pointer, so it has to outlive the result. The worst point and the level keep
    // their defaults, which makes the result unfit for testing cells about loss or heat.
    TransformerDesign design;
    design.core = &core;
    design.revision = core.revision;
    design.turns = {primary, total, 1};
    design.wiring = wiring;
    RankedCore ranked;
    ranked.core = &core;
    ranked.turns = primary;
    ranked.totalTurns = total;
    ranked.design = design;
    return ranked;
}

// Finds the column by its heading and calls its cell function for the text form, so a single cell
// can be tested without laying out a table. An unknown heading gives "no column", which shows up
// as a readable mismatch.
std::string Cell(const RankSetup& setup, const RankedCore& core, std::string_view heading) {
    for (const RankColumn& column : RankColumns())
        if (column.heading == heading) {
            const JobReport report = JobReportOf(setup, core);
            return column.cell({setup, core, 1, report}, Form::Text);
        }
    return "no column";
}

TEST(RankReport, LayersCountEveryWireOnTheInnerEdge) {
    // T94-2: ID 14.22 mm, so a layer of 1 mm wire holds floor(π·13.22) = 41.
    const ToroidCore& t94 = *FindToroid("T94-2");
    RankSetup setup = SetupFor(RankJob::Transformer);
    struct Case {
        int primary, total;
        Wiring wiring;
        double wire;
        const char* layers;
    };
    // An autotransformer's primary is part of its total, so 140 wires need 4 layers, as 3 hold
    // only 123. The pair 41 and 42 tests the edge of the first layer. Separate windings add up: 21
    // + 147 = 168 exceeds the 164 of 4 layers, whereas 147 alone would still fit them.
    const Case cases[] = {
        {20, 140, Wiring::Autotransformer, 1, "4"}, {5, 41, Wiring::Autotransformer, 1, "1"},
        {5, 42, Wiring::Autotransformer, 1, "2"},   {20, 140, Wiring::TwoWindings, 1, "4"},  // 160 wires
        {21, 147, Wiring::TwoWindings, 1, "5"},                                              // 168 wires
        {3, 21, Wiring::Autotransformer, 20, "--"},                                          // no wire fits the hole
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.primary) + ":" + std::to_string(c.total));
        setup.input.transformer.wireMm = c.wire;
        EXPECT_EQ(Cell(setup, HandMade(t94, c.primary, c.total, c.wiring), "Lagen"), c.layers);
        EXPECT_EQ(Cell(setup, HandMade(t94, c.primary, c.total, c.wiring), "Windungen"),
                  std::to_string(c.primary) + ":" + std::to_string(c.total));
    }
}

// Compares the parsed JSON with the ranking it was written from, for all three jobs.
TEST(RankReport, JsonHoldsEveryRowAndTheCoresApart) {
    for (const RankJob job : {RankJob::Transformer, RankJob::Choke, RankJob::Winding}) {
        SCOPED_TRACE(std::string(JobName(job)));
        RankSetup setup = SetupFor(job, job == RankJob::Choke ? "40-10" : "80-10");
        setup.input.limits.largestOdMm = 50;
        const Ranking ranking = RankingOf(setup);
        const Json json = ParseJson(RankJson(setup, ranking));
        EXPECT_EQ(json["schema"].number, 2);
        EXPECT_EQ(json["job"].string, JobName(job));
        EXPECT_EQ(json["maxOd"].number, 50);
        EXPECT_EQ(json["by"].string, "loss");
        EXPECT_EQ(json["mode"].string, "ft8");
        EXPECT_EQ(json["bands"].items.size(), setup.bands.size());
        // The sizes are asserted first because the loops below use one index for both lists.
        ASSERT_EQ(json["ranked"].items.size(), ranking.ranked.size());
        ASSERT_EQ(json["unranked"].items.size(), ranking.unranked.size());
        for (std::size_t i = 0; i < ranking.ranked.size(); ++i) {
            const Json& row = json["ranked"].items[i];
            const RankedCore& core = ranking.ranked[i];
            EXPECT_EQ(row["rank"].number, static_cast<double>(i + 1));
            // Rows must keep the ranking's order, with ranks counted from 1. The figures are
            // compared exactly, so the JSON has to carry enough digits to give back the same
            // double.
            EXPECT_EQ(row["core"]["name"].string, core.core->name);
            EXPECT_EQ(row["turns"].number, core.turns);
            EXPECT_EQ(row["frequency"].number, core.worst.frequencyMhz);
            EXPECT_EQ(row["rise"].number, core.worst.rise);
            EXPECT_EQ(row["dissipation"].number, core.worst.dissipation);
            EXPECT_EQ(row["verdict"].string, LevelName(core.level));
            if (job == RankJob::Choke) {
                // A ranked choke must have a resistance at its worst point, since the optional is
                // read without a check.
                EXPECT_EQ(row["resistance"].number, *core.worst.resistance);
                // A choke's row has no such key at all, and the reader throws on looking it up.
                // The other jobs do have the key and hold null where there is no value.
                EXPECT_THROW((void)row["swr"], std::runtime_error);
            } else {
                EXPECT_EQ(row["swr"].kind == Json::Kind::Null, !core.worst.swr);
                EXPECT_EQ(row["lossDb"].kind == Json::Kind::Null, !core.worst.lossDb);
            }
            if (job == RankJob::Transformer) {
                EXPECT_EQ(row["totalTurns"].number, core.totalTurns);
            }
        }
        for (std::size_t i = 0; i < ranking.unranked.size(); ++i) {
            const Json& row = json["unranked"].items[i];
            EXPECT_EQ(row["name"].string, ranking.unranked[i].core->name);
            EXPECT_EQ(row["reason"].string, RefusalName(ranking.unranked[i].reason));
        }
    }
}

TEST(RankReport, ThePictureDrawsABarPerRankedCore) {
    RankSetup setup = SetupFor(RankJob::Transformer);
    // One material keeps the picture to fewer bars.
    setup.input.limits.materials = {"43"};
    const Ranking ranking = RankingOf(setup);
    const test::XmlDocument doc = test::ReadXml(RankPicture(setup, ranking));
    ASSERT_TRUE(doc.root) << doc.error;
    // The group is looked for among the root's direct children only. The pointers kept here and in
    // bars point into doc, which must stay alive and unchanged.
    const test::XmlElement* group = nullptr;
    for (const test::XmlElement& child : doc.root->children)
        if (child.Attribute("id") == "ranked") group = &child;
    ASSERT_NE(group, nullptr);
    std::vector<const test::XmlElement*> bars;
    for (const test::XmlElement& child : group->children)
        if (child.name == "rect") bars.push_back(&child);
    ASSERT_EQ(bars.size(), ranking.ranked.size());
    for (std::size_t i = 0; i < bars.size(); ++i) {
        // Bars have to stand in the order of the ranking, each naming its own core and verdict.
        EXPECT_EQ(bars[i]->Attribute("data-core"), std::string(ranking.ranked[i].core->name));
        EXPECT_EQ(bars[i]->Attribute("data-verdict"), std::string(LevelName(ranking.ranked[i].level)));
    }
}

TEST(RankReport, ThePageLinesStandUnderTheirHeadings) {
    for (const RankJob job : {RankJob::Transformer, RankJob::Choke, RankJob::Winding}) {
        SCOPED_TRACE(std::string(JobName(job)));
        RankSetup setup = SetupFor(job, job == RankJob::Choke ? "40-10" : "80-10");
        const Ranking ranking = RankingOf(setup);
        const RankScreen screen = RankScreenLines(setup, ranking);
        ASSERT_EQ(screen.entries.size(), ranking.ranked.size() + ranking.unranked.size());
        // The verdict starts where its heading does, and the band's figures
        // end where theirs do.
        const std::size_t verdictAt = screen.heading.find("Urteil");
        // One past the "d" of "Band", so bandEnd - 1 is the column in which the "m" of an entry
        // such as "40 m" has to stand.
        const std::size_t bandEnd = screen.heading.find("Band") + 4;
        ASSERT_NE(verdictAt, std::string::npos);
        for (std::size_t i = 0; i < ranking.ranked.size(); ++i) {
            const RankScreenEntry& entry = screen.entries[i];
            // The entry points at the ranked core itself and not at a copy, so the ranking has to
            // outlive the screen's lines.
            EXPECT_EQ(entry.ranked, &ranking.ranked[i]);
            EXPECT_EQ(entry.key, ranking.ranked[i].core->name);
            // Guards the indexing on the next line: a text that ends before the verdict column
            // stops the test.
            ASSERT_GT(entry.text.size(), verdictAt);
            EXPECT_NE(entry.text[verdictAt], ' ') << entry.text;
            EXPECT_EQ(entry.text[bandEnd - 1], 'm') << entry.text;
            EXPECT_EQ(entry.text.rfind(std::string(ranking.ranked[i].core->name), 0), 0u) << entry.text;
        }
        // Cores without a design follow after the ranked ones, and their null pointer tells them
        // apart.
        for (std::size_t i = ranking.ranked.size(); i < screen.entries.size(); ++i)
            EXPECT_EQ(screen.entries[i].ranked, nullptr);
    }
}

// Each name must lead back to its own value. Case is ignored, as "Choke" and "SIZE" show, but the
// whole word has to match: "chokes" and the empty word give no value.
TEST(RankReport, WordsOfTheOptions) {
    for (const RankJob job : {RankJob::Transformer, RankJob::Choke, RankJob::Winding})
        EXPECT_EQ(JobNamed(JobName(job)), job);
    for (const RankCriterion c : {RankCriterion::Loss, RankCriterion::Rise, RankCriterion::Size})
        EXPECT_EQ(CriterionNamed(CriterionName(c)), c);
    EXPECT_EQ(JobNamed("Choke"), RankJob::Choke);
    EXPECT_EQ(JobNamed("chokes"), std::nullopt);
    EXPECT_EQ(CriterionNamed("SIZE"), RankCriterion::Size);
    EXPECT_EQ(CriterionNamed(""), std::nullopt);
}

}  // namespace
}  // namespace orben
