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

void MouseStates::Take(int column, int row, unsigned pressed, unsigned released) {
    // A release where the pointer already is moves nothing: a position set
    // by the program in the meantime stands.
    if (pressed != 0 || column != mouse_.column || row != mouse_.row) ++mouse_.moves;
    mouse_.column = column;
    mouse_.row = row;
    mouse_.buttons = (mouse_.buttons | pressed) & ~released;
    // Movements with the same buttons down merge into the latest state.
    if (!unseen_.empty() && unseen_.back().buttons == mouse_.buttons)
        unseen_.back() = mouse_;
    else
        unseen_.push_back(mouse_);
    if (unseen_.size() > kStateLimit) unseen_.pop_front();
    news_ = true;
}

MouseReport MouseStates::Poll(std::int64_t nowMilliseconds) {
    if (nowMilliseconds - lastPoll_ > kPollingMilliseconds && unseen_.size() > 1)
        unseen_.erase(unseen_.begin(), unseen_.end() - 1);
    lastPoll_ = nowMilliseconds;
    if (unseen_.empty()) return mouse_;
    const MouseReport next = unseen_.front();
    unseen_.pop_front();
    news_ = !unseen_.empty();
    return next;
}

bool MouseStates::TakeNews() {
    const bool news = news_;
    news_ = false;
    return news;
}

void MouseStates::ForgetButtons() {
    mouse_.buttons = 0;
    unseen_.clear();
}

void MouseStates::Reset() {
    mouse_ = MouseReport{};
    unseen_.clear();
    news_ = false;
}

}  // namespace orben
