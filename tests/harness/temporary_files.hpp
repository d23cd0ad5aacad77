// Test kind: support
// The temporary files a write-then-rename leaves when it is cut off: the
// name of the file it writes, a dot and six letters or digits (mkstemp's
// NAME.XXXXXX).
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace orben::test {

inline bool IsTemporaryName(std::string_view name) {
    constexpr std::size_t kSuffix = 7;
    if (name.size() <= kSuffix || name[name.size() - kSuffix] != '.') return false;
    return std::all_of(name.end() - 6, name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
}

// Those in the folder, by name.
inline std::vector<std::string> TemporaryFilesIn(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (IsTemporaryName(name)) names.push_back(name);
    }
    return names;
}

}  // namespace orben::test
