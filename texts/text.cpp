/*
 * Measures how many characters a stored text takes when shown, and puts values into a text's "{}"
 * marks from left to right.
 */
#include "texts/text.hpp"

namespace orben {

std::size_t DisplayWidth(std::string_view text, TextEncoding encoding) {
    if (encoding == TextEncoding::Cp437) return text.size();
    std::size_t width = 0;
    // DecodeUtf8 moves pos on, so a pass counts one character, not one byte.
    for (std::size_t pos = 0; pos < text.size(); ++width) cp437::DecodeUtf8(text, pos);
    return width;
}

std::string Filled(std::string_view text, std::initializer_list<std::string_view> values) {
    std::string filled;
    filled.reserve(text.size());
    const std::string_view* value = values.begin();
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t mark = text.find("{}", at);
        // When marks or values run out, the rest is copied unchanged; surplus values are dropped.
        if (mark == std::string_view::npos || value == values.end()) {
            filled += text.substr(at);
            break;
        }
        filled += text.substr(at, mark - at);
        filled += *value++;
        // The search goes on behind the mark, so a "{}" inside a value stays as it is.
        at = mark + 2;
    }
    return filled;
}

}  // namespace orben
