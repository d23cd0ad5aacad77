/*
 * Creates and rewrites files by name, logs each attempt when a trace path is set, and turns error
 * numbers into message texts. While holding is on, CreateConfigFile only queues name and bytes in
 * a static record; CreateHeldConfigFiles or the next ReplaceConfigFile empties that queue in
 * order. The writing itself is left to the files:: primitives, whose error numbers become a plain
 * bool for the caller.
 */
#include "platform/config_files.hpp"

#include <cerrno>
#include <utility>
#include <vector>

#include "base/exit_codes.hpp"
#include "platform/file_primitives.hpp"
#include "texts/cli_texts.hpp"

namespace orben {
namespace {

std::string& TracePath() {
    static std::string path;
    return path;
}

void Trace(const std::string& name) {
    if (TracePath().empty()) return;
    // Callers trace before they write, so a failed log line ends the run with the named file still
    // untouched.
    if (const int error = AppendToFile(TracePath(), "write " + name + '\n'))
        throw ProgramEnd(kExitFailure, TrString(cli_texts::kTraceNotWritten) + TracePath() +
                                           TrString(cli_texts::kWriteBecause) + FileErrorText(error));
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

// The trace line comes first and so records an attempt: it is there even when the creation is then
// refused.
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
    // The results are dropped, since CreateConfigFile already answered true when it queued these.
    for (const auto& [name, bytes] : files) CreateNow(name, bytes);
}

}  // namespace

bool CreateConfigFile(const std::string& name, std::string_view bytes) {
    if (Held().holding) {
        // Copies the viewed bytes, so the caller's buffer need not live until the queue is
        // emptied.
        Held().files.emplace_back(name, bytes);
        return true;
    }
    return CreateNow(name, bytes);
}

void HoldConfigFileCreations() { Held().holding = true; }

void CreateHeldConfigFiles() {
    // Cleared before the queue is emptied, so holding is off even when a trace failure throws out
    // of CreateHeld.
    Held().holding = false;
    CreateHeld();
}

bool ReplaceConfigFile(const std::string& name, std::string_view bytes) {
    // Keeps trace and disk in the order of the calls. Holding stays on, so later creations queue
    // again.
    CreateHeld();
    Trace(name);
    return files::ReplaceWhole(name, bytes) == 0;
}

void SetConfigFileTrace(std::string tracePath) { TracePath() = std::move(tracePath); }

std::string FileErrorText(int error) {
    switch (error) {
        case ENOENT: return TrString(cli_texts::kFileNotFound);
        case ENOTDIR: return TrString(cli_texts::kPathNotFolder);
        case EISDIR: return TrString(cli_texts::kIsAFolder);
        case EACCES: return TrString(cli_texts::kNoPermission);
        case EPERM: return TrString(cli_texts::kNotAllowed);
        case ENOSPC: return TrString(cli_texts::kDiskFull);
#ifdef EDQUOT
        case EDQUOT: return TrString(cli_texts::kQuotaExceeded);
#endif
        case EFBIG: return TrString(cli_texts::kFileTooLarge);
        case EROFS: return TrString(cli_texts::kReadOnlyFileSystem);
        case EIO: return TrString(cli_texts::kInputOutputError);
        case ENAMETOOLONG: return TrString(cli_texts::kNameTooLong);
        case EINVAL: return TrString(cli_texts::kBadFileName);
        case EPIPE: return TrString(cli_texts::kPipeHasNoReader);
        case ELOOP: return TrString(cli_texts::kTooManyLinks);
        case EBUSY: return TrString(cli_texts::kFileBusy);
        case EMFILE:
        case ENFILE: return TrString(cli_texts::kTooManyOpenFiles);
        default: return TrString(cli_texts::kSystemError) + std::to_string(error);
    }
}

}  // namespace orben
