// Test kind: unit
#include "platform/script/script_parser.hpp"

#include <gtest/gtest.h>

namespace orben {
namespace {

// Feeds script text to the parser and checks the key bytes, the events or the error that come out.
// The bytes of all key lines lie in one shared string, and a Keys event holds only how many of
// them are its own. Output events hold a value that the script turns into the file name and its
// source line. After an error both events and keys are empty.
std::vector<std::uint8_t> Keys(const ParsedScript& parsed) {
    const std::string_view keys = parsed.script.Keys();
    // The conversion to unsigned bytes lets codes above 127, such as 84h, compare equal whether or
    // not char is signed.
    return {keys.begin(), keys.end()};
}

TEST(ScriptParser, KeyEventsBecomeKeyCodes) {
    struct Case {
        const char* line;
        std::vector<std::uint8_t> keys;
    };
    // Just one space after type is a separator, so the second blank and the trailing one are keys.
    // Umlauts become codepage 437 bytes, and ctrl gives the letter's place in the alphabet in
    // either case: Y is 25, s is 19.
    const Case cases[] = {
        {"type 12,5", {'1', '2', ',', '5'}},
        {"type  a ", {' ', 'a', ' '}},
        {"type äß", {0x84, 0xE1}},
        {"key 254", {254}},
        {"enter", {13}},
        {"esc", {27}},
        {"backspace", {8}},
        {"ctrl Y", {25}},
        {"ctrl s", {19}},
        {"ext 72", {0, 72}},
        {"  enter\r", {13}},
    };
    for (const auto& c : cases) {
        const ParsedScript script = ParseScript(c.line);
        // The streamed reason is evaluated only when the assertion fails, so an absent error is
        // not dereferenced.
        ASSERT_FALSE(script.error) << c.line << ": " << script.error->reason;
        EXPECT_EQ(Keys(script), c.keys) << c.line;
    }
}

TEST(ScriptParser, OtherEventsCarryTheirValues) {
    const ParsedScript parsed =
        ParseScript("# comment\n\nmouse 80 25 3\nwait 150\nat 2000\nscreen out/a b.txt\nattrs x\npicture  p.svg \n");
    ASSERT_FALSE(parsed.error);
    const Script& script = parsed.script;
    const auto& events = script.Events();
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[0].kind, ScriptEvent::Kind::Mouse);
    EXPECT_EQ(events[0].column, 80);
    EXPECT_EQ(events[0].row, 25);
    EXPECT_EQ(events[0].buttons, 3u);
    EXPECT_EQ(events[1].kind, ScriptEvent::Kind::Wait);
    EXPECT_EQ(events[1].value, 150u);
    EXPECT_EQ(events[2].kind, ScriptEvent::Kind::At);
    EXPECT_EQ(events[2].value, 2000u);
    EXPECT_EQ(events[3].kind, ScriptEvent::Kind::Screen);
    // The value is a handle, not the path. A blank inside a file name is kept, while blanks around
    // it are dropped, as p.svg shows.
    EXPECT_EQ(script.OutputPath(events[3].value), "out/a b.txt");
    EXPECT_EQ(script.OutputLine(events[3].value), 6);
    EXPECT_EQ(events[4].kind, ScriptEvent::Kind::Attrs);
    EXPECT_EQ(script.OutputPath(events[4].value), "x");
    EXPECT_EQ(events[5].kind, ScriptEvent::Kind::Picture);
    EXPECT_EQ(script.OutputPath(events[5].value), "p.svg");
    EXPECT_EQ(script.OutputLine(events[5].value), 8);
}

// Key lines that follow each other are one event, however many keys they
// give; another line between them starts a new one.
TEST(ScriptParser, KeyLinesInARowAreOneEvent) {
    const ParsedScript parsed = ParseScript("enter\ntype ab\n# note\next 72\nmouse 1 1 0\nesc\n");
    ASSERT_FALSE(parsed.error);
    const auto& events = parsed.script.Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, ScriptEvent::Kind::Keys);
    // The count is in bytes, not keys: 1 for enter, 2 for ab and 2 for the extended key. The
    // comment line between them does not split the event.
    EXPECT_EQ(events[0].value, 5u);
    EXPECT_EQ(events[1].kind, ScriptEvent::Kind::Mouse);
    EXPECT_EQ(events[2].kind, ScriptEvent::Kind::Keys);
    EXPECT_EQ(events[2].value, 1u);
    EXPECT_EQ(Keys(parsed), (std::vector<std::uint8_t>{13, 'a', 'b', 0, 72, 27}));
}

TEST(ScriptParser, BadLinesNameTheLineAndReason) {
    struct Case {
        // A std::string, because two cases hold a NUL byte: with an explicit length it stays in
        // the text, where a bare literal would end at it.
        std::string text;
        int line;
        const char* reasonPart;
    };
    const Case cases[] = {
        {"enter\njump 3\n", 2, "unbekannter Befehl 'jump'"},
        {"key 256", 1, "falscher Tastencode"},
        {"key -1", 1, "falscher Tastencode"},
        {"key 1x", 1, "falscher Tastencode"},
        {"ext", 1, "braucht einen Tastencode"},
        {"mouse 0 1 1", 1, "Mausspalte"},
        {"mouse 1 26 1", 1, "Mauszeile"},
        {"mouse 1 1 8", 1, "Maustasten"},
        {"mouse 1 1", 1, "SPALTE ZEILE TASTEN"},
        {"wait -5", 1, "Millisekunden"},
        {"at 99999999999999999999", 1, "Millisekunden"},
        {"type €", 1, "Codepage 437"},
        {"type", 1, "type braucht"},
        {"screen", 1, "Dateinamen"},
        {"picture  ", 1, "Dateinamen"},
        {"ctrl 1", 1, "Buchstaben, nicht '1'"},
        {"ctrl ~", 1, "Buchstaben, nicht '~'"},
        {"ctrl", 1, "ctrl braucht einen Buchstaben"},
        {"ctrl ab", 1, "ctrl braucht einen Buchstaben"},
        {"ctrl a b", 1, "ctrl braucht einen Buchstaben"},
        {"wait", 1, "wait braucht Millisekunden"},
        {"at 1 2", 1, "at braucht Millisekunden"},
        {"type\tab", 1, "type braucht ein Leerzeichen"},
        {"type \xff", 1, "kein gültiges UTF-8"},
        {"type a\xc3", 1, "kein gültiges UTF-8"},
        {"enter now", 1, "kein Argument"},
        // A control byte in a quoted word is shown, not written raw.
        {std::string("esc\0", 4), 1, "unbekannter Befehl 'esc\\x00'"},
        {"key 1\x1b", 1, "falscher Tastencode '1\\x1b' (0-255)"},
        // A file name with a NUL byte cannot be written anywhere: refused at the check.
        {std::string("screen menu\0.txt", 16), 1, "der Dateiname 'menu\\x00.txt' enthält ein NUL-Byte"},
    };
    for (const auto& c : cases) {
        const ParsedScript script = ParseScript(c.text);
        ASSERT_TRUE(script.error) << c.text;
        EXPECT_EQ(script.error->line, c.line) << c.text;
        // Only a part of the message is compared, so the wording around it may change.
        EXPECT_NE(script.error->reason.find(c.reasonPart), std::string::npos) << c.text << ": " << script.error->reason;
        // Lines before the bad one leave nothing behind either: in the first case the valid enter
        // is gone too.
        EXPECT_TRUE(script.script.Events().empty());
        EXPECT_TRUE(script.script.Keys().empty());
    }
}

}  // namespace
}  // namespace orben
