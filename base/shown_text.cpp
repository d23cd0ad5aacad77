/*
 * Copies text byte by byte, writing control bytes as visible hex escapes.
 */
#include "base/shown_text.hpp"

namespace orben {

std::string ShownText(std::string_view text) {
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        // Unsigned, since a signed char would make UTF-8 bytes negative and escape them.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) {
            shown += c;
            continue;
        }
        shown += "\\x";
        shown += kHexDigits[byte >> 4];
        shown += kHexDigits[byte & 0x0F];
    }
    return shown;
}

}  // namespace orben
