// One text of the program in both languages, and the tables that hold them.
//
// A text is a named constant of an area's file (texts/*_texts.hpp):
//     inline constexpr Text kToroidTitle{"ToroidTitle",
//         " Berechnung der Windungszahl bei Ringkernen "_cp,
//         " Calculation of turns on a toroid core      "_cp, kSameWidth};
// Code asks for it by that name, Tr(kToroidTitle), and gets the current
// language's bytes. Screen texts are written in UTF-8 and turned into
// CP437 with the _cp literal; texts for the command line stay UTF-8. Each
// area lists its texts in a TextArea, which the tests walk: both languages
// must be there, and the English text must fit where the German one stands.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "base/cp437.hpp"
#include "texts/language.hpp"

namespace orben {

// How the English text must fit the place the German one was made for.
struct Fit {
    enum class Rule {
        SameWidth,    // exactly as wide: a padded label, a field after it, a coloured band
        NoWider,      // at most as wide as the German text
        AtMost,       // at most `width` characters
        LinesAtMost,  // each line at most `width` characters (a text of several lines)
    };
    Rule rule;
    int width = 0;
};
inline constexpr Fit kSameWidth{Fit::Rule::SameWidth};
inline constexpr Fit kNoWider{Fit::Rule::NoWider};
constexpr Fit AtMost(int width) { return {Fit::Rule::AtMost, width}; }
constexpr Fit LinesAtMost(int width) { return {Fit::Rule::LinesAtMost, width}; }

struct Text {
    std::string_view name;  // the constant's name without its "k"
    std::string_view german;
    std::string_view english;
    Fit fit = kNoWider;

    constexpr std::string_view In(Language language) const {
        return language == Language::English ? english : german;
    }
};

// No text: a button's empty second line. It belongs to no area.
inline constexpr Text kNoText{"NoText", "", "", kSameWidth};

// A button's two lines and its hotkey, a letter of the first line: its
// first place there, in any case, is the place highlighted. Both languages
// highlight the same place of a button (on LCD screens the hotkey has a
// background of its own), and the first line takes at most 10 characters.
struct ButtonText {
    Text firstLine;
    Text secondLine;
    Text hotkey;
};

// The text in the current language.
inline std::string_view Tr(const Text& text) { return text.In(CurrentLanguage()); }
// The same as a string, to compose a line with.
inline std::string TrString(const Text& text) { return std::string(Tr(text)); }

// The text with each "{}" in it replaced by the next of the values: a
// text with figures or names inside, which each language places where its
// words want them. A "{}" beyond the values stays as it is.
std::string Filled(std::string_view text, std::initializer_list<std::string_view> values);

// How an area's texts are stored: CP437 bytes for the screen (one byte a
// cell) or UTF-8 for the command line.
enum class TextEncoding { Cp437, Utf8 };

// An area's texts, for the tests.
struct TextArea {
    std::string_view name;
    TextEncoding encoding;
    std::span<const Text* const> texts;
};

// The characters a text takes on its screen or terminal.
std::size_t DisplayWidth(std::string_view text, TextEncoding encoding);

// Every area, in the order of texts/areas.cpp.
std::span<const TextArea> TextAreas();

}  // namespace orben
