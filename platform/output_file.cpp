#include "platform/output_file.hpp"

#include <cerrno>

#include "platform/config_files.hpp"

namespace orben {

namespace {

std::string Reason(int error) {
    switch (error) {
        case ENOENT: return "das Verzeichnis fehlt";
        case ENOTDIR: return "ein Teil des Pfads ist kein Verzeichnis";
        case EACCES:
        case EPERM: return "keine Schreibberechtigung";
        case EISDIR: return "der Name ist ein Verzeichnis";
        case EROFS: return "das Dateisystem ist nur lesbar";
        case ENOSPC: return "kein Platz mehr auf dem Datenträger";
#ifdef EDQUOT
        case EDQUOT: return "das Kontingent ist erschöpft";
#endif
        case ENAMETOOLONG: return "der Name ist zu lang";
        case EIO: return "Ein-/Ausgabefehler";
        default: return "Systemfehler " + std::to_string(error);
    }
}

}  // namespace

std::optional<std::string> WriteOutputFile(const std::string& path, std::string_view bytes) {
    if (path.empty()) return "der Name ist leer";
    if (const int error = WriteFileWhole(path, bytes)) return Reason(error);
    return std::nullopt;
}

}  // namespace orben
