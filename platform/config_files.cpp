#include "platform/config_files.hpp"

#include <cerrno>
#include <utility>
#include <vector>

#include "base/exit_codes.hpp"
#include "platform/file_primitives.hpp"

namespace orben {
namespace {

std::string& TracePath() {
    static std::string path;
    return path;
}

void Trace(const std::string& name) {
    if (TracePath().empty()) return;
    if (const int error = AppendToFile(TracePath(), "write " + name + '\n'))
        throw ProgramEnd(kExitFailure,
                     "kann das Dateiprotokoll nicht in " + TracePath() + " schreiben: " + FileErrorText(error));
}

// The creations held back, in order, while holding.
struct HeldCreations {
    bool holding = false;
    std::vector<std::pair<std::string, std::string>> files;  // name, bytes
};

HeldCreations& Held() {
    static HeldCreations held;
    return held;
}

bool CreateNow(const std::string& name, std::string_view bytes) {
    Trace(name);
    std::string temporary;
    if (files::WriteTemporary(name, bytes, temporary) != 0) return false;
    // Look at what is there only once the file is ready, so that the look
    // and the rename lie close together.
    const files::EntryKind kind = files::KindOf(name);
    if (kind != files::EntryKind::None && kind != files::EntryKind::Link) {
        files::RemoveTemporary(temporary);
        return false;
    }
    return files::MoveOver(temporary, name) == 0;
}

// Creates what is held, in order; holding goes on as it was.
void CreateHeld() {
    HeldCreations& held = Held();
    // Taken out first: a trace line that fails ends the run from inside.
    const auto files = std::exchange(held.files, {});
    for (const auto& [name, bytes] : files) CreateNow(name, bytes);
}

}  // namespace

bool CreateConfigFile(const std::string& name, std::string_view bytes) {
    if (Held().holding) {
        Held().files.emplace_back(name, bytes);
        return true;
    }
    return CreateNow(name, bytes);
}

void HoldConfigFileCreations() { Held().holding = true; }

void CreateHeldConfigFiles() {
    Held().holding = false;
    CreateHeld();
}

bool ReplaceConfigFile(const std::string& name, std::string_view bytes) {
    CreateHeld();
    Trace(name);
    return files::ReplaceWhole(name, bytes) == 0;
}

void SetConfigFileTrace(std::string tracePath) { TracePath() = std::move(tracePath); }

std::string FileErrorText(int error) {
    switch (error) {
        case ENOENT: return "Datei oder Verzeichnis nicht gefunden";
        case ENOTDIR: return "ein Teil des Pfades ist kein Verzeichnis";
        case EISDIR: return "ist ein Verzeichnis";
        case EACCES: return "keine Berechtigung";
        case EPERM: return "nicht erlaubt";
        case ENOSPC: return "kein Platz mehr auf dem Datenträger";
#ifdef EDQUOT
        case EDQUOT: return "Speicherkontingent erschöpft";
#endif
        case EFBIG: return "Datei zu groß";
        case EROFS: return "Dateisystem nur lesbar";
        case EIO: return "Ein-/Ausgabefehler";
        case ENAMETOOLONG: return "Dateiname zu lang";
        case ELOOP: return "zu viele symbolische Verweise";
        case EBUSY: return "Datei belegt";
        case EMFILE:
        case ENFILE: return "zu viele offene Dateien";
        default: return "Systemfehler " + std::to_string(error);
    }
}

}  // namespace orben
