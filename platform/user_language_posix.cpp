#include "platform/user_language.hpp"

namespace orben {

// A Unix system says its language through the locale's variables only.
std::optional<Language> SystemUiLanguage() { return std::nullopt; }

}  // namespace orben
