// Test kind: unit
// The stored measured core's text: what is written reads back exactly, and
// every fault of a hand-edited file is refused with its line.
#include "cli/measured_core_store.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace orben {
namespace {

MeasuredCoreRecord Example() {
    MeasuredCoreRecord record;
    record.name = "Bench-43.2";
    record.baseCore = "FT240-43x2";
    record.turns = 12;
    record.fixture = Fixture::ShuntThrough;
    record.fixtureNh = 12.5;
    record.capacitancePf = 0.1;
    record.sourceFile = "/home/dl1abc/Messungen vom Mai/ft240 #3.s2p";
    record.date = "2024-05-01";
    // Frequencies must rise strictly, or the parser refuses the text. 1.0000000000000002 is the
    // next double above 1, so a writer that rounded to fewer digits would make the two equal.
    // 5e-324 is the smallest positive double.
    record.samples = {{0.05, {2500.123456789012, 0.1}, false},
                      {1, {620.7, 18.6}, true},
                      {1.0000000000000002, {1e22, 5e-324}, true},
                      {1000, {-15.25, 3.0e-7}, true}};
    return record;
}

// Doubles are compared without a tolerance, since the text has to give back the very same value.
// The sizes are asserted first so that no index runs past the shorter list.
void ExpectSame(const MeasuredCoreRecord& a, const MeasuredCoreRecord& b) {
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.baseCore, b.baseCore);
    EXPECT_EQ(a.turns, b.turns);
    EXPECT_EQ(a.fixture, b.fixture);
    EXPECT_EQ(a.fixtureNh, b.fixtureNh);
    EXPECT_EQ(a.capacitancePf, b.capacitancePf);
    EXPECT_EQ(a.sourceFile, b.sourceFile);
    EXPECT_EQ(a.date, b.date);
    ASSERT_EQ(a.samples.size(), b.samples.size());
    for (std::size_t i = 0; i < a.samples.size(); ++i) {
        EXPECT_EQ(a.samples[i].frequencyMhz, b.samples[i].frequencyMhz) << i;
        EXPECT_EQ(a.samples[i].mu.real, b.samples[i].mu.real) << i;
        EXPECT_EQ(a.samples[i].mu.imag, b.samples[i].mu.imag) << i;
        EXPECT_EQ(a.samples[i].trusted, b.samples[i].trusted) << i;
    }
}

TEST(StoredCore, ReadsBackExactlyWhatItWrites) {
    for (const Fixture fixture : {Fixture::Reflection, Fixture::SeriesThrough, Fixture::ShuntThrough}) {
        MeasuredCoreRecord record = Example();
        record.fixture = fixture;
        const Result<MeasuredCoreRecord> back = ParseStoredCore(StoredCoreText(record));
        ASSERT_TRUE(back) << back.failure().message;
        ExpectSame(*back, record);
    }
    // Lines ended in CR LF (a file edited on Windows) and comments read alike.
    std::string text = StoredCoreText(Example());
    std::string windows;
    for (const char c : text) windows += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // The header comes first, before any comment.
    EXPECT_FALSE(ParseStoredCore("# a note\n" + text));
    // The added blank line and comment follow the fourth point; neither may count as a fifth.
    const Result<MeasuredCoreRecord> crlf = ParseStoredCore(windows + "\r\n# the end\r\n");
    ASSERT_TRUE(crlf) << crlf.failure().message;
    ExpectSame(*crlf, Example());
}

TEST(StoredCore, AControlCharacterOfTheSourceIsWrittenAsAQuestionMark) {
    MeasuredCoreRecord record = Example();
    // The literal is split because a hex escape takes in every hex digit after it: in one piece,
    // \x1b and the c of the file name would be read as \x1bc. A newline kept in the path would
    // break its entry into two lines.
    record.sourceFile =
        "a\nb\x1b"
        "c.s1p";
    const Result<MeasuredCoreRecord> back = ParseStoredCore(StoredCoreText(record));
    ASSERT_TRUE(back) << back.failure().message;
    EXPECT_EQ(back->sourceFile, "a?b?c.s1p");
}

