// The language the system's settings give the user, where the system has
// one of its own beside the locale's variables: on Windows the user's UI
// language (English where its primary language is English, else German);
// elsewhere none.
#pragma once

#include <optional>

#include "texts/language.hpp"

namespace orben {

std::optional<Language> SystemUiLanguage();

}  // namespace orben
