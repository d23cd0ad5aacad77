/*
 * Looks up message texts by number and builds the twelve month names from fixed and looked-up
 * texts. MonthNames hands out the one shared array that InitMonthNames fills, so a later fill
 * shows through references taken earlier.
 */
#include "ui/messages.hpp"

#include <map>

#include "texts/ui_texts.hpp"

namespace orben {
namespace {

constexpr std::size_t kMonthNameLength = 3;

const std::map<std::uint16_t, const Text*>& Messages() {
    // The table points to the texts, and TrString reads them at each call.
    static const std::map<std::uint16_t, const Text*> messages = {
        {40, &ui_texts::kMarch},
        {41, &ui_texts::kMay},
        {42, &ui_texts::kOctober},
        {43, &ui_texts::kDecember},
    };
    return messages;
}

std::array<std::string, 12>& Months() {
    static std::array<std::string, 12> months;
    return months;
}

}  // namespace

std::string MessageText(std::uint16_t number) {
    const auto& messages = Messages();
    const auto found = messages.find(number);
    return found == messages.end() ? std::string() : TrString(*found->second);
}

void InitMonthNames() {
    const std::array<std::string, 12> names = {
        "Jan", "Feb", MessageText(40), "Apr", MessageText(41), "Jun",
        "Jul", "Aug", "Sep", MessageText(42), "Nov", MessageText(43),
    };
    auto& months = Months();
    // A text shorter than three characters is kept whole.
    for (std::size_t i = 0; i < names.size(); ++i) months[i] = names[i].substr(0, kMonthNameLength);
}

const std::array<std::string, 12>& MonthNames() { return Months(); }

}  // namespace orben
