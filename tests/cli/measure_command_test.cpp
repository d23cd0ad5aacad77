// Test kind: script
// `orben measure` through the program: sweeps as VNAs and their tools write
// them give back the core's µ, bad files fail with their line and store
// nothing, --save writes a stored core whole or not at all, and
// `orben cores` lists, filters and removes the stored ones.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "child_process.hpp"
#include "json_reader.hpp"
#include "scenario.hpp"
#include "small_disk.hpp"
#include "xml_reader.hpp"

namespace orben::test {
namespace {

namespace fs = std::filesystem;
using Complex = std::complex<double>;

// FT240-43: Ae 158 mm², le 145 mm.
constexpr double kAe = 158e-6;
// Both are in SI units, m² and m, as the formula for L0 needs them. Ae/le is about 1.0897e-3 m,
// and 4πe-7 times that gives 1.369 nH for one turn, the L0 the program prints for this core.
constexpr double kLe = 0.145;

// The µ a made-up core has at f (MHz).
Complex MuAt(double fMhz) { return {900 / (1 + fMhz / 3), 40 + 30 * fMhz}; }

// The winding's Z: jωL0·(µ′ − jµ″).
Complex WindingZ(double fMhz, int turns) {
    // Inductance grows with the square of the turns: 1.369 nH for one turn, 5.477 nH for two.
    const double l0 = 4e-7 * std::numbers::pi * turns * turns * kAe / kLe;
    const double omega = 2 * std::numbers::pi * fMhz * 1e6;
    const Complex mu = MuAt(fMhz);
    // Multiplied out, jωL0·(µ′ − jµ″) is ωL0·µ″ + jωL0·µ′, so µ″ becomes the resistance and µ′ the
    // reactance; MuAt holds µ″ as a positive number. With 2 turns at 1 MHz ωL0 is 0.03442 Ω and µ
    // is 675 and 70, which gives about 2.41 + j23.2 Ω.
    return {omega * l0 * mu.imag(), omega * l0 * mu.real()};
}

// 17 significant digits bring a double back exactly when it is read again, so the text of a sweep
// adds no error to the tight tolerances of the comparison. The longest such number, with sign and
// exponent, fits well within 40 characters.
std::string Num(double x) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", x);
    return text;
}

// Writes one complex value as the two columns of a Touchstone format. Any format but RI and MA
// comes out as DB, which needs a value other than 0, since the logarithm of 0 is minus infinity
// and no number for a file.
std::string Pair(Complex z, const std::string& format) {
    if (format == "RI") return Num(z.real()) + " " + Num(z.imag());
    // std::arg gives radians, Touchstone files hold degrees.
    const double angle = std::arg(z) * 180 / std::numbers::pi;
    if (format == "MA") return Num(std::abs(z)) + " " + Num(angle);
    return Num(20 * std::log10(std::abs(z))) + " " + Num(angle);  // DB
}

// In MHz, and strictly rising, because the reader refuses a frequency that is not above the one
// before. The count of five is written out elsewhere too: in the "[Number of Frequencies] 5" of
// the 2.0 file and in the points expected of a stored core.
const std::vector<double> kFrequencies = {1, 2, 3.5, 7, 14};

// The JSON of a run; a failed run fails the test.
Json MeasuredJson(Scenario& scenario, std::vector<std::string> arguments) {
    // The caller gives only the file and its options; the command word goes in front and --json
    // behind.
    arguments.insert(arguments.begin(), "measure");
    arguments.push_back("--json");
    const RunResult result = scenario.RunRaw(arguments);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and so does not compile in
    // a function that has one to return.
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    // After a failure the caller gets an empty Json, so it must check for Kind::Object before it
    // reads fields; the failure itself is already recorded.
    return result.exitCode == 0 ? ParseJson(result.output) : Json{};
}

// The program keeps its stored cores in orben below the data home. Tests that write there with
// WriteFile name the same folder as data-home/orben.
fs::path StoredFolder(const Scenario& scenario) { return scenario.DataHome() / "orben"; }

// Lists the names of everything in the folder, whatever the ending, so that a half-written file
// left by a failed save would show up as well.
std::vector<std::string> StoredFiles(const Scenario& scenario) {
    std::vector<std::string> names;
    // With an error code the iterator of a missing folder is simply at its end instead of
    // throwing, so no folder and an empty folder both give an empty list.
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(StoredFolder(scenario), ignored))
        names.push_back(entry.path().filename().string());
    // The order of a directory's entries is not defined; sorted names can be compared with a fixed
    // list.
    std::sort(names.begin(), names.end());
    return names;
}

// A sweep of 2 turns on FT240-43 as `orben measure` reads it, with its options.
struct SweepFile {
    // Put into the failure messages, to tell which of the sweeps went wrong.
    const char* what;
    // The ending matters: .s1p or .s2p tells the reader how many ports, and so how many columns,
    // to expect.
    const char* name;
    std::function<std::string()> text;
    // Added to the command line behind the core and the turns; empty for a plain one-port, which
    // is measured by its reflection.
    std::vector<std::string> options;
};

