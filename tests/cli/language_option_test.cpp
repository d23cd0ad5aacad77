// Test kind: unit
// The language option every command takes: `--lang NAME` or `--lang=NAME`
// wherever it stands before a lone "--", taken out of the arguments; what
// is wrong with it refused with the choices; the command words EN and DE.
#include "cli/language_option.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace orben {
namespace {

using Arguments = std::vector<std::string>;

TEST(LanguageOption, IsTakenOutWhereverItStands) {
    struct Case {
        Arguments arguments;
        std::optional<Language> language;
        Arguments rest;
    };
    const Case cases[] = {
        {{}, std::nullopt, {}},
        {{"calc", "toroid"}, std::nullopt, {"calc", "toroid"}},
        {{"--lang", "en", "calc", "toroid"}, Language::English, {"calc", "toroid"}},
        {{"calc", "toroid", "--lang=EN"}, Language::English, {"calc", "toroid"}},
        {{"calc", "--lang", "de", "toroid", "--al", "3"}, Language::German, {"calc", "toroid", "--al", "3"}},
        // After "--" it is a word like any other.
        {{"--", "--lang", "fr"}, std::nullopt, {"--", "--lang", "fr"}},
        {{"--lang=en", "--", "--lang", "de"}, Language::English, {"--", "--lang", "de"}},
        // Only the option itself: --language is some other option.
        {{"--language", "en"}, std::nullopt, {"--language", "en"}},
    };
    for (const Case& c : cases) {
        Arguments arguments = c.arguments;
        const Result<std::optional<Language>> taken = TakeLanguageOption(arguments);
        ASSERT_TRUE(taken) << taken.failure().message;
        EXPECT_EQ(*taken, c.language);
        EXPECT_EQ(arguments, c.rest);
    }
}

TEST(LanguageOption, WhatIsWrongWithItIsRefusedWithTheChoices) {
    struct Case {
        Arguments arguments;
        const char* message;
    };
    const Case cases[] = {
        {{"--lang"}, "--lang braucht einen Wert (de oder en)"},
        {{"calc", "toroid", "--lang"}, "--lang braucht einen Wert (de oder en)"},
        {{"--lang", "fr"}, "unbekannte Sprache bei --lang: 'fr' (de oder en)"},
        {{"--lang="}, "unbekannte Sprache bei --lang: '' (de oder en)"},
        {{"--lang", "en", "--lang=de"}, "--lang ist zweimal angegeben (de oder en)"},
    };
    SetLanguage(Language::German);
    for (const Case& c : cases) {
        Arguments arguments = c.arguments;
        const Result<std::optional<Language>> taken = TakeLanguageOption(arguments);
        ASSERT_FALSE(taken) << c.message;
        EXPECT_EQ(taken.failure().message, c.message);
        EXPECT_EQ(taken.failure().exitCode, 2);
    }
}

TEST(LanguageOption, TheCommandWordsEnAndDe) {
    struct Case {
        Arguments words;
        std::optional<Language> language;
    };
    const Case cases[] = {
        {{}, std::nullopt},
        {{"lcd", "cfg"}, std::nullopt},
        {{"en"}, Language::English},
        {{"English"}, std::nullopt},  // cut to three letters: ENG is no word
        {{"lcd", "De"}, Language::German},
        {{"en", "lcd", "de"}, Language::German},  // the last decides
        {{"1", "2", "3", "4", "5", "en"}, std::nullopt},  // past the five words
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LanguageOfCommandWords(c.words), c.language) << (c.words.empty() ? "" : c.words.back());
    }
}

}  // namespace
}  // namespace orben
