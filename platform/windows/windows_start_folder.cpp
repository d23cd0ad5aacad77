/*
 * Settles which folder takes the settings files and words the German notice for when that is not
 * the start folder. ChooseFilesFolder compares paths through IsWithin and leaves the disk
 * questions to the caller's FolderProbe. The reason and the nowhere flag it sets then select the
 * sentences in MovedFilesNote.
 */
#include "platform/windows/windows_start_folder.hpp"

namespace orben::windows_start_folder {
namespace {

// A path as Windows compares it: "\" for "/", no trailing separator, ASCII
// letters in lower case (the system folders' names are ASCII).
std::string Comparable(const std::string& path) {
    std::string text = path;
    // Bytes of multi-byte UTF-8 characters lie outside both tests and pass unchanged, so "Ä" and
    // "ä" stay different.
    for (char& c : text) {
        if (c == '/') c = '\\';
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    while (!text.empty() && text.back() == '\\') text.pop_back();
    return text;
}

bool IsSystemFolder(const StartFolders& folders, const std::string& folder) {
    for (const std::string& system : folders.system)
        if (IsWithin(folder, system)) return true;
    return false;
}

std::string Joined(const std::string& folder, const std::string& name) {
    if (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) return folder + name;
    return folder + '\\' + name;
}

}  // namespace

bool IsWithin(const std::string& folder, const std::string& parent) {
    const std::string inner = Comparable(folder);
    const std::string outer = Comparable(parent);
    // An empty parent, or one made only of separators, contains nothing; otherwise every path
    // would match it.
    if (outer.empty() || inner.size() < outer.size() || inner.compare(0, outer.size(), outer) != 0) return false;
    // The prefix must end at a separator: "C:\Windows" holds "c:/windows/temp" but not
    // "C:\WindowsOld".
    return inner.size() == outer.size() || inner[outer.size()] == '\\';
}

FilesFolder ChooseFilesFolder(const StartFolders& folders, const FolderProbe& probe) {
    FilesFolder files{folders.start, Reason::None, false};
    if (IsSystemFolder(folders, folders.start)) {
        files.reason = Reason::SystemFolder;
    } else if (!probe.holdsFiles(folders.start) && !probe.writable(folders.start)) {
        files.reason = Reason::NotWritable;
    } else {
        return files;
    }
    std::vector<std::string> others;
    if (!folders.program.empty()) others.push_back(folders.program);
    if (!folders.appData.empty()) others.push_back(Joined(folders.appData, "ORBEN"));
    for (const std::string& other : others) {
        // The system folder test comes first, so the writable probe, which may create a missing
        // folder, never runs on one.
        if (IsSystemFolder(folders, other) || !probe.writable(other)) continue;
        files.folder = other;
        return files;
    }
    // The folder is still the start folder here, and the reason keeps why it was turned down.
    files.nowhere = true;
    return files;
}

// The start folder is passed separately because files.folder may already name the replacement.
std::string MovedFilesNote(const std::string& start, const FilesFolder& files) {
    if (files.reason == Reason::None) return {};
    std::string note = files.reason == Reason::SystemFolder ? "ORBEN wurde im Systemordner\r\n"
                                                            : "ORBEN wurde im Ordner\r\n";
    note += "    " + start + "\r\n";
    note += files.reason == Reason::SystemFolder ? "gestartet und legt dort keine Dateien an.\r\n"
                                                 : "gestartet und kann dort keine Dateien anlegen.\r\n";
    if (files.nowhere) {
        note += "Auch sonst findet es keinen Ordner, in dem es Dateien anlegen kann.\r\n";
    } else {
        std::string names;
        for (const char* name : kSettingsFiles) names += (names.empty() ? "" : ", ") + std::string(name);
        note += "Die vier Einstellungsdateien (" + names + ")\r\n";
        note += "liegen in\r\n    " + files.folder + "\r\n";
    }
    note += "Weiter mit einer Taste.\r\n";
    return note;
}

}  // namespace orben::windows_start_folder