// The same winding written in four ways, so that each file has to lead back to the µ of MuAt. The
// tests that save a core take the first entry by its index, without its options, so it must remain
// a one-port that needs none.
std::vector<SweepFile> SweepFiles() {
    return {
        {"nanovna-saver, one port",
         "sweep.s1p",
         [] {
             std::string t = "# HZ S RI R 50\n";
             for (const double f : kFrequencies) {
                 const Complex z = WindingZ(f, 2);
                 // The reflection of Z at the end of a 50 Ω line, Γ = (Z − 50)/(Z + 50). At 1 MHz,
                 // Z of about 2.41 + j23.2 Ω gives Γ of about −0.59 + j0.71.
                 t += Num(f * 1e6) + " " + Pair((z - 50.0) / (z + 50.0), "RI") + "\n";
             }
             return t;
         },
         {}},
        {"nanovna-saver, two ports through a series fixture",
         "through.s2p",
         [] {
             std::string t = "# HZ S RI R 50\n";
             for (const double f : kFrequencies) {
                 const Complex z = WindingZ(f, 2);
                 // Z in series between two 50 Ω ports: S21 = 2·50/(Z + 2·50), which the program
                 // has to turn round into Z = 100·(1 − S21)/S21.
                 const Complex s21 = 100.0 / (z + 100.0);
                 // A version 1 two-port line runs S11 S21 S12 S22, so S21 is the second pair. S12
                 // and S22 are zeros, as from a device that drives only one port; a reader that
                 // took the third pair would find no signal.
                 t += Num(f * 1e6) + " " + Pair(z / (z + 100.0), "RI") + " " + Pair(s21, "RI") + " 0 0 0 0\n";
             }
             return t;
         },
         {"--fixture", "series"}},
        {"a VNA's 2.0 file in dB, S21 across a shunt fixture, its order 12_21",
         "shunt.s2p",
         [] {
             // In a 2.0 file the keywords, not only the name, state the ports, the order of the
             // columns and the count of the points. With 12_21 the third pair is S21, not the
             // second as in the sweep above.
             std::string t =
                 "! written by the VNA\n[Version] 2.0\n# MHz S DB R 50\n[Number of Ports] 2\n"
                 "[Two-Port Data Order] 12_21\n[Number of Frequencies] 5\n[Reference] 50 50\n"
                 "[Network Data]\n";
             for (const double f : kFrequencies) {
                 const Complex z = WindingZ(f, 2);
                 // Z from the line to ground between two 50 Ω ports: S21 = 2Z/(2Z + 50). A large Z
                 // lets the signal pass, the reverse of the series fixture, so a mix-up of the two
                 // gives a wrong µ.
                 const Complex s21 = 2.0 * z / (2.0 * z + 50.0);
                 // N11 N12 N21 N22: S12 is made different, so that the column read shows.
                 t += Num(f) + " " + Pair(Complex(-0.9, 0), "DB") + " " + Pair(s21 * 0.5, "DB") + " " +
                      Pair(s21, "DB") + " " + Pair(Complex(-0.9, 0), "DB") + "\n";
             }
             return t + "[End]\n";
         },
         {"--fixture", "shunt"}},
        {"a one-port of Z parameters in MA, kHz, R 75",
         "z.s1p",
         [] {
             std::string t = "! impedance analyser\n# kHz Z MA R 75\n";
             // Z parameters of a version 1 file are divided by the reference, so the reader must
             // multiply by the 75 of the option line; with the usual 50 each µ would come out a
             // third too small. The frequencies go from MHz to kHz.
             for (const double f : kFrequencies) t += Num(f * 1e3) + " " + Pair(WindingZ(f, 2) / 75.0, "MA") + "\n";
             return t;
         },
         {}},
    };
}

// ---------------------------------------------------------------- good files

TEST(MeasureCommand, ReadsTheSweepsToolsWriteAndGivesTheCoresMu) {
    for (const SweepFile& file : SweepFiles()) {
        // A scenario for each file, so that no sweep finds anything the one before it left.
        Scenario scenario;
        scenario.WriteFile(file.name, file.text());
        std::vector<std::string> arguments = {file.name, "--core", "FT240-43", "--turns", "2"};
        arguments.insert(arguments.end(), file.options.begin(), file.options.end());
        const Json json = MeasuredJson(scenario, arguments);
        // MeasuredJson has already recorded the failure; going on with the next file shows whether
        // the others work.
        if (json.kind != Json::Kind::Object) continue;
        const auto& points = json["points"].items;
        // The count has to be right before the loop, which uses one index for the points and for
        // kFrequencies.
        ASSERT_EQ(points.size(), kFrequencies.size()) << file.what;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const double f = kFrequencies[i];
            EXPECT_NEAR(points[i]["frequency"].number, f, 1e-12 * f) << file.what;
            EXPECT_NEAR(points[i]["muReal"].number, MuAt(f).real(), 1e-6 * MuAt(f).real()) << file.what << " " << f;
            // The tolerance is a millionth of µ′ for µ″ too, so both parts are held to the same
            // absolute error: at 1 MHz, with µ′ 675 and µ″ 70, that is 0.000675.
            EXPECT_NEAR(points[i]["muImag"].number, MuAt(f).imag(), 1e-6 * MuAt(f).real()) << file.what << " " << f;
        }
        EXPECT_EQ(json["core"]["name"].string, "FT240-43");
        EXPECT_EQ(json["turns"].number, 2);
    }
}

