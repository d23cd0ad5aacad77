/*
 * Bounds the waiting keys by bytes: Push adds a key's size, Pop takes it off.
 */
#include "platform/key_queue.hpp"

namespace orben {

bool KeyQueue::Push(const PcKey& key) {
    // At 255 bytes a plain key fits, an extended one does not.
    if (key.IsNone() || bytes_ + key.ByteCount() > kLimit) return false;
    keys_.push_back(key);
    bytes_ += key.ByteCount();
    return true;
}

PcKey KeyQueue::Pop() {
    const PcKey key = keys_.front();
    keys_.pop_front();
    bytes_ -= key.ByteCount();
    return key;
}

}  // namespace orben
