#include "texts/text.hpp"

namespace orben {

std::size_t DisplayWidth(std::string_view text, TextEncoding encoding) {
    if (encoding == TextEncoding::Cp437) return text.size();
    std::size_t width = 0;
    for (std::size_t pos = 0; pos < text.size(); ++width) cp437::DecodeUtf8(text, pos);
    return width;
}

}  // namespace orben
