#include "texts/text.hpp"

#include <map>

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

std::string_view TrScreen(const Text& text) {
    // Keyed by the UTF-8 text, which lives as long as the program.
    static std::map<std::string_view, std::string> converted;
    const std::string_view utf8 = Tr(text);
    auto it = converted.find(utf8);
    if (it == converted.end()) {
        std::string bytes;
        for (std::size_t pos = 0; pos < utf8.size();) {
            const auto c = cp437::DecodeUtf8(utf8, pos);
            const auto code = c ? cp437::FromUnicode(*c) : std::nullopt;
            bytes += code ? static_cast<char>(*code) : '?';
        }
        it = converted.emplace(utf8, std::move(bytes)).first;
    }
    return it->second;
}

}  // namespace orben
