/*
 * Two kinds of check share this code: GermanWordsIn searches a text for whole German words, and
 * RunInBoth, FrameDifferences and ExpectSameFrames compare screens. For the latter, RunInBoth
 * plays one script per language and loads the saved screens in pairs, which ExpectSameFrames then
 * compares cell by cell through FrameDifferences.
 */
#include "english_checks.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace orben::test {
namespace {

// Words that are German only: English output that holds one has a text
// left untranslated. "Band", "Material" and the like read the same in
// both and are not among them.
const std::vector<std::string> kGermanWords = {
    "und",      "oder",      "der",     "die",      "das",       "mit",       "nicht",    "bei",
    "bis",      "über",      "für",     "ist",      "Kern",      "Kerne",     "Windungen", "Windung",
    "Urteil",   "Leistung",  "Bänder",  "Verlust",  "Wärme",     "Erwärmung", "Umgebung", "Rangliste",
    "Entwurf",  "Grund",     "versucht", "Aufgabe", "wählen",    "Eingabe",   "Drossel",  "Übertrager",
    "Wicklung", "gemessen",  "Gemessene", "Punkte", "Punkten",   "Hersteller", "Messung", "Zeile",
    "Datei",    "Frequenz",  "Vorrichtung", "gespeichert", "zurück", "Seite",   "Werkzeuge", "Ringkerne",
    "Spartrafo", "Spartransformator", "Streuinduktivität", "Kondensator", "Anpassung", "Kupfer", "Spitze", "Draht",
    "gewählt",  "angegeben", "geschätzt", "Eigenresonanz", "Stapel", "Kabel",  "Dämpfung", "Gleichtaktpfad",
    "Lage",     "Ziel",      "Ferrit",  "Wdg",
};

bool IsLetter(char c) {
    // Bytes from 0x80 up belong to UTF-8 characters beyond ASCII, such as umlauts, and count as
    // letters. Where char is signed they would be negative without the cast and fail the
    // comparison.
    const auto u = static_cast<unsigned char>(c);
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || u >= 0x80;
}

// The cells that place a frame: its corners, sides and joints, and the
// marker. A box's top line may hold its caption, centred, so its plain
// horizontal lines are left out: a caption of another length shifts them.
bool IsFrame(char32_t c) {
    if (c == U'\u2500' || c == U'\u2550') return false;
    return (c >= U'\u2500' && c <= U'\u257F') || c == U'\u25A0';
}

}  // namespace

std::vector<std::string> GermanWordsIn(const std::string& utf8) {
    std::vector<std::string> found;
    for (const std::string& word : kGermanWords) {
        // A hit inside a longer word does not end the search: in "round und" the first "und"
        // follows an "o" and is passed over, the second counts. The case must match, so "Und" is
        // not found.
        for (std::size_t at = utf8.find(word); at != std::string::npos; at = utf8.find(word, at + 1)) {
            const bool startsWord = at == 0 || !IsLetter(utf8[at - 1]);
            const std::size_t end = at + word.size();
            const bool endsWord = end == utf8.size() || !IsLetter(utf8[end]);
            if (startsWord && endsWord) {
                found.push_back(word);
                break;
            }
        }
    }
    return found;
}

std::vector<std::string> FrameDifferences(const Screen& german, const Screen& english) {
    std::vector<std::string> cells;
    for (int row = 1; row <= 25; ++row)
        for (int column = 1; column <= 80; ++column) {
            const char32_t g = german.Cell(column, row);
            const char32_t e = english.Cell(column, row);
            // One frame cell on either side is enough, so a corner that became a letter is
            // reported, while a plain horizontal line against a caption letter is not.
            if ((IsFrame(g) || IsFrame(e)) && g != e) cells.push_back(std::to_string(column) + "," + std::to_string(row));
        }
    return cells;
}

std::string RowsOf(const Screen& screen, const std::vector<int>& rows) {
    std::string text;
    for (const int row : rows) text += screen.Row(row) + "\n";
    return text;
}

std::vector<ScreenInBoth> RunInBoth(Scenario& scenario, const std::string& germanStart,
                                    const std::string& englishStart, const std::string& keys,
                                    const std::vector<std::string>& screens) {
    // Both runs use the same scenario, so the names get .de or .en to keep the second run from
    // overwriting the screens of the first.
    for (const bool english : {false, true}) {
        std::string script = (english ? englishStart : germanStart) + keys;
        for (const std::string& name : screens) {
            // The line break belongs to the marker so that "screen a" does not match the start of
            // "screen ab"; a screen line at the very end of the keys needs one too. Only the first
            // match is renamed.
            const std::string marker = "screen " + name + "\n";
            if (const std::size_t at = script.find(marker); at != std::string::npos)
                script.replace(at, marker.size(), "screen " + name + (english ? ".en" : ".de") + "\n");
        }
        const RunResult result =
            scenario.Run(script, english ? std::vector<std::string>{"--lang", "en"} : std::vector<std::string>{});
        // A failed run is recorded with its stderr, but the function goes on to load the screens.
        EXPECT_EQ(result.exitCode, 0) << result.errors;
    }
    std::vector<ScreenInBoth> both;
    // Loaded in the order of the given names, so the index in a failure message of
    // ExpectSameFrames is the position in that list.
    for (const std::string& name : screens)
        both.push_back({scenario.ScreenFile(name + ".de"), scenario.ScreenFile(name + ".en")});
    return both;
}

void ExpectSameFrames(const std::vector<ScreenInBoth>& screens) {
    // Comparing with an empty list makes a failure print the differing cells themselves; the rows
    // of the English screen are added only then.
    for (std::size_t i = 0; i < screens.size(); ++i)
        EXPECT_EQ(FrameDifferences(screens[i].german, screens[i].english), std::vector<std::string>{})
            << "screen " << i << ":\n"
            << RowsOf(screens[i].english, {1, 5, 6, 7, 8, 9, 10, 20, 21, 22});
}

}  // namespace orben::test
