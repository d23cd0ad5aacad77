// Files: the small binary configuration files in the working directory, and
// the outputs and logs of script mode. Every file that is written whole goes
// to a temporary file beside it first, so that a failure never leaves a
// half-written file behind.
//
// The configuration files report no failure to the user: a file that cannot
// be read is treated as missing, and a file that cannot be written is left as
// it is; the program goes on with the values in memory.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orben {

// The whole file, or nullopt when it cannot be opened for reading (missing,
// not a regular file, no permission). Reads at most `limit` bytes.
std::optional<std::string> ReadConfigFile(const std::string& name, std::size_t limit = 4096);

// Creates the file where there is none: nothing, or a symbolic link, which is
// replaced rather than written through. An entry of any other kind (a file
// that could not be read, a directory) is left alone. Returns false when the
// file was not created.
bool CreateConfigFile(const std::string& name, std::string_view bytes);

// Writes the bytes as the new content of the file, replacing what is there;
// the file keeps its permissions. Creations held back are made first.
bool ReplaceConfigFile(const std::string& name, std::string_view bytes);

// From now on CreateConfigFile only notes each file (and returns true),
// so that start-up need not wait for the disk before the first frame.
// CreateHeldConfigFiles then creates them in the order they were noted,
// as CreateConfigFile would have, and ends the holding.
void HoldConfigFileCreations();
void CreateHeldConfigFiles();

// True when the name is a regular file its owner may not write (on Windows:
// one marked read-only), a file protected on purpose, to be left as it is.
bool ConfigFileReadOnly(const std::string& name);

// Script mode logs every creation and rewrite ("write NAME") to this file.
// A log line that cannot be written ends the run (ProgramEnd, exit code 1).
void SetConfigFileTrace(std::string tracePath);

// ---- primitives; each returns 0 or the error number of what failed

// Writes `bytes` to a temporary file in the directory of `path`, syncs it and
// renames it over `path`; a file replaced so keeps its permissions. On failure
// nothing of it is left and `path` stays as it was. A pipe or a device at
// `path` is written into instead.
int WriteFileWhole(const std::string& path, std::string_view bytes);

// Appends `line` to the file, creating it. The line goes in whole or not at
// all; a file created for it is removed again when it could not be written.
int AppendToFile(const std::string& path, std::string_view line);

enum class ReadOutcome { Read, Failed, Directory, TooLarge };
struct FileContents {
    ReadOutcome outcome = ReadOutcome::Failed;
    std::string bytes;
    int error = 0;  // for Failed
};
// Reads a whole file, a device or a pipe up to `limit` bytes; anything that
// holds more is TooLarge, and no more than limit + 1 bytes are ever held.
FileContents ReadWholeFile(const std::string& path, std::size_t limit);

// Why a file operation failed, in German, for messages to the user.
std::string FileErrorText(int error);

}  // namespace orben
