#include "texts/text.hpp"


namespace orben {

std::size_t DisplayWidth(std::string_view text, TextEncoding encoding) {
    if (encoding == TextEncoding::Cp437) return text.size();
    std::size_t width = 0;
    for (std::size_t pos = 0; pos < text.size(); ++width) cp437::DecodeUtf8(text, pos);
    return width;
}

std::string Filled(const Text& text, std::initializer_list<std::string_view> values) {
    const std::string_view pattern = Tr(text);
    std::string filled;
    const std::string_view* value = values.begin();
    for (std::size_t pos = 0; pos < pattern.size();) {
        const std::size_t hole = pattern.find("{}", pos);
        filled += pattern.substr(pos, hole == std::string_view::npos ? std::string_view::npos : hole - pos);
        if (hole == std::string_view::npos) break;
        if (value != values.end()) filled += *value++;
        pos = hole + 2;
    }
    return filled;
}

}  // namespace orben
