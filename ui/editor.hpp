// Numbers from the user: a one-line editor that takes only the characters
// of a number, a numeric field with a default and limits, and the prompt box
// that the calculations call.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orben {

// The characters the editor accepts, after German upper-casing.
inline constexpr std::string_view kNumericFilter = "0123456789,-.E";

// The key that ended an edit.
enum class EditEnd { Enter, Escape };
struct EditedLine {
    std::string text;
    EditEnd end = EditEnd::Enter;
};

// Edits a line of at most maxLength characters from the cursor, written in
// the current attribute, until Enter or Esc; the text comes back in both
// cases. A comma is taken as a point; extended keys are ignored.
EditedLine EditLine(int maxLength);
// During an edit: blanks the cells of text (its length + 1, at most 79) at
// the field, then writes the field's text there; the cursor ends after it.
void RedrawField(std::string_view text);

// A field of width characters at the cursor showing the default, asked
// until the value lies within minimum and maximum or equals the default.
// An empty text and Esc give the default. Gives the key that ended the
// last edit.
EditEnd ReadNumber(double defaultValue, double& value, double width, double minimum, double maximum);

// The caption and label in a box over the page, the field after the label;
// the page is put back afterwards. Esc throws CalculationAbort once the page
// is back.
void PromptParameter(double defaultValue, double& value, std::string_view caption, std::string_view label,
                     std::uint8_t width, double minimum, double maximum);

}  // namespace orben
