// Where the four settings files live on Windows. The folder the program was
// started in is the user's choice (a console's current folder, a shortcut's
// "Start in", `start /d`, Explorer's folder for a double-click) and is kept,
// unless it is a folder the program must not write: a system folder (the
// Windows folder, Program Files, and every folder below them) or one it
// cannot write. Then the files go beside orben.exe, or where that is no
// better either, into %APPDATA%\ORBEN, and the program says so before the
// title. Pure, and free of the Windows headers, so that every system can
// build and test it; paths are Windows paths in UTF-8.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace orben::windows_start_folder {

// The four settings files, as the program names them.
inline constexpr std::array<const char*, 4> kSettingsFiles = {"farben.col", "time.cfg", "ao40.cfg", "Rotor.cfg"};

// The folders the choice looks at.
struct StartFolders {
    std::string start;                // the current folder at start
    std::string program;              // the folder of orben.exe
    std::string appData;              // %APPDATA%; empty when it is not set
    std::vector<std::string> system;  // the Windows folder, the Program Files folders
};

// What the choice asks of the file system about a folder.
struct FolderProbe {
    // A file can be made in it (a missing folder is made first).
    std::function<bool(const std::string&)> writable;
    // All four files are in it already.
    std::function<bool(const std::string&)> holdsFiles;
};

// Why the files are not in the start folder.
enum class Reason {
    None,          // they are: it is a folder the program may use
    SystemFolder,  // it is a system folder
    NotWritable,   // the program cannot write in it
};

struct FilesFolder {
    std::string folder;
    Reason reason = Reason::None;
    // The start folder is not to be used, and no other folder could be
    // written either: the files stay where they are and changes are not kept.
    bool nowhere = false;
};

// `folder` is `parent` or lies below it, as Windows compares paths: letters
// alike in either case, "/" as "\", a trailing separator ignored.
bool IsWithin(const std::string& folder, const std::string& parent);

// The folder for the files: the start folder where the program may use it
// (one that holds all four files already is used as it is, unwritable or
// not, and is not written to find out),
// else the first usable of the program's folder and %APPDATA%\ORBEN.
FilesFolder ChooseFilesFolder(const StartFolders& folders, const FolderProbe& probe);

// The lines the console shows before the title when the files are not in
// the start folder (CR LF ended, UTF-8); empty when they are.
std::string MovedFilesNote(const std::string& start, const FilesFolder& files);

}  // namespace orben::windows_start_folder
