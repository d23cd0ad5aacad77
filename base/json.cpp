/*
 * Builds JSON as plain strings: the number and string writers return finished fragments, which
 * JsonArray and JsonObject::Raw join with commas without checking them.
 */
#include "base/json.hpp"

#include <cmath>

#include "base/decimal_text.hpp"

namespace orben {

std::string JsonNumber(double value) {
    if (!std::isfinite(value)) return "null";
    return ShortestText(value);
}

std::string JsonString(std::string_view utf8) {
    std::string text = "\"";
    for (const char c : utf8) {
        // Unsigned, since UTF-8 bytes from 0x80 on could be negative as char and be taken for
        // control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            text += '\\';
            text += c;
        } else if (byte < 0x20) {
            constexpr char kHex[] = "0123456789abcdef";
            text += "\\u00";
            text += kHex[byte >> 4];
            text += kHex[byte & 0xF];
        } else {
            text += c;
        }
    }
    return text + "\"";
}

std::string JsonArray(const std::vector<std::string>& items) {
    std::string text = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += ',';
        text += items[i];
    }
    return text + "]";
}

JsonObject& JsonObject::Raw(std::string_view key, std::string_view json) {
    // An empty body means the first member; a repeated key is simply added again.
    if (!body_.empty()) body_ += ',';
    body_ += JsonString(key);
    body_ += ':';
    body_ += json;
    return *this;
}

}  // namespace orben
