// Writing a whole output file the user named (a picture, a report): the
// bytes go to a temporary file beside it, which is renamed over the name
// only once it is complete, so a failed write never leaves half a file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orben {

// Nullopt when written; otherwise why not, in German ("das Verzeichnis
// fehlt", "keine Schreibberechtigung", ...).
std::optional<std::string> WriteOutputFile(const std::string& path, std::string_view bytes);

}  // namespace orben
