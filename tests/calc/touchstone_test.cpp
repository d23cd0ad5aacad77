// Test kind: unit
// Touchstone files: what VNAs and their tools write, every bad file kind with
// its line, and the winding's impedance from the parameters.
#include "calc/touchstone.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>

namespace orben {
namespace {

using Complex = std::complex<double>;
using Problem = TouchstoneProblem;
using namespace std::string_literals;

// Puts all the fields of an error on one line for a failure message. The problem appears as its
// number in the enumeration, not as a name.
std::string Described(const TouchstoneError& error) {
    return "problem " + std::to_string(static_cast<int>(error.problem)) + " at line " + std::to_string(error.line) +
           ": '" + error.text + "' expected " + std::to_string(error.expected) + " found " +
           std::to_string(error.found);
}

// The file's data; a failed read fails the test and gives empty data.
TouchstoneData Read(std::string_view text, int ports = 0) {
    TouchstoneResult result = ParseTouchstone(text, {ports});
    if (!result) {
        ADD_FAILURE() << Described(result.failure()) << "\n" << text;
        // Empty data has no points. Callers therefore either assert the number of points before
        // indexing or use at(0), which throws instead of reading past the end.
        return {};
    }
    return std::move(result).value();
}

// Holds the real and the imaginary part to the tolerance separately, so an error in a small part
// isn't hidden by a large one.
void ExpectNear(Complex actual, Complex expected, double tolerance, const std::string& what) {
    EXPECT_NEAR(actual.real(), expected.real(), tolerance) << what;
    EXPECT_NEAR(actual.imag(), expected.imag(), tolerance) << what;
}

// ---------------------------------------------------------------- good files

TEST(Touchstone, ReadsANanovnaSaverOnePort) {
    const TouchstoneData data = Read(
        "# HZ S RI R 50\n"
        "50000 0.9986 -0.0312\n"
        "100000 0.9981 -0.0624\n"
        "150000 -0.5 .25\n",
        1);
    EXPECT_EQ(data.ports, 1);
    EXPECT_EQ(data.parameter, NetworkParameter::S);
    EXPECT_EQ(data.reference, 50);
    ASSERT_EQ(data.points.size(), 3U);
    EXPECT_EQ(data.points[0].frequency, 50000);
    EXPECT_EQ(data.points[0].p11, Complex(0.9986, -0.0312));
    EXPECT_EQ(data.points[1].frequency, 100000);
    // The ".25" in the file has no digit before the point. In RI format the values are taken over
    // unscaled, so they can be compared exactly.
    EXPECT_EQ(data.points[2].p11, Complex(-0.5, 0.25));
    // A one-port file gives no S21; the field stays at zero instead of holding something left
    // over.
    EXPECT_EQ(data.points[2].p21, Complex(0, 0));
}

TEST(Touchstone, ReadsANanovnaSaverTwoPortInItsOrder) {
    const TouchstoneData data = Read(
        "# HZ S RI R 50\n"
        "1000000 0.11 0.12 0.21 0.22 0.0 0.0 0.0 0.0\n"
        "2000000 0.1 -0.2 0.5 0.6 0.7 0.8 0.3 0.4\n",
        2);
    EXPECT_EQ(data.ports, 2);
    ASSERT_EQ(data.points.size(), 2U);
    // The second point is used because its four pairs all differ: after the frequency come S11,
    // S21, S12 and S22, so two swapped columns would show.
    const NetworkPoint& point = data.points[1];
    EXPECT_EQ(point.frequency, 2e6);
    EXPECT_EQ(point.p11, Complex(0.1, -0.2));
    EXPECT_EQ(point.p21, Complex(0.5, 0.6));
    EXPECT_EQ(point.p12, Complex(0.7, 0.8));
    EXPECT_EQ(point.p22, Complex(0.3, 0.4));
}

TEST(Touchstone, ReadsTheKeywordsOfAVersion2File) {
    // One file brings together what version 2 adds: a reference on the line after its keyword, a
    // block of free text with numbers in it, a point spread over two lines, and text after [End].
    // None of these may end up as data points.
    const TouchstoneData data = Read(
        "! written by a VNA\n"
        "[Version] 2.0\n"
        "# MHz S RI R 75\n"
        "[Number of Ports] 2\n"
        "[Two-Port Data Order] 12_21\n"
        "[Number of Frequencies] 2\n"
        "[Reference] 50\n"
        "50\n"
        "[Matrix Format] Full\n"
        "[Begin Information]\n"
        "this block is for people: 1 2 3\n"
        "[End Information]\n"
        "[Network Data]\n"
        "1.8 0.11 0 0.12 0 0.21 0 0.22 0\n"
        "3.5 0.11 0 0.12 0 ! a point split between two pairs\n"
        "    0.21 0 0.22 0\n"
        "[End]\n"
        "anything after the end is not read\n",
        2);
    EXPECT_EQ(data.reference, 50) << "[Reference] over the option line's R";
    ASSERT_EQ(data.points.size(), 2U);
    for (const NetworkPoint& point : data.points) {
        // Here the file puts S12 before S21, the opposite of the usual two-port order, so 0.12
        // must land in p12 although it stands in the second pair.
        EXPECT_EQ(point.p12, Complex(0.12, 0)) << "12_21: S12 before S21";
        EXPECT_EQ(point.p21, Complex(0.21, 0));
        EXPECT_EQ(point.p22, Complex(0.22, 0));
    }
    // Shows that the point split over two lines became one point, with its frequency scaled by the
    // MHz of the option line.
    EXPECT_EQ(data.points[1].frequency, 3.5e6);
}

TEST(Touchstone, Version2HoldsZAndYInOhmsAndSiemens) {
    // A version 2 file holds plain ohms, and the parser divides by the reference: (100 - 25j) / 50
    // = 2 - 0.5j. Callers thus see normalised values whatever the version.
    const TouchstoneData z = Read("[Version] 2.0\n# Hz Z RI R 50\n[Number of Ports] 1\n[Network Data]\n1 100 -25\n");
    EXPECT_EQ(z.parameter, NetworkParameter::Z);
    EXPECT_EQ(z.points.at(0).p11, Complex(2, -0.5));
    // Siemens are multiplied by the reference instead: (0.01 + 0.02j) × 50 = 0.5 + 1j. This file
    // also states no port count, so it comes from the data.
    const TouchstoneData y = Read("[Version] 2.0\n# Hz Y RI R 50\n[Network Data]\n1 0.01 0.02\n");
    EXPECT_EQ(y.points.at(0).p11, Complex(0.5, 1));
    // Without [Version] the values are normalised already, so dividing by 50 again would give 0.04
    // in place of 2.
    const TouchstoneData old = Read("# Hz Z RI R 50\n1 2 -0.5\n");
    EXPECT_EQ(old.points.at(0).p11, Complex(2, -0.5)) << "1.1 holds them normalised";
}

TEST(Touchstone, EveryUnitAndFormat) {
    struct Case {
        const char* file;
        double frequency;
        Complex value;
    };
    // A missing unit means GHz and a missing format MA, so a bare "#" reads "2 0.5 90" as 2 GHz
    // and 0.5 at 90°, which is 0.5j. Decibels go by 20 to the decade: 20 dB is 10 and -20 dB is
    // 0.1. Angles beyond a full turn are folded back, so -450° is the same as -90°. The option
    // words may come in another order or case.
    const Case cases[] = {
        {"# Hz RI\n2 0.5 -0.25\n", 2, {0.5, -0.25}},
        {"# kHz RI\n2 0.5 -0.25\n", 2e3, {0.5, -0.25}},
        {"# MHz RI\n2 0.5 -0.25\n", 2e6, {0.5, -0.25}},
        {"# GHz RI\n2 0.5 -0.25\n", 2e9, {0.5, -0.25}},
        {"# RI\n2 0.5 -0.25\n", 2e9, {0.5, -0.25}},
        {"#\n2 0.5 90\n", 2e9, {0, 0.5}},
        {"# MA\n1 0.5 180\n", 1e9, {-0.5, 0}},
        {"# MA\n1 2 -90\n", 1e9, {0, -2}},
        {"# MA\n1 2 270\n", 1e9, {0, -2}},
        {"# MA\n1 2 -450\n", 1e9, {0, -2}},
        {"# MA\n1 1 720\n", 1e9, {1, 0}},
        {"# DB\n1 20 0\n", 1e9, {10, 0}},
        {"# DB\n1 -20 -90\n", 1e9, {0, -0.1}},
        {"# DB\n1 0 180\n", 1e9, {-1, 0}},
        {"# mhz ri s r 50\n2 0.5 -0.25\n", 2e6, {0.5, -0.25}},
        {"# R 50 RI S KHZ\n2 0.5 -0.25\n", 2e3, {0.5, -0.25}},
        {"#hz ri\n2 0.5 -0.25\n", 2, {0.5, -0.25}},
    };
    for (const Case& c : cases) {
        const TouchstoneData data = Read(c.file, 1);
        ASSERT_EQ(data.points.size(), 1U) << c.file;
        EXPECT_EQ(data.points[0].frequency, c.frequency) << c.file;
        // Compared exactly, so quarter turns must give a true zero. A plain cosine of 90° in
        // radians leaves about 6e-17 and would fail here.
        EXPECT_EQ(data.points[0].p11, c.value) << c.file;
    }
}

TEST(Touchstone, AnglesBetweenTheQuarters) {
    for (const double degrees : {1.0, 30.0, 45.0, 60.0, 89.5, 135.0, 200.0, 300.0, -30.0, -135.0, 725.0, 123456.7}) {
        // std::to_string writes six decimals. The expected value is worked out from this same
        // text, so rounding in the writing can't cause a difference.
        const std::string angle = std::to_string(degrees);
        const TouchstoneData magnitude = Read("# Hz MA\n1 2 " + angle + "\n");
        const TouchstoneData decibel = Read("# Hz DB\n1 -6 " + angle + "\n");
        // Whole turns are taken off before going to radians, which keeps the large angles
        // accurate: 725° becomes 5° and 123456.7° becomes 336.7°. Negative angles keep their sign.
        const double radians = std::fmod(std::stod(angle), 360.0) * 3.14159265358979323846 / 180;
        const Complex unit(std::cos(radians), std::sin(radians));
        ExpectNear(magnitude.points.at(0).p11, 2.0 * unit, 1e-14, angle);
        // The -6 dB stand for a magnitude of 10^(-6/20), about 0.501.
        ExpectNear(decibel.points.at(0).p11, std::pow(10.0, -6.0 / 20) * unit, 1e-14, angle);
    }
}

TEST(Touchstone, CommentsBlanksLineEndsAndNumberForms) {
    // Six spellings of the same two points: comments and blank lines, CR LF, CR alone, a byte
    // order mark with tabs, a second option line with no line end after the last row, and Latin-1
    // bytes inside a comment. The degree sign's literal is split before the C because a hex escape
    // takes in all hex digits that follow, and \xB0C would be read as one character.
    const char* const files[] = {
        "! nanovna-saver\n\n# Hz S RI R 50 ! the options\n\n1e6 0.5 -0.25 ! first\n! between\n2.0E+06 .5 -.25\n",
        "# Hz S RI R 50\r\n1e6 0.5 -0.25\r\n\r\n2e6 +0.5 -25e-2\r\n",
        "# Hz S RI R 50\r1e6 0.5 -0.25\r2e6 0.5 -0.25\r",
        "\xEF\xBB\xBF# Hz S RI R 50\n\t1000000\t0.5\t-0.25\n  2000000.   5E-1   -0.250  \n",
        "# Hz S RI R 50\n1e6 0.5 -0.25\n# GHz S MA R 75 ! later option lines do not count\n2e6 0.5 -0.25",
        "! Messung bei 25 \xB0"
        "C, Kern gr\xFCn\n# Hz S RI R 50\n1e6 0.5 -0.25\n2e6 0.5 -0.25\n",
    };
    for (const char* const file : files) {
        const TouchstoneData data = Read(file, 1);
        ASSERT_EQ(data.points.size(), 2U) << file;
        // One of the files has a later option line with R 75 in GHz and MA. Still finding 50 here,
        // and 2e6 below, shows that the first option line alone counts.
        EXPECT_EQ(data.reference, 50) << file;
        EXPECT_EQ(data.points[0].frequency, 1e6) << file;
        EXPECT_EQ(data.points[1].frequency, 2e6) << file;
        for (const NetworkPoint& point : data.points) EXPECT_EQ(point.p11, Complex(0.5, -0.25)) << file;
    }
}

TEST(Touchstone, NumbersAreCorrectlyRounded) {
    struct Case {
        const char* text;
        double value;
    };
    // 9007199254740993 is 2^53 + 1, halfway between two doubles, and rounds to the even one,
    // ...992. The long 0.1000... must fall back on the double nearest to 0.1. 4.9e-324 is the
    // smallest double above zero and must survive, while 1e-400 quietly becomes 0; a number too
    // large, by contrast, is an error among the bad files.
    const Case cases[] = {
        {"0.1", 0.1},
        {"0.3", 0.3},
        {"-0.5", -0.5},
        {"1.0E+06", 1e6},
        {"123.456e-7", 123.456e-7},
        {"9007199254740993", 9007199254740992.0},
        {"0.1000000000000000055511151231257827", 0.1},
        {"123456789012345678901234567890", 123456789012345678901234567890.0},
        {"1e23", 1e23},
        {"4.9e-324", 4.9e-324},
        {"1e-400", 0},
        {"000000000000000000000000000042.5000000000000000000000", 42.5},
    };
    for (const Case& c : cases) {
        // RI format passes the number through without any scaling, so what is compared is the text
        // conversion alone.
        const TouchstoneData data = Read(std::string("# Hz RI\n1 ") + c.text + " 0\n");
        EXPECT_EQ(data.points.at(0).p11.real(), c.value) << c.text;
    }
}

TEST(Touchstone, PortsFromTheDataWhereTheNameGivesNone) {
    // Three numbers make a one-port point, nine a two-port point: the frequency and four pairs.
    EXPECT_EQ(Read("# Hz\n1 0.5 0\n").ports, 1);
    EXPECT_EQ(Read("# Hz\n1 0.5 0 0.5 0 0.5 0 0.5 0\n").ports, 2);
    // The first point is spread over four lines with 1 + 2 + 4 + 2 = 9 numbers, beginning with a
    // frequency on its own. The port count can't be told from the first line here.
    const TouchstoneData split = Read("# Hz RI\n1\n0.5 0\n0.6 0 0.7 0\n0.8 0\n2 1 0 1 0 1 0 1 0\n");
    EXPECT_EQ(split.ports, 2);
    ASSERT_EQ(split.points.size(), 2U);
    // The last pair of the split point proves that collecting went on to its final line.
    EXPECT_EQ(split.points[0].p22, Complex(0.8, 0));
}

TEST(Touchstone, PortsOfAName) {
    struct Case {
        const char* name;
        int ports;
    };
    // 0 means that the name gives no count, the value with which the parser looks in the data.
    // Upper and lower case count alike, and a number may have several digits. A "12" is reported
    // as it stands: refusing too many ports is left to the parser. A name without a dot, such as
    // "s2p", has no ending.
    const Case cases[] = {
        {"sweep.s1p", 1}, {"SWEEP.S2P", 2}, {"a/b.c/kern.s4p", 4}, {"x.s12p", 12},   {"sweep.s0p", 0}, {"sweep.txt", 0},
        {"sweep.sp", 0},  {"s2p", 0},       {"sweep.s2", 0},       {"sweep.sxp", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(TouchstonePortsOfName(c.name), c.ports) << c.name;
}

// ---------------------------------------------------------------- bad files

struct BadFile {
    const char* what;
    // A std::string and not a char pointer, because some files hold a NUL byte, at which a
    // pointer's length would end. The case with the NUL inside its literal needs the s suffix for
    // the same reason.
    std::string file;
    // The count that the file name would give; 0 where it gives none.
    int ports;
    Problem problem;
    // Counted from 1. 0 is for faults that belong to no line, such as an empty file or a name with
    // three ports.
    std::size_t line;
    // The offending words or line as the error shows them, so bytes outside ASCII appear as
    // escapes: ä is expected as the eight characters \xC3\xA4.
    std::string text;
};

TEST(Touchstone, EveryBadFileFailsAtItsLine) {
    // Long padding in a comment moves the bad byte thousands of bytes into the file, so a check of
    // just the beginning would miss it.
    const std::string kept(5000, ' ');
    // Where more than one line could be blamed, the table fixes the choice. A point left short is
    // reported at its own line, not at the next point or the end; a continuation that is too long,
    // at the continuation. Too few points are reported at the line that announced them. A row of
    // five numbers with a falling frequency after two-port data is noise data and thus
    // Unsupported, not FrequencyNotRising. Valid UTF-8 outside a comment is TextInNumber, while
    // bytes that are no UTF-8 at all are Binary.
    const BadFile cases[] = {
        {"no option line", "! sweep\n1 0.5 0\n", 1, Problem::MissingOptionLine, 2, "1 0.5 0"},
        {"option line after the data", "1 0.5 0\n# Hz\n", 1, Problem::MissingOptionLine, 1, "1 0.5 0"},
        {"2.0 network data before the option line", "[Version] 2.0\n[Network Data]\n1 0.5 0\n", 1,
         Problem::MissingOptionLine, 2, "[Network Data]"},
        {"unknown option word", "# Hz S RI R 50 X\n1 0.5 0\n", 1, Problem::BadOption, 1, "X"},
        {"two units", "# Hz MHz\n1 0.5 0\n", 1, Problem::BadOption, 1, "MHz"},
        {"two formats", "# RI MA\n1 0.5 0\n", 1, Problem::BadOption, 1, "MA"},
        {"R without a value", "# Hz R\n1 0.5 0\n", 1, Problem::BadOption, 1, "R"},
        {"R of text", "# Hz R fifty\n1 0.5 0\n", 1, Problem::BadOption, 1, "R fifty"},
        {"R not positive", "# Hz R 0\n1 0.5 0\n", 1, Problem::BadOption, 1, "R 0"},
        {"R glued to its value", "# Hz R50\n1 0.5 0\n", 1, Problem::BadOption, 1, "R50"},
        {"H parameters", "# Hz H RI\n1 0.5 0 0.5 0 0.5 0 0.5 0\n", 2, Problem::Unsupported, 1, "H"},
        {"a one-port line of two numbers", "# Hz\n1 0.5 0\n2 0.5\n", 1, Problem::WrongColumnCount, 3, "2 0.5"},
        {"a one-port line of four numbers", "# Hz\n1 0.5 0 1\n", 1, Problem::WrongColumnCount, 2, "1 0.5 0 1"},
        {"a one-port line in a two-port file", "# Hz\n1 0.5 0\n", 2, Problem::WrongColumnCount, 2, "1 0.5 0"},
        {"a two-port line broken inside a pair", "# Hz\n1 0.5 0 0.5 0 0.5 0 0.5\n", 2, Problem::WrongColumnCount, 2,
         "1 0.5 0 0.5 0 0.5 0 0.5"},
        {"a short two-port point before the next one", "# Hz\n1 0.5 0 0.5 0 0.5 0\n2 0 0 0 0 0 0 0 0\n", 2,
         Problem::WrongColumnCount, 2, "1 0.5 0 0.5 0 0.5 0"},
        {"a continuation line too long", "# Hz\n1 0.5 0 0.5 0\n0.5 0 0.5 0 0.5 0\n", 2, Problem::WrongColumnCount, 3,
         "0.5 0 0.5 0 0.5 0"},
        {"a point cut short by the end", "# Hz\n1 0 0 0 0 0 0 0 0\n2 0.5 0\n", 2, Problem::WrongColumnCount, 3,
         "2 0.5 0"},
        {"a point cut short by a keyword", "[Version] 2.0\n# Hz\n[Network Data]\n1 0 0 0 0\n[End]\n", 2,
         Problem::WrongColumnCount, 4, "1 0 0 0 0"},
        {"a German decimal comma", "# Hz\n1 0,5 0\n", 1, Problem::TextInNumber, 2, "0,5"},
        {"a word among the numbers", "# Hz\n1 0.5 0\n2 0.5 abc\n", 1, Problem::TextInNumber, 3, "abc"},
        {"nan", "# Hz\n1 nan 0\n", 1, Problem::TextInNumber, 2, "nan"},
        {"an exponent without digits", "# Hz\n1e 0.5 0\n", 1, Problem::TextInNumber, 2, "1e"},
        {"two points", "# Hz\n1 0.5.1 0\n", 1, Problem::TextInNumber, 2, "0.5.1"},
        {"an umlaut past the first bytes", "# Hz\n!" + kept + "\n1 0.5 \xC3\xA4\n", 1, Problem::TextInNumber, 3,
         "\\xC3\\xA4"},
        {"a number beyond a double", "# Hz\n1 1e400 0\n", 1, Problem::NumberOutOfRange, 2, "1e400"},
        {"a frequency beyond a double in GHz", "# GHz\n1e300 0.5 0\n", 1, Problem::NumberOutOfRange, 2, "1e300"},
        {"decibels beyond a double", "# Hz DB\n1 7000 0\n", 1, Problem::NumberOutOfRange, 2, "7000"},
        {"a negative frequency", "# Hz\n-1 0.5 0\n", 1, Problem::NegativeFrequency, 2, "-1"},
        {"a frequency repeated", "# Hz\n1 0.5 0\n2 0.5 0\n2 0.5 0\n", 1, Problem::FrequencyNotRising, 4, "2"},
        {"a frequency falling", "# Hz\n1 0.5 0\n\n! c\n0.5 0.5 0\n", 1, Problem::FrequencyNotRising, 5, "0.5"},
        {"two-port noise data", "# Hz\n1 0 0 0 0 0 0 0 0\n2 0 0 0 0 0 0 0 0\n1 2.5 0.3 45 0.4\n", 2,
         Problem::Unsupported, 4, "1 2.5 0.3 45 0.4"},
        {"an empty file", "", 1, Problem::NoData, 0, ""},
        {"only the option line", "! sweep\n# Hz S RI R 50\n\n", 1, Problem::NoData, 0, ""},
        {"2.0 without network data", "[Version] 2.0\n# Hz\n[Number of Ports] 1\n[End]\n1 0.5 0\n", 1, Problem::NoData,
         0, ""},
        {"a NUL byte", "# Hz\n1 0.5 0\n2 0.5\0 0\n"s, 1, Problem::Binary, 3, "\\x00"},
        {"a picture", "\x89PNG\r\n\x1A\n", 0, Problem::Binary, 1, "\\x89"},
        {"a control byte", "# Hz\n\x1B[0m\n", 1, Problem::Binary, 2, "\\x1B"},
        {"Latin-1 outside a comment", "# Hz S RI R 50 \xB5\n", 1, Problem::Binary, 1, "\\xB5"},
        // UTF-8 of three and four bytes is text, only not a number; what no UTF-8 allows is no text.
        {"a box line in a number", "# Hz\n1 0.5 \xE2\x94\x80\n", 1, Problem::TextInNumber, 2, "\\xE2\\x94\\x80"},
        {"a four-byte letter in a number", "# Hz\n1 0.5 \xF0\x9F\x98\x80\n", 1, Problem::TextInNumber, 2,
         "\\xF0\\x9F\\x98\\x80"},
        {"an overlong three bytes", "# Hz\n1 0.5 \xE0\x80\xAF\n", 1, Problem::Binary, 2, "\\xE0"},
        {"a surrogate", "# Hz\n1 0.5 \xED\xA0\x80\n", 1, Problem::Binary, 2, "\\xED"},
        {"an overlong four bytes", "# Hz\n1 0.5 \xF0\x80\x80\x80\n", 1, Problem::Binary, 2, "\\xF0"},
        {"beyond U+10FFFF", "# Hz\n1 0.5 \xF4\x90\x80\x80\n", 1, Problem::Binary, 2, "\\xF4"},
        {"a sequence cut short", "# Hz\n1 0.5 \xE2\x94 0\n", 1, Problem::Binary, 2, "\\xE2"},
        {"a NUL byte far in", "# Hz\n!" + kept + "\n" + std::string(1, '\0'), 1, Problem::Binary, 3, "\\x00"},
        {"a keyword without [Version]", "# Hz\n[Number of Ports] 1\n1 0.5 0\n", 1, Problem::BadKeyword, 2,
         "[Number of Ports] 1"},
        {"[Version] not first", "# Hz\n[Version] 2.0\n", 1, Problem::BadKeyword, 2, "[Version] 2.0"},
        {"another version", "[Version] 2.1\n# Hz\n", 1, Problem::Unsupported, 1, "[Version] 2.1"},
        {"a keyword without its bracket", "[Version] 2.0\n# Hz\n[Network Data\n", 1, Problem::BadKeyword, 3,
         "[Network Data"},
        {"ports of text", "[Version] 2.0\n# Hz\n[Number of Ports] two\n", 0, Problem::BadKeyword, 3,
         "[Number of Ports] two"},
        {"ports against the name", "[Version] 2.0\n# Hz\n[Number of Ports] 2\n", 1, Problem::WrongPortCount, 3,
         "[Number of Ports] 2"},
        {"four ports", "[Version] 2.0\n# Hz\n[Number of Ports] 4\n", 0, Problem::TooManyPorts, 3,
         "[Number of Ports] 4"},
        {"a three-port name", "# Hz\n1 0.5 0\n", 3, Problem::TooManyPorts, 0, ""},
        {"a wrong data order", "[Version] 2.0\n# Hz\n[Number of Ports] 2\n[Two-Port Data Order] 11_22\n", 2,
         Problem::BadKeyword, 4, "[Two-Port Data Order] 11_22"},
        {"a frequency count of zero", "[Version] 2.0\n# Hz\n[Number of Frequencies] 0\n", 1, Problem::BadKeyword, 3,
         "[Number of Frequencies] 0"},
        {"fewer points than announced",
         "[Version] 2.0\n# Hz\n[Number of Frequencies] 3\n[Network Data]\n1 0.5 0\n2 0.5 0\n", 1,
         Problem::WrongPointCount, 3, "[Number of Frequencies] 3"},
        {"a reference short of one per port",
         "[Version] 2.0\n# Hz\n[Number of Ports] 2\n[Reference] 50\n[Network Data]\n", 2, Problem::BadKeyword, 4,
         "[Reference] 50"},
        {"a reference of zero", "[Version] 2.0\n# Hz\n[Number of Ports] 1\n[Reference] 0\n", 1, Problem::BadKeyword, 4,
         "0"},
        {"references that differ",
         "[Version] 2.0\n# Hz\n[Number of Ports] 2\n[Reference] 50 75\n[Network Data]\n1 0 0 0 0 0 0 0 0\n", 2,
         Problem::Unsupported, 4, "[Reference] 50 75"},
        {"a lower matrix of a two-port",
         "[Version] 2.0\n# Hz\n[Number of Ports] 2\n[Matrix Format] Lower\n[Network Data]\n1 0 0 0 0 0 0\n", 2,
         Problem::Unsupported, 4, "[Matrix Format] Lower"},
        {"a lower matrix before the ports are known",
         "[Version] 2.0\n# Hz\n[Matrix Format] Upper\n[Network Data]\n1 0 0 0 0 0 0\n", 0, Problem::Unsupported, 3,
         "[Matrix Format] Upper"},
        {"a matrix format of no kind", "[Version] 2.0\n# Hz\n[Matrix Format] Diagonal\n", 1, Problem::BadKeyword, 3,
         "[Matrix Format] Diagonal"},
        {"mixed-mode data", "[Version] 2.0\n# Hz\n[Number of Ports] 2\n[Mixed-Mode Order] D2,1 C2,1\n", 2,
         Problem::Unsupported, 4, "[Mixed-Mode Order] D2,1 C2,1"},
        {"noise data in 2.0",
         "[Version] 2.0\n# Hz\n[Number of Ports] 2\n[Network Data]\n1 0 0 0 0 0 0 0 0\n[Noise Data]\n", 2,
         Problem::Unsupported, 6, "[Noise Data]"},
        {"data before [Network Data]", "[Version] 2.0\n# Hz\n1 0.5 0\n", 1, Problem::BadKeyword, 3, "1 0.5 0"},
        {"a header keyword after the data", "[Version] 2.0\n# Hz\n[Network Data]\n1 0.5 0\n[Number of Ports] 1\n", 1,
         Problem::BadKeyword, 5, "[Number of Ports] 1"},
    };
    for (const BadFile& c : cases) {
        const TouchstoneResult result = ParseTouchstone(c.file, {c.ports});
        // Fatal, since failure() below needs a failed result. The three comparisons after it go
        // on, so a wrong line doesn't hide a wrong text.
        ASSERT_FALSE(result.ok()) << c.what;
        const TouchstoneError& error = result.failure();
        EXPECT_EQ(error.problem, c.problem) << c.what << ": " << Described(error);
        EXPECT_EQ(error.line, c.line) << c.what << ": " << Described(error);
        EXPECT_EQ(error.text, c.text) << c.what;
    }
}

TEST(Touchstone, CountsThatTheErrorNames) {
    // Asks for the failure without testing the result first, so it may be given just files that
    // are sure to be refused.
    const auto error = [](std::string_view file, int ports, std::size_t limit = kTouchstoneSizeLimit) {
        return ParseTouchstone(file, {ports, limit}).failure();
    };
    // The text is 5 + 8 = 13 bytes long, counting both line ends, so a limit of 12 is passed by
    // one. The same text with a limit of 13 is read, so the limit is inclusive.
    const TouchstoneError large = error("# Hz\n1 0.5 0\n", 1, 12);
    EXPECT_EQ(large.problem, Problem::TooLarge);
    EXPECT_EQ(large.expected, 12U);
    EXPECT_EQ(large.found, 13U);
    EXPECT_TRUE(ParseTouchstone("# Hz\n1 0.5 0\n", {1, 13}).ok()) << "the limit itself is read";

    // A two-port point needs 9 numbers and this one has 5. The next row holds a whole point of its
    // own and isn't counted into the short one.
    const TouchstoneError columns = error("# Hz\n1 0.5 0 0.5 0\n2 0 0 0 0 0 0 0 0\n", 2);
    EXPECT_EQ(columns.expected, 9U);
    EXPECT_EQ(columns.found, 5U);
    const TouchstoneError points = error("[Version] 2.0\n# Hz\n[Number of Frequencies] 3\n[Network Data]\n1 0 0\n", 1);
    EXPECT_EQ(points.expected, 3U);
    EXPECT_EQ(points.found, 1U);
    const TouchstoneError ports = error("[Version] 2.0\n# Hz\n[Number of Ports] 2\n", 1);
    // The expected count is the one from the name, the found one that of the [Number of Ports]
    // line.
    EXPECT_EQ(ports.expected, 1U);
    EXPECT_EQ(ports.found, 2U);
}

TEST(Touchstone, TheOffendingTextIsShownSafelyAndShort) {
    const TouchstoneError error =
        ParseTouchstone("# Hz\n1 0.5 0\n2 0.5 x\\" + std::string(100, 'y') + "\n", {1}).failure();
    // The word begins with x and one backslash, and the backslash comes out doubled. That way a
    // real backslash in a file can't be taken for the start of an escaped byte.
    EXPECT_EQ(error.text.substr(0, 3), "x\\\\");
    // The offending word has 102 characters. What is shown may be 40 characters and the three
    // dots, 43 in all.
    EXPECT_LE(error.text.size(), 43U);
    EXPECT_EQ(error.text.substr(error.text.size() - 3), "...");
}

// ---------------------------------------------------------------- the winding's impedance

struct ImpedanceCase {
    const char* what;
    // A pointer to the conversion, so that one table and one loop cover the fixtures and the
    // normalised forms alike. The second argument is the reference in ohms.
    WindingImpedance (*formula)(Complex, double);
    Complex parameter;
    Complex ohm;
    bool trusted;
};

TEST(WindingImpedance, FromEachFixture) {
    // With R = 50 the expected values follow from Z = R(1 + S11)/(1 - S11) for the reflection,
    // 2R(1 - S21)/S21 for the series through and (R/2)·S21/(1 - S21) for the shunt through. So 0.5
    // gives 150, 100 and 25 Ω. A normalised z is multiplied by R, and R is divided by a normalised
    // y. The results near the open and the short are right but not trusted.
    const ImpedanceCase cases[] = {
        {"matched", ImpedanceFromReflection, {0, 0}, {50, 0}, true},
        {"reflection of 0.5", ImpedanceFromReflection, {0.5, 0}, {150, 0}, true},
        {"reflection of -0.5", ImpedanceFromReflection, {-0.5, 0}, {50.0 / 3, 0}, true},
        {"reflection of j", ImpedanceFromReflection, {0, 1}, {0, 50}, true},
        {"reflection near the open", ImpedanceFromReflection, {0.99, 0}, {9950, 0}, false},
        {"reflection near the short", ImpedanceFromReflection, {-0.99, 0}, {50 * 0.01 / 1.99, 0}, false},
        {"series through of 0.5", ImpedanceFromSeriesThrough, {0.5, 0}, {100, 0}, true},
        {"series through of j", ImpedanceFromSeriesThrough, {0, 1}, {-100, -100}, true},
        {"series through at full", ImpedanceFromSeriesThrough, {1, 0}, {0, 0}, false},
        {"series through nearly blocked", ImpedanceFromSeriesThrough, {0.001, 0}, {99900, 0}, true},
        {"shunt through of 0.5", ImpedanceFromShuntThrough, {0.5, 0}, {25, 0}, true},
        {"shunt through of 0", ImpedanceFromShuntThrough, {0, 0}, {0, 0}, true},
        {"shunt through nearly open", ImpedanceFromShuntThrough, {0.999, 0}, {24975, 0}, false},
        {"normalised z", ImpedanceFromNormalisedZ, {2, -1}, {100, -50}, true},
        {"normalised z far out", ImpedanceFromNormalisedZ, {0.01, 0}, {0.5, 0}, false},
        {"normalised y", ImpedanceFromNormalisedY, {0.5, 0}, {100, 0}, true},
        {"normalised y of j", ImpedanceFromNormalisedY, {0, 1}, {0, -50}, true},
    };
    for (const ImpedanceCase& c : cases) {
        const WindingImpedance z = c.formula(c.parameter, 50);
        EXPECT_TRUE(z.defined) << c.what;
        // The tolerance grows with the value, yet keeps a floor for results of zero: 1e-9 at 0 Ω
        // and about 1e-4 at 99900 Ω.
        ExpectNear(z.ohm, c.ohm, 1e-9 * (1 + std::abs(c.ohm)), c.what);
        EXPECT_EQ(z.trusted, c.trusted) << c.what;
    }
}

TEST(WindingImpedance, WhereTheFormulaHasNoValueThePointIsMarked) {
    // These hit a division by zero or come so close to it that the quotient overflows: 100 /
    // 1e-310 would be 1e312, beyond the largest double of about 1.8e308. The last one overflows in
    // the multiplication, 1e308 × 50.
    const ImpedanceCase cases[] = {
        {"reflection of 1", ImpedanceFromReflection, {1, 0}, {}, false},
        {"reflection a hair from 1", ImpedanceFromReflection, {1, 1e-310}, {}, false},
        {"series through of 0", ImpedanceFromSeriesThrough, {0, 0}, {}, false},
        {"series through of almost 0", ImpedanceFromSeriesThrough, {1e-310, 0}, {}, false},
        {"shunt through of 1", ImpedanceFromShuntThrough, {1, 0}, {}, false},
        {"normalised y of 0", ImpedanceFromNormalisedY, {0, 0}, {}, false},
        {"normalised z beyond a double", ImpedanceFromNormalisedZ, {1e308, 0}, {}, false},
    };
    for (const ImpedanceCase& c : cases) {
        const WindingImpedance z = c.formula(c.parameter, 50);
        EXPECT_FALSE(z.defined) << c.what;
        EXPECT_FALSE(z.trusted) << c.what;
        // An undefined point holds 0 instead of an infinity or NaN. 0 Ω is also a proper result,
        // as for a shunt through of 0, so callers must go by defined and not by the value.
        EXPECT_EQ(z.ohm, Complex(0, 0)) << c.what;
    }
}

TEST(WindingImpedance, TrustedRanges) {
    struct Case {
        Fixture fixture;
        double magnitude;
        bool trusted;
    };
    // At a reference of 50 Ω the limits are 5 and 500 Ω, both inclusive. The reflection has both,
    // the series through just the lower one and the shunt through just the upper one, so 1e9 Ω and
    // 0 Ω can still be trusted in the right fixture.
    const Case cases[] = {
        {Fixture::Reflection, 5, true},         {Fixture::Reflection, 4.999, false},
        {Fixture::Reflection, 500, true},       {Fixture::Reflection, 500.01, false},
        {Fixture::SeriesThrough, 5, true},      {Fixture::SeriesThrough, 4.999, false},
        {Fixture::SeriesThrough, 1e9, true},    {Fixture::ShuntThrough, 500, true},
        {Fixture::ShuntThrough, 500.01, false}, {Fixture::ShuntThrough, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ImpedanceTrusted(c.fixture, c.magnitude, 50), c.trusted)
            << static_cast<int>(c.fixture) << " at " << c.magnitude;
}

TEST(WindingImpedance, OfAWholeFile) {
    // The three reflections are the matched case, 150 Ω and the open, for which the formula has no
    // value.
    const TouchstoneData onePort = Read("# Hz S RI R 50\n1 0 0\n2 0.5 0\n3 1 0\n", 1);
    const auto reflection = WindingImpedances(onePort, Fixture::Reflection);
    ASSERT_TRUE(reflection.has_value());
    ASSERT_EQ(reflection->size(), 3U);
    EXPECT_EQ((*reflection)[0].ohm, Complex(50, 0));
    EXPECT_NEAR((*reflection)[1].ohm.real(), 150, 1e-12);
    // The undefined point keeps its place in the list, so the results still match the points of
    // the file by index.
    EXPECT_FALSE((*reflection)[2].defined);
    // A fixture that the file cannot serve gives no list at all, unlike a single point without a
    // value.
    EXPECT_FALSE(WindingImpedances(onePort, Fixture::SeriesThrough).has_value()) << "S21 needs two ports";

    // One file read in three ways: S21 = 0.5 gives 100 Ω in series but 25 Ω in shunt, and S11 =
    // 0.2 gives 50 × 1.2 / 0.8 = 75 Ω. The file can't tell which is meant; the caller has to name
    // the fixture.
    const TouchstoneData twoPort = Read("# Hz S RI R 50\n1 0.2 0 0.5 0 0.5 0 0.2 0\n", 2);
    const auto series = WindingImpedances(twoPort, Fixture::SeriesThrough);
    const auto shunt = WindingImpedances(twoPort, Fixture::ShuntThrough);
    const auto s11 = WindingImpedances(twoPort, Fixture::Reflection);
    ASSERT_TRUE(series && shunt && s11);
    EXPECT_NEAR(series->at(0).ohm.real(), 100, 1e-12);
    EXPECT_NEAR(shunt->at(0).ohm.real(), 25, 1e-12);
    EXPECT_NEAR(s11->at(0).ohm.real(), 75, 1e-12);

    // A reference other than 50 shows that the file's own R is used: 2 × 75 = 150 Ω.
    const TouchstoneData z = Read("# Hz Z RI R 75\n1 2 0\n", 1);
    EXPECT_NEAR(WindingImpedances(z, Fixture::Reflection)->at(0).ohm.real(), 150, 1e-12);
    // The parser turns 0.01 S into 0.5 with the reference, and the conversion back gives 50 / 0.5
    // = 100 Ω, so the reference drops out.
    const TouchstoneData y = Read("[Version] 2.0\n# Hz Y RI R 50\n[Network Data]\n1 0.01 0\n", 1);
    EXPECT_NEAR(WindingImpedances(y, Fixture::Reflection)->at(0).ohm.real(), 100, 1e-12);

    // Impedance parameters are taken from one-port files alone; with two ports each of the
    // fixtures is refused, the reflection included.
    const TouchstoneData zTwoPort = Read("# Hz Z RI R 50\n1 2 0 1 0 1 0 2 0\n", 2);
    for (const Fixture fixture : {Fixture::Reflection, Fixture::SeriesThrough, Fixture::ShuntThrough})
        EXPECT_FALSE(WindingImpedances(zTwoPort, fixture).has_value()) << static_cast<int>(fixture);
}

}  // namespace
}  // namespace orben
