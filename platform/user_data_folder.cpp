/*
 * Derives the user's data folder from the environment and wraps the std::filesystem calls for
 * making folders, listing, removing and measuring files. UserDataFolder only builds a path, and
 * nothing exists there until MakeFolders is called. Failures arrive as error_code values, which
 * ErrorNumber turns into errno numbers for the functions that report a reason.
 */
#include "platform/user_data_folder.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace orben {
namespace {

namespace fs = std::filesystem;

// The errno value of a failure; EIO where the system's code has none.
int ErrorNumber(const std::error_code& error) {
    if (!error) return 0;
    // Windows reports its own codes; the default condition maps those with a portable counterpart
    // to errno values, such as file not found to ENOENT.
    const std::error_condition condition = error.default_error_condition();
    return condition.category() == std::generic_category() ? condition.value() : EIO;
}

// Unset and empty variables give the same result, so callers test only for empty.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

}  // namespace

std::string UserDataFolder() {
#if defined(__EMSCRIPTEN__)
    return "/data/orben";  // the page mounts /data on its IndexedDB (web/orben-page.js)
#elif defined(_WIN32)
    const std::string appData = Environment("APPDATA");
    return appData.empty() ? std::string() : InFolder(appData, "ORBEN");
#else
    // A relative XDG_DATA_HOME is to be ignored.
    const std::string data = Environment("XDG_DATA_HOME");
    if (!data.empty() && data.front() == '/') return InFolder(data, "orben");
    const std::string home = Environment("HOME");
    return home.empty() ? std::string() : InFolder(home, ".local/share/orben");
#endif
}

std::string InFolder(const std::string& folder, const std::string& name) {
#ifdef _WIN32
    constexpr char kSeparator = '\\';
#else
    constexpr char kSeparator = '/';
#endif
    // Avoids a doubled separator. An empty folder would give a path at the root, which is why
    // UserDataFolder checks for empty first.
    if (!folder.empty() && (folder.back() == '/' || folder.back() == kSeparator)) return folder + name;
    return folder + kSeparator + name;
}

std::string AbsolutePath(const std::string& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}

int MakeFolders(const std::string& folder) {
    std::error_code error;
    // The folders to be made, from the one asked up to the first that is there.
    std::vector<fs::path> missing;
    // Has to run before the folders are made, as afterwards new and old ones look alike. For a/b/c
    // with only a present, it collects a/b/c and a/b, and a keeps its permissions.
    for (fs::path at = fs::path(folder).lexically_normal(); !at.empty() && !fs::exists(at, error);
         at = at.parent_path()) {
        missing.push_back(at);
        // A root is its own parent, so without this a missing root would loop forever.
        if (at == at.parent_path()) break;
    }
    fs::create_directories(folder, error);
    // An error does not count if the folder is there in the end.
    if (error && !fs::is_directory(folder)) return ErrorNumber(error);
    for (const fs::path& made : missing) {
        std::error_code ignored;  // a folder a system cannot restrict is still a folder
        fs::permissions(made, fs::perms::owner_all, fs::perm_options::replace, ignored);
    }
    return 0;
}

FolderListing FilesIn(const std::string& folder) {
    FolderListing listing;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        std::error_code kind;
        // A failed look at one entry merely leaves it out; only a failure of the iteration itself
        // fails the listing.
        if (entry->is_regular_file(kind)) listing.files.push_back(entry->path().filename().string());
    }
    if (error) {
        listing.error = ErrorNumber(error);
        // Drops the names read so far, so a partial list never passes for a complete one.
        listing.files.clear();
        return listing;
    }
    std::sort(listing.files.begin(), listing.files.end());
    return listing;
}

int RemoveFile(const std::string& path) {
    std::error_code error;
    // remove answers false without an error when nothing was there, which is reported as ENOENT.
    if (!fs::remove(path, error) && !error) return ENOENT;
    return ErrorNumber(error);
}

std::optional<std::uintmax_t> RegularFileSize(const std::string& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) return std::nullopt;
    return size;
}

}  // namespace orben
