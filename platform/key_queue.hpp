// The keys that wait for the program, oldest first.
#pragma once

#include <cstddef>
#include <deque>

#include "platform/pc_keys.hpp"

namespace orben {

class KeyQueue {
public:
    // False when the key is dropped: no key, or no room for it.
    bool Push(const PcKey& key);
    bool Empty() const { return keys_.empty(); }
    // The oldest key; the queue must not be empty.
    PcKey Pop();

    // Room for this many key bytes (an extended key takes two), so that a
    // flood of input is cut off instead of piling up.
    static constexpr std::size_t kLimit = 256;

private:
    std::deque<PcKey> keys_;
    std::size_t bytes_ = 0;
};

}  // namespace orben
