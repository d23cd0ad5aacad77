// The texts of the screen's pieces that every page shares: the command
// bar's buttons, the colour dialog, notes, the list box and the month names.
#pragma once

#include "texts/text.hpp"

namespace orben::ui_texts {

// The command bar's buttons: the hotkey is the third character.
inline constexpr Text kEndButton{"EndButton", "  Ende", "  End", AtMost(10)};
inline constexpr Text kListButton{"ListButton", "  Liste", "  List", AtMost(10)};

// The colour dialog: its caption on line 2 and one button
// per background colour.
inline constexpr Text kColourDialogCaption{"ColourDialogCaption", " Farben für Bildschirmhintergrund einstellen "_cp,
                                           " Setting the colour of the screen background "_cp, AtMost(76)};
inline constexpr ButtonText kLightGreyButton{
    {"LightGreyButton", " Hellgrau", " Pale grey", AtMost(10)}, kNoText, {"LightGreyButtonKey", "H", "P", kSameWidth}};
inline constexpr ButtonText kBlueButton{
    {"BlueButton", "  Blau ", "  Blue ", AtMost(10)}, kNoText, {"BlueButtonKey", "L", "L", kSameWidth}};
inline constexpr ButtonText kGreenButton{
    {"GreenButton", "  Grün"_cp, "  Green", AtMost(10)}, kNoText, {"GreenButtonKey", "G", "G", kSameWidth}};
inline constexpr ButtonText kGreyButton{
    {"GreyButton", "  Grau", "  Grey", AtMost(10)}, kNoText, {"GreyButtonKey", "R", "R", kSameWidth}};
inline constexpr ButtonText kTurquoiseButton{
    {"TurquoiseButton", " Türkis"_cp, " Turquoise", AtMost(10)}, kNoText, {"TurquoiseButtonKey", "T", "T", kSameWidth}};
inline constexpr ButtonText kBrownButton{
    {"BrownButton", "  Braun", "  Brown", AtMost(10)}, kNoText, {"BrownButtonKey", "B", "B", kSameWidth}};

// A note box's last line.
inline constexpr Text kAnyKey{"AnyKey", "Weiter mit einer Taste", "Press any key to go on", AtMost(70)};
// The note on a short, read-only Rotor.cfg.
inline constexpr Text kNoteCaption{"NoteCaption", " Hinweis ", " Note ", AtMost(70)};
inline constexpr Text kReadOnlyRotorFirst{"ReadOnlyRotorFirst",
                                          "Rotor.cfg ist zu kurz und schreibgeschützt: die Datei bleibt,"_cp,
                                          "Rotor.cfg is too short and read-only: the file stays as it is,"_cp,
                                          AtMost(70)};
inline constexpr Text kReadOnlyRotorSecond{"ReadOnlyRotorSecond",
                                           "wie sie ist, und die fehlenden Werte gelten nur für diesen Lauf."_cp,
                                           "and the missing values hold for this run only."_cp, AtMost(70)};

// A list box's search text, in its bottom line.
inline constexpr Text kSearch{"Search", " Suche: ", " Find: ", kNoWider};

// The months whose short names differ from the English ones.
inline constexpr Text kMarch{"March", "Mrz", "Mar", kSameWidth};
inline constexpr Text kMay{"May", "Mai", "May", kSameWidth};
inline constexpr Text kOctober{"October", "Okt", "Oct", kSameWidth};
inline constexpr Text kDecember{"December", "Dez", "Dec", kSameWidth};

// The terminal's message when it is smaller than the screen.
inline constexpr Text kTerminalTooSmall{"TerminalTooSmall", "Terminal zu klein"_cp, "Terminal too small"_cp,
                                        AtMost(40)};
inline constexpr Text kSizeNeeded{"SizeNeeded", "nötig: "_cp, "needed: "_cp, AtMost(20)};
inline constexpr Text kSizeNow{"SizeNow", "jetzt: "_cp, "now: "_cp, AtMost(20)};
inline constexpr Text kHowToEnd{"HowToEnd", "Esc beendet das Programm"_cp, "Esc ends the program"_cp, AtMost(40)};

// Every text of the area, for the tests.
inline constexpr const Text* kAll[] = {
    &kEndButton,
    &kListButton,
    &kColourDialogCaption,
    &kAnyKey,
    &kNoteCaption,
    &kReadOnlyRotorFirst,
    &kReadOnlyRotorSecond,
    &kSearch,
    &kMarch,
    &kMay,
    &kOctober,
    &kDecember,
    &kTerminalTooSmall,
    &kSizeNeeded,
    &kSizeNow,
    &kHowToEnd,
    &kLightGreyButton.firstLine,
    &kLightGreyButton.hotkey,
    &kBlueButton.firstLine,
    &kBlueButton.hotkey,
    &kGreenButton.firstLine,
    &kGreenButton.hotkey,
    &kGreyButton.firstLine,
    &kGreyButton.hotkey,
    &kTurquoiseButton.firstLine,
    &kTurquoiseButton.hotkey,
    &kBrownButton.firstLine,
    &kBrownButton.hotkey,
};

}  // namespace orben::ui_texts
