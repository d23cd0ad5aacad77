/*
 * Turns the script text into a flat list of events, checking every line before anything is carried
 * out. ParseScript cuts the text at line feeds and hands each line to a fresh LineParser, which
 * picks a branch by the first word and appends events to the shared ParsedScript. A line may add
 * no event, one, or several, as each typed character becomes a key event of its own. The first bad
 * line ends the parsing: its reason and number are returned, and the events gathered so far are
 * thrown away.
 */
#include "platform/script/script_parser.hpp"

#include <charconv>

#include "base/cp437.hpp"
#include "base/shown_text.hpp"
#include "platform/key_codes.hpp"

namespace orben {
namespace {

constexpr std::int64_t kLongestWait = 1'000'000'000;  // about eleven days

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A carriage return is dropped at the end but not at the front, so lines ending in CR LF read the
// same as those ending in LF.
std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && (IsBlank(s.back()) || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The words are views into s, not copies, and are good only as long as the script text lives. A
// blank or empty s gives an empty list, so words[0] needs a line already known to hold something.
std::vector<std::string_view> SplitWords(std::string_view s) {
    std::vector<std::string_view> words;
    while (true) {
        while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
        if (s.empty()) return words;
        std::size_t end = 0;
        while (end < s.size() && !IsBlank(s[end])) ++end;
        words.push_back(s.substr(0, end));
        s.remove_prefix(end);
    }
}

// A word of the line as a message quotes it.
std::string Quoted(std::string_view word) { return "'" + ShownText(word) + "'"; }

// The number must fill the whole word: from_chars stops at the x of `12x`, end then falls short of
// the word's end and the result is empty. A value too large for 64 bits comes back as an error,
// before the range check.
std::optional<std::int64_t> WholeNumber(std::string_view word, std::int64_t lowest, std::int64_t highest) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size()) return std::nullopt;
    if (value < lowest || value > highest) return std::nullopt;
    return value;
}

// Lives for one line and writes straight into the caller's script. A line found bad halfway
// through can leave events behind, which ParseScript clears.
class LineParser {
public:
    LineParser(ParsedScript& out, int line) : out_(out), line_(line) {}

    // Returns the reason when the line is bad.
    std::optional<std::string> Parse(std::string_view raw) {
        std::string_view content = raw;
        // content loses just the line ending, while trimmed loses the blanks on both sides too.
        // Both are needed: `type` must keep blanks at the end of the line, as they are keys.
        if (!content.empty() && content.back() == '\r') content.remove_suffix(1);
        const std::string_view trimmed = TrimBlanks(content);
        if (trimmed.empty() || trimmed.front() == '#') return std::nullopt;

        const auto words = SplitWords(trimmed);
        const std::string_view verb = words[0];
        const std::size_t argumentCount = words.size() - 1;

        if (verb == "type") return ParseType(TrimLeadingIndent(content));
        if (verb == "enter" || verb == "esc" || verb == "backspace") {
            if (argumentCount != 0) return std::string(verb) + " nimmt kein Argument";
            AddKey(verb == "enter" ? keys::kEnter : verb == "esc" ? keys::kEscape : keys::kBackspace);
            return std::nullopt;
        }
        if (verb == "key" || verb == "ext") {
            if (argumentCount != 1) return std::string(verb) + " braucht einen Tastencode";
            const auto code = WholeNumber(words[1], 0, 255);
            if (!code) return "falscher Tastencode " + Quoted(words[1]) + " (0-255)";
            // An extended key is two key events, the prefix and then the code, so `ext 72` adds
            // two events where `key 72` adds one.
            if (verb == "ext") AddKey(keys::kExtendedKey);
            AddKey(static_cast<std::uint8_t>(*code));
            return std::nullopt;
        }
        if (verb == "ctrl") {
            if (argumentCount != 1 || words[1].size() != 1) return "ctrl braucht einen Buchstaben";
            const char letter = words[1][0];
            const char upper = (letter >= 'a' && letter <= 'z') ? static_cast<char>(letter - 32) : letter;
            if (upper < '@' || upper > '_') return "ctrl braucht einen Buchstaben, nicht " + Quoted(words[1]);
            AddKey(static_cast<std::uint8_t>(upper - '@'));
            return std::nullopt;
        }
        if (verb == "mouse") {
            if (argumentCount != 3) return "mouse braucht SPALTE ZEILE TASTEN";
            const auto column = WholeNumber(words[1], 1, 80);
            const auto row = WholeNumber(words[2], 1, 25);
            const auto buttons = WholeNumber(words[3], 0, 7);
            // The arguments are checked from left to right, so with several wrong ones the message
            // names the first.
            if (!column) return "falsche Mausspalte " + Quoted(words[1]) + " (1-80)";
            if (!row) return "falsche Mauszeile " + Quoted(words[2]) + " (1-25)";
            if (!buttons) return "falsche Maustasten " + Quoted(words[3]) + " (0-7)";
            ScriptEvent event = Event(ScriptEvent::Kind::Mouse);
            event.column = static_cast<int>(*column);
            event.row = static_cast<int>(*row);
            event.buttons = static_cast<unsigned>(*buttons);
            out_.events.push_back(event);
            return std::nullopt;
        }
        if (verb == "wait" || verb == "at") {
            if (argumentCount != 1) return std::string(verb) + " braucht Millisekunden";
            const auto ms = WholeNumber(words[1], 0, kLongestWait);
            if (!ms) return "falsche Millisekunden " + Quoted(words[1]);
            ScriptEvent event = Event(verb == "wait" ? ScriptEvent::Kind::Wait : ScriptEvent::Kind::At);
            event.milliseconds = *ms;
            out_.events.push_back(event);
            return std::nullopt;
        }
        if (verb == "screen" || verb == "attrs" || verb == "picture") {
            // Taken from the line rather than from words, so a file name may hold blanks: `screen
            // my file.txt` writes to `my file.txt`. Blanks around the name are lost.
            const std::string_view path = TrimBlanks(TrimLeadingIndent(content).substr(verb.size()));
            if (path.empty()) return std::string(verb) + " braucht einen Dateinamen";
            // No system takes a NUL byte in a file name.
            if (path.find('\0') != std::string_view::npos)
                return "der Dateiname " + Quoted(path) + " enthält ein NUL-Byte";
            ScriptEvent event = Event(verb == "screen"  ? ScriptEvent::Kind::Screen
                                      : verb == "attrs" ? ScriptEvent::Kind::Attrs
                                                        : ScriptEvent::Kind::Picture);
            event.path = std::string(path);
            out_.events.push_back(event);
            return std::nullopt;
        }
        return "unbekannter Befehl " + Quoted(verb);
    }

private:
    static std::string_view TrimLeadingIndent(std::string_view s) {
        while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
        return s;
    }

