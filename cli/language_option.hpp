// The language option of every command: `--lang de|en` (or `--lang=en`).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/result.hpp"
#include "texts/language.hpp"

namespace orben {

// Takes `--lang NAME` or `--lang=NAME` out of the arguments, wherever it
// stands before a lone "--"; nullopt where none is given. Fails (exit code
// 2, the choices named) for an unknown name, a missing value or a second
// --lang.
Result<std::optional<Language>> TakeLanguageOption(std::vector<std::string>& arguments);

// The language a command word asks for: EN or DE among the first five
// words, upper-cased and cut to three characters, as the other command
// words count; the last of them decides.
std::optional<Language> LanguageOfCommandWords(const std::vector<std::string>& words);

// The language of the user's environment: the locale's variables as data
// (LC_ALL, then LC_MESSAGES, then LANG); where none is set, the system's
// own setting (on Windows the user's UI language).
Language LanguageOfEnvironment();

}  // namespace orben
