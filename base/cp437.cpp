#include "base/cp437.hpp"

namespace cp437 {

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string ToUtf8(std::string_view cp437Text) {
    std::string out;
    out.reserve(cp437Text.size() * 2);
    for (const char ch : cp437Text) AppendUtf8(out, ToUnicode(static_cast<std::uint8_t>(ch)));
    return out;
}

std::string CutAtWord(std::string_view cp437Text, std::size_t width) {
    if (cp437Text.size() <= width) return std::string(cp437Text);
    std::size_t cut = width;
    // A blank just past the room ends a word that fits whole.
    if (cp437Text[width] != ' ') {
        const std::size_t blank = cp437Text.rfind(' ', width);
        if (blank != std::string_view::npos && cp437Text.find_first_not_of(' ') < blank) cut = blank;
    }
    const std::size_t end = cut == 0 ? std::string_view::npos : cp437Text.find_last_not_of(' ', cut - 1);
    return std::string(cp437Text.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

}  // namespace cp437