// (f) of the data README: one turn, 0.16 + j5.34 Ω at 1 MHz.
TEST(MeasureCommand, PrintsTheWorkedExample) {
    Scenario scenario;
    scenario.WriteFile("duffy.s1p", "! Z of one turn on FT240-43\n# MHz Z RI R 50\n1 0.0032 0.1068\n");
    const RunResult result = scenario.RunRaw({"measure", "duffy.s1p", "--core", "FT240-43", "--turns", "1"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const std::vector<std::string> lines = Lines(result.output);
    ASSERT_GE(lines.size(), 5U);
    EXPECT_EQ(lines[0], "Messung: 1 Windung auf FT240-43, Z-Parameter an 50 Ω, aus duffy.s1p");
    EXPECT_EQ(lines[1], "Kern FT240-43: Material 43 (FR-2020-02), Ae 158 mm², le 145 mm, L0 1.369 nH");
    EXPECT_EQ(lines[3], "f MHz    R Ω    X Ω     µ′     µ″  µ′ Hersteller  µ″ Hersteller");
    // One turn at 1 MHz has ωL0 = 0.0086036 Ω. The reactance gives µ′ = 5.34/0.0086036 = 620.7 and
    // the resistance µ″ = 0.16/0.0086036 = 18.60. The spaces are compared too, so a change of the
    // column widths fails here.
    EXPECT_EQ(lines[4], "    1  0.160  5.340  620.7  18.60          851.4          48.00");
}

TEST(MeasureCommand, WarnsOfPointsThatCannotBeTrustedInTextAndJson) {
    Scenario scenario;
    // 2 Ω and 2 kΩ lie outside 5 to 500 Ω; Γ = 1 has no impedance; |Γ| > 1 a negative R.
    scenario.WriteFile("edges.s1p", "# MHz Z RI R 50\n1 0.002 0.04\n2 0.01 40\n3 0.2 1\n");
    // The first point is Z ≈ 10.4 + j11.3 Ω, within the range. The second divides by 1 − Γ = 0.
    // The third has |Γ|² = 1.04, so R = 50·(1 − 1.04)/(0.8² + 1²) ≈ −1.2 Ω, and a negative R means
    // a negative µ″.
    scenario.WriteFile("mixed.s1p", "# MHz S RI R 50\n1 -0.6 0.3\n2 1 0\n3 0.2 1.0\n");
    const Json edges = MeasuredJson(scenario, {"edges.s1p", "--core", "FT240-43", "--turns", "1"});
    const Json mixed = MeasuredJson(scenario, {"mixed.s1p", "--core", "FT240-43", "--turns", "1"});
    if (edges.kind != Json::Kind::Object || mixed.kind != Json::Kind::Object) return;
    // Collects the warning of each point in the order of the file, with "-" for the JSON null of a
    // reliable one, so that a whole sweep compares in one line.
    const auto warnings = [](const Json& json) {
        std::vector<std::string> words;
        for (const Json& p : json["points"].items)
            words.push_back(p["warning"].kind == Json::Kind::Null ? "-" : p["warning"].string);
        return words;
    };
    EXPECT_EQ(warnings(edges), (std::vector<std::string>{"range", "range", "-"}));
    EXPECT_EQ(warnings(mixed), (std::vector<std::string>{"-", "undefined", "negativeLoss"}));
    // Counts points, and has to agree with the number the sentence in the next line names.
    EXPECT_EQ(edges["untrusted"].number, 2);
    EXPECT_NE(edges["warning"].string.find("2 von 3 Punkten sind unsicher"), std::string::npos);
    // A point without an impedance has no µ either; it stays in the list with null, so the points
    // still match the lines of the file.
    EXPECT_EQ(mixed["points"].items[1]["muReal"].kind, Json::Kind::Null);

    const RunResult text = scenario.RunRaw({"measure", "mixed.s1p", "--core", "FT240-43", "--turns", "1"});
    ASSERT_EQ(text.exitCode, 0) << text.errors;
    const std::vector<std::string> lines = Lines(text.output);
    // The lines are fixed by number from here on: the warning is the third, and the three points
    // are the last three, in the order of the file.
    ASSERT_EQ(lines.size(), 8U);
    EXPECT_EQ(lines[2].rfind("Achtung: 2 von 3 Punkten sind unsicher", 0), 0U) << lines[2];
    EXPECT_NE(lines[2].find("µ″ < 0"), std::string::npos);
    EXPECT_NE(lines[2].find("ohne Impedanz"), std::string::npos);
    // The mark at the end of a row is the short form of the point's warning: "-" without an
    // impedance, "!" for µ″ below 0. The reliable first row must not end in the "-" either.
    EXPECT_NE(lines[5].back(), '-');
    EXPECT_EQ(lines[6].back(), '-');
    EXPECT_EQ(lines[7].back(), '!');
    // Every point trusted: no warning at all.
    scenario.WriteFile("good.s1p", "# MHz S RI R 50\n1 -0.6 0.3\n");
    const Json good = MeasuredJson(scenario, {"good.s1p", "--core", "FT240-43", "--turns", "1"});
    if (good.kind == Json::Kind::Object) {
        EXPECT_EQ(good["warning"].kind, Json::Kind::Null);
    }
}

TEST(MeasureCommand, DrawsTheMeasurementBesideTheMaker) {
    Scenario scenario;
    // The point at 2 MHz is Z ≈ 950 + j1000 Ω, |Z| about 1380 Ω and so above 500 Ω; the other
    // three lie between about 15 and 28 Ω.
    scenario.WriteFile("sweep.s1p", "# MHz S RI R 50\n1 -0.6 0.3\n2 0.95 0.05\n3 -0.3 0.2\n5 -0.3 0.25\n");
    const RunResult result =
        scenario.RunRaw({"measure", "sweep.s1p", "--core", "FT240-43", "--turns", "2", "--svg", "mu.svg"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const XmlDocument svg = ReadXml(scenario.ReadFile("mu.svg"));
    ASSERT_TRUE(svg.root) << svg.error;
    std::map<std::string, const XmlElement*> groups;
    // Looks only at the direct children of the root and keeps pointers to them, which stay valid
    // as long as svg lives.
    for (const XmlElement& child : svg.root->children)
        if (const auto id = child.Attribute("id")) groups[*id] = &child;
    // All the ids are checked before they are used: the [] of a map would put in a null pointer
    // for a missing one, and the lines below would follow it.
    for (const char* id : {"measured-mu-real", "measured-mu-imag", "maker-mu-real", "maker-mu-imag", "untrusted"})
        ASSERT_TRUE(groups.count(id)) << id;
    // The untrusted point at 2 MHz breaks the measured curves in two, and shows as two grey dots.
    EXPECT_EQ(groups["measured-mu-real"]->children.size(), 2U);
    // One piece for 1 MHz and one for 3 and 5 MHz, as for µ′. A single piece would mean that the
    // curve was drawn straight through the gap.
    EXPECT_EQ(groups["measured-mu-imag"]->children.size(), 2U);
    EXPECT_EQ(groups["untrusted"]->children.size(), 2U);
    // The maker's curve comes from the catalogue, so the gap in the measurement must not break it.
    EXPECT_EQ(groups["maker-mu-real"]->children.size(), 1U);
}

// A file name with the characters XML reserves stays one well-formed
// picture, the name shown as it is.
TEST(MeasureCommand, APictureOfAFileNamedWithMarkupIsWellFormed) {
    Scenario scenario;
    const std::string name = "a<b>&\"c\".s1p";
    scenario.WriteFile(name, "# MHz S RI R 50\n1 -0.6 0.3\n3 -0.3 0.2\n");
    const RunResult result =
        scenario.RunRaw({"measure", name, "--core", "FT240-43", "--turns", "2", "--svg", "mu.svg"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    // Reading the picture as XML is the real check: a bare < or & from the file's name would make
    // it fail here.
    const XmlDocument svg = ReadXml(scenario.ReadFile("mu.svg"));
    ASSERT_TRUE(svg.root) << svg.error;
    bool named = false;
    // The reader gives the text with its entities resolved, so it is compared with the plain name.
    // Any text element may hold it; its place in the picture is left open.
    for (const XmlElement* text : ElementsNamed(*svg.root, "text"))
        named = named || text->text.find("aus " + name) != std::string::npos;
    EXPECT_TRUE(named);
}

// What the figures were corrected for, and a material the maker gives no
// permeability of, each said in a line of its own before the table.
TEST(MeasureCommand, TheTextSaysWhatWasTakenOutAndWhatCannotBeCompared) {
    // The files the arguments name are written anew for each case in the loop below; a case uses
    // one of the two.
    struct Case {
        std::vector<std::string> arguments;
        const char* line;  // the third line of the output
    };
    // The first case has both corrections at once, so the line must name them in the order they
    // are taken out: the series inductance, then the parallel capacitance. The second uses a
    // material without a published permeability.
    const Case cases[] = {
        {{"measure", "s.s2p", "--core", "FT240-43", "--turns", "1", "--fixture", "series", "--fixture-nh", "5", "--cs",
          "1"},
         "Herausgerechnet: 5 nH der Vorrichtung in Reihe, dann 1 pF der Wicklung parallel"},
        {{"measure", "s.s1p", "--core", "T200-2", "--turns", "2"},
         "Für Material 2 veröffentlicht der Hersteller keine Permeabilität: nichts zum Vergleich"},
    };
    for (const Case& c : cases) {
        Scenario scenario;
        scenario.WriteFile("s.s1p", "# MHz S RI R 50\n1 -0.6 0.3\n3 -0.3 0.2\n");
        scenario.WriteFile("s.s2p", "# MHz S RI R 50\n1 0.5 0.1 0.4 0.1 0.4 0.1 0.5 0.1\n3 0.5 0.1 0.3 0.2 0.3 0.2 0.5 0.1\n");
        const RunResult result = scenario.RunRaw(c.arguments);
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        const std::vector<std::string> lines = Lines(result.output);
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[2], c.line);
    }
}

// A measured core is measured on the catalogue core it was measured on.
TEST(MeasureCommand, AStoredCoreIsNoCoreToMeasureOn) {
    Scenario scenario;
    scenario.UsesStoredCores();
    scenario.WriteFile("s.s1p", "# MHz S RI R 50\n1 -0.6 0.3\n3 -0.3 0.2\n");
    // ASSERT, because without the stored core the next run would fail for another reason: a name
    // nobody knows.
    ASSERT_EQ(scenario.RunRaw({"measure", "s.s1p", "--core", "FT240-43", "--turns", "2", "--save", "mine"}).exitCode, 0);
    const RunResult result = scenario.RunRaw({"measure", "s.s1p", "--core", "mine", "--turns", "2"});
    EXPECT_EQ(result.exitCode, 2);
    // The message names the catalogue core behind "mine", which is the one to give to --core.
    EXPECT_EQ(Lines(result.errors).at(0), "orben measure: --core mine ist ein gemessener Kern; gemessen wird auf einem "
                                          "Kern des Katalogs (FT240-43)");
}

// ---------------------------------------------------------------- bad files

TEST(MeasureCommand, EveryBadFileFailsWithItsLineAndStoresNothing) {
    struct Case {
        const char* what;
        const char* name;
        // A std::string and not a char pointer, because one of the texts contains NUL bytes.
        std::string text;
        // Starts directly behind the name, hence with ", Zeile N" for a fault on a line and with
        // ":" for one of the file as a whole.
        const char* expected;  // in the message after the file's name
    };
    // A one-port point has 3 numbers and a two-port point 1 + 4·2 = 9. The binary file gives its
    // length, 15 + 12 + 7 = 34 bytes, since the text would otherwise end at its first NUL; its
    // literal is split after \x7f because the E that follows would be read as another hex digit.
    const Case cases[] = {
        {"no option line", "a.s1p", "! sweep\n1000000 0.5 0.1\n", ", Zeile 2: Daten vor der Optionszeile"},
        {"a wrong number of columns", "b.s1p", "# Hz S RI R 50\n1e6 0.5 0.1\n2e6 0.5\n",
         ", Zeile 3: 2 Zahlen, wo 3 hingehören: '2e6 0.5'"},
        {"a two-port point cut short", "c.s2p", "# Hz S RI R 50\n1e6 0.5 0.1 0.2 0.3 0 0\n",
         ", Zeile 2: 7 Zahlen, wo 9 hingehören"},
        {"text in a number", "d.s1p", "# Hz S RI R 50\n1e6 0.5 0,1\n", ", Zeile 2: '0,1' ist keine Zahl"},
        {"frequencies that do not rise", "e.s1p", "# Hz S RI R 50\n2e6 0.5 0.1\n! again\n1e6 0.5 0.1\n",
         ", Zeile 4: die Frequenz '1e6' liegt nicht über der vorigen"},
        {"the same frequency twice", "f.s1p", "# Hz S RI R 50\n1e6 0.5 0.1\n1e6 0.5 0.1\n",
         ", Zeile 3: die Frequenz '1e6' liegt nicht über der vorigen"},
        {"a binary file", "g.s1p",
         std::string("# Hz S RI R 50\n1e6 0.5 0.1\n\x7f"
                     "ELF\x01\x00\x00",
                     34),
         ", Zeile 3: keine Textdatei"},
        {"no point at all", "h.s1p", "# Hz S RI R 50\n! nothing\n", ": kein Messpunkt in der Datei"},
        {"one number alone", "i.s1p", "# Hz\n1 0.5 0\n2\n", ", Zeile 3: 1 Zahl, wo 3 hingehören: '2'"},
        {"an unknown option", "j.s1p", "# Hz S RI R 50 X\n1 0.5 0\n",
         ", Zeile 1: die Optionszeile kennt 'X' nicht oder hat es doppelt (erlaubt: Hz kHz MHz GHz, S Y Z, DB MA RI, "
         "R mit einer Zahl über 0)"},
        {"H parameters", "k.s1p", "# Hz H RI\n1 0.5 0\n",
         ", Zeile 1: 'H' liest ORBEN nicht (es liest Ein- und Zweitore mit S-, Y- oder Z-Parametern, ohne "
         "Rauschdaten, mit einem Bezugswiderstand)"},
        {"four ports by the name", "l.s4p", "# Hz\n1 0 0\n", ": 4 Tore; ORBEN liest Ein- und Zweitore (.s1p, .s2p)"},
        {"ports against the name", "m.s1p", "[Version] 2.0\n# Hz\n[Number of Ports] 2\n",
         ", Zeile 3: '[Number of Ports] 2' nennt 2 Tore, der Dateiname 1"},
        {"a keyword without [Version]", "n.s1p", "# Hz\n[Number of Ports] 1\n1 0.5 0\n",
         ", Zeile 2: das Schlüsselwort '[Number of Ports] 1' ist falsch, ohne seinen Wert oder steht an falscher "
         "Stelle"},
        {"a reference short of a port", "o.s2p",
         "[Version] 2.0\n# Hz\n[Number of Ports] 2\n[Two-Port Data Order] 12_21\n[Reference] 50\n[Network Data]\n"
         "1 0 0 0 0 0 0 0 0\n[End]\n",
         ", Zeile 5: '[Reference] 50' braucht 2 Werte, hat aber 1"},
        {"a number beyond a double", "p.s1p", "# Hz\n1 1e400 0\n", ", Zeile 2: die Zahl '1e400' ist zu groß"},
        {"a negative frequency", "q.s1p", "# Hz\n-1 0.5 0\n", ", Zeile 2: die Frequenz '-1' ist negativ"},
        {"fewer frequencies than named", "r.s1p",
         "[Version] 2.0\n# Hz\n[Number of Ports] 1\n[Number of Frequencies] 3\n[Network Data]\n1 0.5 0\n2 0.5 0\n"
         "[End]\n",
         ", Zeile 4: '[Number of Frequencies] 3' nennt 3 Frequenzen, die Datei hat 2"},
    };
    for (const Case& c : cases) {
        Scenario scenario;
        scenario.WriteFile(c.name, c.text);
        const RunResult result =
            scenario.RunRaw({"measure", c.name, "--core", "FT240-43", "--turns", "1", "--save", "Mine"});
        EXPECT_EQ(result.exitCode, 2) << c.what;
        // A table begun before the bad line was found would show here: the whole file must be read
        // before anything is printed.
        EXPECT_EQ(result.output, "") << c.what;
        EXPECT_EQ(result.errors.rfind("orben measure: " + std::string(c.name) + c.expected, 0), 0U)
            << c.what << ": " << result.errors;
        // Not even the folder may be made, so the file has to be checked before the saving starts.
        EXPECT_FALSE(fs::exists(scenario.DataHome())) << c.what;
    }
}

TEST(MeasureCommand, RefusesALargerFileWithItsSizeBeforeReadingIt) {
    Scenario scenario;
    const fs::path big = scenario.Dir() / "big.s1p";
    { std::ofstream(big) << "# Hz S RI R 50\n"; }
    // 32 MiB is 33554432 bytes; one more is the smallest size refused, and the 33554433 the
    // message names.
    fs::resize_file(big, (32u << 20) + 1);  // sparse: nothing is written, and nothing need be read
    const RunResult result = scenario.RunRaw({"measure", "big.s1p", "--core", "FT240-43", "--turns", "1"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.errors,
              "orben measure: big.s1p: die Datei ist 33554433 Bytes groß; gelesen werden höchstens 32 MiB\n");
    // Exactly 32 MiB is read (and here fails on the NUL bytes that fill it).
    fs::resize_file(big, 32u << 20);
    const RunResult limit = scenario.RunRaw({"measure", "big.s1p", "--core", "FT240-43", "--turns", "1"});
    EXPECT_EQ(limit.exitCode, 2);
    EXPECT_NE(limit.errors.find("big.s1p, Zeile 2: keine Textdatei"), std::string::npos) << limit.errors;
}

TEST(MeasureCommand, RefusesBadOptionsBeforeReadingTheFile) {
    struct Case {
        std::vector<std::string> arguments;
        const char* expected;
    };
    // --cs is given out of its range, and --save once as a path and once as a catalogue name in
    // small letters, which counts as the same name. The last two cases concern the file: one is
    // not there, and the other is a one-port, which has no S21 for the series fixture.
    const Case cases[] = {
        {{"measure"}, "welche Datei?"},
        {{"measure", "--core", "FT240-43"}, "welche Datei?"},
        {{"measure", "s.s1p", "--turns", "1"}, "--core NAME fehlt"},
        {{"measure", "s.s1p", "--core", "FT240-43"}, "--turns N fehlt"},
        {{"measure", "s.s1p", "--core", "FT240-43", "--turns", "1.5"}, "--turns 1.5 ist keine ganze Zahl"},
        {{"measure", "s.s1p", "--core", "FT999", "--turns", "1"}, "Kern 'FT999' ist nicht im Katalog"},
        {{"measure", "s.s1p", "--core", "FT240-43", "--turns", "1", "--fixture", "open"},
         "erlaubt sind series und shunt"},
        {{"measure", "s.s1p", "--core", "FT240-43", "--turns", "1", "--cs", "-1"}, "--cs -1 liegt außerhalb"},
        {{"measure", "s.s1p", "--core", "FT240-43", "--turns", "1", "--save", "../FT"}, "ein Name, kein Pfad"},
        {{"measure", "s.s1p", "--core", "FT240-43", "--turns", "1", "--save", "ft240-43"}, "ist ein Kern des Katalogs"},
        {{"measure", "s.s1p", "--core", "T200-2", "--turns", "1", "--save", "Mine"}, "T200-2 ist Eisenpulver"},
        {{"measure", "s.s1p", "--core", "FT240-43", "--turns", "1", "--svg", ""}, "--svg braucht einen Dateinamen"},
        {{"measure", "missing.s1p", "--core", "FT240-43", "--turns", "1"}, "kann missing.s1p nicht lesen"},
        {{"measure", "s.s1p", "--core", "FT240-43", "--turns", "1", "--fixture", "series"},
         "S21 durch die Vorrichtung braucht eine Zweitor-Datei"},
    };
    for (const Case& c : cases) {
        Scenario scenario;
        // A sound file, so that in the cases that name it the fault lies in the options or in how
        // they fit it.
        scenario.WriteFile("s.s1p", "# MHz S RI R 50\n1 -0.6 0.3\n");
        const RunResult result = scenario.RunRaw(c.arguments);
        EXPECT_EQ(result.exitCode, 2) << c.expected;
        EXPECT_NE(result.errors.find(c.expected), std::string::npos) << c.expected << ": " << result.errors;
        // Some of the cases ask for --save; a refused option must leave no data folder behind.
        EXPECT_FALSE(fs::exists(scenario.DataHome())) << c.expected;
    }
}

// ---------------------------------------------------------------- the stored cores

TEST(MeasureCommand, SavesAStoredCoreThatCoresListsAndRemoves) {
    Scenario scenario;
    scenario.UsesStoredCores();
    scenario.WriteFile("sweep.s1p", SweepFiles()[0].text());
    const RunResult saved =
        scenario.RunRaw({"measure", "sweep.s1p", "--core", "FT240-43", "--turns", "2", "--save", "Bench-43"});
    ASSERT_EQ(saved.exitCode, 0) << saved.errors;
    EXPECT_EQ(StoredFiles(scenario), std::vector<std::string>{"Bench-43.core"});
    EXPECT_NE(saved.output.find("Gespeichert als Bench-43 in " + (StoredFolder(scenario) / "Bench-43.core").string()),
              std::string::npos);
    const std::string stored = scenario.ReadFile("data-home/orben/Bench-43.core");
    // With no --fixture given, the core is stored as measured by reflection. These first lines are
    // a file format, so a change here would concern files that users already have.
    EXPECT_EQ(stored.rfind("ORBEN gemessener Kern 1\nname Bench-43\ncore FT240-43\nturns 2\nfixture reflection\n", 0),
              0U)
        << stored;
    // The run was given the bare name sweep.s1p, but the file records the full path, so the source
    // can still be found from another directory.
    EXPECT_NE(stored.find("\nsource " + (scenario.Dir() / "sweep.s1p").string() + "\n"), std::string::npos);
    EXPECT_NE(stored.find("\npoints 5\n"), std::string::npos);

    // A second core under a name that differs only in case is refused.
    const RunResult again =
        scenario.RunRaw({"measure", "sweep.s1p", "--core", "FT240-43", "--turns", "2", "--save", "BENCH-43"});
    EXPECT_EQ(again.exitCode, 2);
    // The refusal names the core with its stored spelling, Bench-43, in a command that can be used
    // as it stands.
    EXPECT_NE(again.errors.find("orben cores --remove Bench-43"), std::string::npos) << again.errors;

    const RunResult listed = scenario.RunRaw({"cores", "--material", "43"});
    ASSERT_EQ(listed.exitCode, 0) << listed.errors;
    EXPECT_NE(listed.output.find("Eigene gemessene Kerne"), std::string::npos);
    const std::vector<std::string> lines = Lines(listed.output);
    // Measured cores follow the catalogue's, so the one stored core is the last line.
    EXPECT_EQ(lines.back().rfind("Bench-43  FT240-43  43", 0), 0U) << lines.back();
    // The stored core takes its material from the core it was measured on, 43, so a filter for 61
    // leaves it out.
    EXPECT_EQ(Lines(scenario.RunRaw({"cores", "--material", "61"}).output).back().find("Bench-43"), std::string::npos);
    const Json json = ParseJson(scenario.RunRaw({"cores", "--json"}).output);
    ASSERT_EQ(json["measured"].items.size(), 1U);
    EXPECT_EQ(json["measured"].items[0]["name"].string, "Bench-43");
    EXPECT_TRUE(json["measured"].items[0]["measured"].boolean);
    EXPECT_EQ(json["measured"].items[0]["core"].string, "FT240-43");
    EXPECT_EQ(json["measured"].items[0]["points"].number, 5);

    const RunResult catalogue = scenario.RunRaw({"cores", "--remove", "FT240-43"});
    EXPECT_EQ(catalogue.exitCode, 2);
    EXPECT_NE(catalogue.errors.find("löschen lassen sich nur gemessene Kerne"), std::string::npos);
    const RunResult unknown = scenario.RunRaw({"cores", "--remove", "Bench-44"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.errors.find("(gespeichert: Bench-43)"), std::string::npos) << unknown.errors;
    // Checks after both refusals that neither a catalogue name nor a near miss has deleted
    // anything.
    EXPECT_EQ(StoredFiles(scenario), std::vector<std::string>{"Bench-43.core"});

    const RunResult removed = scenario.RunRaw({"cores", "--remove", "bench-43"});
    EXPECT_EQ(removed.exitCode, 0) << removed.errors;
    EXPECT_EQ(removed.output, "Gelöscht: Bench-43 (" + (StoredFolder(scenario) / "Bench-43.core").string() + ")\n");
    EXPECT_TRUE(StoredFiles(scenario).empty());
    // The list is still there in the JSON when it is empty, so a reader of it needs no special
    // case.
    EXPECT_TRUE(ParseJson(scenario.RunRaw({"cores", "--json"}).output)["measured"].items.empty());
}

// A stored file larger than any core is passed over unread, with its size
// named; without any folder for the user's data nothing can be saved.
TEST(MeasureCommand, AStoredFileTooLargeIsPassedOverAndNoFolderIsSaid) {
    Scenario scenario;
    scenario.UsesStoredCores();
    fs::create_directories(StoredFolder(scenario));
    { std::ofstream(StoredFolder(scenario) / "Huge.core") << "ORBEN gemessener Kern 1\n"; }
    // One byte above 64 MiB, the smallest size that is passed over.
    fs::resize_file(StoredFolder(scenario) / "Huge.core", (64u << 20) + 1);  // sparse
    const RunResult listed = scenario.RunRaw({"cores"});
    // Passing over a stored file is no failure of the listing; only the errors mention it.
    EXPECT_EQ(listed.exitCode, 0);
    EXPECT_EQ(listed.errors,
              "orben cores: übergangen: " + (StoredFolder(scenario) / "Huge.core").string() + ": größer als 64 MiB\n");

    scenario.WriteFile("sweep.s1p", "# MHz S RI R 50\n1 -0.6 0.3\n");
    // Started directly rather than through the scenario, because this run needs an environment of
    // its own.
    ChildOptions options;
    options.directory = scenario.Dir();
    options.arguments = {"measure", "sweep.s1p", "--core", "FT240-43", "--turns", "1", "--save", "Mine"};
    // Both variables are there but empty, and the message below calls them not set: an empty value
    // counts as none, and the program must not build a path from it.
    options.environment = {"XDG_DATA_HOME=", "HOME="};
    options.errorsFile = scenario.Dir() / "errors.txt";
    const ChildResult saved = RunChild(options);
    EXPECT_TRUE(saved.Exited(2)) << saved.Describe();
    EXPECT_NE(saved.errors.find("kein Ordner für eigene Daten: weder XDG_DATA_HOME noch HOME ist gesetzt"),
              std::string::npos)
        << saved.errors;
}

TEST(MeasureCommand, AStoredFileThatDoesNotReadIsReportedAndCanBeRemoved) {
    Scenario scenario;
    scenario.UsesStoredCores();
    fs::create_directories(StoredFolder(scenario));
    scenario.WriteFile("data-home/orben/Broken.core", "ORBEN gemessener Kern 1\nname Broken\ncore FT240-43\nturns x\n");
    // Without the ending .core it is no stored core: the exact comparison of the errors below
    // shows that it is passed over without a word, and the removal must leave it alone.
    scenario.WriteFile("data-home/orben/notes.txt", "not a core");
    scenario.WriteFile("sweep.s1p", "# MHz S RI R 50\n1 -0.6 0.3\n");
    const RunResult listed = scenario.RunRaw({"cores"});
    EXPECT_EQ(listed.exitCode, 0);
    // Names the file, the line and the word, since the user has to repair or delete it by hand.
    EXPECT_EQ(listed.errors, "orben cores: übergangen: " + (StoredFolder(scenario) / "Broken.core").string() +
                                 ": Zeile 4: turns braucht eine Zahl ab 0\n");
    // Its name stays taken until it is removed.
    const RunResult taken =
        scenario.RunRaw({"measure", "sweep.s1p", "--core", "FT240-43", "--turns", "1", "--save", "Broken"});
    EXPECT_EQ(taken.exitCode, 2);
    EXPECT_NE(taken.errors.find("ist schon da, aber nicht lesbar"), std::string::npos) << taken.errors;
    // Removal goes by the file's name in any case and must not need to read the contents, or a
    // broken file could not be got rid of.
    EXPECT_EQ(scenario.RunRaw({"cores", "--remove", "broken"}).exitCode, 0);
    EXPECT_EQ(StoredFiles(scenario), std::vector<std::string>{"notes.txt"});
    // With the name free again, the same save that was refused above succeeds.
    EXPECT_EQ(
        scenario.RunRaw({"measure", "sweep.s1p", "--core", "FT240-43", "--turns", "1", "--save", "Broken"}).exitCode,
        0);
}

TEST(MeasureCommand, SaveOnAFullDiskLeavesNothingBehind) {
    Scenario scenario;
    scenario.UsesStoredCores();
    scenario.WriteFile("sweep.s1p", SweepFiles()[0].text());
    // The folder must exist before the small disk can be mounted on it.
    fs::create_directories(scenario.DataHome());
    const SmallDisk disk(scenario.DataHome());
    // Mounting may not be possible where the test runs; it is then skipped with the reason instead
    // of failing.
    if (!disk.Mounted()) GTEST_SKIP() << disk.Reason();
    // Made after mounting, so that it lies on the small disk, and before filling, so that the run
    // fails at writing the core and not at making its folder.
    fs::create_directories(StoredFolder(scenario));
    disk.Fill();
    const std::vector<std::string> save = {"measure", "sweep.s1p", "--core", "FT240-43",
                                           "--turns", "2",         "--save", "Bench-43"};
    const RunResult full = scenario.RunRaw(save);
    // 1 is for a machine that fails, here and with missing permissions; bad files and options give
    // 2.
    EXPECT_EQ(full.exitCode, 1);
    EXPECT_EQ(full.output, "");
    EXPECT_NE(full.errors.find("kann " + (StoredFolder(scenario) / "Bench-43.core").string() +
                               " nicht schreiben: kein Platz mehr auf dem Datenträger"),
              std::string::npos)
        << full.errors;
    // The file must be missing altogether, under any name: a core cut short would later be listed
    // as unreadable and hold its name.
    EXPECT_TRUE(StoredFiles(scenario).empty());
    disk.Free();
    // The same command goes through once there is room, so the failed run has left nothing that
    // stands in its way.
    EXPECT_EQ(scenario.RunRaw(save).exitCode, 0);
    EXPECT_EQ(StoredFiles(scenario), std::vector<std::string>{"Bench-43.core"});
}

TEST(MeasureCommand, SaveIntoAFolderItCannotWriteLeavesNothingBehind) {
    if (RerunAsUnprivilegedUserWhenRoot()) return;  // root writes any folder
    Scenario scenario;
    scenario.UsesStoredCores();
    scenario.WriteFile("sweep.s1p", SweepFiles()[0].text());
    const std::vector<std::string> save = {"measure", "sweep.s1p", "--core", "FT240-43",
                                           "--turns", "2",         "--save", "Bench-43"};
    // No data folder can be made, and one that is there cannot be written.
    fs::create_directories(scenario.DataHome());
    // Read and execute without write: the folder can be entered and listed, but nothing can be
    // made in it, so the run fails at making orben.
    fs::permissions(scenario.DataHome(), fs::perms::owner_read | fs::perms::owner_exec);
    const RunResult noFolder = scenario.RunRaw(save);
    EXPECT_EQ(noFolder.exitCode, 1);
    EXPECT_NE(noFolder.errors.find("kann den Ordner " + StoredFolder(scenario).string() +
                                   " nicht anlegen: keine Berechtigung"),
              std::string::npos)
        << noFolder.errors;
    // Write permission has to come back first, or the test itself could not make the folder for
    // the second half.
    fs::permissions(scenario.DataHome(), fs::perms::owner_all);
    fs::create_directories(StoredFolder(scenario));
    // Now the folder is there and only writing into it fails, which gives a different message from
    // the one for a folder that cannot be made.
    fs::permissions(StoredFolder(scenario), fs::perms::owner_read | fs::perms::owner_exec);
    const RunResult readOnly = scenario.RunRaw(save);
    EXPECT_EQ(readOnly.exitCode, 1);
    EXPECT_NE(readOnly.errors.find("nicht schreiben: keine Berechtigung"), std::string::npos) << readOnly.errors;
    fs::permissions(StoredFolder(scenario), fs::perms::owner_all);
    EXPECT_TRUE(StoredFiles(scenario).empty());
}

}  // namespace
}  // namespace orben::test
