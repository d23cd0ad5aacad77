// The small binary configuration files in the working directory. Failures
// are never reported: a file that cannot be read is treated as missing, and
// a file that cannot be written is left as it is.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orben {

// The whole file, or nullopt when it cannot be opened for reading (missing,
// not a regular file, no permission). Reads at most `limit` bytes.
std::optional<std::string> ReadConfigFile(const std::string& name, std::size_t limit = 4096);

// Creates the file or empties an existing one, then writes the bytes.
// Returns false when that failed; callers go on with the values in memory.
bool WriteConfigFile(const std::string& name, std::string_view bytes);

// Writes the bytes to a temporary file in the same directory and renames it
// over the old one, so the old file stays whole until the new one is.
bool ReplaceConfigFile(const std::string& name, std::string_view bytes);

// Script mode can log every creation and rewrite ("write NAME") to a file.
void SetConfigFileTrace(std::string tracePath);

}  // namespace orben
