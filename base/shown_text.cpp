#include "base/shown_text.hpp"

#include "base/cp437.hpp"

namespace orben {
namespace {

void AppendEscaped(std::string& out, std::string_view bytes) {
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        out += "\\x";
        out += kHexDigits[byte >> 4];
        out += kHexDigits[byte & 0x0F];
    }
}

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

}  // namespace

std::string ShownText(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        const auto c = cp437::DecodeUtf8(text, pos);  // a malformed byte moves pos by one
        const std::string_view bytes = text.substr(start, pos - start);
        if (c && !IsControl(*c)) {
            shown += bytes;
        } else {
            AppendEscaped(shown, bytes);
        }
    }
    return shown;
}

}  // namespace orben