    // "type TEXT": every character after the single blank is a key.
    std::optional<std::string> ParseType(std::string_view line) {
        // `type` is four characters long, so index 4 must be the blank and the text starts at 5. A
        // second blank is already a key, a tab in place of the blank is refused, and `type` with
        // one blank and nothing more is accepted and adds no keys.
        if (line.size() <= 4 || line[4] != ' ') return "type braucht ein Leerzeichen und den Text";
        const std::string_view text = line.substr(5);
        // The loop has no step of its own: DecodeUtf8 moves pos past the character it reads.
        for (std::size_t pos = 0; pos < text.size();) {
            const auto c = cp437::DecodeUtf8(text, pos);
            if (!c) return "der Text von type ist kein gültiges UTF-8";
            const auto code = cp437::FromUnicode(*c);
            if (!code) {
                std::string shown;
                cp437::AppendUtf8(shown, *c);
                return "das Zeichen '" + shown + "' hat keinen Code in Codepage 437";
            }
            AddKey(*code);
        }
        return std::nullopt;
    }

    ScriptEvent Event(ScriptEvent::Kind kind) const {
        ScriptEvent event;
        event.kind = kind;
        // Kept so that a write that fails while the script runs can still name the line it came
        // from.
        event.line = line_;
        return event;
    }

    void AddKey(std::uint8_t code) {
        ScriptEvent event = Event(ScriptEvent::Kind::Key);
        event.key = code;
        out_.events.push_back(event);
    }

    ParsedScript& out_;
    int line_;
};

}  // namespace

ParsedScript ParseScript(std::string_view text) {
    ParsedScript script;
    int lineNumber = 0;
    while (!text.empty()) {
        // Raised for blank lines and comments too, so the number matches what an editor shows,
        // counting from 1.
        ++lineNumber;
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // Without a line feed the rest of the text is the last line. A line feed at the very end
        // leaves the text empty and starts no further line.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (auto reason = LineParser(script, lineNumber).Parse(line)) {
            // Drops the events of the good lines as well, so a script with an error cannot be run
            // in part.
            script.events.clear();
            script.error = ScriptError{lineNumber, std::move(*reason)};
            return script;
        }
    }
    return script;
}

}  // namespace orben
