#include "english_checks.hpp"

namespace orben::test {

namespace {

// A letter of a word: an ASCII letter or a byte of a UTF-8 sequence (ä, ß).
bool InWord(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x80 || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
}

}  // namespace

std::vector<std::string> WordsIn(const std::string& text, const std::vector<std::string>& words) {
    std::vector<std::string> found;
    for (const std::string& word : words)
        for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
            const bool startsWord = at == 0 || !InWord(text[at - 1]);
            const std::size_t end = at + word.size();
            if (startsWord && (end == text.size() || !InWord(text[end]))) {
                found.push_back(word);
                break;
            }
        }
    return found;
}

}  // namespace orben::test
