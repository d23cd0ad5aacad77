#include "platform/terminal_input.hpp"

namespace orben {

bool KeyQueue::Push(const PcKey& key) {
    if (key.count == 0 || keys_.size() + key.count > kLimit) return false;
    keys_.insert(keys_.end(), key.bytes.begin(), key.bytes.begin() + static_cast<std::ptrdiff_t>(key.count));
    return true;
}

std::uint8_t KeyQueue::Pop() {
    const std::uint8_t key = keys_.front();
    keys_.pop_front();
    return key;
}

void MouseStates::Take(const MouseEvent& event, bool duringWait) {
    const unsigned before = mouse_.buttons;
    // A release where the pointer already is moves nothing: a position set
    // by the program in the meantime stands.
    if (event.pressed != 0 || event.column != mouse_.column || event.row != mouse_.row) ++mouse_.moves;
    mouse_.column = event.column;
    mouse_.row = event.row;
    mouse_.buttons = (mouse_.buttons | event.pressed) & ~event.released;
    if (duringWait && !press_ && (mouse_.buttons & ~before) != 0) press_ = mouse_;
    news_ = true;
}

MouseReport MouseStates::Poll() {
    MouseReport state = mouse_;
    if (press_) {
        state = *press_;
        press_.reset();
    }
    // A state the program has not seen before ends its next wait at once:
    // the program acts on it first (a menu chooses with it), then polls again.
    const bool changed = state.column != handedOut_.column || state.row != handedOut_.row ||
                         state.buttons != handedOut_.buttons || state.moves != handedOut_.moves;
    news_ = news_ || changed;
    handedOut_ = state;
    return state;
}

bool MouseStates::TakeNews() {
    const bool news = news_;
    news_ = false;
    return news;
}

void MouseStates::ForgetButtons() {
    mouse_.buttons = 0;
    press_.reset();
}

void MouseStates::Reset() {
    mouse_ = MouseReport{};
    handedOut_ = MouseReport{};
    press_.reset();
    news_ = false;
}

}  // namespace orben
