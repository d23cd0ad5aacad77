// Test kind: script
// `orben cores` and `orben calc check` through the program: the catalogue
// list with makers, parts and revisions, the check in text, JSON and as a
// picture, the designs' --core, and every refused input.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "calc/bands.hpp"
#include "calc/catalogue.hpp"
#include "calc/core_model.hpp"
#include "json_reader.hpp"
#include "scenario.hpp"
#include "small_disk.hpp"
#include "xml_reader.hpp"

namespace orben::test {
namespace {

// The column (in characters) where `word` starts in a UTF-8 line, or npos.
std::size_t ColumnOf(const std::string& line, const std::string& word) {
    const std::size_t at = line.find(word);
    // find gives a byte offset, while a column counts characters. Decoding just the part before
    // the match makes a two-byte sign such as × count once: in "2 × FR" the match starts at byte 5
    // but at column 4. A word that does not occur keeps npos, which callers can tell from a real
    // column.
    return at == std::string::npos ? at : DecodeUtf8(line.substr(0, at)).size();
}

// The keys come back in the order in which the object holds them, so a comparison with a literal
// list checks the order of the fields as well as their presence. A value without members gives an
// empty list.
std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.members) keys.push_back(key);
    return keys;
}

// Every object in the value has each key once, and every number is finite.
void ExpectWellFormed(const Json& json, const std::string& where = "") {
    // The set belongs to one call, thus to one object. The recursion starts a new one for each
    // nested value, so rows of one array may share their keys while a key repeated inside a single
    // object is caught.
    std::set<std::string> seen;
    for (const auto& [key, value] : json.members) {
        EXPECT_TRUE(seen.insert(key).second) << where << ": " << key << " twice";
        // The path grows on the way down so that a failure names its place: a figure in the rows
        // is reported as ".rows[].swr". The index of an array item is not part of the path.
        ExpectWellFormed(value, where + "." + key);
    }
    for (const Json& item : json.items) ExpectWellFormed(item, where + "[]");
    // Only numbers are tested for being finite; a null is an accepted value, and several tests
    // below expect one where a figure does not apply.
    if (json.kind == Json::Kind::Number) {
        EXPECT_TRUE(std::isfinite(json.number)) << where;
    }
}

// The fields of one core in the order they are written. Both the list of `cores --json` and the
// "core" object of the check are held against this one vector, so a new field has to be entered
// here at its exact position.
const std::vector<std::string> kCoreKeys = {"name",  "aliases", "maker", "partNumber", "kind",       "material",
                                            "revision", "revisionDate", "stack", "od", "id", "height", "ae", "le",
                                            "ve", "al", "alComputed", "alTolerance", "checkable"};

// Each call runs in a scenario of its own that ends with the return. Only the exit code and the
// two output texts survive, so tests that read or prepare files create their own Scenario and call
// RunRaw on it.
RunResult RunOrben(const std::vector<std::string>& arguments) {
    Scenario scenario;
    return scenario.RunRaw(arguments);
}

// The arguments are taken by value because the command words are put in front of them and --json
// behind. The exit code is tested with EXPECT, since the ASSERT macros return without a value and
// do not compile in a function that returns one.
Json CheckJson(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"calc", "check"});
    arguments.push_back("--json");
    const RunResult result = RunOrben(arguments);
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    Json json = ParseJson(result.output);
    ExpectWellFormed(json);
    return json;
}

// ---------------------------------------------------------------- orben cores

