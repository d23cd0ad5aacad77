/*
 * Reads a program file whole into a string and walks its headers and resource tree by byte
 * offsets, then decodes two kinds of resource from their bytes. The section table translates the
 * addresses in the headers into file offsets. Number reads past the end give 0, which the walkers
 * treat as no entries or an unsuitable block. The two parsers take the bytes of a single resource,
 * such as those the file reader returns, and do not need the file itself.
 */
#include "pe_resources.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace orben::test {
namespace {

// Little-endian numbers at an offset; 0 past the end.
std::uint32_t Word32(const std::string& bytes, std::size_t at) {
    if (at + 4 > bytes.size()) return 0;
    std::uint32_t value = 0;
    // Starts at the highest byte and shifts it up: the bytes 78 56 34 12 become 0x12345678. The
    // cast to unsigned char keeps bytes from 0x80 up from being sign-extended over the rest.
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}
std::uint16_t Word16(const std::string& bytes, std::size_t at) {
    if (at + 2 > bytes.size()) return 0;
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      static_cast<unsigned char>(bytes[at + 1]) << 8);
}

// A stretch of the loaded program: where it lies in memory, how long it is, and where its bytes
// start in the file.
struct Section {
    std::uint32_t address, size, fileOffset;
};

// The resource directory's entries, one level: id and offset, with the
// subdirectory bit of the offset kept.
std::vector<std::pair<std::uint32_t, std::uint32_t>> Entries(const std::string& bytes, std::size_t directory) {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> entries;
    const std::size_t named = Word16(bytes, directory + 12);
    const std::size_t numbered = Word16(bytes, directory + 14);
    // Entries with names come first in the table, so starting at their count leaves just the
    // numeric ones. With 1 named and 2 numbered, the entries read lie at directory + 24 and + 32,
    // after the 16-byte header and one 8-byte entry.
    for (std::size_t i = named; i < named + numbered; ++i) {
        const std::size_t at = directory + 16 + 8 * i;
        if (at + 8 > bytes.size()) break;
        entries.emplace_back(Word32(bytes, at), Word32(bytes, at + 4));
    }
    return entries;
}

constexpr std::uint32_t kSubdirectory = 0x80000000u;

// Takes one UTF-16 unit at a time: 0xA9 becomes C2 A9, and 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& text, std::uint32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | code >> 6);
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | code >> 12);
        text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// A NUL-ended UTF-16 text from `at`; `end` is set past its NUL.
std::string Utf16Text(const std::string& bytes, std::size_t at, std::size_t limit, std::size_t& end) {
    std::string text;
    // A text without a NUL ends at the limit, so a key or value cannot run on into the bytes after
    // its block.
    while (at + 2 <= limit) {
        const std::uint16_t unit = Word16(bytes, at);
        at += 2;
        if (unit == 0) break;
        AppendUtf8(text, unit);
    }
    end = at;
    return text;
}

// Rounds up to a multiple of four: 5 gives 8, and 8 stays 8. Values and child blocks start on such
// offsets, counted from the start of the resource.
std::size_t Aligned(std::size_t at) { return (at + 3) & ~std::size_t{3}; }

// One block of version information (key, value, children), recursively:
// strings land in `info.strings`, the fixed part in the version numbers.
void ReadBlock(const std::string& bytes, std::size_t at, std::size_t limit, VersionInformation& info, bool& fixed) {
    const std::size_t length = Word16(bytes, at);
    const std::size_t valueLength = Word16(bytes, at + 2);
    const bool text = Word16(bytes, at + 4) == 1;
    // A child can claim no more than its parent holds, because the parent passes its own end as
    // the limit.
    const std::size_t end = std::min(at + length, limit);
    if (length < 6 || end > bytes.size()) return;
    std::size_t keyEnd = 0;
    const std::string key = Utf16Text(bytes, at + 6, end, keyEnd);
    std::size_t value = Aligned(keyEnd);
    // Text values give their length in 16-bit units, binary ones in bytes: a text value of length
    // 5 occupies 10 bytes.
    const std::size_t valueBytes = text ? valueLength * 2 : valueLength;
    // The fixed part is 52 bytes long and opens with this signature; without both checks other
    // bytes could be taken for version numbers.
    if (key == "VS_VERSION_INFO" && valueBytes >= 52 && Word32(bytes, value) == 0xFEEF04BDu) {
        // Two 32-bit halves hold four 16-bit numbers, high word first: 0x00010002 and 0x00030004
        // give 1, 2, 3, 4.
        const auto numbers = [&](std::size_t high) {
            const std::uint32_t ms = Word32(bytes, value + high);
            const std::uint32_t ls = Word32(bytes, value + high + 4);
            return std::array<std::uint16_t, 4>{static_cast<std::uint16_t>(ms >> 16), static_cast<std::uint16_t>(ms),
                                                static_cast<std::uint16_t>(ls >> 16), static_cast<std::uint16_t>(ls)};
        };
        info.fileVersion = numbers(8);
        info.productVersion = numbers(16);
        fixed = true;
    } else if (text && valueBytes > 0) {
        std::size_t ignored = 0;
        // Strings from all tables share one map, so a key found again in a later table replaces
        // the earlier value.
        info.strings[key] = Utf16Text(bytes, value, std::min(value + valueBytes, end), ignored);
    }
    // Blocks that only group others have no value and get here directly; their strings are reached
    // through this recursion.
    for (std::size_t child = Aligned(value + valueBytes); child + 6 <= end;) {
        const std::size_t childLength = Word16(bytes, child);
        // A zero length would leave `child` where it is and the loop would never end.
        if (childLength == 0) break;
        ReadBlock(bytes, child, end, info, fixed);
        child = Aligned(child + childLength);
    }
}

}  // namespace

