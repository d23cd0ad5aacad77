// Any terminal input: characters, curses key codes with any key name, and
// Esc-prefixed characters. Whatever arrives, the program must get well-formed
// PC key bytes: an extended key is 0 and a second code, and a plain key
// is never 0, which the program would take for the start of an extended key.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "base/cp437.hpp"
#include "platform/terminal_keys.hpp"

namespace {

void CheckWellFormed(const orben::PcKey& key) {
    if (key.count > 2) std::abort();
    if (key.count == 1 && key.bytes[0] == 0) std::abort();
    if (key.count == 2 && key.bytes[0] != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 5) return 0;
    std::uint32_t value = 0;
    std::memcpy(&value, data + 1, 4);
    const std::string_view rest(reinterpret_cast<const char*>(data + 5), size - 5);
    switch (data[0] % 3) {
        case 0: {
            const auto character = static_cast<char32_t>(value);
            const orben::PcKey key = orben::PcKeyForCharacter(character);
            CheckWellFormed(key);
            // A character with a code page 437 code arrives as that code.
            const auto code = cp437::FromUnicode(character);
            if (code && *code != 0 && character != 0x7F && key != orben::PcKey::Plain(*code)) std::abort();
            break;
        }
        case 1:
            CheckWellFormed(orben::PcKeyForKeyCode(static_cast<int>(value), rest));
            break;
        default:
            if (const auto key = orben::PcAltKey(static_cast<char32_t>(value))) {
                CheckWellFormed(*key);
                if (key->count != 2) std::abort();
            }
            break;
    }
    return 0;
}
