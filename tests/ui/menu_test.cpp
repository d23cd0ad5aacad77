// Test kind: unit
#include "ui/menu.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "base/cp437.hpp"
#include "fake_device.hpp"
#include "pages/calculation_pages.hpp"
#include "report/calculations.hpp"
#include "shell/startup.hpp"
#include "ui/colours.hpp"
#include "ui/console.hpp"
#include "ui/display_flags.hpp"
#include "ui/mouse.hpp"
#include "ui/mouse_driver.hpp"

namespace orben::test {
namespace {

class MenuTest : public ::testing::Test {
protected:
    MenuTest() {
        InitConsole(device);
        ResetMouseDriver();
        Flags() = DisplayFlags{};
        SetUserColours(14, 1);
        Flags().mouseEnabled = true;
        MouseInit();
    }
    FakeDevice device;
};

TEST_F(MenuTest, HotkeyTextIsTheUpperCasedHotkeysOfTheMainMenu) {
    EXPECT_EQ(HotkeyText(MainMenuItems()), "NURAKM");
    // The button shows the hotkey as the item holds it: a small a and k.
    EXPECT_EQ(MainMenuItems()[3].firstLine[3], 'a');
    EXPECT_EQ(MainMenuItems()[4].firstLine[4], 'k');
}

// Each button of the main menu belongs to exactly one calculation, and the
// menu's answer runs that calculation's page.
TEST(MainMenuTable, EveryButtonBelongsToOneCalculation) {
    for (std::uint16_t choice = 1; choice <= kMenuItemCount; ++choice) {
        const auto& pages = CalculationPages();
        const auto count = std::count_if(pages.begin(), pages.end(),
                                         [&](const CalculationPage& page) { return page.menuChoice == choice; });
        EXPECT_EQ(count, 1) << "menu choice " << choice;
        ASSERT_NE(PageForMenuChoice(choice), nullptr);
        EXPECT_EQ(MainMenuItems()[choice - 1u].firstLine, PageForMenuChoice(choice)->button.firstLine);
    }
    EXPECT_EQ(PageForMenuChoice(0), nullptr);
    EXPECT_EQ(PageForMenuChoice(kMenuItemCount + 1), nullptr);
}

// Every calculation of the table has its page, and every page its calculation.
TEST(MainMenuTable, EveryCalculationHasOnePage) {
    const auto& pages = CalculationPages();
    ASSERT_EQ(pages.size(), CalculationCommands().size());
    for (const CalculationCommand& command : CalculationCommands())
        EXPECT_EQ(std::count_if(pages.begin(), pages.end(),
                                [&](const CalculationPage& page) { return page.name == command.name; }),
                  1)
            << command.name;
}

TEST_F(MenuTest, KeysChooseTheirItems) {
    struct Case {
        std::vector<std::uint8_t> keys;
        std::uint16_t chosen;
    };
    const Case cases[] = {
        {{'n'}, 1},
        {{'N'}, 1},
        {{'u'}, 2},
        {{'R'}, 3},
        {{'a'}, 4},
        {{'A'}, 4},
        {{'k'}, 5},
        {{'m'}, 6},
        {{27}, 0},
        {{'E', 'e', 'n'}, 1},      // E is no hotkey here and is ignored
        {{0, 75, 27}, 0},          // left arrow: its code is K, but an extended key is no hotkey
        {{0, 'N', 'u'}, 2},
        {{'x', '+', ' ', 13, 'r'}, 3},
    };
    for (const Case& c : cases) {
        for (const auto key : c.keys) device.Key(key);
        EXPECT_EQ(ShowMainMenu(), c.chosen) << "first key " << int(c.keys.front());
        EXPECT_TRUE(device.keys.empty());
    }
}

TEST_F(MenuTest, TwoItemsWithOneHotkeyChooseTheFirst) {
    MenuItems items = MainMenuItems();
    items[5] = {"Nord", "", 1};  // N again, in the bottom-right button
    device.Key('n');
    EXPECT_EQ(ButtonMenu(items, " x "), 1);
    device.Mouse(70, 16, 1);
    EXPECT_EQ(ButtonMenu(items, " x "), 1);
}

TEST_F(MenuTest, EIsEscapeWhereItIsAHotkey) {
    MenuItems items = MainMenuItems();
    items[2] = {"Ende", "", 1};
    device.Key('e');
    EXPECT_EQ(ButtonMenu(items, " x "), 0);
    EXPECT_EQ(MenuResultFor(PcKey::Plain('E'), "NUEAKM"), 0);
    EXPECT_EQ(MenuResultFor(PcKey::Plain('A'), "NUEAKM"), 4);
    EXPECT_EQ(MenuResultFor(PcKey::Plain('Q'), "NUEAKM"), 0);
}

// The hit table: the key a single look at the mouse leaves, starting from Q.
TEST_F(MenuTest, MouseHitTable) {
    constexpr PcKey kUnchanged = PcKey::Plain('Q');
    constexpr PcKey kNone = PcKey::None();
    constexpr PcKey kEsc = PcKey::Plain(27);
    constexpr auto P = PcKey::Plain;
    struct Case {
        int column, row;
        unsigned buttons;
        PcKey key;
    };
    const Case cases[] = {
        // left column of buttons: 6 to 17, and 3 to 5 left of the frames
        {17, 7, 1, P('N')},    {6, 6, 1, P('N')},     {12, 10, 1, P('N')},   {18, 7, 1, kUnchanged},
        {10, 14, 1, P('U')},   {17, 18, 1, P('U')},   {3, 8, 1, P('N')},     {5, 16, 1, P('U')},
        {2, 8, 1, kUnchanged},
        // middle: 34 to 46, the whole frame
        {34, 8, 1, P('R')},    {46, 8, 1, P('R')},    {33, 8, 1, kUnchanged}, {47, 8, 1, kUnchanged},
        {40, 15, 1, P('A')},
        // right: 62 to 72
        {62, 6, 1, P('K')},    {72, 16, 1, P('M')},   {73, 16, 1, kUnchanged}, {61, 16, 1, kUnchanged},
        // rows between and around the buttons
        {10, 5, 1, kNone},  {10, 11, 1, kNone}, {40, 13, 1, kNone}, {70, 19, 1, kNone},
        {70, 25, 1, kNone}, {25, 22, 1, kNone}, {1, 20, 1, kNone},  {80, 24, 1, kNone},
        {25, 12, 1, kUnchanged}, {25, 25, 1, kUnchanged},
        // the top line of the page ends the menu within the hit columns
        {40, 1, 1, kEsc},     {3, 1, 1, kEsc},      {17, 1, 1, kEsc},     {72, 1, 1, kEsc},
        {25, 1, 1, kUnchanged}, {18, 1, 1, kUnchanged}, {2, 1, 1, kUnchanged},
        // only the left button alone counts
        {17, 7, 2, kUnchanged}, {17, 7, 3, kUnchanged}, {17, 7, 0, kUnchanged}, {40, 1, 3, kUnchanged},
    };
    for (const Case& c : cases) {
        device.Mouse(c.column, c.row, c.buttons);
        PcKey key = kUnchanged;
        MenuMouseHit(key, "NURAKM");
        EXPECT_EQ(key, c.key) << "column " << c.column << " row " << c.row << " buttons " << c.buttons;
    }
}

// The button below the six: its hotkey W and a press on it open the second
// menu; the six keep their places, hotkeys and hit zones.
TEST_F(MenuTest, TheWerkzeugeButtonBelowTheSix) {
    EXPECT_EQ(HotkeyText(MainMenuItems()), "NURAKM");
    EXPECT_EQ(ToolMenuButton().text, "Werkzeuge");
    EXPECT_EQ(std::string(HotkeyText(MainMenuItems())).find('W'), std::string::npos);
    struct Case {
        std::vector<std::uint8_t> keys;
        std::uint16_t chosen;
    };
    const Case cases[] = {{{'w'}, kBandButtonChoice}, {{'W'}, kBandButtonChoice}, {{'x', 'n'}, 1}, {{27}, 0}};
    for (const Case& c : cases) {
        for (const auto key : c.keys) device.Key(key);
        EXPECT_EQ(ShowMainMenu(), c.chosen) << int(c.keys.front());
    }
    // Drawn in the bottom band, as a page's command bar.
    device.Key(27);
    ShowMainMenu();
    std::string middle;
    for (int column = 35; column <= 46; ++column) middle += static_cast<char>(CharacterAt(column, 23));
    EXPECT_EQ(middle, "│ Werkzeuge│"_cp);

    constexpr PcKey kUnchanged = PcKey::Plain('Q');
    constexpr PcKey kNone = PcKey::None();
    constexpr auto P = PcKey::Plain;
    struct Hit {
        int column, row;
        PcKey key;
    };
    const Hit hits[] = {
        {34, 22, P('W')}, {40, 23, P('W')}, {45, 24, P('W')}, {46, 23, kNone}, {33, 23, kNone}, {40, 21, kNone},
        {40, 25, kNone},  {17, 7, P('N')},  {40, 15, P('A')}, {40, 1, P(27)},
    };
    for (const Hit& h : hits) {
        device.Mouse(h.column, h.row, 1);
        PcKey key = kUnchanged;
        MenuMouseHit(key, "NURAKM", P('W'));
        EXPECT_EQ(key, h.key) << "column " << h.column << " row " << h.row;
    }
    // Without a band button the band is no hit.
    device.Mouse(40, 23, 1);
    PcKey key = kUnchanged;
    MenuMouseHit(key, "NURAKM");
    EXPECT_EQ(key, kNone);
    device.Mouse(40, 23, 1);
    EXPECT_EQ(ShowMainMenu(), kBandButtonChoice);
}

TEST_F(MenuTest, APressChoosesInThePassItIsSeenUnlessAKeyComesWithIt) {
    device.Mouse(17, 7, 1);
    EXPECT_EQ(ShowMainMenu(), 1);
    device.Mouse(40, 1, 1);
    EXPECT_EQ(ShowMainMenu(), 0);
    // A press that hits nothing leaves the menu waiting.
    device.Mouse(18, 7, 1);
    device.Mouse(72, 16, 0);
    device.Mouse(72, 16, 1);
    EXPECT_EQ(ShowMainMenu(), 6);
    // The keyboard replaces what the mouse gave in the same pass.
    device.Mouse(17, 7, 1);
    device.Key('u');
    EXPECT_EQ(ShowMainMenu(), 2);
}

TEST_F(MenuTest, PointerIsParkedAndShownWhileWaitingAndHiddenAfter) {
    device.Key(27);
    ShowMainMenu();
    EXPECT_FALSE(CurrentFrame().pointer.shown);
    EXPECT_TRUE(CurrentFrame().cursor.Visible());
    // While it waited, the pointer stood on column 1, row 25.
    ASSERT_EQ(device.pointerAtKeys.size(), 1u);
    EXPECT_TRUE(device.pointerAtKeys[0].shown);
    EXPECT_EQ(device.pointerAtKeys[0].column, 1);
    EXPECT_EQ(device.pointerAtKeys[0].row, 25);
    EXPECT_GE(device.elapsed, 100);  // the short pause before the pointer comes on

    // The whole screen is its range: it reaches the far corner.
    device.pointerAtKeys.clear();
    device.Mouse(80, 1, 0);
    device.Key(27);
    ShowMainMenu();
    ASSERT_EQ(device.pointerAtKeys.size(), 1u);
    EXPECT_EQ(device.pointerAtKeys[0].column, 80);
    EXPECT_EQ(device.pointerAtKeys[0].row, 1);
}

TEST_F(MenuTest, WithoutTheMouseTheMenuNeverLooksAtIt) {
    Flags().mouseEnabled = false;
    device.Key('m');
    EXPECT_EQ(ShowMainMenu(), 6);
    EXPECT_EQ(device.mousePolls, 0);
    EXPECT_FALSE(device.pointerAtKeys.at(0).shown);
    EXPECT_EQ(device.elapsed, 0);
    EXPECT_TRUE(CurrentFrame().cursor.Visible());
}

TEST_F(MenuTest, CommandWordXKeepsThePointerAway) {
    struct Case {
        std::vector<std::string> words;
        bool pointer;
    };
    const Case cases[] = {
        {{"x"}, false},
        {{"lcd", "a", "b", "c", "X"}, false},
        {{"xy"}, true},
        {{"a", "b", "c", "d", "e", "x"}, true},  // a sixth word is never looked at
    };
    for (const Case& c : cases) {
        ResetMouseDriver();
        Flags() = DisplayFlags{};
        ReadCommandWords(c.words);
        device.mousePolls = 0;
        device.pointerAtKeys.clear();
        device.Key(27);
        EXPECT_EQ(ShowMainMenu(), 0);
        EXPECT_EQ(device.mousePolls != 0, c.pointer) << c.words.front();
        EXPECT_EQ(device.pointerAtKeys.at(0).shown, c.pointer) << c.words.front();
    }
}

TEST_F(MenuTest, NoDriverMeansKeyboardOnly) {
    device.driverPresent = false;
    ResetMouseDriver();
    Flags().mouseEnabled = true;
    MouseInit();
    EXPECT_FALSE(Flags().mouseEnabled);
    device.Mouse(17, 7, 1);
    device.Key('k');
    EXPECT_EQ(ShowMainMenu(), 5);
    EXPECT_EQ(device.mousePolls, 0);
    EXPECT_FALSE(device.pointerAtKeys.at(0).shown);
}

TEST_F(MenuTest, ButtonColoursAvoidThePageBackgroundSevenAndEight) {
    SetUserColours(14, 3);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
        const ButtonColours colours = PickButtonColours();
        seen.insert(colours.background);
        EXPECT_EQ(colours.hotkeyForeground, 14);
        EXPECT_EQ(CurrentAttribute(), colours.background * 16 + 11);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 4, 5, 6, 9}));
}

