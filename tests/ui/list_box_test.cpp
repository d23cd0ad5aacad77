// Test kind: unit
#include "ui/list_box.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orben::test {
namespace {

// Checks how a list box reacts to keys and the mouse wheel, without a screen or device. ListKey
// and ScrollList work on a ListState, which holds the highlighted index, the first visible index
// and the search text, so each test sets a state, feeds it input and compares the result. ListKey
// returns true when an entry is chosen. The highlight has to stay inside the list and inside the
// view of kLines entries. With the nine entries of Cores() and four lines, the last full view
// starts at 9 - 4 = 5.
constexpr int kLines = 4;

// The same string fills both leading fields of an entry; otherKeys stays empty unless a test sets
// it.
std::vector<ListEntry> Entries(std::initializer_list<const char*> keys) {
    std::vector<ListEntry> entries;
    for (const char* key : keys) entries.push_back({key, key});
    return entries;
}

const std::vector<ListEntry>& Cores() {
    // The tests name entries by index, so a change of order breaks their expected values.
    // FT240-43x2 stands before FT240-43 on purpose: the exact name has to win over an earlier,
    // longer one.
    static const auto entries =
        Entries({"FT240-43x2", "FT240-43", "FT240-61", "FT114-43", "FT50-43", "T200-2", "T200-6", "T80-2", "T50-6"});
    return entries;
}

void Type(ListState& state, std::string_view keys) {
    for (const char key : keys) ListKey(state, Cores(), kLines, PcKey::Plain(static_cast<std::uint8_t>(key)));
}

TEST(ListKeyTest, MovesKeepTheHighlightInsideTheListAndInView) {
    struct Case {
        const char* name;
        std::size_t highlighted, first;
        std::uint8_t code;
        std::size_t wantHighlighted, wantFirst;
    };
    // A page is four entries: from 1, page down goes to 5, and the view follows to 5 - 4 + 1 = 2.
    // From 7 it would reach 11 and stops at 8.
    const Case cases[] = {
        {"down within the view", 0, 0, 80, 1, 0},
        {"down past the view scrolls one line", 3, 0, 80, 4, 1},
        {"down at the end stays", 8, 5, 80, 8, 5},
        {"up at the top stays", 0, 0, 72, 0, 0},
        {"up above the view scrolls", 4, 4, 72, 3, 3},
        {"page down", 1, 0, 81, 5, 2},
        {"page down near the end stops at the last", 7, 5, 81, 8, 5},
        {"page up near the top stops at the first", 2, 0, 73, 0, 0},
        {"home", 6, 4, 71, 0, 0},
        {"end", 1, 0, 79, 8, 5},
        {"an unknown extended key changes nothing", 2, 1, 59, 2, 1},
    };
    for (const Case& c : cases) {
        ListState state{c.highlighted, c.first, ""};
        // The codes count only as extended keys; as a plain key, 80 would be the letter P and go
        // to the search.
        EXPECT_FALSE(ListKey(state, Cores(), kLines, PcKey::Extended(c.code))) << c.name;
        EXPECT_EQ(state.highlighted, c.wantHighlighted) << c.name;
        EXPECT_EQ(state.first, c.wantFirst) << c.name;
    }
}

TEST(ListKeyTest, TypedTextSearchesByPrefixRegardlessOfCase) {
    struct Case {
        const char* typed;
        std::string wantSearch;
        std::size_t wantHighlighted;
    };
    // A refused character leaves both text and highlight alone: in "t2006" the 6 would make T2006,
    // which starts no entry, so T200 and entry 5 stay.
    const Case cases[] = {
        {"t", "T", 5},
        {"t8", "T8", 7},
        {"ft240-43X", "FT240-43X", 0},
        {"ft1", "FT1", 3},
        {"ft240-43", "FT240-43", 1},  // the whole name before a longer one
        {"ft240-6", "FT240-6", 2},
        {"fq", "F", 0},  // a character that matches nothing is not taken
        {"t2006", "T200", 5},
        {"t200-6", "T200-6", 6},
    };
    for (const Case& c : cases) {
        ListState state;
        Type(state, c.typed);
        EXPECT_EQ(state.search, c.wantSearch) << c.typed;
        EXPECT_EQ(state.highlighted, c.wantHighlighted) << c.typed;
        EXPECT_GE(state.highlighted, state.first) << c.typed;
        EXPECT_LT(state.highlighted, state.first + kLines) << c.typed;
    }
}

// Part numbers find their entry, but a name that starts with the text
// comes first.
TEST(ListKeyTest, OtherKeysAreSearchedAfterEveryKey) {
    std::vector<ListEntry> entries = Entries({"FT240-43", "FT240-31", "2X-PART"});
    // Entry 1 holds 2X5943003801, which contains 5943 but doesn't start with it, so typing 5943
    // finds entry 0.
    entries[0].otherKeys = {"5943003801", "Fair-Rite FT240-43"};
    entries[1].otherKeys = {"2631803802", "2X5943003801"};
    struct Case {
        const char* typed;
        std::size_t wantHighlighted;
    };
    // The search runs again at each character. For 2631803802 the first 2 lands on the name
    // 2X-PART, and 26, which fits no name, moves on to entry 1.
    const Case cases[] = {
        {"5943", 0},        // a part number's prefix
        {"2631803802", 1},  // a whole part number
        {"2x", 2},          // a name before a part number of another entry
        {"2x59", 1},        // then the part number, once no name fits
    };
    for (const Case& c : cases) {
        ListState state;
        for (const char* p = c.typed; *p != '\0'; ++p)
            ListKey(state, entries, kLines, PcKey::Plain(static_cast<std::uint8_t>(*p)));
        EXPECT_EQ(state.highlighted, c.wantHighlighted) << c.typed;
    }
}

TEST(ListKeyTest, BackspaceShortensTheSearchAndAMoveEndsIt) {
    ListState state;
    Type(state, "t8");
    ListKey(state, Cores(), kLines, PcKey::Plain(8));
    EXPECT_EQ(state.search, "T");
    // The shorter text is searched afresh, so the highlight goes back from T80-2 to T200-2, the
    // first entry with T.
    EXPECT_EQ(state.highlighted, 5u);
    ListKey(state, Cores(), kLines, PcKey::Plain(8));
    ListKey(state, Cores(), kLines, PcKey::Plain(8));  // nothing left to take away
    EXPECT_EQ(state.search, "");
    Type(state, "t");
    ListKey(state, Cores(), kLines, PcKey::Extended(80));
    EXPECT_EQ(state.search, "");
    EXPECT_EQ(state.highlighted, 6u);
}

TEST(ListKeyTest, EnterChoosesUnlessTheListIsEmpty) {
    ListState state{2, 0, ""};
    EXPECT_TRUE(ListKey(state, Cores(), kLines, PcKey::Plain(13)));
    EXPECT_EQ(state.highlighted, 2u);
    // An empty list has no last index, and size() - 1 would wrap to a huge unsigned number, so
    // neither Enter nor a move may rely on it.
    ListState empty;
    EXPECT_FALSE(ListKey(empty, {}, kLines, PcKey::Plain(13)));
    EXPECT_FALSE(ListKey(empty, {}, kLines, PcKey::Extended(80)));
}

TEST(ScrollListTest, TheWheelScrollsTheViewAndTheHighlightStaysInIt) {
    ListState state{0, 0, ""};
    ScrollList(state, Cores().size(), kLines, 3);
    EXPECT_EQ(state.first, 3u);
    EXPECT_EQ(state.highlighted, 3u);
    ScrollList(state, Cores().size(), kLines, 3);
    EXPECT_EQ(state.first, 5u);  // no further than the last full view
    ScrollList(state, Cores().size(), kLines, -10);
    EXPECT_EQ(state.first, 0u);
    EXPECT_EQ(state.highlighted, 3u);
    // Two entries don't fill four lines, so there is nothing to scroll and the highlight stays
    // put.
    ListState small{1, 0, ""};
    ScrollList(small, 2, kLines, 3);
    EXPECT_EQ(small.first, 0u);
    EXPECT_EQ(small.highlighted, 1u);
}

}  // namespace
}  // namespace orben::test
