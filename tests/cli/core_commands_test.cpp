// Test kind: script
// `orben cores` and `orben calc check` through the program: the catalogue
// list, the check in text, JSON and as a picture, and every refused input.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "calc/core_check.hpp"
#include "report/check_report.hpp"
#include "json_reader.hpp"
#include "scenario.hpp"
#include "small_disk.hpp"
#include "xml_reader.hpp"

namespace orben::test {
namespace {

// The column (in characters) where `word` starts in a UTF-8 line, or npos.
std::size_t ColumnOf(const std::string& line, const std::string& word) {
    const std::size_t at = line.find(word);
    return at == std::string::npos ? at : DecodeUtf8(line.substr(0, at)).size();
}

std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.members) keys.push_back(key);
    return keys;
}

const std::vector<std::string> kCoreKeys = {"name", "material", "kind", "partNumber", "stacked", "od",
                                            "id",   "height",   "al",   "ae",         "le",      "ve"};

// ---------------------------------------------------------------- orben cores

TEST(CoresCommand, JsonHoldsTheWholeCatalogue) {
    Scenario scenario;
    const RunResult result = scenario.RunRaw({"cores", "--json"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const Json json = ParseJson(result.output);
    ASSERT_EQ(Keys(json), std::vector<std::string>{"cores"});
    const auto& cores = json["cores"].items;
    ASSERT_EQ(cores.size(), Cores().size());
    for (std::size_t i = 0; i < cores.size(); ++i) {
        const Core& c = Cores()[i];
        const Json& j = cores[i];
        ASSERT_EQ(Keys(j), kCoreKeys);
        EXPECT_EQ(j["name"].string, c.name);
        EXPECT_EQ(j["material"].string, c.material);
        EXPECT_EQ(j["kind"].string, CoreKindName(c.kind));
        EXPECT_EQ(j["partNumber"].string, c.partNumber);
        EXPECT_EQ(j["stacked"].number, c.stacked);
        EXPECT_EQ(j["od"].number, c.od);
        EXPECT_EQ(j["id"].number, c.id);
        EXPECT_EQ(j["height"].number, c.height);
        EXPECT_EQ(j["al"].number, c.al);
        EXPECT_EQ(j["ae"].number, c.ae);
        EXPECT_EQ(j["le"].number, c.le);
        EXPECT_EQ(j["ve"].number, c.ve);
    }
}

TEST(CoresCommand, FiltersByMaterialAndKind) {
    struct Case {
        std::vector<std::string> arguments;
        std::size_t count;
        const char* material;  // every core's, or nullptr
        const char* kind;
    };
    const Case cases[] = {
        {{"--material", "43"}, SelectCores("43", std::nullopt).size(), "43", "ferrite"},
        {{"--kind", "iron-powder"}, SelectCores("", CoreKind::IronPowder).size(), nullptr, "iron-powder"},
        {{"--material", "2", "--kind", "iron-powder"}, SelectCores("2", std::nullopt).size(), "2", "iron-powder"},
        {{"--material", "43", "--kind", "iron-powder"}, 0, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        Scenario scenario;
        std::vector<std::string> arguments = {"cores", "--json"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const RunResult result = scenario.RunRaw(arguments);
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        const Json json = ParseJson(result.output);
        const auto& cores = json["cores"].items;
        EXPECT_EQ(cores.size(), c.count) << c.arguments[1];
        EXPECT_GT(c.count + (c.kind == nullptr), 0u);
        for (const Json& core : cores) {
            if (c.material) {
                EXPECT_EQ(core["material"].string, c.material);
            }
            if (c.kind) {
                EXPECT_EQ(core["kind"].string, c.kind);
            }
        }
    }
}

TEST(CoresCommand, TextIsOneAlignedLinePerCore) {
    Scenario scenario;
    const RunResult result = scenario.RunRaw({"cores", "--material", "61"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const auto lines = Lines(result.output);
    const auto cores = SelectCores("61", std::nullopt);
    ASSERT_EQ(lines.size(), cores.size() + 1);  // and the heading
    EXPECT_EQ(lines[0].rfind("Kern", 0), 0u);
    const std::size_t partColumn = ColumnOf(lines[0], "Bestellnummer");
    for (std::size_t i = 0; i < cores.size(); ++i) {
        const std::string& line = lines[i + 1];
        const Core& core = *cores[i];
        EXPECT_EQ(line.rfind(std::string(core.name) + " ", 0), 0u) << line;
        EXPECT_EQ(ColumnOf(line, std::string(core.partNumber)), partColumn) << line;
        EXPECT_NE(line.find(" × "), std::string::npos) << line;
    }
    // FT240-61: 61 × 35.55 × 12.7 mm, AL 170, Ae 158, le 145.
    EXPECT_NE(result.output.find("FT240-61    61 Ferrit  61 × 35.55 × 12.7"), std::string::npos) << result.output;
}

// ---------------------------------------------------------------- orben calc check

TEST(CheckCommand, JsonEqualsTheModel) {
    Scenario scenario;
    const RunResult result = scenario.RunRaw({"calc", "check", "--json"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const Json json = ParseJson(result.output);
    EXPECT_EQ(Keys(json), (std::vector<std::string>{"core", "turns", "r", "power", "duty", "rows", "wire"}));
    EXPECT_EQ(json["core"]["name"].string, "FT240-43x2");
    EXPECT_EQ(Keys(json["core"]), kCoreKeys);
    EXPECT_EQ(json["turns"].number, 3);
    EXPECT_EQ(json["r"].number, 50);
    EXPECT_EQ(json["power"].number, 100);
    EXPECT_EQ(json["duty"].number, 1);
    EXPECT_EQ(Keys(json["wire"]), (std::vector<std::string>{"perWinding", "layerPlaces"}));

    const Core& core = *FindCore("FT240-43x2");
    const WireResult wire = WireFor(core, 3, 1.0);
    EXPECT_EQ(json["wire"]["perWinding"].number, wire.perWinding);
    EXPECT_EQ(json["wire"]["layerPlaces"].number, wire.layerPlaces);

    const auto expected = CheckAllBands(core, 3, {50, 100, 1});
    const auto& rows = json["rows"].items;
    ASSERT_EQ(rows.size(), 11u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Json& row = rows[i];
        const CheckResult& r = expected[i].result;
        SCOPED_TRACE(expected[i].band);
        EXPECT_EQ(Keys(row), (std::vector<std::string>{"band", "frequency", "muReal", "muImag", "resistance",
                                                       "reactance", "impedance", "inductance", "margin", "voltage",
                                                       "flux", "fluxLimit", "coreLoss", "lossDb", "rise", "verdict"}));
        EXPECT_EQ(row["band"].string, expected[i].band);
        // The numbers are written to read back exactly.
        EXPECT_EQ(row["frequency"].number, r.frequency);
        EXPECT_EQ(row["muReal"].number, r.muReal);
        EXPECT_EQ(row["muImag"].number, r.muImag);
        EXPECT_EQ(row["resistance"].number, r.resistance);
        EXPECT_EQ(row["reactance"].number, r.reactance);
        EXPECT_EQ(row["impedance"].number, r.impedance);
        EXPECT_EQ(row["inductance"].number, r.inductance);
        EXPECT_EQ(row["margin"].number, r.margin);
        EXPECT_EQ(row["voltage"].number, r.voltage);
        EXPECT_EQ(row["flux"].number, r.flux);
        EXPECT_EQ(row["fluxLimit"].number, r.fluxLimit);
        EXPECT_EQ(row["coreLoss"].number, r.coreLoss);
        EXPECT_EQ(row["lossDb"].number, r.lossDb.value());
        EXPECT_EQ(row["rise"].number, r.rise);
        EXPECT_EQ(row["verdict"].string, VerdictName(r.verdict));
    }
}

TEST(CheckCommand, OptionsReachTheCheck) {
    Scenario scenario;
    const RunResult result = scenario.RunRaw({"calc", "check", "--core", "t200-2", "--turns", "10", "--r=75", "--power",
                                              "1500", "--duty", "0,5", "--f", "3.6", "--wire", "2", "--json"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const Json json = ParseJson(result.output);
    EXPECT_EQ(json["core"]["name"].string, "T200-2");
    EXPECT_EQ(json["turns"].number, 10);
    EXPECT_EQ(json["r"].number, 75);
    EXPECT_EQ(json["power"].number, 1500);
    EXPECT_EQ(json["duty"].number, 0.5);
    ASSERT_EQ(json["rows"].items.size(), 1u);
    const Json& row = json["rows"].items[0];
    EXPECT_EQ(row["band"].string, "f");
    const CheckResult r = CheckWinding(*FindCore("T200-2"), 10, {75, 1500, 0.5}, 3.6);
    EXPECT_EQ(row["frequency"].number, 3.6);
    EXPECT_EQ(row["coreLoss"].number, r.coreLoss);
    EXPECT_EQ(row["rise"].number, r.rise);
    EXPECT_EQ(json["wire"]["perWinding"].number, WireFor(*FindCore("T200-2"), 10, 2).perWinding);
}

TEST(CheckCommand, AWindingThatCannotCarryThePowerHasNoInsertionLoss) {
    Scenario scenario;
    const RunResult json =
        scenario.RunRaw({"calc", "check", "--core", "FT37-43", "--turns", "1", "--r", "1000", "--f", "200", "--json"});
    ASSERT_EQ(json.exitCode, 0) << json.errors;
    const Json row = ParseJson(json.output)["rows"].items.at(0);
    EXPECT_EQ(row["lossDb"].kind, Json::Kind::Null);
    EXPECT_GE(row["coreLoss"].number, 100);
    EXPECT_EQ(row["verdict"].string, "hot");

    const RunResult text =
        scenario.RunRaw({"calc", "check", "--core", "FT37-43", "--turns", "1", "--r", "1000", "--f", "200"});
    ASSERT_EQ(text.exitCode, 0) << text.errors;
    EXPECT_NE(text.output.find("trägt nicht"), std::string::npos) << text.output;
    EXPECT_NE(text.output.find("heiß"), std::string::npos) << text.output;
}

TEST(CheckCommand, TextIsGermanInAlignedColumns) {
    Scenario scenario;
    // 750 W key-down on 160 m: the worked example, hot.
    const RunResult result = scenario.RunRaw({"calc", "check", "--power", "750"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const auto lines = Lines(result.output);
    ASSERT_GE(lines.size(), 15u);
    EXPECT_EQ(lines[0], "Kernprüfung: 3 Windungen auf FT240-43x2 an 50 Ω, 750 W, Tastverhältnis 100 %");
    const auto heading =
        std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("Band", 0) == 0; });
    ASSERT_NE(heading, lines.end());
    const std::size_t verdictColumn = ColumnOf(*heading, "Urteil");
    std::vector<std::string> verdicts;
    for (auto line = heading + 1; line != heading + 12; ++line) {
        const std::u32string chars = DecodeUtf8(*line);
        ASSERT_GT(chars.size(), verdictColumn) << *line;
        verdicts.push_back(EncodeUtf8(chars.substr(verdictColumn)));
    }
    EXPECT_EQ(verdicts.front(), "heiß");
    EXPECT_EQ(lines[static_cast<std::size_t>(heading - lines.begin()) + 1].rfind("160 m", 0), 0u);
    for (const auto& verdict : verdicts)
        EXPECT_TRUE(verdict == "gut" || verdict == "warm" || verdict == "heiß") << verdict;
    EXPECT_NE(result.output.find("passt in eine Lage"), std::string::npos);
}

// The README shows the check of its example as the program prints it.
TEST(CheckCommand, ReadmeExampleIsWhatItPrints) {
    std::ifstream file(std::string(ORBEN_SOURCE_DIR) + "/README.md", std::ios::binary);
    const std::string readme{std::istreambuf_iterator<char>(file), {}};
    const std::string prompt = "$ orben calc check --power 300\n";
    const std::size_t begin = readme.find(prompt);
    ASSERT_NE(begin, std::string::npos);
    const std::size_t end = readme.find("```", begin);
    ASSERT_NE(end, std::string::npos);
    Scenario scenario;
    const RunResult result = scenario.RunRaw({"calc", "check", "--power", "300"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_EQ(readme.substr(begin + prompt.size(), end - begin - prompt.size()), result.output);
}

TEST(CheckCommand, RefusedInputExitsTwoAndNamesTheLimits) {
    struct Case {
        std::vector<std::string> arguments;
        const char* message;  // part of the one error line
    };
    const Case cases[] = {
        {{"--turns", "0"}, "--turns 0 liegt außerhalb der Grenzen (erlaubt: eine ganze Zahl von 1 bis 1000)"},
        {{"--turns", "1001"}, "erlaubt: eine ganze Zahl von 1 bis 1000"},
        {{"--turns", "2.5"}, "--turns 2.5 ist keine ganze Zahl"},
        {{"--turns", "drei"}, "--turns drei ist keine Zahl"},
        {{"--r", "0.5"}, "erlaubt: 1 bis 100000"},
        {{"--r", "100001"}, "erlaubt: 1 bis 100000"},
        {{"--power", "0.09"}, "erlaubt: 0.1 bis 100000"},
        {{"--power", "1e6"}, "erlaubt: 0.1 bis 100000"},
        {{"--duty", "0"}, "erlaubt: über 0 bis 1"},
        {{"--duty", "1.01"}, "erlaubt: über 0 bis 1"},
        {{"--duty", "-0.5"}, "erlaubt: über 0 bis 1"},
        {{"--f", "0.009"}, "erlaubt: 0.01 bis 1000"},
        {{"--f", "1001"}, "erlaubt: 0.01 bis 1000"},
        {{"--f", ""}, "--f  ist keine Zahl"},
        {{"--wire", "0.04"}, "erlaubt: 0.05 bis 10"},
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
        Scenario scenario;
        std::vector<std::string> arguments = {"calc", "check"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const RunResult result = scenario.RunRaw(arguments);
        SCOPED_TRACE(c.arguments[0] + (c.arguments.size() > 1 ? " " + c.arguments[1] : ""));
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.output, "");
        EXPECT_EQ(result.errors.rfind("orben calc check: ", 0), 0u) << result.errors;
        EXPECT_NE(result.errors.find(c.message), std::string::npos) << result.errors;
    }
}

TEST(CoresCommand, RefusedInputExitsTwo) {
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    const Case cases[] = {
        {{"--material", "44"}, "Material '44' ist nicht im Katalog (bekannt: 31, 43, 52, 61, 2, 6)"},
        {{"--kind", "powder"}, "--kind powder: erlaubt sind ferrite und iron-powder"},
        {{"--material"}, "--material braucht einen Wert"},
        {{"--core", "FT240-43"}, "unbekannte Option '--core'"},
        {{"43"}, "unerwartetes Argument '43'"},
    };
    for (const auto& c : cases) {
        Scenario scenario;
        std::vector<std::string> arguments = {"cores"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const RunResult result = scenario.RunRaw(arguments);
        EXPECT_EQ(result.exitCode, 2) << c.arguments[0];
        EXPECT_EQ(result.output, "");
        EXPECT_NE(result.errors.find(c.message), std::string::npos) << result.errors;
    }
}

// ---------------------------------------------------------------- the picture

const XmlElement* FindById(const XmlElement& element, const std::string& id) {
    if (element.Attribute("id") == id) return &element;
    for (const XmlElement& child : element.children)
        if (const XmlElement* found = FindById(child, id)) return found;
    return nullptr;
}

void Collect(const XmlElement& element, const std::string& name, std::vector<const XmlElement*>& into) {
    if (element.name == name) into.push_back(&element);
    for (const XmlElement& child : element.children) Collect(child, name, into);
}

TEST(CheckPicture, HoldsTheCurvesTheFourRLineAndOneBarPerBand) {
    Scenario scenario;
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
        double lastX = -1;
        int count = 0;
        for (std::string point; points >> point; ++count) {
            const double x = std::stod(point.substr(0, point.find(',')));
            EXPECT_GT(x, lastX) << id;
            lastX = x;
        }
        EXPECT_GT(count, 100) << id;
    }
    ASSERT_NE(FindById(*document.root, "four-r"), nullptr);
    const XmlElement* bars = FindById(*document.root, "rise-bars");
    ASSERT_NE(bars, nullptr);
    std::vector<const XmlElement*> rects;
    Collect(*bars, "rect", rects);
    const auto rows = ParseJson(result.output)["rows"].items;
    ASSERT_EQ(rects.size(), rows.size());
    std::set<std::string> fills;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        EXPECT_EQ(rects[i]->Attribute("data-band"), rows[i]["band"].string);
        EXPECT_EQ(rects[i]->Attribute("data-verdict"), rows[i]["verdict"].string);
        fills.insert(rects[i]->Attribute("data-verdict").value_or("") + rects[i]->Attribute("fill").value_or(""));
    }
    // One colour per verdict: at 300 W some bands are warm, some hot.
    std::set<std::string> verdicts;
    for (const auto& row : rows) verdicts.insert(row["verdict"].string);
    EXPECT_GT(verdicts.size(), 1u);
    EXPECT_EQ(fills.size(), verdicts.size());
}

TEST(CheckPicture, RendersWithRsvgConvert) {
    if (std::system("command -v rsvg-convert >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "rsvg-convert is not installed (scripts/setup installs librsvg2-bin)";
    Scenario scenario;
    const RunResult result = scenario.RunRaw({"calc", "check", "--svg", "check.svg"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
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
    const Case cases[] = {
        {"missing/check.svg", "Datei oder Verzeichnis nicht gefunden"},
        {"folder", "ist ein Verzeichnis"},
    };
    for (const auto& c : cases) {
        Scenario scenario;
        std::filesystem::create_directory(scenario.Dir() / "folder");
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
    const SmallDisk disk(out);
    if (!disk.Mounted()) GTEST_SKIP() << disk.Reason();
    scenario.WriteFile("out/check.svg", "the older picture");
    disk.Fill();
    const RunResult result = scenario.RunRaw({"calc", "check", "--svg", "out/check.svg"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.output, "");
    EXPECT_NE(
        result.errors.find("das Bild out/check.svg lässt sich nicht schreiben: kein Platz mehr auf dem Datenträger"),
        std::string::npos)
        << result.errors;
    EXPECT_EQ(scenario.ReadFile("out/check.svg"), "the older picture");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out), {}), 2);  // the filler and the picture
}

TEST(CheckPicture, ReplacesAnOldFileWhole) {
    Scenario scenario;
    scenario.WriteFile("check.svg", "old picture");
    const RunResult result = scenario.RunRaw({"calc", "check", "--svg", "check.svg"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const std::string svg = scenario.ReadFile("check.svg");
    EXPECT_TRUE(ReadXml(svg).root);
    EXPECT_EQ(svg.find("old picture"), std::string::npos);
}

}  // namespace
}  // namespace orben::test
