// The resources of a Windows program (a PE file), read as Windows reads
// them, for tests of what a build carries: its icon and version information.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orben::test {

struct PeResource {
    std::uint32_t type = 0;  // 3 an icon image, 14 an icon group, 16 version information
    std::uint32_t id = 0;
    std::uint32_t language = 0;
    std::string bytes;
};

// The resources with numeric type and id; empty where the file is no PE
// file or holds none.
std::vector<PeResource> ReadPeResources(const std::filesystem::path& file);

// A version information resource: the fixed part's four numbers of the file
// and product version, and the strings of its string tables (UTF-8).
struct VersionInformation {
    std::array<std::uint16_t, 4> fileVersion{};
    std::array<std::uint16_t, 4> productVersion{};
    std::map<std::string, std::string> strings;
};
std::optional<VersionInformation> ParseVersionInformation(const std::string& bytes);

// An icon group's images: width in pixels (256 for 0) and the id of its
// icon resource.
struct IconEntry {
    int width = 0;
    std::uint32_t id = 0;
    std::uint32_t size = 0;
};
std::vector<IconEntry> ParseIconGroup(const std::string& bytes);

}  // namespace orben::test
