#include "platform/terminal_input.hpp"

#include "platform/key_codes.hpp"

namespace orben {

bool KeyInput::Queue(const PcKey& key) {
    if (key.count == 0 || !accepting_) return false;
    if (keys_.size() + key.count > kLimit) return false;
    keys_.insert(keys_.end(), key.bytes.begin(), key.bytes.begin() + static_cast<std::ptrdiff_t>(key.count));
    return true;
}

bool KeyInput::TakeCharacter(char32_t character) {
    if (escapeHeld_) {
        escapeHeld_ = false;
        // Esc with a character right behind it (within the escape delay) is Alt+character.
        if (const auto alt = PcAltKey(character)) return Queue(*alt);
        const bool escape = Queue(PcKey::Plain(keys::kEscape));
        return TakeCharacter(character) || escape;
    }
    if (character == keys::kEscape) {
        escapeHeld_ = true;
        return false;
    }
    return Queue(PcKeyForCharacter(character));
}

bool KeyInput::TakeKeyCode(int keyCode, std::string_view name) {
    const bool escape = EndOfReads();
    return Queue(PcKeyForKeyCode(keyCode, name)) || escape;
}

bool KeyInput::EndOfReads() {
    if (!escapeHeld_) return false;
    escapeHeld_ = false;
    return Queue(PcKey::Plain(keys::kEscape));
}

std::uint8_t KeyInput::Pop() {
    const std::uint8_t key = keys_.front();
    keys_.pop_front();
    return key;
}

}  // namespace orben
