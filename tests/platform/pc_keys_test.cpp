// Test kind: unit
#include "platform/pc_keys.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/script/script_device.hpp"
#include "platform/script/script_parser.hpp"

namespace orben {
namespace {

std::vector<PcKey> Joined(const std::vector<std::uint8_t>& bytes) {
    PcKeyJoiner joiner;
    std::vector<PcKey> keys;
    for (const std::uint8_t byte : bytes)
        if (const PcKey key = joiner.Add(byte); !key.IsNone()) keys.push_back(key);
    return keys;
}

TEST(PcKeys, KeyBytesJoinIntoKeys) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        std::vector<PcKey> keys;
    };
    const Case cases[] = {
        {{'a', 13}, {PcKey::Plain('a'), PcKey::Plain(13)}},
        {{0, 72}, {PcKey::Extended(72)}},
        {{0, 0, 72}, {PcKey::Extended(0), PcKey::Plain(72)}},  // the scan code 0, then H
        {{0, 27, 27}, {PcKey::Extended(27), PcKey::Plain(27)}},
        {{0}, {}},  // the scan code is still to come
    };
    for (const Case& c : cases) EXPECT_EQ(Joined(c.bytes), c.keys) << c.bytes.size() << " bytes";
}

TEST(PcKeys, AKeyReadsAsThePcsBytes) {
    EXPECT_EQ(PcKey::None().ByteCount(), 0u);
    EXPECT_EQ(PcKey::Plain('x').ByteCount(), 1u);
    EXPECT_EQ(PcKey::Plain('x').Bytes()[0], 'x');
    EXPECT_EQ(PcKey::Extended(80).ByteCount(), 2u);
    EXPECT_EQ(PcKey::Extended(80).Bytes(), (std::array<std::uint8_t, 2>{0, 80}));
    // A plain key is not the extended key of the same code.
    EXPECT_TRUE(PcKey::Plain(27).Is(27));
    EXPECT_FALSE(PcKey::Extended(27).Is(27));
    EXPECT_NE(PcKey::Plain(72), PcKey::Extended(72));
}

// A script's key lines are key bytes: `ext N` is one extended key, and so
// is a `key 0` with the key line after it, whatever lies between them.
TEST(PcKeys, AScriptReadsOneKeyPerExtendedKey) {
    ParsedScript script = ParseScript("ext 72\nkey 0\nmouse 3 4 1\nwait 50\nkey 80\ntype a\n");
    ASSERT_FALSE(script.error);
    ScriptDevice device(ScriptOptions{}, std::move(script.script));
    EXPECT_EQ(device.ReadKey(), PcKey::Extended(72));
    EXPECT_EQ(device.ReadKey(), PcKey::Extended(80));
    EXPECT_EQ(device.PollMouse().column, 3);
    EXPECT_EQ(device.MonotonicMilliseconds(), 50);
    EXPECT_EQ(device.ReadKey(), PcKey::Plain('a'));
}

}  // namespace
}  // namespace orben