std::vector<PeResource> ReadPeResources(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that cannot be opened leaves the string empty and ends here too. The offset of the PE
    // header is stored at 0x3C, so anything shorter than 0x40 bytes cannot hold it.
    if (bytes.size() < 0x40 || bytes.compare(0, 2, "MZ") != 0) return {};
    const std::size_t pe = Word32(bytes, 0x3C);
    // The explicit length of 4 keeps the two NULs in the comparison; a plain literal would stop at
    // "PE".
    if (bytes.compare(pe, 4, std::string("PE\0\0", 4)) != 0) return {};
    const std::size_t sections = Word16(bytes, pe + 6);
    const std::size_t optional = pe + 24;
    const std::size_t optionalSize = Word16(bytes, pe + 20);
    // The data directories: at 96 in a 32-bit optional header, 112 in a 64-bit one; the third is the resources'.
    const std::size_t directories = optional + (Word16(bytes, optional) == 0x20B ? 112 : 96);
    const std::uint32_t resourceAddress = Word32(bytes, directories + 2 * 8);
    if (resourceAddress == 0) return {};
    std::vector<Section> table;
    for (std::size_t i = 0; i < sections; ++i) {
        // Section headers are 40 bytes each and follow the optional header, whose size varies and
        // is therefore read from the file.
        const std::size_t at = optional + optionalSize + 40 * i;
        // The size in memory and the size in the file may differ; the larger one is used so an
        // address inside either is found.
        table.push_back({Word32(bytes, at + 12), std::max(Word32(bytes, at + 8), Word32(bytes, at + 16)),
                         Word32(bytes, at + 20)});
    }
    // With a section at address 0x3000 stored at 0x1200 in the file, address 0x3010 gives 0x1210.
    // An address in no section gives the end of the file, where number reads yield 0 and a
    // resource with any bytes fails the size check below.
    const auto fileOffset = [&](std::uint32_t address) -> std::size_t {
        for (const Section& section : table)
            if (address >= section.address && address < section.address + section.size)
                return section.fileOffset + (address - section.address);
        return bytes.size();
    };
    const std::size_t root = fileOffset(resourceAddress);
    std::vector<PeResource> resources;
    // The tree has three levels: type, id and language. Directory offsets count from the root of
    // the resources, whereas the data entry at the bottom holds a program address that has to go
    // through the section table.
    for (const auto& [type, types] : Entries(bytes, root)) {
        if ((types & kSubdirectory) == 0) continue;
        for (const auto& [id, ids] : Entries(bytes, root + (types & ~kSubdirectory))) {
            if ((ids & kSubdirectory) == 0) continue;
            for (const auto& [language, data] : Entries(bytes, root + (ids & ~kSubdirectory))) {
                if ((data & kSubdirectory) != 0) continue;
                const std::size_t entry = root + data;
                const std::size_t at = fileOffset(Word32(bytes, entry));
                const std::size_t size = Word32(bytes, entry + 4);
                if (at + size > bytes.size()) continue;
                resources.push_back({type, id, language, bytes.substr(at, size)});
            }
        }
    }
    return resources;
}

std::optional<VersionInformation> ParseVersionInformation(const std::string& bytes) {
    VersionInformation info;
    bool fixed = false;
    ReadBlock(bytes, 0, bytes.size(), info, fixed);
    // Strings alone do not count: without the fixed part the version numbers would be zeros that
    // nobody wrote.
    if (!fixed) return std::nullopt;
    return info;
}

std::vector<IconEntry> ParseIconGroup(const std::string& bytes) {
    std::vector<IconEntry> entries;
    // Type 1 marks icons; a cursor group has the same layout with type 2.
    if (Word16(bytes, 2) != 1) return entries;
    const std::size_t count = Word16(bytes, 4);
    // The count is held against the bytes present: 34 bytes that claim 3 images yield 2, since 6 +
    // 14 * 2 = 34. The width is one byte, which is why 256 has to be written as 0.
    for (std::size_t i = 0; i < count && 6 + 14 * (i + 1) <= bytes.size(); ++i) {
        const std::size_t at = 6 + 14 * i;
        const int width = static_cast<unsigned char>(bytes[at]);
        entries.push_back({width == 0 ? 256 : width, Word16(bytes, at + 12), Word32(bytes, at + 8)});
    }
    return entries;
}

}  // namespace orben::test