TEST(CoresCommand, JsonHoldsTheWholeCatalogueWithMakersPartsAndRevisions) {
    const RunResult result = RunOrben({"cores", "--json"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const Json json = ParseJson(result.output);
    ExpectWellFormed(json);
    // The object has exactly these two lists, and "measured" is there although this test stores no
    // measured core.
    ASSERT_EQ(Keys(json), (std::vector<std::string>{"cores", "measured"}));
    const auto& cores = json["cores"].items;
    // The loop pairs entry i of the output with entry i of the catalogue, so the sizes must agree
    // before anything is indexed. It also means that the command has to keep the catalogue's
    // order.
    ASSERT_EQ(cores.size(), ToroidCores().size());
    for (std::size_t i = 0; i < cores.size(); ++i) {
        const ToroidCore& c = ToroidCores()[i];
        const Json& j = cores[i];
        SCOPED_TRACE(std::string(c.name));
        ASSERT_EQ(Keys(j), kCoreKeys);
        EXPECT_EQ(j["name"].string, c.name);
        ASSERT_EQ(j["aliases"].items.size(), c.aliases.size());
        for (std::size_t a = 0; a < c.aliases.size(); ++a) EXPECT_EQ(j["aliases"].items[a].string, c.aliases[a]);
        EXPECT_EQ(j["maker"].string, MakerName(c.maker));
        EXPECT_EQ(j["partNumber"].string, c.partNumber);
        EXPECT_EQ(j["kind"].string, MaterialKindName(c.kind));
        EXPECT_EQ(j["material"].string, c.material);
        EXPECT_EQ(j["revision"].string, c.revision->revision);
        EXPECT_EQ(j["stack"].number, c.stack);
        EXPECT_EQ(j["od"].number, c.od);
        EXPECT_EQ(j["ve"].number, c.ve);
        // AlOf gives the value whether the maker published it or it was computed. The flag on the
        // next line tells the two apart: it is true just where alPublished holds nothing.
        EXPECT_EQ(j["al"].number, AlOf(c).nanohenry);
        EXPECT_EQ(j["alComputed"].boolean, !c.alPublished.has_value());
        // Whether a core can be checked hangs on its material revision, not on its shape: the
        // expected flag is derived from the revision alone.
        EXPECT_EQ(j["checkable"].boolean, SupportOf(*c.revision) == ModelSupport::Checkable);
    }
}

TEST(CoresCommand, FiltersByMaterialKindAndMaker) {
    struct Case {
        std::vector<std::string> arguments;
        std::set<std::string> materials;  // what the cores listed are of
        std::set<std::string> makers;
    };
    // "43" selects the material of that name and Amidon-43 alike, whereas "amidon-43", in any case
    // a full name, selects only its own. Filters given together must all match, and a combination
    // that matches nothing is an empty list with exit code 0, not an error.
    const Case cases[] = {
        {{"--material", "43"}, {"43", "Amidon-43"}, {"Fair-Rite", "Amidon"}},
        {{"--material", "amidon-43"}, {"Amidon-43"}, {"Amidon"}},
        {{"--kind", "iron-powder"}, {"2", "6"}, {"Micrometals"}},
        {{"--maker", "amidon"}, {"Amidon-43"}, {"Amidon"}},
        {{"--material", "43", "--maker", "Fair-Rite"}, {"43"}, {"Fair-Rite"}},
        {{"--material", "43", "--kind", "iron-powder"}, {}, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments = {"cores", "--json"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const RunResult result = RunOrben(arguments);
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        std::set<std::string> materials;
        std::set<std::string> makers;
        std::size_t count = 0;
        for (const Json& core : ParseJson(result.output)["cores"].items) {
            materials.insert(core["material"].string);
            makers.insert(core["maker"].string);
            ++count;
        }
        EXPECT_EQ(materials, c.materials) << c.arguments[1];
        EXPECT_EQ(makers, c.makers) << c.arguments[1];
        // The sets above hide how often a core was listed, so the number of cores is compared too.
        // The expected number is counted from the catalogue by material and maker. The extra test
        // for iron powder applies when --kind stands first; in the last case, where it stands
        // second, the empty sets already bring the count to 0.
        std::size_t expected = 0;
        for (const ToroidCore& core : ToroidCores())
            expected += c.materials.count(std::string(core.material)) != 0 && c.makers.count(std::string(MakerName(core.maker))) != 0 &&
                        (c.arguments[0] != "--kind" || core.kind == MaterialKind::IronPowder);
        EXPECT_EQ(count, expected) << c.arguments[1];
    }
}

TEST(CoresCommand, TextIsOneAlignedLinePerCore) {
    const RunResult result = RunOrben({"cores", "--material", "31"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const auto lines = Lines(result.output);
    std::vector<const ToroidCore*> cores;
    for (const ToroidCore& core : ToroidCores())
        if (core.material == "31") cores.push_back(&core);
    ASSERT_EQ(lines.size(), cores.size() + 2);  // the heading, and the note on the computed AL
    EXPECT_EQ(lines[0].rfind("Kern", 0), 0u);
    // The heading fixes the column for the rows below. Positions are counted in characters because
    // the row of a stack has a × before its revision, which takes two bytes but one place on the
    // screen.
    const std::size_t revisionColumn = ColumnOf(lines[0], "Revision");
    for (std::size_t i = 0; i < cores.size(); ++i) {
        const std::string& line = lines[i + 1];
        // The space after the name keeps a row apart from that of a stack: without it "FT240-31"
        // would also match the line of "FT240-31x2".
        EXPECT_EQ(line.rfind(std::string(cores[i]->name) + " ", 0), 0u) << line;
        // The search includes the space before the revision, hence the + 1. If the revision is not
        // in the line, npos + 1 wraps to 0, which is where "Kern" stands in the heading, so the
        // comparison still fails.
        EXPECT_EQ(ColumnOf(line, " FR-31 ") + 1, revisionColumn) << line;
    }
    // A stack names its parts; the AL of 31, which Fair-Rite rates by
    // impedance, is computed and marked; another name of the core stands last.
    EXPECT_NE(result.output.find("FT240-31x2  Fair-Rite   2 × 2631803802  31 Ferrit  FR-31     61 × 35.55 × 25.4"),
              std::string::npos)
        << result.output;
    // Twice the 2054 nH of a single FT240-31, as two stacked cores double the area. The star
    // refers to the note that closes the table.
    EXPECT_NE(result.output.find("4108*"), std::string::npos);
    EXPECT_NE(result.output.find("FT114-31, Fair-Rite 2631801202"), std::string::npos);
    EXPECT_EQ(lines.back(), "* AL berechnet aus µi · Ae/le: der Hersteller nennt keinen (er gibt die Impedanz an)");
}

TEST(CoresCommand, RefusedInputExitsTwo) {
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    // Each case fails for another reason: an unknown material, kind or maker, an option without
    // its value, an option this command does not have, and a stray argument. The first three
    // messages list what would be accepted, so a new material or maker changes the texts here.
    const Case cases[] = {
        {{"--material", "44"}, "Material '44' ist nicht im Katalog (bekannt: 31, 43, 52, 61, 77, Amidon-43, 2, 6)"},
        {{"--kind", "powder"}, "--kind powder: erlaubt sind ferrite und iron-powder"},
        {{"--maker", "TDK"}, "--maker TDK: erlaubt sind Fair-Rite, Amidon und Micrometals"},
        {{"--material"}, "--material braucht einen Wert"},
        {{"--core", "FT240-43"}, "unbekannte Option '--core'"},
        {{"43"}, "unerwartetes Argument '43'"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments = {"cores"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const RunResult result = RunOrben(arguments);
        EXPECT_EQ(result.exitCode, 2) << c.arguments[0];
        // A refused call prints nothing on the normal output, so a script that reads it cannot
        // take half a list for a result.
        EXPECT_EQ(result.output, "");
        EXPECT_NE(result.errors.find(c.message), std::string::npos) << result.errors;
    }
}

// ---------------------------------------------------------------- orben calc check

// The model's figures for a check, to hold the JSON against.
CoreCheck ModelCheck(const CoreCheckInput& input, std::vector<double> frequencies) {
    const Result<CoreCheck> check = CheckCore(input, frequencies);
    // A function that returns a value cannot use ASSERT, so a refused model check is thrown.
    // GoogleTest reports the exception as a failure of the running test, with the model's own
    // message.
    if (!check) throw std::runtime_error(check.failure().message);
    return *check;
}

TEST(CheckCommand, JsonEqualsTheModel) {
    // Without options the command uses its defaults, and the lines below pin them: two stacked
    // FT240-43, 3 turns at 50 Ω, 100 W of continuous carrier, 25 °C and an estimated 1.5 pF.
    const Json json = CheckJson({});
    EXPECT_EQ(Keys(json), (std::vector<std::string>{"schema", "core", "turns", "r", "power", "mode", "duty", "f",
                                                    "wire", "cs", "srf", "ambient", "revision", "rout", "minutes",
                                                    "capacitanceSource", "capacitance", "selfResonance",
                                                    "selfResonanceWorst", "tolerance", "surface", "rows", "winding"}));
    EXPECT_EQ(json["schema"].number, 2);
    EXPECT_EQ(Keys(json["core"]), kCoreKeys);
    EXPECT_EQ(json["core"]["name"].string, "FT240-43x2");
    EXPECT_EQ(json["core"]["maker"].string, "Fair-Rite");
    EXPECT_EQ(json["core"]["partNumber"].string, "5943003801");
    EXPECT_EQ(json["core"]["revision"].string, "FR-2020-02");
    EXPECT_EQ(json["turns"].number, 3);
    EXPECT_EQ(json["r"].number, 50);
    EXPECT_EQ(json["power"].number, 100);
    EXPECT_EQ(json["mode"].string, "key");
    EXPECT_EQ(json["duty"].number, 1);
    // With no single frequency asked for, the field is written as null, and the rows follow the
    // bands.
    EXPECT_EQ(json["f"].kind, Json::Kind::Null);
    EXPECT_EQ(json["ambient"].number, 25);
    EXPECT_EQ(json["capacitanceSource"].string, "estimate");
    EXPECT_EQ(json["capacitance"].number, 1.5);

    // Only the core is set here. The other fields keep the defaults of CoreCheckInput, so the
    // figures agree only as long as the command and the model start from the same defaults;
    // changing one side alone fails this test.
    CoreCheckInput input;
    input.core = FindToroid("FT240-43x2");
    std::vector<double> frequencies;
    // The same frequencies in the same order as the command takes them, so that point i of the
    // model belongs to row i of the JSON.
    for (const BandFrequency& band : kBandEdges) frequencies.push_back(band.frequency);
    const CoreCheck model = ModelCheck(input, frequencies);
    EXPECT_EQ(json["selfResonance"].number, *model.selfResonanceMhz);
    EXPECT_EQ(json["selfResonanceWorst"].number, *model.selfResonanceWorstMhz);
    EXPECT_EQ(json["winding"]["perWinding"].number, model.wire.perWinding);
    EXPECT_EQ(json["winding"]["layerPlaces"].number, model.wire.layerPlaces);
    EXPECT_TRUE(json["winding"]["fitsOneLayer"].boolean);

    const auto& rows = json["rows"].items;
    ASSERT_EQ(rows.size(), 11u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Json& row = rows[i];
        const CheckPoint& p = model.points[i];
        SCOPED_TRACE(kBandEdges[i].name);
        // The list of keys is the same for each row. A figure that does not apply stays in its
        // place with the value null, so a reader of the JSON can rely on the key.
        EXPECT_EQ(Keys(row),
                  (std::vector<std::string>{
                      "band", "frequency", "muReal", "muImag", "resistance", "reactance", "impedance", "inductance",
                      "margin", "marginWorst", "swr", "swrWorst", "voltage", "voltagePeak", "highVoltage",
                      "highVoltagePeak", "flux", "fluxLimit", "fluxAboveGuideline", "saturation", "lossDensity",
                      "coreLoss", "coreLossWorst", "lossShare", "lossDb", "lossDbWorst", "rise", "riseWorst",
                      "coreTemperature", "coreTemperatureWorst", "tau", "riseAfter", "capacitance", "selfResonance",
                      "verdict", "reasons", "word"}));
        EXPECT_EQ(row["band"].string, kBandEdges[i].name);
        // The numbers are written to read back exactly.
        EXPECT_EQ(row["frequency"].number, p.frequencyMhz);
        EXPECT_EQ(row["muReal"].number, p.nominal.mu.real);
        EXPECT_EQ(row["impedance"].number, p.nominal.impedance);
        EXPECT_EQ(row["margin"].number, p.nominal.margin);
        EXPECT_EQ(row["swr"].number, *p.nominal.swr);
        EXPECT_EQ(row["swrWorst"].number, *p.worst.swr);
        EXPECT_EQ(row["flux"].number, p.flux);
        EXPECT_EQ(row["fluxAboveGuideline"].boolean, p.fluxAboveGuideline);
        EXPECT_EQ(row["coreLoss"].number, p.nominal.coreLoss);
        EXPECT_EQ(row["coreLossWorst"].number, p.worst.coreLoss);
        EXPECT_EQ(row["lossDb"].number, *p.nominal.loss.decibel);
        EXPECT_EQ(row["rise"].number, p.nominal.heat.rise);
        EXPECT_EQ(row["riseWorst"].number, p.worst.heat.rise);
        EXPECT_EQ(row["tau"].number, *p.nominal.heat.tauMinutes);
        // Null because neither --rout nor --minutes was given: there is no high side to work out
        // and no time after which to state the rise. OptionsReachTheCheck gives both and expects
        // numbers.
        EXPECT_EQ(row["highVoltage"].kind, Json::Kind::Null);
        EXPECT_EQ(row["riseAfter"].kind, Json::Kind::Null);
        EXPECT_EQ(row["capacitance"].number, 1.5);
        EXPECT_EQ(row["selfResonance"].number, *model.selfResonanceMhz);
        EXPECT_EQ(row["verdict"].string, LevelName(p.verdict.level));
        EXPECT_EQ(row["word"].string, VerdictWordText(p.verdict.word));
        // Runs over the known reasons rather than over those in the row, so both directions are
        // tested: a reason whose level is not Ok has to be listed with that level, and one that is
        // Ok must not appear.
        for (const Reason reason : kReasons) {
            const std::vector<std::string> keys = Keys(row["reasons"]);
            const bool listed = std::find(keys.begin(), keys.end(), ReasonName(reason)) != keys.end();
            EXPECT_EQ(listed, p.verdict.Of(reason) != Level::Ok) << ReasonName(reason);
            if (listed) {
                EXPECT_EQ(row["reasons"][std::string(ReasonName(reason))].string, LevelName(p.verdict.Of(reason)));
            }
        }
    }
}

TEST(CheckCommand, OptionsReachTheCheck) {
    const Json json = CheckJson({"--core", "5943003801", "--revision", "fr-pre-2020", "--turns", "4", "--r=75",
                                 "--rout", "2450", "--power", "1500", "--mode", "CW", "--ambient", "40", "--cs",
                                 "2,5", "--wire", "2", "--f", "3.6", "--minutes", "5"});
    // The core was asked for by its part number. The stack of two carries the same number in its
    // own entry, yet the number alone stands for the single core.
    EXPECT_EQ(json["core"]["name"].string, "FT240-43");
    // The revision was typed in small letters and comes back in the catalogue's spelling, as the
    // mode "CW" comes back as "cw".
    EXPECT_EQ(json["revision"].string, "FR-pre-2020");
    EXPECT_EQ(json["core"]["revision"].string, "FR-pre-2020");
    EXPECT_EQ(json["turns"].number, 4);
    EXPECT_EQ(json["r"].number, 75);
    EXPECT_EQ(json["rout"].number, 2450);
    EXPECT_EQ(json["mode"].string, "cw");
    // No duty was given: 0.4 is what the mode cw stands for. The model input below has no mode and
    // is given this number directly.
    EXPECT_EQ(json["duty"].number, 0.4);
    EXPECT_EQ(json["ambient"].number, 40);
    // Typed as "2,5": a decimal comma is read like a point. Giving the capacitance also turns its
    // source from "estimate" to "given".
    EXPECT_EQ(json["cs"].number, 2.5);
    EXPECT_EQ(json["capacitanceSource"].string, "given");
    EXPECT_EQ(json["f"].number, 3.6);
    EXPECT_EQ(json["minutes"].number, 5);
    ASSERT_EQ(json["rows"].items.size(), 1u);
    const Json& row = json["rows"].items[0];
    // A single frequency makes a single row, and its band is named after the option instead of
    // after an amateur band.
    EXPECT_EQ(row["band"].string, "f");

    CoreCheckInput input;
    input.core = FindToroid("FT240-43");
    input.revision = "FR-pre-2020";
    input.turns = 4;
    input.resistance = 75;
    input.power = 1500;
    input.duty = 0.4;
    input.capacitance = CapacitanceSource::Given;
    input.capacitancePf = 2.5;
    input.ambient = 40;
    input.highSideResistance = 2450;
    input.minutes = 5;
    input.wireMm = 2;
    const CheckPoint p = ModelCheck(input, {3.6}).points[0];
    EXPECT_EQ(row["coreLoss"].number, p.nominal.coreLoss);
    EXPECT_EQ(row["rise"].number, p.nominal.heat.rise);
    EXPECT_EQ(row["riseAfter"].number, *p.nominal.riseAfterMinutes);
    // The effective voltage follows from U = √(P·R): 1500 W at 2450 Ω are about 1917 V. The test
    // does the sum itself instead of asking the model, so it also guards the formula.
    EXPECT_EQ(row["highVoltage"].number, std::sqrt(1500.0 * 2450));
    EXPECT_EQ(row["highVoltagePeak"].number, *p.highVoltagePeak);
    // The temperature of the core is the ambient temperature given plus the rise, so an --ambient
    // that did not arrive would show here as 25 in place of 40.
    EXPECT_EQ(row["coreTemperature"].number, 40 + p.nominal.heat.rise);

    // A duty above 1 is a per cent; --srf gives C_s; --bands the rows.
    const Json duty = CheckJson({"--duty", "50", "--srf", "13", "--bands", "40,20"});
    // A duty given as a number leaves no mode to name, so the mode is null instead of the default
    // "key".
    EXPECT_EQ(duty["mode"].kind, Json::Kind::Null);
    EXPECT_EQ(duty["duty"].number, 0.5);
    EXPECT_EQ(duty["srf"].number, 13);
    EXPECT_EQ(duty["capacitanceSource"].string, "resonance");
    // The 13 MHz are turned into a capacitance, and the resonance reported is worked out from that
    // again. The way there and back may cost some digits, so a small difference is allowed where
    // the other figures are compared exactly.
    EXPECT_NEAR(duty["selfResonance"].number, 13, 1e-4);
    ASSERT_EQ(duty["rows"].items.size(), 2u);
    // The rows keep the order in which the bands were typed: 40 first, then 20.
    EXPECT_EQ(duty["rows"].items[1]["band"].string, "20 m");
}

// What the check was rebuilt for: an iron-powder winding far below 4·R
// is not good, and a measured self-resonance brings a choke's |Z| down to
// what was measured.
TEST(CheckCommand, TheMatchAndTheSelfCapacitanceCount) {
    const Json iron = CheckJson({"--core", "T200-2", "--turns", "10", "--f", "1.81"});
    EXPECT_NE(iron["rows"].items[0]["word"].string, "gut");
    EXPECT_EQ(iron["rows"].items[0]["word"].string, "schlecht");
    EXPECT_NEAR(iron["rows"].items[0]["swr"].number, 14.8, 0.3);  // as published
    // The choke is given its measured resonance of 13 MHz and looked at well above it, at 28 MHz,
    // where the self-capacitance governs |Z|. The 15 % allow values from about 3879 to 5249 Ω.
    const Json choke = CheckJson({"--core", "FT240-43", "--turns", "11", "--srf", "13", "--f", "28"});
    EXPECT_NEAR(choke["rows"].items[0]["impedance"].number, 4564, 0.15 * 4564);
    const RunResult text = RunOrben({"calc", "check", "--core", "FT240-43", "--turns", "11", "--srf", "13", "--f", "28"});
    EXPECT_NE(text.output.find("Eigenresonanz 13 MHz"), std::string::npos) << text.output;
    // The text is held to the rounded figure itself. The spaces around it make sure that it is a
    // cell of the table and not part of a longer number.
    EXPECT_NE(text.output.find("   4564 "), std::string::npos) << text.output;
}

TEST(CheckCommand, TheHighSideTheCapacitorMustStand) {
    // The winding sees √(100 W · 50 Ω) ≈ 71 V and the high side √(100 W · 2450 Ω) ≈ 495 V. The
    // peaks are √2 times as much, 100 V and 700 V; they are taken from the unrounded values, since
    // 71 · √2 would already print as 100.4.
    const RunResult result = RunOrben({"calc", "check", "--rout", "2450", "--power", "100"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_NE(result.output.find("Spannung an der Wicklung 71 V eff., 100 V Spitze; die hohe Seite an 2450 Ω: 495 V "
                                 "eff., 700 V Spitze (so viel muss ein Kondensator oder die Isolation aushalten)"),
              std::string::npos)
        << result.output;
}

TEST(CheckCommand, TextIsGermanInAlignedColumns) {
    // 750 W key-down: the worked example, hot on every band.
    const RunResult result = RunOrben({"calc", "check", "--power", "750"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const auto lines = Lines(result.output);
    // Guards the fixed indices below: four lines of introduction are compared word for word and
    // the table follows them.
    ASSERT_GE(lines.size(), 18u);
    EXPECT_EQ(lines[0], "Kernprüfung: 3 Windungen auf FT240-43x2 an 50 Ω, 750 W, Dauerträger (Tastverhältnis 100 %), "
                        "Umgebung 25 °C");
    EXPECT_EQ(lines[1], "Kern FT240-43x2: Fair-Rite 2 × 5943003801, Ferrit, Material 43, Revision FR-2020-02 (2020-02)");
    EXPECT_EQ(lines[2], "61 × 35.55 × 25.4 mm, AL 2150 nH ±20 %, Ae 316 mm², le 145 mm, Ve 45600 mm³");
    EXPECT_EQ(lines[3], "Eigenresonanz 39.6 MHz (schwächster Kern 44.8 MHz), C_s 1.5 pF geschätzt");
    // The heading of the table is searched for by its first word instead of being expected at a
    // fixed line, so notes between the introduction and the table do not disturb the test.
    const auto heading =
        std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("Band", 0) == 0; });
    ASSERT_NE(heading, lines.end());
    const std::size_t verdictColumn = ColumnOf(*heading, "Urteil");
    // The half-open range from heading + 1 to heading + 12 covers 11 lines, one for each band of
    // the default check.
    for (auto line = heading + 1; line != heading + 12; ++line) {
        const std::u32string chars = DecodeUtf8(*line);
        ASSERT_GT(chars.size(), verdictColumn) << *line;
        // Everything from the verdict's column to the end of the line is compared, so the verdict
        // has to be the last column and start exactly under its heading. The cut is made on
        // decoded characters, then encoded again, so that no UTF-8 sequence is split.
        EXPECT_EQ(EncodeUtf8(chars.substr(verdictColumn)), "heiß: Curie, Wärme") << *line;
    }
    EXPECT_EQ(lines[static_cast<std::size_t>(heading - lines.begin()) + 1].rfind("160 m", 0), 0u);
    EXPECT_NE(result.output.find("passt in eine Lage"), std::string::npos);
}

// The places of one layer in the number's own form: one is "1 Windung".
TEST(CheckCommand, TheLayerLineCountsItsTurnsInTheirForm) {
    struct Case {
        std::vector<std::string> arguments;
        const char* line;
    };
    // Wire of 5 mm leaves a T50-2 room for a single turn, which calls for the singular. The second
    // case passes no options and so takes the default core, where 108 places call for the plural.
    const Case cases[] = {
        {{"--core", "T50-2", "--turns", "1", "--wire", "5"}, "Eine Lage fasst 1 Windung: passt in eine Lage"},
        {{}, "Eine Lage fasst 108 Windungen: passt in eine Lage"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = {"calc", "check"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const RunResult result = RunOrben(arguments);
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        // The line on the layer is expected to close the output; a line printed after it would
        // break this test.
        EXPECT_EQ(Lines(result.output).back(), c.line) << result.output;
    }
}

// Absurd inputs print figures in their ranges: no NaN, no inf, no megawatts.
TEST(CheckCommand, AbsurdInputsStayInTheirRanges) {
    // Each case pushes several inputs to the ends of what the options accept: one turn with 100000
    // Ω and 100000 W, 1000 turns, no self-capacitance, the lowest and the highest frequency. All
    // of them are valid, so the command must answer with exit code 0.
    const std::vector<std::vector<std::string>> cases = {
        {"--core", "FT37-43", "--turns", "1", "--r", "100000", "--power", "100000"},
        {"--core", "FT140-43", "--turns", "2", "--power", "100000", "--f", "0.01"},
        {"--core", "T400A-2", "--turns", "1000", "--r", "1", "--cs", "0"},
        {"--core", "FT23-61", "--turns", "1000", "--power", "0.1", "--f", "1000", "--ambient", "100"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments = {"calc", "check"};
        arguments.insert(arguments.end(), c.begin(), c.end());
        const RunResult text = RunOrben(arguments);
        ASSERT_EQ(text.exitCode, 0) << c[1] << text.errors;
        std::istringstream words(text.output);
        // Reading word by word compares "nan" and "inf" with whole cells, so that letters inside a
        // German word cannot match. The exponent is looked for inside the word, as it follows
        // digits: 1e+06 would be caught.
        for (std::string word; words >> word;) {
            EXPECT_NE(word, "nan") << c[1];
            EXPECT_NE(word, "inf") << c[1];
            EXPECT_EQ(word.find("e+"), std::string::npos) << c[1] << ": " << word;
        }
        // The same call once more as JSON, where the walk over the value tests that each number is
        // finite, including those the text does not show.
        arguments.push_back("--json");
        const RunResult json = RunOrben(arguments);
        ASSERT_EQ(json.exitCode, 0) << json.errors;
        ExpectWellFormed(ParseJson(json.output));
    }
    const RunResult beyond = RunOrben({"calc", "check", "--core", "FT37-43", "--turns", "1", "--r", "100000", "--power",
                                  "100000", "--f", "1.81"});
    // A figure beyond the range of its column is printed as a bound such as "> 999", and one that
    // has no meaning there as words. This keeps the columns aligned however large the result is.
    EXPECT_NE(beyond.output.find("> 100000  trägt nicht  > 999"), std::string::npos) << beyond.output;
}

// The README shows the check of its example as the program prints it.
TEST(CheckCommand, ReadmeExampleIsWhatItPrints) {
    std::ifstream file(std::string(ORBEN_SOURCE_DIR) + "/README.md", std::ios::binary);
    // Reads the whole file through stream buffer iterators, the empty braces being the end
    // iterator. Together with the binary mode this keeps each byte as it is, which the exact
    // comparison below needs.
    const std::string readme{std::istreambuf_iterator<char>(file), {}};
    // The line feed belongs to the prompt, so what follows it is the first character of the
    // output. The command here and the arguments of the run below have to stay the same.
    const std::string prompt = "$ orben calc check --power 300\n";
    const std::size_t begin = readme.find(prompt);
    ASSERT_NE(begin, std::string::npos);
    // The search for the closing fence starts at the prompt, so the example must be the last thing
    // in its code block; another command after it would be taken for output.
    const std::size_t end = readme.find("```", begin);
    ASSERT_NE(end, std::string::npos);
    const RunResult result = RunOrben({"calc", "check", "--power", "300"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    // Compared byte by byte, with the line feed before the fence as the end of the last line. Any
    // change to the text of the check, even to a space, has to be carried over to the README.
    EXPECT_EQ(readme.substr(begin + prompt.size(), end - begin - prompt.size()), result.output);
}

// A core whose maker publishes no permeability (Amidon's 43): what is
// known of it, and that a measured winding gives the figures.
TEST(CheckCommand, ACoreWithoutPermeabilityTableIsNotChecked) {
    // Two names of one core: both are refused under its catalogue name FT-240-43, so the message
    // does not depend on how the user wrote it.
    for (const char* name : {"FT-240-43", "Amidon FT240-43"}) {
        const RunResult result = RunOrben({"calc", "check", "--core", name});
        EXPECT_EQ(result.exitCode, 2) << name;
        EXPECT_EQ(result.output, "");
        EXPECT_NE(result.errors.find("orben calc check: FT-240-43 (Amidon, 60.96 × 35.56 × 12.7 mm, AL 1240 nH ±20 %): "
                                     "Für Material Amidon-43 (FT-240-43) ist keine Permeabilitätstabelle veröffentlicht"),
                  std::string::npos)
            << result.errors;
        EXPECT_NE(result.errors.find("Eine gemessene Wicklung gibt die Werte."), std::string::npos) << result.errors;
    }
}

TEST(CheckCommand, RefusedInputExitsTwoAndNamesTheLimits) {
    struct Case {
        std::vector<std::string> arguments;
        const char* message;  // part of the one error line
    };
    // Three kinds of refusal are mixed here: text that is not a number, numbers outside their
    // limits, and options that contradict each other. Some inputs pass their own limits and fail
    // against the core: 500 MHz lies within 0.1 to 1000 for --srf but above the material's
    // resonance, and FR-2022 exists but belongs to material 61.
    const Case cases[] = {
        {{"--turns", "0"}, "--turns 0 liegt außerhalb der Grenzen (erlaubt: eine ganze Zahl von 1 bis 1000)"},
        {{"--turns", "1001"}, "erlaubt: eine ganze Zahl von 1 bis 1000"},
        {{"--turns", "2.5"}, "--turns 2.5 ist keine ganze Zahl"},
        {{"--turns", "drei"}, "--turns drei ist keine Zahl"},
        {{"--r", "0.5"}, "erlaubt: 1 bis 100000"},
        {{"--rout", "100001"}, "--rout 100001 liegt außerhalb der Grenzen (erlaubt: 1 bis 100000)"},
        {{"--power", "1e6"}, "erlaubt: 0.1 bis 100000"},
        {{"--duty", "0"}, "erlaubt: 0.01 bis 100, bis 1 als Anteil, darüber in Prozent"},
        {{"--duty", "101"}, "erlaubt: 0.01 bis 100"},
        {{"--mode", "ssb", "--duty", "0.2"}, "--mode und --duty schließen einander aus"},
        {{"--mode", "psk31"}, "--mode psk31: erlaubt sind key|ssb|cw|ft8|ft4|rtty|am|fm"},
        {{"--cs", "1", "--srf", "13"}, "--cs und --srf schließen einander aus"},
        {{"--srf", "2000"}, "erlaubt: 0.1 bis 1000"},
        {{"--core", "FT240-43", "--turns", "11", "--srf", "500"}, "liegt über der Resonanz des Materials"},
        {{"--ambient", "150"}, "erlaubt: -40 bis 100"},
        {{"--minutes", "-1"}, "erlaubt: 0 bis 1440"},
        {{"--revision", "FR-2022"}, "Die Revision FR-2022 gehört zu Material 61"},
        {{"--bands", "80-11"}, "--bands 80-11: Kein Band '11'"},
        {{"--bands", "80", "--f", "3.5"}, "--bands und --f schließen einander aus"},
        {{"--f", "0.009"}, "erlaubt: 0.01 bis 1000"},
        {{"--f", ""}, "--f  ist keine Zahl"},
        {{"--wire", "10.5"}, "erlaubt: 0.05 bis 10"},
        {{"--core", "FT240-44"}, "Kern 'FT240-44' ist nicht im Katalog (am ähnlichsten: FT240-43, FT240-31, FT290-43;"},
        {{"--core", "FT240-43x2", "--core", "FT240-43"}, "--core ist zweimal angegeben"},
        {{"--turns"}, "--turns braucht einen Wert"},
        {{"--json=yes"}, "--json nimmt keinen Wert"},
        {{"--al", "2150"}, "unbekannte Option '--al'"},
        {{"FT240-43"}, "unerwartetes Argument 'FT240-43'"},
        {{"--svg", ""}, "--svg braucht einen Dateinamen"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments = {"calc", "check"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const RunResult result = RunOrben(arguments);
        // Names the case in each failure below. Some cases consist of a single argument, so the
        // second one is added only where it exists.
        SCOPED_TRACE(c.arguments[0] + (c.arguments.size() > 1 ? " " + c.arguments[1] : ""));
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.output, "");
        // The message has to begin with the command's name, so the user can tell which program in
        // a pipeline refused.
        EXPECT_EQ(result.errors.rfind("orben calc check: ", 0), 0u) << result.errors;
        EXPECT_NE(result.errors.find(c.message), std::string::npos) << result.errors;
    }
}

// ---------------------------------------------------------------- --core on the classic calculations

// With --core the design is the one for the core's AL, its classic lines
// come first and unchanged, and the core follows; where a winding is wound,
// its check too, the high side at the design's output.
TEST(DesignCore, EachPageTakesItsAlFromTheCore) {
    struct Case {
        std::vector<std::string> arguments;  // after the page, besides --core/--al
        const char* page;
        bool checks;
        double highSide;  // 0: none
    };
    // The toroid page winds nothing and so has no check and no high side. The standard page is not
    // given --rout, so its 800 Ω are the default of the page itself.
    const Case cases[] = {
        {{"--l", "40"}, "toroid", false, 0},
        {{"--fmin", "3.6", "--rout", "800"}, "unun", true, 800},
        {{"--rin", "25"}, "standard", true, 800},
        {{"--rout", "800"}, "line", true, 800},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        std::vector<std::string> withCore = {c.page, "--core", "ft240-61"};
        // 170 nH is the catalogue's AL of the FT240-61. The two calls then describe the same
        // design, once by core and once by value, and may differ only in what the core adds.
        std::vector<std::string> withAl = {c.page, "--al", "170"};
        withCore.insert(withCore.end(), c.arguments.begin(), c.arguments.end());
        withAl.insert(withAl.end(), c.arguments.begin(), c.arguments.end());

        const RunResult text = Calc(withCore);
        const RunResult classic = Calc(withAl);
        ASSERT_EQ(text.exitCode, 0) << text.errors;
        ASSERT_EQ(classic.exitCode, 0) << classic.errors;
        // This has to be an ASSERT: the next line cuts the text at the length of the classic
        // output, which is valid only when that output is really its beginning.
        ASSERT_EQ(text.output.substr(0, classic.output.size()), classic.output);
        const std::string added = text.output.substr(classic.output.size());
        EXPECT_EQ(added.rfind("\n", 0), 0u) << added;
        EXPECT_NE(added.find("Kern FT240-61: Fair-Rite 5961003801, Ferrit, Material 61, Revision FR-2022"),
                  std::string::npos)
            << added;
        EXPECT_NE(added.find("61 × 35.55 × 12.7 mm, AL 170 nH ±20 %"), std::string::npos) << added;
        EXPECT_EQ(added.find("Kernprüfung") != std::string::npos, c.checks) << added;

        withCore.push_back("--json");
        withAl.push_back("--json");
        const Json json = ParseJson(Calc(withCore).output);
        const Json plain = ParseJson(Calc(withAl).output);
        ExpectWellFormed(json);
        EXPECT_EQ(json["inputs"]["al"].number, 170);
        EXPECT_EQ(json["design"]["al"].number, plain["design"]["al"].number);
        EXPECT_EQ(json["core"]["name"].string, "FT240-61");
        // The expected keys are those of the call without a core, in their order, with the new
        // ones at the end. An existing key that moves or disappears because of --core is therefore
        // noticed.
        std::vector<std::string> keys = Keys(plain);
        keys.push_back("core");
        if (c.checks) keys.push_back("check");
        EXPECT_EQ(Keys(json), keys);
        if (!c.checks) continue;

        const Json& check = json["check"];
        const Json& design = json["design"];
        // The turns that are checked are those of the coupling winding, and each page stores them
        // elsewhere: nk for the unun, the coupling field of the first entry for the standard page,
        // a plain number for the line.
        const double turns = std::string(c.page) == "unun"       ? design["nk"].number
                             : std::string(c.page) == "standard" ? design["turns"].items.at(0)["coupling"].number
                                                                 : design["turns"].number;
        EXPECT_EQ(check["schema"].number, 2);
        EXPECT_EQ(check["turns"].number, turns);
        EXPECT_EQ(check["r"].number, design["rin"].number);
        EXPECT_EQ(check["rout"].number, c.highSide);
        EXPECT_EQ(check["power"].number, 100);
        EXPECT_EQ(check["duty"].number, 1);
        const auto& rows = check["rows"].items;
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows[0]["band"].string, "fmin");
        EXPECT_EQ(rows[0]["frequency"].number, design["fmin"].number);
        // The power is left at the model's default of 100 W, the value the check has just been
        // found to use. Core, turns and resistance are taken over from the design.
        CoreCheckInput input;
        input.core = FindToroid("FT240-61");
        input.turns = static_cast<int>(turns);
        input.resistance = design["rin"].number;
        const CheckPoint first = ModelCheck(input, {design["fmin"].number}).points[0];
        EXPECT_EQ(rows[0]["impedance"].number, first.nominal.impedance);
        EXPECT_EQ(rows[0]["rise"].number, first.nominal.heat.rise);
        // √(P·R) with the default 100 W: at 800 Ω this makes about 283 V.
        EXPECT_EQ(rows[0]["highVoltage"].number, std::sqrt(100 * c.highSide));
        // Then every band whose lower edge lies above fmin.
        std::size_t above = 0;
        // The comparison adds 0 or 1 per band. It is strict because the row "fmin" already stands
        // for that frequency: with fmin at 3.6 MHz, a band that begins at 3.5 MHz gets no row of
        // its own.
        for (const BandFrequency& band : kBandEdges) above += band.frequency > design["fmin"].number;
        ASSERT_EQ(rows.size(), above + 1);
        EXPECT_EQ(rows.back()["band"].string, "6 m");
    }
}

// Where the maker publishes no AL, the design takes it from µi and says so.
TEST(DesignCore, AComputedAlIsSaidToBeComputed) {
    // The AL comes from µ0 · µi · Ae/le. With µi 1500, Ae 158 mm² and le 145 mm this gives about
    // 2054 nH.
    const RunResult result = Calc({"toroid", "--core", "FT240-31", "--l", "100"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_NE(result.output.find("AL 2054 nH ±20 % (berechnet aus µi 1500: der Hersteller nennt keinen)"),
              std::string::npos)
        << result.output;
    const Json json = ParseJson(Calc({"toroid", "--core", "FT240-31", "--json"}).output);
    // The JSON is held against the value of AlOf itself and not against the figure of the text,
    // which is printed as a whole number.
    EXPECT_EQ(json["inputs"]["al"].number, AlOf(*FindToroid("FT240-31")).nanohenry);
    EXPECT_TRUE(json["core"]["alComputed"].boolean);
}

TEST(DesignCore, TheCheckOptionsReachTheCheck) {
    const RunResult result = Calc({"unun", "--core", "FT240-43x2", "--power", "750", "--duty=20", "--ambient", "30",
                                   "--srf", "20", "--wire", "1.5", "--minutes", "3", "--revision", "FR-pre-2020",
                                   "--json"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const Json json = ParseJson(result.output);
    const Json& check = json["check"];
    EXPECT_EQ(check["power"].number, 750);
    // --duty=20 is above 1 and so read as per cent, just as in the check command.
    EXPECT_EQ(check["duty"].number, 0.2);
    EXPECT_EQ(check["mode"].kind, Json::Kind::Null);
    EXPECT_EQ(check["ambient"].number, 30);
    EXPECT_EQ(check["srf"].number, 20);
    EXPECT_EQ(check["wire"].number, 1.5);
    EXPECT_EQ(check["minutes"].number, 3);
    EXPECT_EQ(check["revision"].string, "FR-pre-2020");
    // The mode needs a run of its own because --mode and --duty exclude each other. That ssb also
    // stands for 0.2 is a coincidence with the duty above, not a value carried over.
    const Json ssb = ParseJson(Calc({"line", "--core", "FT240-43x2", "--mode", "ssb", "--json"}).output);
    EXPECT_EQ(ssb["check"]["mode"].string, "ssb");
    EXPECT_EQ(ssb["check"]["duty"].number, 0.2);
}

// A design's winding has at least one turn, even where less would reach
// its reactance: that turn is checked.
TEST(DesignCore, ATapUnderOneTurnIsWoundAndCheckedAsOne) {
    // 1 Ω at so high a lowest frequency needs next to no inductance, so the number of turns worked
    // out lies below one and has to be raised to 1. The design's line, the heading of the check
    // and the JSON must agree on that turn.
    const std::vector<std::string> arguments = {"unun", "--core", "T12-6", "--rin", "1", "--fmin", "150000"};
    const RunResult text = Calc(arguments);
    ASSERT_EQ(text.exitCode, 0) << text.errors;
    EXPECT_NE(text.output.find("Windungsanzahl Koppelspule.....: 1"), std::string::npos) << text.output;
    EXPECT_NE(text.output.find("Kernprüfung der Koppelwicklung: 1 Windung auf T12-6"), std::string::npos) << text.output;
    std::vector<std::string> json = arguments;
    json.push_back("--json");
    EXPECT_EQ(ParseJson(Calc(json).output)["check"]["turns"].number, 1);
}

// A core without a permeability table still gives its AL to the design,
// and says why it is not checked.
TEST(DesignCore, ACoreWithoutPermeabilityGivesItsAlAndNoCheck) {
    // The same core that makes `calc check` exit with 2 is accepted here with exit code 0: the
    // design needs only the AL, and the check is an addition that may be absent.
    const RunResult amidon = Calc({"unun", "--core", "FT-240-43"});
    ASSERT_EQ(amidon.exitCode, 0) << amidon.errors;
    EXPECT_NE(amidon.output.find("AL 1240 nH ±20 %"), std::string::npos) << amidon.output;
    EXPECT_NE(amidon.output.find("Nicht zu prüfen: Für Material Amidon-43"), std::string::npos) << amidon.output;
    const Json refused = ParseJson(Calc({"unun", "--core", "FT-240-43", "--json"}).output);
    // In the JSON the check becomes null and "checkRefused" carries the reason, so a reader can
    // tell a core that cannot be checked from one that was.
    EXPECT_EQ(refused["check"].kind, Json::Kind::Null);
    EXPECT_NE(refused["checkRefused"].string.find("keine Permeabilitätstabelle"), std::string::npos);
    EXPECT_EQ(refused["inputs"]["al"].number, 1240);
}

TEST(DesignCore, RefusedInputExitsTwo) {
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    // The clash of --core and --al is tried in both orders and both spellings, with a space and
    // with an equals sign. Options that concern only the check are refused without a core, so that
    // nobody believes a power was taken into account when no check was made.
    const Case cases[] = {
        {{"unun", "--core", "FT240-44"},
         "Kern 'FT240-44' ist nicht im Katalog (am ähnlichsten: FT240-43, FT240-31, FT290-43;"},
        {{"toroid", "--core", "T200"}, "ist nicht im Katalog"},
        {{"standard", "--core", "FT240-43", "--al", "1075"}, "--core und --al schließen einander aus"},
        {{"line", "--al=2150", "--core=FT240-43"}, "--core und --al schließen einander aus"},
        {{"unun", "--power", "100"}, "--power gilt nur mit --core"},
        {{"line", "--duty", "0.5"}, "--duty gilt nur mit --core"},
        {{"line", "--mode", "ssb"}, "--mode gilt nur mit --core"},
        {{"unun", "--core", "FT240-43", "--duty", "0"}, "erlaubt: 0.01 bis 100"},
        {{"unun", "--core", "FT240-43", "--mode", "cw", "--duty", "0.4"}, "--mode und --duty schließen einander aus"},
        {{"standard", "--core", "FT240-43", "--power", "viel"}, "--power viel ist keine Zahl"},
        {{"line", "--core"}, "--core braucht einen Wert"},
        {{"unun", "--core", "FT240-43", "--core", "FT240-61"}, "--core ist zweimal angegeben"},
        {{"toroid", "--core", "FT240-43", "--power", "100"}, "'--power'"},  // toroid checks no winding
        {{"toroid", "--core", "FT240-43", "--revision", "FR-pre-2020"}, "'--revision'"},
        {{"x2l", "--core", "FT240-43"}, "'--core'"},                        // nor takes an AL value
        {{"unun", "--core", "FT240-43", "--f", "7"}, "'--f'"},               // the design sets the frequencies
    };
    for (const auto& c : cases) {
        const RunResult result = Calc(c.arguments);
        // The trace reads the first two arguments without testing the length, so each case in the
        // table needs at least two.
        SCOPED_TRACE(c.arguments[0] + " " + c.arguments[1]);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.output, "");
        EXPECT_NE(result.errors.find(c.message), std::string::npos) << result.errors;
    }
}

// ---------------------------------------------------------------- the picture

const XmlElement* FindById(const XmlElement& element, const std::string& id) {
    // Searches depth first and returns the first match, or null when no element has the id. The
    // pointer leads into the tree that was passed in, so it is valid only as long as the document
    // lives.
    if (element.Attribute("id") == id) return &element;
    for (const XmlElement& child : element.children)
        if (const XmlElement* found = FindById(child, id)) return found;
    return nullptr;
}

void Collect(const XmlElement& element, const std::string& name, std::vector<const XmlElement*>& into) {
    // The element itself counts as well, and what is found is appended in document order. The
    // comparison of bars and rows by index relies on that order.
    if (element.name == name) into.push_back(&element);
    for (const XmlElement& child : element.children) Collect(child, name, into);
}

TEST(CheckPicture, HoldsTheCurvesTheFourRLineTheSelfResonanceAndOneBarPerRow) {
    Scenario scenario;
    // Picture and JSON come from one run, so the bars can be compared with rows that were worked
    // out from the same input.
    const RunResult result = scenario.RunRaw({"calc", "check", "--power", "300", "--svg", "check.svg", "--json"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const XmlDocument document = ReadXml(scenario.ReadFile("check.svg"));
    ASSERT_TRUE(document.root) << document.error;
    EXPECT_EQ(document.root->name, "svg");
    for (const char* id : {"impedance", "resistance", "reactance"}) {
        const XmlElement* curve = FindById(*document.root, id);
        ASSERT_NE(curve, nullptr) << id;
        EXPECT_EQ(curve->name, "polyline");
        // Points from 1 to 60 MHz, left to right.
        std::istringstream points(curve->Attribute("points").value_or(""));
        // Starts below any place on the plot, so the first point passes. From then on each x must
        // be greater than the one before, which rules out doubled points and a curve that runs
        // backwards.
        double lastX = -1;
        int count = 0;
        // The points are pairs "x,y" separated by spaces. Reading by words yields one pair at a
        // time, of which only the part before the comma is needed.
        for (std::string point; points >> point; ++count) {
            const double x = std::stod(point.substr(0, point.find(',')));
            EXPECT_GT(x, lastX) << id;
            lastX = x;
        }
        EXPECT_GT(count, 100) << id;
    }
    ASSERT_NE(FindById(*document.root, "four-r"), nullptr);
    ASSERT_NE(FindById(*document.root, "self-resonance"), nullptr);  // 39.6 MHz lies on the plot
    const XmlElement* bars = FindById(*document.root, "rise-bars");
    ASSERT_NE(bars, nullptr);
    std::vector<const XmlElement*> rects;
    // Only the rectangles inside the group of bars are collected, so a background or frame
    // elsewhere in the picture does not change the count.
    Collect(*bars, "rect", rects);
    // Copied, not bound by reference, because the parsed document is a temporary that ends with
    // this line.
    const auto rows = ParseJson(result.output)["rows"].items;
    ASSERT_EQ(rects.size(), rows.size());
    std::set<std::string> fills;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        EXPECT_EQ(rects[i]->Attribute("data-band"), rows[i]["band"].string);
        EXPECT_EQ(rects[i]->Attribute("data-verdict"), rows[i]["verdict"].string);
        EXPECT_EQ(rects[i]->Attribute("data-word"), rows[i]["word"].string);
        // Level and colour are joined into one entry. Bars of one level in one colour collapse to
        // a single entry, while a second colour for that level would make the set larger than the
        // set of levels.
        fills.insert(rects[i]->Attribute("data-verdict").value_or("") + rects[i]->Attribute("fill").value_or(""));
    }
    // One colour per level: at 300 W some bands are warm, some hot.
    std::set<std::string> levels;
    for (const auto& row : rows) levels.insert(row["verdict"].string);
    // With a single level the comparison of colours would say little, so 300 W was chosen to give
    // several.
    EXPECT_GT(levels.size(), 1u);
    EXPECT_EQ(fills.size(), levels.size());
    // The weakest core's ΔT as a tick on each bar.
    std::vector<const XmlElement*> lines;
    Collect(*bars, "line", lines);
    EXPECT_EQ(lines.size(), rows.size());
}

TEST(CheckPicture, RendersWithRsvgConvert) {
    // `command -v` ends with 0 when the shell finds the program. Where the converter is not
    // installed the test is skipped and not failed.
    if (std::system("command -v rsvg-convert >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "rsvg-convert is not installed (scripts/setup installs librsvg2-bin)";
    Scenario scenario;
    const RunResult result = scenario.RunRaw({"calc", "check", "--svg", "check.svg"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    // The paths stand in single quotes so that a space in the temporary directory does not split
    // them for the shell.
    const std::string command = "rsvg-convert -o '" + (scenario.Dir() / "check.png").string() + "' '" +
                                (scenario.Dir() / "check.svg").string() + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    EXPECT_GT(std::filesystem::file_size(scenario.Dir() / "check.png"), 1000u);
}

TEST(CheckPicture, AFailedWriteSaysWhyAndLeavesNoFile) {
    struct Case {
        const char* path;
        const char* reason;
    };
    // The first path lies in a directory that does not exist, the second is itself a directory.
    // Both fail with exit code 1, while refused arguments end with 2.
    const Case cases[] = {
        {"missing/check.svg", "Datei oder Verzeichnis nicht gefunden"},
        {"folder", "ist ein Verzeichnis"},
    };
    for (const auto& c : cases) {
        Scenario scenario;
        std::filesystem::create_directory(scenario.Dir() / "folder");
        // Counts the entries before the run, the empty braces being the end iterator. The same
        // count afterwards shows that no temporary file was left behind, whatever its name would
        // be.
        const auto before = std::distance(std::filesystem::directory_iterator(scenario.Dir()), {});
        const RunResult result = scenario.RunRaw({"calc", "check", "--svg", c.path});
        EXPECT_EQ(result.exitCode, 1) << c.path;
        EXPECT_EQ(result.output, "") << c.path;
        EXPECT_NE(result.errors.find(std::string("das Bild ") + c.path + " lässt sich nicht schreiben: " + c.reason),
                  std::string::npos)
            << result.errors;
        EXPECT_TRUE(std::filesystem::is_empty(scenario.Dir() / "folder"));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scenario.Dir()), {}), before) << c.path;
    }
}

TEST(CheckPicture, OnAFullDiskTheOldPictureStaysWhole) {
    Scenario scenario;
    const std::filesystem::path out = scenario.Dir() / "out";
    std::filesystem::create_directory(out);
    // The small disk is bound to this object, which therefore has to live until the last line that
    // looks at its files.
    const SmallDisk disk(out);
    if (!disk.Mounted()) GTEST_SKIP() << disk.Reason();
    // Order matters: the older picture is written after the disk is mounted, so that it lies on
    // it, and before the disk is filled, while there is still room.
    scenario.WriteFile("out/check.svg", "the older picture");
    disk.Fill();
    const RunResult result = scenario.RunRaw({"calc", "check", "--svg", "out/check.svg"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.output, "");
    EXPECT_NE(
        result.errors.find("das Bild out/check.svg lässt sich nicht schreiben: kein Platz mehr auf dem Datenträger"),
        std::string::npos)
        << result.errors;
    // The failed write must not have touched the existing file: its content is still complete,
    // neither cut short nor partly replaced.
    EXPECT_EQ(scenario.ReadFile("out/check.svg"), "the older picture");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out), {}), 2);  // the filler and the picture
}

TEST(CheckPicture, ReplacesAnOldFileWhole) {
    Scenario scenario;
    scenario.WriteFile("check.svg", "old picture");
    const RunResult result = scenario.RunRaw({"calc", "check", "--svg", "check.svg"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const std::string svg = scenario.ReadFile("check.svg");
    // That the result parses as XML shows that it is complete, and the next line that nothing of
    // the former content was left in it.
    EXPECT_TRUE(ReadXml(svg).root);
    EXPECT_EQ(svg.find("old picture"), std::string::npos);
}

// The text's heading of the rise names the minutes asked for.
TEST(CheckCommand, TheRiseAfterTheMinutesGivenIsHeadedSo) {
    const RunResult result = Calc({"check", "--minutes", "10"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_NE(result.output.find("  ΔT nach 10 min K  "), std::string::npos) << result.output;
    // Without --minutes there is no such column at all, in line with the null for "riseAfter" in
    // the JSON.
    EXPECT_EQ(Calc({"check"}).output.find("ΔT nach"), std::string::npos);
}

}  // namespace
}  // namespace orben::test
