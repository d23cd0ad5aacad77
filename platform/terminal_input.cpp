/*
 * Adds a key's bytes whole or not at all, so popping byte by byte never yields a truncated
 * extended key.
 */
#include "platform/terminal_input.hpp"

namespace orben {

bool KeyQueue::Push(const PcKey& key) {
    if (key.count == 0 || keys_.size() + key.count > kLimit) return false;
    keys_.insert(keys_.end(), key.bytes.begin(), key.bytes.begin() + static_cast<std::ptrdiff_t>(key.count));
    return true;
}

std::uint8_t KeyQueue::Pop() {
    // The queue must not be empty here: front() and pop_front() are undefined on an empty deque.
    const std::uint8_t key = keys_.front();
    keys_.pop_front();
    return key;
}

}  // namespace orben
