// The key bytes that wait for the program, without touching a terminal.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

#include "platform/mouse_states.hpp"
#include "platform/pc_keys.hpp"

namespace orben {

// The key bytes that wait for the program.
class KeyQueue {
public:
    // False when the key is dropped: empty, or no room for it.
    bool Push(const PcKey& key);
    bool Empty() const { return keys_.empty(); }
    std::uint8_t Pop();

    static constexpr std::size_t kLimit = 256;

private:
    std::deque<std::uint8_t> keys_;
};

}  // namespace orben
