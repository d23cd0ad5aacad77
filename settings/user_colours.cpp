/*
 * Keeps the two colours in one static pair; the file is written from values passed in, so setting
 * colours does not save them and saving does not set them.
 */
#include "settings/user_colours.hpp"

#include <string_view>

#include "platform/config_files.hpp"

namespace orben {
namespace {

struct UserColours {
    std::uint8_t text = kDefaultTextColour;
    std::uint8_t background = kDefaultBackgroundColour;
};

UserColours& State() {
    static UserColours colours;
    return colours;
}

}  // namespace

std::uint8_t TextColour() { return State().text; }
std::uint8_t BackgroundColour() { return State().background; }

void SetUserColours(std::uint8_t text, std::uint8_t background) {
    State().text = text;
    State().background = background;
}

void LoadColours() {
    auto& s = State();
    // Defaults go in first, as they supply both a new file's bytes and whatever a short file
    // lacks: a single byte 15 gives text 15 on background 1.
    s.text = kDefaultTextColour;
    s.background = kDefaultBackgroundColour;
    const auto bytes = ReadConfigFile(kColourFileName, 2);
    if (!bytes) {
        const char created[] = {static_cast<char>(s.text), static_cast<char>(s.background)};
        CreateConfigFile(kColourFileName, std::string_view(created, sizeof created));
        return;
    }
    if (bytes->size() >= 1) s.text = static_cast<std::uint8_t>((*bytes)[0]);
    if (bytes->size() >= 2) s.background = static_cast<std::uint8_t>((*bytes)[1]);
}

bool WriteColoursFile(std::uint8_t text, std::uint8_t background) {
    const char bytes[] = {static_cast<char>(text), static_cast<char>(background)};
    // The length is passed explicitly because a colour of 0 is a zero byte, which would end a C
    // string early.
    return ReplaceConfigFile(kColourFileName, std::string_view(bytes, sizeof bytes));
}

}  // namespace orben
