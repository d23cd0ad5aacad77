#include "platform/mouse_states.hpp"

namespace orben {

void MouseStates::Take(int column, int row, unsigned pressed, unsigned released, bool duringWait) {
    const unsigned before = mouse_.buttons;
    // A release where the pointer already is moves nothing: a position set
    // by the program in the meantime stands.
    if (pressed != 0 || column != mouse_.column || row != mouse_.row) ++mouse_.moves;
    mouse_.column = column;
    mouse_.row = row;
    mouse_.buttons = (mouse_.buttons | pressed) & ~released;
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
