/*
 * Compares the primary language alone, so British and American English both give English.
 */
#include "platform/user_language.hpp"

#include "platform/windows/windows_api.hpp"

namespace orben {

std::optional<Language> SystemUiLanguage() {
    return PRIMARYLANGID(::GetUserDefaultUILanguage()) == LANG_ENGLISH ? Language::English : Language::German;
}

}  // namespace orben
