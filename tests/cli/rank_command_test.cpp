// Test kind: script
// `orben calc rank` as a user runs it: the 1:49 of the end-fed antenna and
// a choke, each row's figures those of the transformer's and the choke's
// own design for that core and those turns; the options of each job, the
// outputs and the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calc/choke.hpp"
#include "calc/transformer.hpp"
#include "json_reader.hpp"
#include "report/figures.hpp"
#include "scenario.hpp"
#include "xml_reader.hpp"

namespace orben::test {
namespace {

// These must be the very frequencies the command uses for --bands 80-10: the tests choose turns
// over them, look up the worst point by equality and compare its figures exactly.
const std::vector<double> kEightyToTen = {3.5, 5.3515, 7.0, 10.1, 14.0, 18.068, 21.0, 24.89, 28.0};
// The list for --bands 40-10 is the one above without its first two entries, 3.5 and 5.3515.
const std::vector<double> kFortyToTen = {7.0, 10.1, 14.0, 18.068, 21.0, 24.89, 28.0};

// The result points into the ranking passed in, so that object has to outlive it. A core that was
// tried but not ranked gives nullptr, which callers assert against before they read the row.
const Json* RowOf(const Json& ranking, const std::string& name) {
    for (const Json& row : ranking["ranked"].items)
        if (row["core"]["name"].string == name) return &row;
    return nullptr;
}

// The row of a band in the JSON of `orben calc transformer` or `choke`
// for the core and turns of a ranked row, over the same bands.
Json CommandRowAt(const std::vector<std::string>& command, const Json& ranked) {
    // The checks in here are EXPECT and ADD_FAILURE because the ASSERT macros return without a
    // value and so do not compile in a function that returns Json. After a failure the caller goes
    // on with an empty Json.
    const RunResult run = Calc(command);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    const Json json = ParseJson(run.output);
    for (const Json& row : json["rows"].items)
        if (row["band"].string == ranked["band"].string) return row;
    ADD_FAILURE() << "no row of " << ranked["band"].string;
    return {};
}

// The text line of a core's row.
std::string TextRowOf(const std::string& output, const std::string& name) {
    for (const std::string& line : Lines(output)) {
        // The blanks on both sides keep FT240-43 from matching the row of FT240-43x2.
        const std::size_t at = line.find("  " + name + " ");
        // Something other than blanks has to stand before the name, as the rank does in a ranked
        // row. In " 1  FT240-43 " the match is at 2 and the first other character at 1, which is
        // below 4; in "  FT240-43 " they are 0 and 2, and 2 is not below 2, so the line is passed
        // over.
        if (at != std::string::npos && line.find_first_not_of(' ') < at + 2) return line;
    }
    return {};
}

// The cell of a right-aligned column in a row of an aligned table: what
// ends where the heading does, back to the two blanks before it.
std::string CellUnder(const std::string& heading, const std::string& row, const std::string& title) {
    // Columns are counted in code points, not bytes: Δ and ä take two bytes each in UTF-8, so byte
    // offsets in the heading and in the row would drift apart.
    const std::u32string h = DecodeUtf8(heading);
    const std::u32string r = DecodeUtf8(row);
    const std::size_t at = h.find(DecodeUtf8(title));
    if (at == std::u32string::npos) return "no heading " + title;
    const std::size_t end = at + DecodeUtf8(title).size();
    if (end > r.size()) return "row too short";
    // The cell starts after the last pair of blanks before the column's end. With the heading
    // "Rang  SWR" the title is at 6 and end is 9; in the row "   1  1.2" the pair is found at 4,
    // so the cell runs from 6 to 9 and is "1.2". A cell with two blanks inside it would be cut
    // short.
    const std::size_t blanks = r.rfind(U"  ", end - 1);
    const std::size_t start = blanks == std::u32string::npos ? 0 : blanks + 2;
    std::u32string cell = r.substr(start, end - start);
    // Without a pair of blanks the cell reaches back to the start of the row and may still have
    // one blank in front.
    cell.erase(0, cell.find_first_not_of(U' '));
    return EncodeUtf8(cell);
}

// The same figures are reached in three ways that must agree: the ranking's own output, the
// library called directly, and the transformer command run for the core and turns of the row.
TEST(RankCommand, TheEndFedTransformerAtOneHundredWattsFt8) {
    const std::vector<std::string> job = {"rank", "--job",  "transformer", "--ratio", "49",   "--power",
                                          "100",  "--mode", "ft8",         "--bands", "80-10"};
    const RunResult text = Calc(job);
    ASSERT_EQ(text.exitCode, 0) << text.errors;
    std::vector<std::string> withJson = job;
    withJson.push_back("--json");
    const RunResult json = Calc(withJson);
    ASSERT_EQ(json.exitCode, 0) << json.errors;
    const Json ranking = ParseJson(json.output);
    // A lower bound rather than an exact count, so the catalogue can grow without a change here.
    ASSERT_GT(ranking["ranked"].items.size(), 90u);
    EXPECT_EQ(Lines(text.output)[0],
              "Rangliste der Kerne: Übertrager 1:49 (Spartrafo) an 50 Ω, 100 W, FT8 (Tastverhältnis 42 %)");

    // For a sample of cores, the row is the transformer's worst band for that
    // core and those turns, and those turns are the ones it chooses.
    for (const char* name : {"FT240-43", "FT240-43x2", "FT140-43", "FT82-43", "FT240-61", "T200-2", "FT240-31"}) {
        SCOPED_TRACE(name);
        const Json* row = RowOf(ranking, name);
        ASSERT_NE(row, nullptr);
        // Fields not set here keep the defaults of TransformerInput, while the ranking's job
        // leaves out the matching options. The comparison holds only as long as both defaults
        // agree.
        TransformerInput in;
        in.core = FindToroid(name);
        in.ratio = 49;
        in.power = 100;
        in.duty = DutyOf(TransmitMode::Ft8);
        const Result<PrimaryChoice> chosen = ChoosePrimaryTurns(in, kEightyToTen);
        ASSERT_TRUE(chosen);
        const TransformerDesign& design = chosen->design;
        EXPECT_EQ((*row)["turns"].number, design.turns.primary);
        EXPECT_EQ((*row)["totalTurns"].number, design.turns.total);
        // The worst point is taken from the row's own frequency, by exact equality, so the JSON
        // must print frequencies without loss. The pointer leads into chosen, which lives to the
        // end of this pass.
        const TransformerPoint* worst = nullptr;
        for (const TransformerPoint& p : design.points)
            if (p.frequencyMhz == (*row)["frequency"].number) worst = &p;
        ASSERT_NE(worst, nullptr);
        // This is what proves the ranking picked a worst band: the point it names must have the
        // worst level of the whole design.
        EXPECT_EQ(worst->verdict.level, design.worstLevel);
        // Both sides come from the same calculation, so the figures must be equal to the last bit;
        // a tolerance would hide a ranking that works with other inputs.
        EXPECT_EQ((*row)["lossDb"].number, *worst->nominal.lossDb);
        EXPECT_EQ((*row)["rise"].number, worst->nominal.heat.rise);
        EXPECT_EQ((*row)["swr"].number, *worst->nominal.swr);
        EXPECT_EQ((*row)["verdict"].string, LevelName(worst->verdict.level));
        EXPECT_EQ((*row)["word"].string, VerdictWordText(worst->verdict.word));
        // The text row shows the same turns and figures.
        const std::string line = TextRowOf(text.output, name);
        ASSERT_FALSE(line.empty());
        // Each cell is searched with a blank on both sides, so that 0.1 is not found inside 10.1.
        // The text holds rounded figures, hence the same BoundedFigure formats instead of the raw
        // numbers.
        for (const std::string& cell :
             {std::to_string(design.turns.primary) + ":" + std::to_string(design.turns.total),
              BoundedFigure(worst->nominal.lossDb, figures::kDecibel), BoundedFigure(worst->nominal.swr, figures::kSwr),
              BoundedFigure(worst->nominal.heat.rise, figures::kKelvin)})
            EXPECT_NE(line.find(" " + cell + " "), std::string::npos) << cell << " in " << line;
        // Only the blanks before the word are asked for, so it may also end the line.
        EXPECT_NE(line.find("  " + std::string(VerdictWordText(worst->verdict.word))), std::string::npos) << line;
        // And the command prints them for that core and those turns.
        const Json same = CommandRowAt({"transformer", "--core", name, "--np", std::to_string(design.turns.primary),
                                        "--mode", "ft8", "--bands", "80-10", "--json"},
                                       *row);
        EXPECT_EQ((*row)["lossDb"].number, same["lossDb"].number);
        EXPECT_EQ((*row)["rise"].number, same["rise"].number);
        EXPECT_EQ((*row)["swr"].number, same["swr"].number);
        EXPECT_EQ((*row)["word"].string, same["word"].string);
    }
}

// As with the transformer, each row is held against the library and against the choke command.
// Here the turns follow from the target: they are chosen for 1000 Ω over all the frequencies, then
// the design is worked out for them.
TEST(RankCommand, AChokeOfOneKiloOhmOnFortyToTenMetres) {
    const RunResult json =
        Calc({"rank", "--job", "choke", "--target-r", "1000", "--bands", "40-10", "--icm", "0.1", "--json"});
    ASSERT_EQ(json.exitCode, 0) << json.errors;
    const Json ranking = ParseJson(json.output);
    for (const char* name : {"FT240-31", "FT240-31x2", "FT240-43", "FT140-43", "2631626202"}) {
        SCOPED_TRACE(name);
        const Json* row = RowOf(ranking, name);
        ASSERT_NE(row, nullptr);
        ChokeInput in;
        in.cores = {{FindToroid(name), {}}};
        // Drive and value are the library's form of --icm 0.1, a common-mode current; --ucm would
        // be the voltage instead.
        in.drive = ChokeDrive::Current;
        in.driveValue = 0.1;
        const Result<ChokeTurnsChoice> choice = ChooseChokeTurns(in, 1000, kFortyToTen);
        // Two things can be absent: the result itself, and the turns inside a result that
        // succeeded. Both are checked before the turns are read.
        ASSERT_TRUE(choice && choice->turns);
        EXPECT_EQ((*row)["turns"].number, *choice->turns);
        // The choice was made with the turns left unset; the design needs them, so they go in
        // before DesignChoke is called.
        in.turns = *choice->turns;
        const Result<ChokeDesign> design = DesignChoke(in, kFortyToTen);
        ASSERT_TRUE(design);
        const ChokePoint* worst = nullptr;
        for (const ChokePoint& p : design->points)
            if (p.frequencyMhz == (*row)["frequency"].number) worst = &p;
        ASSERT_NE(worst, nullptr);
        EXPECT_EQ((*row)["resistance"].number, worst->nominal.zw.re);
        EXPECT_EQ((*row)["dissipation"].number, worst->nominal.dissipation);
        EXPECT_EQ((*row)["rise"].number, worst->nominal.heat.rise);
        EXPECT_EQ((*row)["verdict"].string, LevelName(worst->verdict.level));
        // Even the band the ranking calls worst has to reach the target, since the turns were
        // chosen to hold it over all the bands.
        EXPECT_GE(worst->nominal.zw.re, 1000);
        // The ranking was run without --cable-od and then takes a cable of 5 mm; the choke command
        // is told the same 5 explicitly.
        const Json same = CommandRowAt({"choke", "--core", name, "--turns", std::to_string(*choice->turns),
                                        "--cable-od", "5", "--icm", "0.1", "--bands", "40-10", "--json"},
                                       *row);
        EXPECT_EQ((*row)["resistance"].number, same["resistance"].number);
        EXPECT_EQ((*row)["dissipation"].number, same["dissipation"].number);
        EXPECT_EQ((*row)["rise"].number, same["rise"].number);
        EXPECT_EQ((*row)["word"].string, same["word"].string);
    }
}

// The expected values come from the check command alone, run once as JSON for the exact figures
// and once as text for the printed cells.
TEST(RankCommand, AWindingIsWhatTheCheckPrintsForThatCoreAndThoseTurns) {
    const std::vector<std::string> job = {"rank", "--job", "winding", "--r", "50", "--power", "100", "--mode", "cw"};
    std::vector<std::string> withJson = job;
    withJson.push_back("--json");
    const RunResult json = Calc(withJson);
    ASSERT_EQ(json.exitCode, 0) << json.errors;
    const RunResult text = Calc(job);
    const Json ranking = ParseJson(json.output);
    for (const char* name : {"FT240-43", "FT50-43", "T200-2", "FT140-61", "FT240-31x2"}) {
        SCOPED_TRACE(name);
        const Json* row = RowOf(ranking, name);
        ASSERT_NE(row, nullptr);
        // The JSON number is a double, and std::to_string would turn 12 into "12.000000"; the cast
        // gives the command a plain whole number.
        const std::string turns = std::to_string(static_cast<int>((*row)["turns"].number));
        const std::vector<std::string> check = {"check", "--core", name, "--turns", turns, "--r", "50",
                                                "--power", "100", "--mode", "cw"};
        std::vector<std::string> checkJson = check;
        checkJson.push_back("--json");
        const RunResult checked = Calc(checkJson);
        ASSERT_EQ(checked.exitCode, 0) << checked.errors;
        // The rows are copied out, not bound to a reference, because the parsed document is a
        // temporary that ends with this statement. The band pointer below leads into this copy.
        const Json bands = ParseJson(checked.output)["rows"];
        const Json* band = nullptr;
        for (const Json& b : bands.items)
            if (b["band"].string == (*row)["band"].string) band = &b;
        ASSERT_NE(band, nullptr);
        EXPECT_EQ((*row)["frequency"].number, (*band)["frequency"].number);
        EXPECT_EQ((*row)["rise"].number, (*band)["rise"].number);
        EXPECT_EQ((*row)["swr"].number, (*band)["swr"].number);
        EXPECT_EQ((*row)["lossDb"].number, (*band)["lossDb"].number);
        // The ranking's dissipation is what the check calls coreLoss; the text tables differ in
        // the same way, with "Wärme W" here and "Kern W" there.
        EXPECT_EQ((*row)["dissipation"].number, (*band)["coreLoss"].number);
        EXPECT_EQ((*row)["verdict"].string, (*band)["verdict"].string);
        EXPECT_EQ((*row)["word"].string, (*band)["word"].string);
        // The text row shows the band's cells as the check's table does.
        const RunResult checkText = Calc(check);
        const std::vector<std::string> checkLines = Lines(checkText.output);
        std::string checkHeading, bandLine;
        for (const std::string& line : checkLines) {
            if (line.rfind("Band ", 0) == 0) checkHeading = line;
            // The blank after the band's name makes the match cover the whole name at the start of
            // the line.
            if (line.rfind((*row)["band"].string + " ", 0) == 0) bandLine = line;
        }
        std::string rankHeading;
        for (const std::string& line : Lines(text.output))
            if (line.rfind("Rang ", 0) == 0) rankHeading = line;
        const std::string rankLine = TextRowOf(text.output, name);
        // An empty line here means a row or heading was not found. Stopping now keeps CellUnder
        // from comparing its notes about missing headings or short rows as if they were cells.
        ASSERT_FALSE(bandLine.empty() || checkHeading.empty() || rankHeading.empty() || rankLine.empty());
        for (const auto& [ours, theirs] : {std::pair{"Verlust dB", "Verlust dB"}, std::pair{"ΔT K", "ΔT K"},
                                           std::pair{"SWR", "SWR"}, std::pair{"Wärme W", "Kern W"}})
            EXPECT_EQ(CellUnder(rankHeading, rankLine, ours), CellUnder(checkHeading, bandLine, theirs)) << ours;
    }
}

TEST(RankCommand, OptionsReachTheRanking) {
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        std::vector<std::string> lines;  // lines the output must begin with
    };
    // The cases check how options come out in the first lines: 25 Ω to 1600 Ω is printed as 1:64,
    // since 1600 / 25 = 64. TWO, Choose and WINDING show that case does not matter, and --material
    // given twice, once with "=", adds up to 43, 61 and 2 in the order given.
    const Case cases[] = {
        {"the defaults",
         {"rank"},
         {"Rangliste der Kerne: Übertrager 1:49 (Spartrafo) an 50 Ω, 100 W, Dauerträger (Tastverhältnis 100 %)",
          "Bänder 80 m bis 10 m, Umgebung 25 °C, nach Verlust"}},
        {"the impedances, two windings, a given N_p and the leakage",
         {"rank",  "--rin", "25",     "--rout", "1600",    "--wiring", "two",       "--np", "3",    "--leakage", "190",
          "--cap", "80",    "--duty", "50",     "--bands", "40,20",    "--ambient", "40",   "--by", "size"},
         {"Rangliste der Kerne: Übertrager 1:64 (zwei Wicklungen) an 25 Ω, 100 W, Tastverhältnis 50 %, 3 Windungen "
          "primär, Streuung 190 nH, C 80 pF",
          "Bänder 40 m, 20 m, Umgebung 40 °C, nach Größe"}},
        {"the ratio and the words written as the transformer command takes them",
         {"rank", "--ratio", "1:64", "--wiring", "TWO", "--np", "Choose"},
         {"Rangliste der Kerne: Übertrager 1:64 (zwei Wicklungen) an 50 Ω, 100 W, Dauerträger (Tastverhältnis 100 %)"}},
        {"a choke by its voltage, at a single frequency",
         {"rank", "--job", "choke", "--ucm", "30", "--mode", "cw", "--f", "7.1", "--cable-od", "2.5", "--turns", "7",
          "--by", "rise"},
         {"Rangliste der Kerne: Drossel mit 7 Windungen, Gleichtaktspannung 30 V, CW (Tastverhältnis 40 %), Kabel 2.5 "
          "mm",
          "f 7.1 MHz, Umgebung 25 °C, nach Erwärmung"}},
        {"a winding with the limits",
         {"rank", "--job", "WINDING", "--r", "200", "--power", "500", "--max-od", "40", "--material", "43",
          "--material=61,2", "--stacks", "1"},
         {"Rangliste der Kerne: Wicklung an 200 Ω, 500 W, Dauerträger (Tastverhältnis 100 %)",
          "Bänder 160 m bis 6 m, Umgebung 25 °C, AD bis 40 mm, Materialien 43, 61, 2, 1 Kern je Stapel, nach Verlust"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RunResult result = Calc(c.arguments);
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        const std::vector<std::string> lines = Lines(result.output);
        // Asserted before the loop, which indexes the output by the number of expected lines.
        ASSERT_GE(lines.size(), c.lines.size());
        for (std::size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(lines[i], c.lines[i]);
    }
    // The limits leave out what they say.
    const Json limited =
        ParseJson(Calc({"rank", "--material", "43,61", "--stacks", "2-3", "--max-od", "40", "--json"}).output);
    for (const Json& row : limited["ranked"].items) {
        EXPECT_TRUE(row["core"]["material"].string == "43" || row["core"]["material"].string == "61");
        EXPECT_LE(row["od"].number, 40);
    }
    // A core above the diameter limit is not dropped without a word but listed apart as tooLarge.
    // No other reason may turn up here, so with these limits each remaining core has to find a
    // design.
    for (const Json& row : limited["unranked"].items) EXPECT_EQ(row["reason"].string, "tooLarge");
    // What was given stands in the JSON as given, and "choose" where nothing was.
    const Json given = ParseJson(Calc({"rank", "--material", "43", "--stacks", "1", "--cap", "80", "--json"}).output);
    EXPECT_EQ(given["cap"].number, 80);
    // The field changes its type: a string when the ranking chooses the turns, a number when
    // --turns gives them, as the next run shows.
    EXPECT_EQ(given["turns"].string, "choose");
    const Json turns =
        ParseJson(Calc({"rank", "--job", "choke", "--material", "43", "--stacks", "1", "--turns", "7", "--json"}).output);
    EXPECT_EQ(turns["turns"].number, 7);
}

TEST(RankCommand, RefusesWhatItCannotRank) {
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    // Some pairs differ in one point only. 9 times the default 50 Ω is 450 Ω, so --ratio 9 and
    // --rout 450 agree and are still refused together. In 3-1 both ends are allowed but the range
    // falls. A bare --material lacks its value, while --svg "" has one that is empty.
    const Case cases[] = {
        {{"--job", "balun"}, "--job balun: erlaubt sind transformer, choke und winding"},
        {{"--job", "choke", "--ratio", "9"}, "--ratio gilt nicht für --job choke"},
        {{"--job", "winding", "--leakage", "190"}, "--leakage gilt nicht für --job winding"},
        {{"--job", "choke", "--power", "100"}, "--power gilt nicht für --job choke"},
        {{"--target-r", "500"}, "--target-r gilt nicht für --job transformer"},
        {{"--ratio", "9", "--rout", "450"}, "--ratio und --rout schließen einander aus"},
        {{"--job", "choke", "--icm", "1", "--ucm", "5"}, "--icm und --ucm schließen einander aus"},
        {{"--rin", "100", "--rout", "50"}, "--rout muss größer als --rin sein (50 Ω gegen 100 Ω)"},
        {{"--ratio", "1"}, "--ratio 1 liegt außerhalb der Grenzen (erlaubt: über 1 bis 10000, N für 1:N)"},
        {{"--np", "21"}, "--np 21 liegt außerhalb der Grenzen (erlaubt: eine ganze Zahl von 1 bis 20, oder choose)"},
        {{"--np", "wählen"}, "--np wählen ist keine Zahl (erlaubt: eine ganze Zahl von 1 bis 20, oder choose)"},
        {{"--wiring", "three"}, "--wiring three: erlaubt sind auto (Spartransformator) und two (zwei Wicklungen)"},
        {{"--stacks", "4"}, "--stacks 4: erlaubt sind 1 bis 3 Kerne je Stapel, etwa 1-3, 2 oder 1-2"},
        {{"--stacks", "3-1"}, "--stacks 3-1: erlaubt sind 1 bis 3 Kerne je Stapel, etwa 1-3, 2 oder 1-2"},
        {{"--by", "price"}, "--by price: erlaubt sind loss, rise und size"},
        {{"--material", "99"}, "Material '99' ist nicht im Katalog (bekannt: 31, 43, 52, 61, 77, Amidon-43, 2, 6)"},
        {{"--material", "43,"}, "--material 43,: ein Material fehlt"},
        {{"--material"}, "--material braucht einen Wert"},
        {{"--max-od", "0"}, "--max-od 0 liegt außerhalb der Grenzen (erlaubt: 1 bis 1000)"},
        {{"--revision", "FR-pre-2020"},
         "--revision gilt für einen Kern: die Rangliste nimmt die Daten jedes Kerns, wie der Katalog sie nennt"},
        {{"--core", "FT240-43"}, "unbekannte Option '--core'"},
        {{"--srf", "13"}, "unbekannte Option '--srf'"},
        {{"--svg", ""}, "--svg braucht einen Dateinamen"},
        {{"--mode", "ft8", "--duty", "0.5"}, "--mode und --duty schließen einander aus"},
        // Each job's own figures out of their limits or not numbers.
        {{"--rin", "x"}, "--rin x ist keine Zahl (erlaubt: 1 bis 100000)"},
        {{"--rout", "0"}, "--rout 0 liegt außerhalb der Grenzen (erlaubt: 1 bis 100000)"},
        {{"--leakage", "-1"}, "--leakage -1 liegt außerhalb der Grenzen (erlaubt: 0 bis 100000, die Induktivität der Primärseite bei kurzgeschlossener hoher Seite)"},
        {{"--cs", "1e9"}, "--cs 1e9 liegt außerhalb der Grenzen (erlaubt: 0 bis 1000)"},
        {{"--cap", "x"}, "--cap x ist keine Zahl (erlaubt: 0 bis 10000, 0: keiner)"},
        {{"--job", "choke", "--target-r", "0"}, "--target-r 0 liegt außerhalb der Grenzen (erlaubt: 1 bis 100000)"},
        {{"--job", "choke", "--cable-od", "0"}, "--cable-od 0 liegt außerhalb der Grenzen (erlaubt: 0.3 bis 30)"},
        {{"--job", "choke", "--cs", "-1"}, "--cs -1 liegt außerhalb der Grenzen (erlaubt: 0 bis 1000)"},
        {{"--job", "choke", "--zcm", "x"}, "--zcm x ist keine Zahl (erlaubt: 1 bis 100000)"},
        {{"--job", "choke", "--icm", "-1"}, "--icm -1 liegt außerhalb der Grenzen (erlaubt: über 0 bis 100)"},
        {{"--job", "choke", "--ucm", "1e9"}, "--ucm 1e9 liegt außerhalb der Grenzen (erlaubt: über 0 bis 10000)"},
        {{"--job", "winding", "--r", "0"}, "--r 0 liegt außerhalb der Grenzen (erlaubt: 1 bis 100000)"},
        {{"--job", "winding", "--turns", "0"},
         "--turns 0 liegt außerhalb der Grenzen (erlaubt: eine ganze Zahl von 1 bis 1000, oder choose)"},
        {{"--stacks", "1-"}, "--stacks 1-: erlaubt sind 1 bis 3 Kerne je Stapel, etwa 1-3, 2 oder 1-2"},
        {{"--stacks", "12"}, "--stacks 12: erlaubt sind 1 bis 3 Kerne je Stapel, etwa 1-3, 2 oder 1-2"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = {"rank"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const RunResult result = Calc(arguments);
        SCOPED_TRACE(c.message);
        EXPECT_EQ(result.exitCode, 2);
        // A refusal must leave standard output empty, so that a script reading it never takes part
        // of a ranking for a result.
        EXPECT_EQ(result.output, "");
        ASSERT_FALSE(Lines(result.errors).empty());
        // Only the first line of the errors is compared, but in full; more lines may follow it.
        EXPECT_EQ(Lines(result.errors)[0], std::string("orben calc rank: ") + c.message);
    }
}

TEST(RankCommand, ThePictureAndTheHelp) {
    Scenario scenario;
    // RunRaw takes the whole command line, so "calc" is spelled out here, unlike with Calc. The
    // picture is read back through the same scenario, which is why both go through one object.
    const RunResult result = scenario.RunRaw({"calc", "rank", "--material", "61", "--svg", "rank.svg"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const XmlDocument doc = ReadXml(scenario.ReadFile("rank.svg"));
    // The root is asserted before it is dereferenced; a picture that is not well-formed stops here
    // with the reader's error.
    ASSERT_TRUE(doc.root) << doc.error;
    EXPECT_EQ(doc.root->name, "svg");
    // Every ranked core of the text has its bar.
    std::size_t bars = 0;
    // Only rect elements directly inside the top-level group with the id "ranked" count. A bar
    // wrapped in a group of its own would be missed, and a background rect placed there would
    // count as a bar.
    for (const XmlElement& group : doc.root->children)
        if (group.Attribute("id") == "ranked")
            for (const XmlElement& bar : group.children) bars += bar.name == "rect" ? 1 : 0;
    const Json json = ParseJson(Calc({"rank", "--material", "61", "--json"}).output);
    EXPECT_EQ(bars, json["ranked"].items.size());

    // The bars' axis names what the ranking is ordered by.
    const std::pair<const char*, const char*> criteria[] = {{"loss", "Verlust im schlechtesten Band, dB"},
                                                            {"rise", "Erwärmung ΔT im schlechtesten Band, K"},
                                                            {"size", "Volumen Ve im schlechtesten Band, mm³"}};
    for (const auto& [by, axis] : criteria) {
        // Each pass writes over the same by.svg. The exit code is asserted first, so that a failed
        // run cannot be judged by the picture of the pass before.
        ASSERT_EQ(scenario.RunRaw({"calc", "rank", "--material", "43", "--stacks", "1", "--by", by, "--svg", "by.svg"})
                      .exitCode,
                  0);
        const XmlDocument ordered = ReadXml(scenario.ReadFile("by.svg"));
        ASSERT_TRUE(ordered.root) << ordered.error;
        bool named = false;
        // The axis title must be the whole text of one element, not just a part of a longer one.
        for (const XmlElement* text : ElementsNamed(*ordered.root, "text")) named = named || text->text == axis;
        EXPECT_TRUE(named) << by;
    }

    const RunResult unwritable = scenario.RunRaw({"calc", "rank", "--svg", "no/such/folder/rank.svg"});
    // A file that cannot be written gives exit code 1, whereas refused options give 2. The ranking
    // itself must not be printed either.
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_EQ(unwritable.output, "");

    const RunResult help = Calc({"rank", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.output.rfind("Aufruf: orben calc rank [--job transformer|choke|winding]", 0), 0u) << help.output;
    EXPECT_NE(Calc({"--help"}).output.find("Aufruf: orben calc rank "), std::string::npos);
}

TEST(RankCommand, TheReadmeShowsWhatTheCommandPrints) {
    std::ifstream in(std::string(ORBEN_SOURCE_DIR) + "/README.md", std::ios::binary);
    std::ostringstream readme;
    readme << in.rdbuf();
    const std::string text = readme.str();
    const std::string prompt = "$ orben calc rank ";
    // Only the first example with this prompt in the README is checked. An unreadable README
    // leaves the text empty and fails at the assertion below.
    const std::size_t start = text.find(prompt);
    ASSERT_NE(start, std::string::npos);
    const std::size_t end = text.find("```", start);
    // The example runs from the prompt to the fence that closes its code block, so shown[0] is the
    // command and the lines after it are its output.
    const std::vector<std::string> shown = Lines(text.substr(start, end - start));
    // The command's words, then its lines in order; "..." leaves some out.
    std::vector<std::string> arguments = {"rank"};
    // The words are split at white space without a shell's quoting, so the README's example must
    // not use quotes or arguments with blanks.
    std::istringstream words(shown[0].substr(prompt.size()));
    for (std::string word; words >> word;) arguments.push_back(word);
    const RunResult result = Calc(arguments);
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const std::vector<std::string> printed = Lines(result.output);
    // The position in the printed lines moves forward only, which is what makes the order of the
    // shown lines count.
    std::size_t next = 0;
    for (std::size_t i = 1; i < shown.size(); ++i) {
        if (shown[i] == "...") continue;
        while (next < printed.size() && printed[next] != shown[i]) ++next;
        ASSERT_LT(next, printed.size()) << "not printed, or not in this order: " << shown[i];
        // Stepping past the match means that a line shown twice must also be printed twice.
        ++next;
    }
}

}  // namespace
}  // namespace orben::test
