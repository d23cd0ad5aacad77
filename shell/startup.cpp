#include "shell/startup.hpp"

#include "base/exit_codes.hpp"
#include "base/german_text.hpp"
#include "pages/calculation_pages.hpp"
#include "pages/core_check_page.hpp"
#include "pages/title.hpp"
#include "pages/tool_pages.hpp"
#include "platform/config_files.hpp"
#include "settings/ground_station.hpp"
#include "settings/rotor.hpp"
#include "settings/time_offset.hpp"
#include "settings/user_colours.hpp"
#include "texts/ui_texts.hpp"
#include "ui/boxes.hpp"
#include "ui/calculation_abort.hpp"
#include "ui/colour_dialog.hpp"
#include "ui/colours.hpp"
#include "ui/console.hpp"
#include "ui/display_flags.hpp"
#include "ui/menu.hpp"
#include "ui/messages.hpp"
#include "ui/mouse.hpp"
#include "ui/note_box.hpp"

namespace orben {
namespace {

constexpr std::size_t kCommandWordCount = 5;
constexpr std::size_t kCommandWordLength = 3;

// The main menu's answer: 0 ends the loop, 1 to 6 name a calculation, 7
// the second menu.
std::uint16_t menuChoice = 0;

void RunCalculation(std::uint16_t choice) {
    if (choice == kBandButtonChoice) ToolMenuLoop();
    if (const CalculationPage* page = PageForMenuChoice(choice)) page->run();
}

}  // namespace

void ReadCommandWords(const std::vector<std::string>& words) {
    bool lcd = false;
    bool noMouse = false;
    for (std::size_t i = 0; i < kCommandWordCount; ++i) {
        const std::string word = i < words.size() ? UpperText(words[i]).substr(0, kCommandWordLength) : "";
        lcd = lcd || word == "LCD";
        noMouse = noMouse || word == "X";
    }
    if (lcd) Flags().lcdMode = true;
    if (noMouse) {
        Flags().mouseEnabled = false;
        Device().DisableMouse();
    } else {
        Flags().mouseEnabled = true;
        MouseInit();  // clears the flag again when no driver is resident
    }
    LoadColours();
}

bool WantsColourDialog(const std::vector<std::string>& words) {
    return !words.empty() && UpperText(words[0]) == "CFG";
}

void MainMenuLoop() {
    do {
        // A calculation abandoned with Esc in a prompt comes back here, to a fresh menu.
        try {
            menuChoice = ShowMainMenu();
            RunCalculation(menuChoice);
        } catch (const CalculationAbort&) {
            // Back to the menu; the prompt has already put the screen back.
        }
    } while (menuChoice != 0);
}

int RunOrben(ConsoleDevice& device, const std::vector<std::string>& words, StartPage start) {
    RemoveStaleTemporaryFiles({kColourFileName, kTimeOffsetFileName, kGroundStationFileName, kRotorFileName});
    InitConsole(device);
    // A missing file is created once the first frame is up, while the
    // title shows; a page that comes first has them made before it.
    HoldConfigFileCreations();
    const RotorFileOutcome rotorFile = LoadRotorSettings(device);
    ResetRotorPort(device);  // a second time, as the start-up always did; it changes nothing
    ReseedRandom();
    LoadGroundStation();
    InitMonthNames();
    InitRulerLine();
    // Ctrl-Break: the devices deliver Ctrl+C as key 3, so nothing ends the program.
    Flags().lcdMode = false;
    ReadCommandWords(words);
    // The first screen says when a short Rotor.cfg was left as it is.
    if (rotorFile == RotorFileOutcome::LeftReadOnly) {
        CreateHeldConfigFiles();
        const std::array<std::string_view, 2> note = {Tr(ui_texts::kReadOnlyRotorFirst),
                                                      Tr(ui_texts::kReadOnlyRotorSecond)};
        ShowNote(Tr(ui_texts::kNoteCaption), note);
    }
    if (WantsColourDialog(words)) {
        CreateHeldConfigFiles();
        ColourDialog();
    }
    LoadTimeOffset();
    SetBrightBackgrounds(false);  // attribute bit 7 blinks
    if (start == StartPage::CoreCheck) {
        CreateHeldConfigFiles();
        CoreCheckLoop();  // no title: the check page is a tool to reach at once
    } else {
        ShowTitleScreen(CreateHeldConfigFiles);
        MainMenuLoop();
    }
    RestoreExitScreen();
    device.Finish();
    return kExitNormal;
}

}  // namespace orben
