// Test kind: unit
#include "platform/key_queue.hpp"

#include <gtest/gtest.h>

#include <cstddef>

namespace orben {
namespace {

// Fills a key queue to its limit, frees one slot and refills it, to pin down that keys come out in
// order and that a refused push leaves the queue as it was.
TEST(KeyQueue, KeepsTheOrderAndDropsWhatHasNoRoom) {
    KeyQueue queue;
    EXPECT_FALSE(queue.Push(PcKey::None()));
    EXPECT_TRUE(queue.Empty());
    // The room counts key bytes: an extended key takes two.
    std::size_t pushed = 0;
    while (queue.Push(PcKey::Extended(72))) ++pushed;
    EXPECT_EQ(pushed, KeyQueue::kLimit / 2);
    EXPECT_FALSE(queue.Push(PcKey::Plain('a')));
    EXPECT_EQ(queue.Pop(), PcKey::Extended(72));
    // Popping one extended key freed two bytes, so two plain keys fit and the third is refused.
    EXPECT_TRUE(queue.Push(PcKey::Plain('a')));
    EXPECT_TRUE(queue.Push(PcKey::Plain('b')));
    EXPECT_FALSE(queue.Push(PcKey::Plain('c')));
    for (std::size_t i = 1; i < pushed; ++i) EXPECT_EQ(queue.Pop(), PcKey::Extended(72));
    EXPECT_EQ(queue.Pop(), PcKey::Plain('a'));
    EXPECT_EQ(queue.Pop(), PcKey::Plain('b'));
    EXPECT_TRUE(queue.Empty());
}

}  // namespace
}  // namespace orben
