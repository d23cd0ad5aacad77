// The test devices take their keys as the PC delivers them, key bytes (an
// extended key as 0, then its code), and hand them on one key at a time.
#pragma once

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>

#include "platform/pc_keys.hpp"

namespace orben::test {

// The next whole key from the bytes; a test that reads past them fails
// with the device's name.
inline PcKey TakeKey(std::deque<std::uint8_t>& bytes, const char* device) {
    PcKeyJoiner joiner;
    for (;;) {
        if (bytes.empty()) throw std::runtime_error(std::string(device) + ": no key left");
        const PcKey key = joiner.Add(bytes.front());
        bytes.pop_front();
        if (!key.IsNone()) return key;
    }
}

}  // namespace orben::test
