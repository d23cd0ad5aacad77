// The folder of the user's own data (the measured cores), and the few folder
// calls its files need beside those of config_files.hpp. Errors are errno
// values on every system, as there, so that FileErrorText describes them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orben {

// $XDG_DATA_HOME/orben where that is an absolute path, else
// $HOME/.local/share/orben (Linux and the other POSIX systems);
// %APPDATA%\ORBEN on Windows; /data/orben in the browser, inside the folder
// the page keeps in the browser's storage. Empty where the environment
// names no such folder.
std::string UserDataFolder();

// `folder` + the separator + `name`.
std::string InFolder(const std::string& folder, const std::string& name);

// The path made absolute against the current folder; as it is where that fails.
std::string AbsolutePath(const std::string& path);

// Makes the folder and the parents it lacks; a folder made here is the
// owner's alone (0700 on POSIX). 0 or the error number.
int MakeFolders(const std::string& folder);

struct FolderListing {
    int error = 0;                   // 0, or why the folder cannot be read (ENOENT: there is none)
    std::vector<std::string> files;  // the names of its regular files, sorted
};
FolderListing FilesIn(const std::string& folder);

// Removes a file. 0 or the error number.
int RemoveFile(const std::string& path);

// The size of a regular file; none for anything else or where it cannot be
// looked at.
std::optional<std::uintmax_t> RegularFileSize(const std::string& path);

}  // namespace orben
