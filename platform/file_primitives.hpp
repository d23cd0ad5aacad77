// The file calls to the operating system that the configuration files and
// the outputs of script mode are made of. Each system has its own variant
// (file_primitives_posix.cpp, file_primitives_windows.cpp), which also
// defines the primitives config_files.hpp declares: ReadConfigFile,
// ConfigFileReadOnly, WriteFileWhole, AppendToFile and ReadWholeFile. Errors are errno values
// on every system, so that one text describes each.
#pragma once

#include <string>
#include <string_view>

#include "platform/config_files.hpp"

namespace orben::files {

enum class EntryKind { None, Link, File, Other };

// What the name is, without following a link.
EntryKind KindOf(const std::string& path);

// A temporary file beside `path`, holding `bytes`, flushed to the disk and
// closed; its name in `temporary`. Where `path` is a regular file, the
// temporary file takes its permissions (POSIX; Windows files have none but
// the read-only mark), so that the file keeps them when replaced. On failure
// nothing of it is left.
int WriteTemporary(const std::string& path, std::string_view bytes, std::string& temporary);

// Moves the finished temporary file to its name, replacing what is there;
// on failure the temporary file is removed.
int MoveOver(const std::string& temporary, const std::string& path);

void RemoveTemporary(const std::string& temporary);

// Removes the temporary file WriteTemporary has made and MoveOver has not
// yet moved, if any: for a signal that ends the program meanwhile (POSIX;
// async-signal-safe).
void RemoveTemporaryInFlight();

inline int ReplaceWhole(const std::string& path, std::string_view bytes) {
    std::string temporary;
    if (const int error = WriteTemporary(path, bytes, temporary)) return error;
    return MoveOver(temporary, path);
}

}  // namespace orben::files
