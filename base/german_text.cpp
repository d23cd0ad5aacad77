/*
 * Upper-cases CP437 text one byte at a time, so a character keeps its single cell.
 */
#include "base/german_text.hpp"

#include "base/cp437.hpp"

namespace orben {

std::uint8_t UpCaseGerman(std::uint8_t c) {
    if (c >= 'a' && c <= 'z') return static_cast<std::uint8_t>(c - 'a' + 'A');
    // Both strings pair up by position: ä at 0 gives Ä. Bytes not listed, ß among them, pass
    // unchanged.
    static constexpr std::string_view kLower = "äüö"_cp;
    static constexpr std::string_view kUpper = "ÄÜÖ"_cp;
    const auto at = kLower.find(static_cast<char>(c));
    return at == std::string_view::npos ? c : static_cast<std::uint8_t>(kUpper[at]);
}

std::string UpperText(std::string_view text) {
    std::string result(text.substr(0, 80));
    for (char& c : result) c = static_cast<char>(UpCaseGerman(static_cast<std::uint8_t>(c)));
    return result;
}

}  // namespace orben
