/*
 * Asks for a number in a box over the page. PromptParameter saves the screen and shows the box,
 * ReadNumber paints the default and judges the result, and EditLine collects the keys. The text
 * being typed and its starting position live in one static Field that the redraw helpers read, so
 * only one edit can run at a time. Esc travels back as an EditEnd and becomes a CalculationAbort
 * only in PromptParameter, after the page is restored.
 */
#include "ui/editor.hpp"

#include <algorithm>
#include <cmath>

#include "base/decimal_text.hpp"
#include "base/german_text.hpp"
#include "base/number_grammar.hpp"
#include "platform/key_codes.hpp"
#include "ui/boxes.hpp"
#include "ui/calculation_abort.hpp"
#include "ui/colours.hpp"
#include "ui/console.hpp"

namespace orben {
namespace {

constexpr std::size_t kFieldTextLength = 80;
constexpr std::size_t kMostBlanks = 79;
constexpr int kMostFieldBlanks = 16;

constexpr double kLowestAcceptedValue = -500;

struct Field {
    std::string text;
    int column = 1;  // window-relative, where the edit started
    int row = 1;
};

Field& EditField() {
    static Field field;
    return field;
}

// Leaves the cursor behind the blanks, so whoever writes text next has to move back first.
void WriteBlanksAtField(std::size_t count) {
    const Field& field = EditField();
    MoveCursor(field.column, field.row);
    WriteText(std::string(std::min(count, kMostBlanks), ' '));
}

// The default as the field shows it: the value that is used, in its
// shortest digits.
std::string DefaultText(double defaultValue) { return ShortestPlainText(defaultValue); }

}  // namespace

// The argument is the text whose cells are wiped, while the text written comes from the field.
// Deleting the last character of 12.5 passes the old text, wipes 4 + 1 cells and writes the three
// characters left.
void RedrawField(std::string_view text) {
    const Field& field = EditField();
    WriteBlanksAtField(text.size() + 1);
    MoveCursor(field.column, field.row);
    WriteText(field.text);
}

EditedLine EditLine(int maxLength) {
    Field& field = EditField();
    // The edit starts wherever the cursor stands, so the caller places it and sets the typing
    // colour beforehand.
    field = Field{{}, CursorColumn(), CursorRow()};
    // A length of 0 takes no characters, but Enter and Esc still end the edit.
    const std::size_t longest = static_cast<std::size_t>(std::clamp<int>(maxLength, 0, kFieldTextLength));

    for (;;) {
        const PcKey typed = NextKey();
        if (typed.IsExtended()) continue;
        std::uint8_t key = UpCaseGerman(typed.Code());
        if (key == keys::kEnter) return {field.text, EditEnd::Enter};
        if (key == keys::kEscape) return {field.text, EditEnd::Escape};
        if (kNumericFilter.find(static_cast<char>(key)) != std::string_view::npos && field.text.size() < longest) {
            // Stored as a point, so typing 2,5 gives the text 2.5.
            if (key == ',') key = '.';
            // The first character typed clears the whole field as a blank
            // field, so no digit of a longer default stays visible beside a
            // shorter text; the redraw then paints the text in the typing colour.
            if (field.text.empty()) {
                // The blanks need the prompt box's colour; the attribute is put back afterwards so
                // that RedrawField paints in the caller's.
                const std::uint8_t typing = CurrentAttribute();
                SetColourRole(ColourRole::PromptBox);
                WriteBlanksAtField(longest + 1);
                SetCurrentAttribute(typing);
            }
            field.text += static_cast<char>(key);
            RedrawField(field.text);
        }
        // Ctrl+S deletes like Backspace. Once the field is empty, the next character counts as the
        // first again and clears the whole field.
        if ((key == keys::kBackspace || key == keys::kCtrlS) && !field.text.empty()) {
            const std::string old = field.text;
            field.text.pop_back();
            RedrawField(old);
        }
        if (key == keys::kCtrlY && !field.text.empty()) {
            const std::string old = field.text;
            field.text.clear();
            RedrawField(old);
        }
    }
}

EditEnd ReadNumber(double defaultValue, double& value, double width, double minimum, double maximum) {
    // The fraction is cut and the result held to 0 to 80: a width of 6.9 allows 6 characters and
    // paints 7 blanks. A width of 20 still paints only 16.
    const int wholeWidth = static_cast<int>(std::clamp(std::trunc(width), 0.0, double(kFieldTextLength)));
    const std::string blankField(static_cast<std::size_t>(std::min(wholeWidth + 1, kMostFieldBlanks)), ' ');
    const int column = CursorColumn();
    const int row = CursorRow();
    EditedLine edited;
    do {
        SetColourRole(ColourRole::PromptBox);
        MoveCursor(column, row);
        WriteText(blankField);
        SetColourRole(ColourRole::DefaultValue);
        MoveCursor(column, row);
        WriteText(DefaultText(defaultValue));
        MoveCursor(column, row);
        SetColourRole(ColourRole::Typing);

        edited = EditLine(wholeWidth);
        value = ParseNumberText(edited.text);
        // Enter on an empty field and Esc both yield the default, replacing whatever was parsed.
        // Esc does so even after something was typed.
        if (edited.text.empty() || edited.end == EditEnd::Escape) {
            value = defaultValue;
            MoveCursor(column, row);
            WriteText(DefaultText(defaultValue));
        }
    } while (!AcceptedByPrompt(value, defaultValue, minimum, maximum));
    SetColourRole(ColourRole::PromptBox);
    return edited.end;
}

void PromptParameter(double defaultValue, double& value, std::string_view caption, std::string_view label,
                     std::uint8_t width, double minimum, double maximum) {
    caption = caption.substr(0, kFieldTextLength);
    label = label.substr(0, kFieldTextLength);
    // Must come before ShowResult, or the saved image would already contain the box.
    SaveScreen();
    EditEnd end = EditEnd::Enter;
    do {
        ShowResult(caption, label);
        end = ReadNumber(defaultValue, value, width, minimum, maximum);
    } while (!(value >= kLowestAcceptedValue || end == EditEnd::Escape));
    // RestoreScreen brings back only the image, so window and colour are reset by hand.
    SetWindow(1, 1, kScreenColumns, kScreenRows);
    SetColourRole(ColourRole::PageText);
    RestoreScreen();
    if (end == EditEnd::Escape) {
        SetWindow(1, 1, kScreenColumns, kScreenRows);
        // Thrown last, so whoever catches it finds the page without the box; value already holds
        // the default.
        throw CalculationAbort{};
    }
}

}  // namespace orben
