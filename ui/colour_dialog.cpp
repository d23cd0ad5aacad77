#include "ui/colour_dialog.hpp"

#include <string>

#include "texts/ui_texts.hpp"
#include "ui/colours.hpp"

namespace orben {
namespace {

// Background colour numbers of the buttons, in button order.
constexpr std::array<std::uint8_t, kMenuItemCount> kBackgroundNumbers = {7, 1, 2, 8, 3, 6};

}  // namespace

const MenuItems& BackgroundChoices() {
    using namespace ui_texts;
    static const MenuItems items = {{
        MenuItemOf(kLightGreyButton),
        MenuItemOf(kBlueButton),
        MenuItemOf(kGreenButton),
        MenuItemOf(kGreyButton),
        MenuItemOf(kTurquoiseButton),
        MenuItemOf(kBrownButton),
    }};
    return items;
}

std::uint8_t BackgroundForChoice(std::uint16_t choice, std::uint8_t current) {
    if (choice < 1 || choice > kBackgroundNumbers.size()) return current;
    return kBackgroundNumbers[choice - 1];
}

void ColourDialog() {
    const std::uint16_t choice = ButtonMenu(BackgroundChoices(), Tr(ui_texts::kColourDialogCaption));
    const std::uint8_t text = TextColour();
    const std::uint8_t background = BackgroundForChoice(choice, BackgroundColour());
    SetUserColours(text, background);
    // The file is touched only now, after the choice, and replaced whole: a
    // run that ends inside the dialog leaves the old colours in place.
    if (WriteColoursFile(text, background)) LoadColours();
    // A file that could not be written is left alone; the run goes on with
    // the colours in memory.
}

}  // namespace orben
