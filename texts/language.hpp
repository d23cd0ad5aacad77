// The language the program speaks: German (the default) or English. It is
// chosen once at start-up (--lang, the command word EN or DE, else the
// user's locale) and read through CurrentLanguage() by every text lookup.
#pragma once

#include <optional>
#include <string_view>

namespace orben {

enum class Language { German, English };

Language CurrentLanguage();
void SetLanguage(Language language);

// "de" or "en", any case; nullopt for any other name.
std::optional<Language> LanguageNamed(std::string_view name);
// The names LanguageNamed takes, for the usage line and its errors: "de|en".
inline constexpr std::string_view kLanguageNames = "de|en";
// "de" or "en".
std::string_view LanguageCode(Language language);

// The language of a locale's environment, read as data: the first of
// LC_ALL, LC_MESSAGES and LANG that is set and not empty decides; one
// beginning with "en" is English, anything else (or none) German.
struct LocaleVariables {
    std::string_view lcAll;
    std::string_view lcMessages;
    std::string_view lang;
};
Language LanguageOfLocale(const LocaleVariables& locale);

}  // namespace orben
