/*
 * Turns CP437 bytes into UTF-8 and shortens CP437 text between words. ToUtf8 maps each byte
 * through ToUnicode and appends its code point; CutAtWord picks the cut and leaves brackets and
 * trailing blanks to WithoutOpenBracket. Cutting counts bytes as screen cells, so it must come
 * before ToUtf8.
 */
#include "base/cp437.hpp"

namespace cp437 {

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // Three bytes, as for the box-drawing characters: U+2502 becomes E2 94 82.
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
    // A blank just past the room ends a word that fits whole.
    if (cp437Text[width] == ' ') return WithoutOpenBracket(cp437Text.substr(0, width));
    const std::size_t blank = cp437Text.rfind(' ', width);
    // Leading blanks alone are no place to cut, or nothing would remain: " Farben" at width 4
    // gives " Far".
    if (blank != std::string_view::npos && cp437Text.find_first_not_of(' ') < blank)
        return WithoutOpenBracket(cp437Text.substr(0, blank));
    return std::string(cp437Text.substr(0, width));  // one word wider than the room
}

std::string WithoutOpenBracket(std::string_view text) {
    std::size_t open = std::string_view::npos;
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only the outermost open bracket is remembered, so "a (b (c)" is cut before "(b"; a ')'
        // without an opening one is ignored.
        if (text[i] == '(' && depth++ == 0) open = i;
        if (text[i] == ')' && depth > 0 && --depth == 0) open = std::string_view::npos;
    }
    // Only a bracket after a blank starts a group the cut may drop whole.
    if (open != std::string_view::npos && open > 0 && text[open - 1] == ' ' &&
        text.find_first_not_of(' ') < open)
        text = text.substr(0, open);
    // A text of blanks only becomes empty.
    const std::size_t end = text.find_last_not_of(' ');
    return std::string(text.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

}  // namespace cp437
