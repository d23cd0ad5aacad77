// Any terminal input as records of kind, value and key name: every result
// is at most two key bytes, an extended key is 0 and a code, and a typed
// character comes back as itself or as the CP437 code showing it.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/cp437.hpp"
#include "platform/terminal_keys.hpp"

namespace {

void CheckShape(const orben::PcKey& key) {
    if (key.count > 2) std::abort();
    if (key.count == 2 && key.bytes[0] != 0) std::abort();
    if (key.count == 1 && key.bytes[0] == 0) std::abort();
}

void CheckCharacter(char32_t character) {
    const orben::PcKey key = orben::PcKeyForCharacter(character);
    CheckShape(key);
    if (character == 0) {
        if (key != orben::PcKey::Extended(3)) std::abort();
    } else if (character == 0x7F) {
        if (key != orben::PcKey::Plain(8)) std::abort();
    } else if (character < 0x7F) {
        if (key != orben::PcKey::Plain(static_cast<std::uint8_t>(character))) std::abort();
    } else if (key.count == 1) {
        if (cp437::ToUnicode(key.bytes[0]) != character) std::abort();
    } else if (key.count != 0 || cp437::FromUnicode(character)) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::size_t pos = 0;
    while (pos + 6 <= size) {
        const std::uint8_t kind = data[pos] % 3;
        std::uint32_t value = 0;
        for (int i = 3; i >= 0; --i) value = value << 8 | data[pos + 1 + static_cast<std::size_t>(i)];
        const std::size_t nameLength = std::min<std::size_t>(data[pos + 5], size - pos - 6);
        const std::string_view name(reinterpret_cast<const char*>(data + pos + 6), nameLength);
        pos += 6 + nameLength;
        if (kind == 0) {
            CheckCharacter(static_cast<char32_t>(value));
        } else if (kind == 1) {
            const orben::PcKey key = orben::PcKeyForKeyCode(static_cast<int>(value), name);
            CheckShape(key);
            if (key.count == 1 && key.bytes[0] != 8 && key.bytes[0] != 13) std::abort();
        } else if (const auto alt = orben::PcAltKey(static_cast<char32_t>(value))) {
            if (alt->count != 2 || alt->bytes[0] != 0 || alt->bytes[1] == 0) std::abort();
        }
    }
    return 0;
}