TEST(StoredCore, RefusesAFaultyFileWithItsLine) {
    const std::string good = StoredCoreText(Example());
    // The good text with one line replaced (1-based), or cut after it.
    const auto replaced = [&](int number, const std::string& line) {
        std::string text;
        int at = 1;
        std::size_t start = 0;
        while (start < good.size()) {
            // The search relies on good ending in a newline. Without one, end would be npos for
            // the last line, end + 1 would wrap to 0 and the loop would start over.
            const std::size_t end = good.find('\n', start);
            text += at == number ? line : good.substr(start, end - start);
            // An empty replacement takes the line away together with its newline, so the later
            // lines move up by one; replaced(9, "") leaves a file without its date.
            if (!(at == number && line.empty())) text += '\n';
            start = end + 1;
            ++at;
        }
        return text;
    };
    struct Case {
        std::string text;
        const char* expected;
    };
    // The two wordings for turns tell two checks apart: "many" and "1 2" are no single number from
    // 0 up, while 0 and 2.5 pass that and fail as whole numbers from 1 up. Faults that only the
    // end can show, such as 3 points instead of 4, name the end of the file and no line.
    const Case cases[] = {
        {"", "am Ende der Datei: die Datei ist leer"},
        {"ORBEN gemessener Kern 2\n", "Zeile 1: keine Datei eines gemessenen Kerns"},
        {replaced(4, "turns 0"), "Zeile 4: turns braucht eine ganze Zahl ab 1"},
        {replaced(4, "turns 2.5"), "Zeile 4: turns braucht eine ganze Zahl ab 1"},
        {replaced(4, "turns many"), "Zeile 4: turns braucht eine Zahl ab 0"},
        {replaced(5, "fixture open"), "Zeile 5: fixture ist reflection, series oder shunt"},
        {replaced(6, "fixture-nh -1"), "Zeile 6: fixture-nh braucht eine Zahl ab 0"},
        {replaced(4, "turns 1 2"), "Zeile 4: turns braucht eine Zahl ab 0"},
        {replaced(5, "fixture"), "Zeile 5: fixture ist reflection, series oder shunt"},
        {replaced(9, "date 1.5.2024"), "Zeile 9: das Datum hat die Form JJJJ-MM-TT"},
        {replaced(9, "date 2024-0a-01"), "Zeile 9: das Datum hat die Form JJJJ-MM-TT"},
        {replaced(9, "date 2024/05/01"), "Zeile 9: das Datum hat die Form JJJJ-MM-TT"},
        {replaced(10, "points 2.5"), "Zeile 10: points braucht eine ganze Zahl"},
        {replaced(10, "points 1e10"), "Zeile 10: points braucht eine ganze Zahl"},
        {replaced(12, "# a note among the points"), "am Ende der Datei: 4 Punkte genannt, 3 da"},
        {replaced(9, "core FT140-43"), "Zeile 9: core steht zweimal da"},
        {replaced(9, "colour blue"), "Zeile 9: unbekannter Eintrag 'colour'"},
        {replaced(9, ""), "am Ende der Datei: der Eintrag date fehlt"},
        {replaced(12, "0.05 2500 0.1"), "Zeile 12: ein Punkt hat 4 Felder"},
        {replaced(12, "0.05 2500 0,1 trusted"), "Zeile 12: '0.05 2500 0,1 trusted' hält etwas anderes als Zahlen"},
        {replaced(12, "0.05 2500 1e999 trusted"), "Zeile 12: '0.05 2500 1e999 trusted' hält etwas anderes als Zahlen"},
        {replaced(12, "0.05 2500 0.1 maybe"), "Zeile 12: 'maybe' ist weder trusted noch untrusted"},
        {replaced(12, "0 2500 0.1 trusted"), "Zeile 12: die Frequenz muss über 0 liegen"},
        {replaced(13, "0.05 600 18 trusted"), "Zeile 13: die Frequenz steigt nicht"},
        {replaced(15, ""), "am Ende der Datei: 4 Punkte genannt, 3 da"},
        {good + "2000 1 1 trusted\n", "Zeile 16: mehr Punkte als die 4 genannten"},
    };
    for (const Case& c : cases) {
        const Result<MeasuredCoreRecord> read = ParseStoredCore(c.text);
        ASSERT_FALSE(read) << c.expected;
        // rfind from position 0 matches only at the very start, so the message may go on after the
        // expected part.
        EXPECT_EQ(read.failure().message.rfind(c.expected, 0), 0U) << read.failure().message;
    }
}

}  // namespace
}  // namespace orben
