// Test kind: unit
// The catalogue of texts: every area's table walked for what a translation
// can get wrong (a language missing, an English text that does not fit
// where the German one stands, a text left out of its table), and the
// choice of the language.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "texts/classic_texts.hpp"
#include "texts/language.hpp"
#include "texts/text.hpp"
#include "texts/ui_texts.hpp"

namespace orben::test {
namespace {

std::string Where(const TextArea& area, const Text& text) {
    return std::string(area.name) + "/" + std::string(text.name);
}

// The lines of a text, for the rule that bounds each of them.
std::vector<std::string_view> LinesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Why the English text does not fit the German one's place; empty where it fits.
std::string FitFault(const TextArea& area, const Text& text) {
    const auto width = [&](std::string_view t) { return DisplayWidth(t, area.encoding); };
    const std::size_t german = width(text.german);
    const std::size_t english = width(text.english);
    const std::string widths = " (German " + std::to_string(german) + ", English " + std::to_string(english) + ")";
    switch (text.fit.rule) {
        case Fit::Rule::SameWidth:
            return english == german ? "" : "is not as wide as the German text" + widths;
        case Fit::Rule::NoWider:
            return english <= german ? "" : "is wider than the German text" + widths;
        case Fit::Rule::AtMost:
            return english <= static_cast<std::size_t>(text.fit.width) && german <= static_cast<std::size_t>(text.fit.width)
                       ? ""
                       : "is wider than its field of " + std::to_string(text.fit.width) + widths;
        case Fit::Rule::LinesAtMost:
            for (const std::string_view t : {text.german, text.english})
                for (const std::string_view line : LinesOf(t))
                    if (width(line) > static_cast<std::size_t>(text.fit.width))
                        return "has a line of " + std::to_string(width(line)) + " characters, beyond " +
                               std::to_string(text.fit.width) + ": " + std::string(line);
            return "";
    }
    return "has no rule";
}

TEST(Texts, EveryTextHasBothLanguagesAndFitsItsPlace) {
    ASSERT_FALSE(TextAreas().empty());
    for (const TextArea& area : TextAreas()) {
        ASSERT_FALSE(area.texts.empty()) << area.name;
        std::set<std::string_view> names;
        for (const Text* text : area.texts) {
            EXPECT_FALSE(text->german.empty()) << Where(area, *text) << " has no German text";
            EXPECT_FALSE(text->english.empty()) << Where(area, *text) << " has no English text";
            EXPECT_TRUE(names.insert(text->name).second) << Where(area, *text) << " is listed twice";
            const std::string fault = FitFault(area, *text);
            EXPECT_TRUE(fault.empty()) << Where(area, *text) << " " << fault;
        }
    }
}

// An area's file and its table: each text written in texts/NAME_texts.hpp is
// listed in the area's table, and each constant carries its own name, so a
// failure names the text a reader finds in the file.
TEST(Texts, EveryTextOfAnAreaFileIsInItsTable) {
    for (const TextArea& area : TextAreas()) {
        const std::filesystem::path file =
            std::filesystem::path(ORBEN_SOURCE_DIR) / "texts" / (std::string(area.name) + "_texts.hpp");
        std::ifstream in(file);
        ASSERT_TRUE(in) << file;
        std::stringstream source;
        source << in.rdbuf();
        const std::string text = source.str();
        std::set<std::string> listed;
        for (const Text* t : area.texts) listed.insert(std::string(t->name));
        static const std::regex kTextStart(R"re(\{"(\w+)",)re");
        for (std::sregex_iterator it(text.begin(), text.end(), kTextStart), end; it != end; ++it)
            EXPECT_TRUE(listed.contains((*it)[1].str())) << (*it)[1].str() << " of " << file << " is not in its table";
        static const std::regex kNamedConstant(R"re(constexpr Text k(\w+)\{"(\w+)",)re");
        for (std::sregex_iterator it(text.begin(), text.end(), kNamedConstant), end; it != end; ++it)
            EXPECT_EQ((*it)[1].str(), (*it)[2].str()) << "the constant k" << (*it)[1].str() << " names another text";
    }
}

// The menus' buttons: in each language every hotkey is a letter of its
// label, and no two buttons of a menu share one. E ends a menu, so no
// button may take it. The hotkey stands at the same place in both.
TEST(Texts, EachMenuHasItsOwnHotkeysInBothLanguages) {
    using namespace classic_texts;
    using namespace ui_texts;
    const std::vector<std::vector<const ButtonText*>> menus = {
        {&kUnunChosenButton, &kUnunAllButton, &kToroidButton, &kReactanceToLButton, &kReactanceFromLButton,
         &kLineButton, &kToolsButton},
        {&kLightGreyButton, &kBlueButton, &kGreenButton, &kGreyButton, &kTurquoiseButton, &kBrownButton},
    };
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    for (const Language language : {Language::German, Language::English})
        for (const auto& menu : menus) {
            std::set<char> keys;
            for (const ButtonText* button : menu) {
                const std::string_view label = button->firstLine.In(language);
                const std::string_view key = button->hotkey.In(language);
                ASSERT_EQ(key.size(), 1u) << button->hotkey.name;
                std::string shown(label);
                for (char& c : shown) c = upper(c);
                EXPECT_NE(shown.find(upper(key[0])), std::string::npos)
                    << button->firstLine.name << ": " << key << " is not in \"" << label << "\"";
                EXPECT_NE(upper(key[0]), 'E') << button->hotkey.name;
                const auto place = [&](Language l) {
                    std::string line(button->firstLine.In(l));
                    for (char& c : line) c = upper(c);
                    return line.find(upper(button->hotkey.In(l)[0]));
                };
                EXPECT_EQ(place(Language::German), place(Language::English)) << button->firstLine.name;
                EXPECT_TRUE(keys.insert(upper(key[0])).second) << button->hotkey.name << " repeats " << key;
            }
        }
}

// A text's holes take the figures in order; a figure too many is left
// out, a hole too many stays, and a "{" alone is a character.
TEST(Texts, FilledPutsTheFiguresInTheirHoles) {
    const std::pair<std::string, std::string> cases[] = {
        {Filled("Stapel: {} Kerne, ", {"3"}), "Stapel: 3 Kerne, "},
        {Filled("{}:{} Windungen{}", {"3", "21", " (gewählt)"}), "3:21 Windungen (gewählt)"},
        {Filled("{}{}", {"a", "b"}), "ab"},
        {Filled("ohne Loch", {"x"}), "ohne Loch"},
        {Filled("{} und {}", {"1"}), "1 und {}"},
        {Filled("R {x} {}", {"5"}), "R {x} 5"},
        {Filled("{}", {""}), ""},
    };
    for (const auto& [filled, expected] : cases) EXPECT_EQ(filled, expected);
}

TEST(Language, TheLocaleDecidesInTheOrderOfItsVariables) {
    struct Case {
        LocaleVariables locale;
        Language expected;
    };
    const Case cases[] = {
        {{"", "", ""}, Language::German},
        {{"", "", "en_US.UTF-8"}, Language::English},
        {{"", "", "de_DE.UTF-8"}, Language::German},
        {{"", "", "C.UTF-8"}, Language::German},
        {{"", "en_GB", "de_DE"}, Language::English},
        {{"", "de_DE", "en_US"}, Language::German},
        {{"C", "en_US", "en_US"}, Language::German},  // LC_ALL overrides, even with C
        {{"en", "", ""}, Language::English},
        {{"EN_us", "", ""}, Language::English},
        {{"e", "", "en_US"}, Language::German},       // too short to begin with "en"
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguageOfLocale(c.locale), c.expected)
            << c.locale.lcAll << "|" << c.locale.lcMessages << "|" << c.locale.lang;
}

TEST(Language, NamesAreTakenInAnyCase) {
    EXPECT_EQ(LanguageNamed("en"), Language::English);
    EXPECT_EQ(LanguageNamed("EN"), Language::English);
    EXPECT_EQ(LanguageNamed("De"), Language::German);
    for (const char* name : {"", "e", "eng", "english", "fr", "de-DE"}) EXPECT_EQ(LanguageNamed(name), std::nullopt) << name;
}

}  // namespace
}  // namespace orben::test