TEST_F(MenuTest, ButtonGeometryAndColours) {
    DrawMenuButton(33, 14, " Reaktanz ", "  in L", 4);
    const std::uint8_t frame = AttributeAt(34, 14);
    const int background = frame >> 4;
    EXPECT_EQ(frame & 0x0F, 11);
    EXPECT_NE(background, 1);  // the page background
    EXPECT_NE(background, 7);
    EXPECT_NE(background, 8);
    const auto row = [](int r) {
        std::string text;
        for (int column = 33; column <= 47; ++column) text += static_cast<char>(CharacterAt(column, r));
        return text;
    };
    EXPECT_EQ(row(14), " ╔═══════════╗ "_cp);
    EXPECT_EQ(row(15), " ║  Reaktanz ║ "_cp);
    EXPECT_EQ(row(16), " ║           ║ "_cp);
    EXPECT_EQ(row(17), " ║   in L    ║ "_cp);
    EXPECT_EQ(row(18), " ╚═══════════╝ "_cp);
    for (int column = 33; column <= 47; ++column)
        for (int r = 14; r <= 18; ++r)
            EXPECT_EQ(AttributeAt(column, r), column == 39 && r == 15 ? background * 16 + 14 : frame)
                << column << "," << r;
    EXPECT_EQ(CharacterAt(39, 15), 'a');
    EXPECT_EQ(AttributeAt(32, 14), 0x07);  // nothing outside the 15 x 5 cells
    EXPECT_EQ(AttributeAt(48, 18), 0x07);
}

TEST_F(MenuTest, LcdButtonsAreBlackOnGreyWithWhiteHotkeys) {
    Flags().lcdMode = true;
    DrawMenuButton(5, 6, " UNUN für "_cp, " best. Z", 3);
    EXPECT_EQ(AttributeAt(6, 6), 112);
    EXPECT_EQ(AttributeAt(9, 9), 112);
    EXPECT_EQ(CharacterAt(10, 7), 'N');
    EXPECT_EQ(AttributeAt(10, 7), 15);
    EXPECT_EQ(CurrentAttribute(), 0x0F);  // role 0 of the LCD table
}

}  // namespace
}  // namespace orben::test
