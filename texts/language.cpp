/*
 * Keeps the one language of the process and turns names and locale values into a Language. Setter
 * and getter share one static variable, German until SetLanguage writes it; parsing a name or a
 * locale only returns a value and leaves storing it to the caller.
 */
#include "texts/language.hpp"

namespace orben {
namespace {

Language& Chosen() {
    static Language language = Language::German;
    return language;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

}  // namespace

Language CurrentLanguage() { return Chosen(); }

void SetLanguage(Language language) { Chosen() = language; }

std::optional<Language> LanguageNamed(std::string_view name) {
    if (SameLetters(name, "de")) return Language::German;
    if (SameLetters(name, "en")) return Language::English;
    return std::nullopt;
}

std::string_view LanguageCode(Language language) { return language == Language::English ? "en" : "de"; }

Language LanguageOfLocale(const LocaleVariables& locale) {
    for (const std::string_view value : {locale.lcAll, locale.lcMessages, locale.lang}) {
        if (value.empty()) continue;
        // The first non-empty value decides even when it is not English: lcAll "C" with lang
        // "en_US" gives German.
        return value.size() >= 2 && SameLetters(value.substr(0, 2), "en") ? Language::English : Language::German;
    }
    return Language::German;
}

}  // namespace orben
