/*
 * Finds the language to use from three sources: an explicit option, a command word, or the
 * environment. TakeLanguageOption also removes what it read, so that later parsers never meet the
 * option. The first two return nullopt where nothing was asked for, while the environment look-up
 * always gives a language; the order of the three is up to the caller.
 */
#include "cli/language_option.hpp"

#include <cstdlib>

#include "base/exit_codes.hpp"
#include "base/german_text.hpp"
#include "platform/user_language.hpp"
#include "texts/cli_texts.hpp"

namespace orben {
namespace {

constexpr std::string_view kOption = "--lang";
constexpr std::size_t kCommandWordCount = 5;
constexpr std::size_t kCommandWordLength = 3;

Failure LanguageFailure(const std::string& reason) {
    return Failure{reason + TrString(cli_texts::kLanguageChoices), kExitBadUse};
}

}  // namespace

Result<std::optional<Language>> TakeLanguageOption(std::vector<std::string>& arguments) {
    std::optional<Language> chosen;
    // No step in the loop header: after an erase the next word already stands at i, so only words
    // that stay advance it.
    for (std::size_t i = 0; i < arguments.size();) {
        const std::string& argument = arguments[i];
        if (argument == "--") break;
        std::size_t taken = 0;
        std::string name;
        if (argument == kOption) {
            if (i + 1 >= arguments.size())
                return LanguageFailure(std::string(kOption) + TrString(cli_texts::kNeedsValue));
            name = arguments[i + 1];
            taken = 2;
        } else if (argument.rfind(std::string(kOption) + "=", 0) == 0) {
            name = argument.substr(kOption.size() + 1);
            taken = 1;
        } else {
            ++i;
            continue;
        }
        // Tested before the name is looked up, so a second option counts as a repeat even if its
        // name is unknown.
        if (chosen) return LanguageFailure(std::string(kOption) + TrString(cli_texts::kGivenTwice));
        chosen = LanguageNamed(name);
        if (!chosen) return LanguageFailure(TrString(cli_texts::kUnknownLanguage) + "'" + name + "'");
        arguments.erase(arguments.begin() + static_cast<std::ptrdiff_t>(i),
                        arguments.begin() + static_cast<std::ptrdiff_t>(i + taken));
    }
    return chosen;
}

std::optional<Language> LanguageOfCommandWords(const std::vector<std::string>& words) {
    std::optional<Language> chosen;
    for (std::size_t i = 0; i < kCommandWordCount && i < words.size(); ++i) {
        // The cut leaves three characters, one more than the codes have, so "en" matches while
        // "english" becomes "ENG" and does not.
        const std::string word = UpperText(words[i]).substr(0, kCommandWordLength);
        if (word == "EN") chosen = Language::English;
        if (word == "DE") chosen = Language::German;
    }
    return chosen;
}

Language LanguageOfEnvironment() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string_view(value != nullptr ? value : "");
    };
    // An unset variable reads as an empty one. The views point into the environment's own storage,
    // so nothing may change these variables before LanguageOfLocale has run.
    const LocaleVariables locale{variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG")};
    // A locale that is set decides, on Windows too (a Unix shell's, wine's);
    // without one the system's own setting does.
    if (locale.lcAll.empty() && locale.lcMessages.empty() && locale.lang.empty())
        if (const auto system = SystemUiLanguage()) return *system;
    return LanguageOfLocale(locale);
}

}  // namespace orben
