#include "platform/mouse_states.hpp"

namespace orben {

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
