// Test kind: unit
#include "ui/editor.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "base/cp437.hpp"
#include "fake_device.hpp"
#include "ui/boxes.hpp"
#include "ui/calculation_abort.hpp"
#include "ui/colours.hpp"
#include "ui/display_flags.hpp"

namespace orben::test {
namespace {

constexpr std::string_view kCaption = " Gewünschte Frequenz in MHz "_cp;
constexpr std::string_view kLabel = " Eingabe Frequenz in MHz ";
constexpr std::uint8_t kBackspace = 8, kCtrlS = 19, kCtrlY = 25, kEnter = 13, kEsc = 27;
constexpr std::uint8_t kBlankRole = 0xCF, kDefaultRole = 0x1F, kTypingRole = 0x9F;

// Where the frequency prompt's field opens on the screen.
constexpr int kFieldColumn = 46, kFieldRow = 12;

class EditorTest : public ConsoleFixtureBase, public ::testing::Test {
protected:
    EditorTest() {
        Flags() = DisplayFlags{};
        SetUserColours(14, 1);
        SetColourRole(ColourRole::PageText);
    }
    ~EditorTest() override { RestoreScreen(); }  // a prompt left waiting still holds the page

    void Keys(std::string_view typed) {
        for (const char c : typed) device.keys.push_back(static_cast<std::uint8_t>(c));
    }
    // Runs a prompt until the keys run out, leaving the screen as it is
    // while the prompt waits for the next key.
    void PromptUntilKeysRunOut(double defaultValue, std::uint8_t width = 4) {
        double value = 0;
        EXPECT_THROW(PromptParameter(defaultValue, value, kCaption, kLabel, width, 0, 1e6), std::runtime_error);
    }
    std::string ScreenText(int column, int row, int length) {
        std::string text;
        for (int c = column; c < column + length; ++c) text += static_cast<char>(CharacterAt(c, row));
        return text;
    }
    // A field at screen column 20, row 5 on a cleared screen; `ended` holds
    // the key that ended it.
    double Read(double defaultValue, double width, double minimum, double maximum) {
        MoveCursor(20, 5);
        double value = -1;
        ended = ReadNumber(defaultValue, value, width, minimum, maximum);
        return value;
    }
    EditEnd ended = EditEnd::Enter;
};

TEST_F(EditorTest, PromptShowsCaptionLabelAndTheDefaultInItsField) {
    struct Case {
        double defaultValue;
        const char* shown;
    };
    // The default as it is used: 1.81 shows as 1.81, not 1.8.
    for (const Case c : {Case{3.6, "3.6"}, Case{1.81, "1.81"}, Case{2150, "2150"}, Case{20, "20"}}) {
        PromptUntilKeysRunOut(c.defaultValue);
        const int length = static_cast<int>(std::string_view(c.shown).size());
        EXPECT_EQ(ScreenText(kFieldColumn, kFieldRow, length), c.shown);
        EXPECT_EQ(ScreenText(kFieldColumn + length, kFieldRow, 5 - length), std::string(5 - length, ' '));
        for (int column = kFieldColumn; column < kFieldColumn + 5; ++column)
            EXPECT_EQ(AttributeAt(column, kFieldRow), column < kFieldColumn + length ? kDefaultRole : kBlankRole)
                << c.shown << " column " << column;
        const Frame frame = CurrentFrame();
        EXPECT_EQ(frame.cursor.column, kFieldColumn);
        EXPECT_EQ(frame.cursor.row, kFieldRow);
    }
    EXPECT_EQ(ScreenText(21, kFieldRow, 25), kLabel);
    EXPECT_EQ(ScreenText(kFieldColumn + 5, kFieldRow, 1), " ");
    EXPECT_NE(ScreenText(10, 10, 61).find(kCaption), std::string::npos);
}

TEST_F(EditorTest, TypingReplacesTheWholeDefault) {
    // Typing 5 over 2150 must not leave "50" of the default beside it.
    Keys("5");
    PromptUntilKeysRunOut(2150);
    EXPECT_EQ(ScreenText(kFieldColumn, kFieldRow, 5), "5    ");
    // The text and the cell after it take the typing colour, the rest of
    // the field stays a blank field.
    for (int column = kFieldColumn; column < kFieldColumn + 5; ++column)
        EXPECT_EQ(AttributeAt(column, kFieldRow), column < kFieldColumn + 2 ? kTypingRole : kBlankRole) << column;
    EXPECT_EQ(CurrentFrame().cursor.column, kFieldColumn + 1);
}

TEST_F(EditorTest, EditingKeys) {
    struct Case {
        std::vector<std::uint8_t> keys;
        const char* shown;  // the field after Enter, width 4
        double value;
    };
    const Case cases[] = {
        {{'1', ',', '5', kEnter}, "1.5  ", 1.5},
        {{'1', 'e', '3', kEnter}, "1E3  ", 1000},
        {{'1', '2', '3', '4', '5', kEnter}, "1234 ", 1234},
        {{'1', '2', kBackspace, '3', kEnter}, "13   ", 13},
        {{'1', '2', kCtrlS, kEnter}, "1    ", 1},
        {{'1', '2', '3', kCtrlY, '7', kEnter}, "7    ", 7},
        {{kBackspace, kCtrlS, kCtrlY, '8', kEnter}, "8    ", 8},
        {{'a', '+', 'x', ' ', '9', kEnter}, "9    ", 9},
        {{0, '5', 0, 75, '6', kEnter}, "6    ", 6},  // extended keys, whatever their code
        {{'5', '.', kEnter}, "5.   ", 5},
        {{'.', '5', kEnter}, ".5   ", 0.5},
        {{'-', '2', kEnter}, "-2   ", -2},
    };
    for (const Case& c : cases) {
        ClearWindow();
        device.keys.assign(c.keys.begin(), c.keys.end());
        EXPECT_EQ(Read(20, 4, -100, 10000), c.value) << c.shown;
        EXPECT_EQ(ScreenText(20, 5, 5), c.shown);
        EXPECT_EQ(ended, EditEnd::Enter) << c.shown;
        EXPECT_TRUE(device.keys.empty());
    }
}

// The editor says which key ended it; an extended key whose scan code is
// that of Enter or Esc ends nothing.
TEST_F(EditorTest, EnterOrEscEndsTheEditAndSaysWhich) {
    struct Case {
        std::vector<std::uint8_t> keys;
        const char* text;
        EditEnd end;
    };
    const Case cases[] = {
        {{'1', '2', kEnter}, "12", EditEnd::Enter},
        {{'1', '2', kEsc}, "12", EditEnd::Escape},
        {{kEsc}, "", EditEnd::Escape},
        {{'3', 0, kEsc, 0, kEnter, '4', kEnter}, "34", EditEnd::Enter},
    };
    for (const Case& c : cases) {
        ClearWindow();
        device.keys.assign(c.keys.begin(), c.keys.end());
        MoveCursor(20, 5);
        const EditedLine edited = EditLine(4);
        EXPECT_EQ(edited.text, c.text);
        EXPECT_EQ(edited.end, c.end) << c.text;
        EXPECT_TRUE(device.keys.empty()) << c.text;
    }
    // Esc in a field gives the default, and the field says so.
    ClearWindow();
    Keys("12");
    device.Type({kEsc});
    EXPECT_EQ(Read(20, 4, 1, 100), 20);
    EXPECT_EQ(ended, EditEnd::Escape);
}

TEST_F(EditorTest, BackspaceWipesTheCharacterThatWentAway) {
    Keys("123");
    device.Type({kBackspace});
    EXPECT_THROW(Read(20, 4, 0, 1000), std::runtime_error);
    EXPECT_EQ(ScreenText(20, 5, 5), "12   ");
    EXPECT_EQ(CurrentFrame().cursor.column, 22);
}

TEST_F(EditorTest, RefusedValuesAskAgain) {
    struct Case {
        std::string typed;  // up to the accepted entry
        double width, minimum, maximum, value;
    };
    const Case cases[] = {
        {"500\r30\r", 4, 1, 100, 30},
        {"-\r.\rE\r5-3\r7\r", 4, 1, 100, 7},  // these all read as 0
        {"1E999\r-1E999\r40\r", 8, -1e300, 1e300, 40},
        {"0\r", 4, 0, 100, 0},
        {"2150\r", 4, 1, 100, 2150},  // outside the limits but the default
        {"\r", 4, 1, 100, 2150},      // Enter on an empty field
    };
    for (const Case& c : cases) {
        ClearWindow();
        Keys(c.typed);
        EXPECT_EQ(Read(2150, c.width, c.minimum, c.maximum), c.value) << c.typed;
        EXPECT_TRUE(device.keys.empty()) << c.typed;
    }
}

TEST_F(EditorTest, ARefusedValueStartsTheFieldAgain) {
    Keys("500\r");
    EXPECT_THROW(Read(20, 4, 1, 100), std::runtime_error);
    EXPECT_EQ(ScreenText(20, 5, 5), "20   ");
    EXPECT_EQ(AttributeAt(20, 5), kDefaultRole);
    EXPECT_EQ(AttributeAt(22, 5), kBlankRole);
    EXPECT_EQ(CurrentFrame().cursor.column, 20);
}

TEST_F(EditorTest, PromptPutsThePageBackAndReturnsTheValue) {
    DrawPageHeader();
    WriteAt(30, 12, "unter dem Feld");
    const ScreenImage page = ScreenMemory();
    Keys("42\r");
    double value = 0;
    PromptParameter(20, value, kCaption, kLabel, 4, 1, 100);
    EXPECT_EQ(value, 42);
    EXPECT_EQ(ScreenMemory(), page);
    EXPECT_FALSE(ScreenSaved());
    EXPECT_EQ(WindowLeft(), 1);
    EXPECT_EQ(WindowBottom(), 25);
    EXPECT_EQ(CurrentAttribute(), 0x1E);
}

TEST_F(EditorTest, EscRestoresThePageExactlyAndAbandons) {
    DrawPageHeader();
    WriteAt(30, 12, "unter dem Feld");
    const ScreenImage page = ScreenMemory();
    Keys("12");
    device.Type({kEsc});
    double value = -7;
    EXPECT_THROW(PromptParameter(20, value, kCaption, kLabel, 4, 1, 100), CalculationAbort);
    EXPECT_EQ(ScreenMemory(), page);
    EXPECT_EQ(value, 20);
    EXPECT_EQ(WindowLeft(), 1);
    EXPECT_EQ(WindowTop(), 1);
    EXPECT_EQ(WindowRight(), 80);
    EXPECT_EQ(WindowBottom(), 25);
    EXPECT_EQ(CurrentAttribute(), 0x1E);
}

TEST_F(EditorTest, PromptAsksAgainBelowMinusFiveHundred) {
    Keys("-600\r5\r");
    double value = 0;
    PromptParameter(20, value, kCaption, kLabel, 4, -1000, 100);
    EXPECT_EQ(value, 5);
    EXPECT_TRUE(device.keys.empty());
}

}  // namespace
}  // namespace orben::test
