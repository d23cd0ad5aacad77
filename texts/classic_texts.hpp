// The texts of the classic program: the title, the main menu's buttons and
// the six calculations' prompts, titles and result pages.
#pragma once

#include "texts/text.hpp"

namespace orben::classic_texts {

// ---------------------------------------------------------------- title and menu
// The main menu's hotkeys: N, U, R, A, K, M, W in German; N, U, R, A, C,
// M, W in English.

// Only its first nine characters are drawn, as block letters.
inline constexpr Text kTitleFirstLine{"TitleFirstLine", "Langdraht ", "Long wire ", kSameWidth};

// The first field is an identifier: the constant's name without its k, with First, Second or Key
// added for a button's three parts. The two lines are laid out one above the other in a field of
// 10, which " Ring core" fills to the last place. The hotkey R is a letter of the caption in both
// languages, and that holds for the buttons below too.
inline constexpr ButtonText kToroidButton{{"ToroidButtonFirst", " Ringkern", " Ring core", AtMost(10)},
                                          {"ToroidButtonSecond", " Windung", " turns", AtMost(10)},
                                          {"ToroidButtonKey", "R", "R", kSameWidth}};
// " UNUN für " and " UNUN for " use all 10 places, so nothing can be added to the first line. The
// hotkey is N because U belongs to kUnunAllButton, whose first line reads the same.
// kLineRefusalInstead quotes this button's wording, so a change here has to be carried over there
// in both languages.
inline constexpr ButtonText kUnunChosenButton{{"UnunChosenButtonFirst", " UNUN für "_cp, " UNUN for ", AtMost(10)},
                                              {"UnunChosenButtonSecond", " best. Z", " chosen Z", AtMost(10)},
                                              {"UnunChosenButtonKey", "N", "N", kSameWidth}};
// Only the second line tells this button from kUnunChosenButton: all Z against a chosen Z. The two
// therefore need different hotkeys, U here and N there, though both letters come from the same
// word.
inline constexpr ButtonText kUnunAllButton{{"UnunAllButtonFirst", " UNUN für"_cp, " UNUN for", AtMost(10)},
                                           {"UnunAllButtonSecond", " alle Z", " all Z", AtMost(10)},
                                           {"UnunAllButtonKey", "U", "U", kSameWidth}};
// "Magnetisch" fills the 10 places by itself and so has no leading blank, unlike the first lines
// of the other buttons in the group of six. The second line is set in by two blanks.
inline constexpr ButtonText kLineButton{{"LineButtonFirst", "Magnetisch", "Magnetic", AtMost(10)},
                                        {"LineButtonSecond", "  UNUN", "  UNUN", AtMost(10)},
                                        {"LineButtonKey", "M", "M", kSameWidth}};
// Both reactance buttons have the same first line, so the direction is told by the second: "to L"
// here, "from L" on the next one. The hotkey is A, since R is already the toroid button's.
inline constexpr ButtonText kReactanceToLButton{{"ReactanceToLButtonFirst", " Reaktanz ", " Reactance", AtMost(10)},
                                                {"ReactanceToLButtonSecond", "  in L", "  to L", AtMost(10)},
                                                {"ReactanceToLButtonKey", "A", "A", kSameWidth}};
// This is the one button whose hotkey changes with the language: K stands in "Reaktanz" but not in
// "Reactance", so English takes C. Code that acts on the key must compare it with the text of the
// language in use, not with a fixed letter. A new hotkey must not repeat one of the same
// language's other six.
inline constexpr ButtonText kReactanceFromLButton{{"ReactanceFromLButtonFirst", " Reaktanz ", " Reactance", AtMost(10)},
                                                  {"ReactanceFromLButtonSecond", "  aus L", "  from L", AtMost(10)},
                                                  {"ReactanceFromLButtonKey", "K", "C", kSameWidth}};
// The button below the six, in the bottom band: the second menu, of the
// pages on the core model.
inline constexpr ButtonText kToolsButton{
    {"ToolsButton", "Werkzeuge", "Workbench", AtMost(9)}, kNoText, {"ToolsButtonKey", "W", "W", kSameWidth}};

// ---------------------------------------------------------------- prompts
// A prompt's caption stands in the top line of its box; its label stands
// before the field, which follows it: the label keeps its width.

inline constexpr Text kInputResistanceCaption{"InputResistanceCaption", "Eingangswiderstand des UNUN "_cp,
                                              "Input resistance of the UNUN "_cp, AtMost(57)};
// Both languages come to 35 characters, blanks at the ends included. A longer or shorter wording
// in one of them would move the input field that follows, so a new wording has to be padded to
// match the other language.
inline constexpr Text kInputResistanceLabel{"InputResistanceLabel", " Eingabe Eingangswiderstand in Ohm "_cp,
                                            " Enter the input resistance in Ohm "_cp, kSameWidth};
// Caption and label are separate texts with separate rules: the caption may differ in length
// between the languages up to 57, here 28 in German, while its label must match exactly.
inline constexpr Text kOutputResistanceCaption{"OutputResistanceCaption", "Ausgangswiderstand des UNUN "_cp,
                                               "Output resistance of the UNUN "_cp, AtMost(57)};
// The English wording is shorter than the German, so four blanks at its end bring it to the same
// 35 characters: 31 up to "Ohm" and 4 more. These blanks are part of the layout and must not be
// trimmed.
inline constexpr Text kOutputResistanceLabel{"OutputResistanceLabel", " Eingabe Ausgangswiderstand in Ohm "_cp,
                                             " Enter output resistance in Ohm    "_cp, kSameWidth};
// QRG is the radio amateurs' Q code for a frequency and is kept in both languages. The English
// caption is the longer one here with 39 characters, well inside the 57.
inline constexpr Text kLowestFrequencyCaption{"LowestFrequencyCaption", " Unterste Betriebs QRG des Langdrahts "_cp,
                                              " Lowest operating QRG of the long wire "_cp, AtMost(57)};
// Both come to 39 characters, the English by means of two closing blanks. The unit stands without
// "in", which saves three places in a label that is already the longest of the prompts.
inline constexpr Text kLowestFrequencyLabel{"LowestFrequencyLabel", " Eingabe kleinste Betriebsfrequenz MHz "_cp,
                                            " Enter lowest operating frequency MHz  "_cp, kSameWidth};
// Close to kToroidAlCaption but not the same text: here the German has a hyphen in
// "Amidon-Tabelle" and neither language ends with a blank. Merging the two would change what one
// of the prompts shows.
inline constexpr Text kAlAmidonCaption{"AlAmidonCaption", " AL-Wert des Ringkerns (Amidon-Tabelle)"_cp,
                                       " AL value of the toroid (Amidon table)"_cp, AtMost(57)};
// Differs from kAlLabel in one letter, the small n of "nH/n^2". The English needs a second closing
// blank to reach the German's 27 characters.
inline constexpr Text kAlLowerNLabel{"AlLowerNLabel", " Eingabe AL-Wert in nH/n^2 "_cp,
                                     " Enter AL value in nH/n^2  "_cp, kSameWidth};
// The same 27 characters as kAlLowerNLabel, with a capital N. An AL value in nH/N^2 gives the
// inductance as AL times the square of the turns: with AL 1000, 3 turns make 9000 nH, which is 9
// µH.
inline constexpr Text kAlLabel{"AlLabel", " Eingabe AL-Wert in nH/N^2 "_cp, " Enter AL value in nH/N^2  "_cp,
                               kSameWidth};
// The AL caption without a reference to the Amidon table. Three AL captions exist, so a change of
// wording has to be considered for all three.
inline constexpr Text kLineAlCaption{"LineAlCaption", " AL-Wert des Ringkerns"_cp, " AL value of the toroid"_cp,
                                     AtMost(57)};
// With the closing blank the German is 40 characters long, the widest caption among the prompts,
// and still leaves 17 of the 57 free.
inline constexpr Text kToroidAlCaption{"ToroidAlCaption", " AL-Wert des Ringkerns (Amidon Tabelle) "_cp,
                                       " AL value of the toroid (Amidon table) "_cp, AtMost(57)};
// Asks for the inductance that the winding is to reach, where kInductanceCaption asks for the one
// a coil already has; hence the "wanted".
inline constexpr Text kToroidInductanceCaption{"ToroidInductanceCaption", " Gewünschte Induktivität "_cp,
                                               " Inductance wanted "_cp, AtMost(57)};
// German writes the unit as uH, English as µH. Both take two places, so this has no effect on the
// width; the five closing blanks in English make up for the shorter words and bring it to 28.
inline constexpr Text kToroidInductanceLabel{"ToroidInductanceLabel", " Eingabe Induktivität in uH "_cp,
                                             " Enter inductance in µH     "_cp, kSameWidth};
// The j before Ohm marks a reactance, the imaginary part of an impedance. German writes it as a
// capital J, English as a small j, here and in the other texts that name this unit.
inline constexpr Text kReactanceCaption{"ReactanceCaption", " Blindwiderstand (Reaktanz) in JOhm "_cp,
                                        " Reactance in jOhm "_cp, AtMost(57)};
// The label names no unit, so the user learns it from kReactanceCaption alone. The same goes for
// kInductanceLabel and its caption. Both languages are 18 characters long.
inline constexpr Text kReactanceLabel{"ReactanceLabel", " Eingabe Reaktanz "_cp, " Enter reactance  "_cp,
                                      kSameWidth};
// Begins without the leading blank that most captions of this group have. The unit must stay in
// this text, as the label below does not repeat it.
inline constexpr Text kInductanceCaption{"InductanceCaption", "Induktivität in uH "_cp, "Inductance in µH "_cp,
                                         AtMost(57)};
// " Enter inductance" has 17 characters and five blanks follow it, to meet the 22 of the German.
inline constexpr Text kInductanceLabel{"InductanceLabel", " Eingabe Induktivität "_cp, " Enter inductance     "_cp,
                                       kSameWidth};
// The frequency goes in as MHz here and in the label, and kLowestFrequencyLabel asks for the same
// unit, so a user meets one scale for frequencies throughout the prompts.
inline constexpr Text kFrequencyCaption{"FrequencyCaption", " Gewünschte Frequenz in MHz "_cp,
                                        " Frequency wanted in MHz "_cp, AtMost(57)};
// 25 characters in both languages; the English takes two closing blanks where the German has one.
inline constexpr Text kFrequencyLabel{"FrequencyLabel", " Eingabe Frequenz in MHz "_cp,
                                      " Enter frequency in MHz  "_cp, kSameWidth};

// ---------------------------------------------------------------- titles
// Line 2 of a page, centred between the frame's sides.

inline constexpr Text kUnunTitle{"UnunTitle", " Langdrahtanpassung mit UNUN Transformator "_cp,
                                 " Long-wire matching with a UNUN transformer "_cp, AtMost(76)};
// The same calculation goes by several names: "Magnetisch UNUN" on kLineButton, a magnetic balun
// in this title and a transmission-line UNUN in kLineHeading. Look for all of them when the
// wording is to change.
inline constexpr Text kTransmissionLineTitle{"TransmissionLineTitle",
                                             " Langdrahtanpassung mit Magnetischem Balun "_cp,
                                             " Long-wire matching with a magnetic balun "_cp, AtMost(76)};
// Titles may differ in length between the languages because they are centred, so no padding is
// needed: the German has 44 characters, the English fewer, against a limit of 76.
inline constexpr Text kToroidTitle{"ToroidTitle", " Berechnung der Windungszahl bei Ringkernen "_cp,
                                   " Number of turns on toroid cores "_cp, AtMost(76)};
// The longest title with 47 characters in German. It has a blank at the end but none at the start,
// as has the title after it, so centring sets the visible words half a place further left than in
// the titles above.
inline constexpr Text kReactanceToInductanceTitle{"ReactanceToInductanceTitle",
                                                  "Reaktanz einer Spule in Induktivität umwandeln "_cp,
                                                  "Converting a coil's reactance into inductance "_cp, AtMost(76)};
// The counterpart of kReactanceToInductanceTitle for the opposite direction. The two German titles
// share their first words, so the end of the line is what tells the pages apart.
inline constexpr Text kInductanceToReactanceTitle{"InductanceToReactanceTitle",
                                                  "Reaktanz einer Spule aus Induktivität "_cp,
                                                  "Reactance of a coil from its inductance "_cp, AtMost(76)};

// ---------------------------------------------------------------- result pages
// The headings stand on line 2 as the titles do, their pieces around the
// values (a ratio of up to 9 characters, a frequency of up to 12): each
// piece's field keeps the whole within the line.

inline constexpr Text kUnunHeading{"UnunHeading", " UNUN Berechnungen für die Anpassung "_cp,
                                   " UNUN design for a match of "_cp, AtMost(37)};
// Here English sets the limit: " from " takes all 6 places, " ab " just 4. The blanks at both ends
// separate the values on either side.
inline constexpr Text kHeadingFrom{"HeadingFrom", " ab "_cp, " from "_cp, AtMost(6)};
// One place off the end of "Berechnungen" makes this 35 against the 37 of kUnunHeading. The room
// counts: this piece, two ratios joined by kHeadingTo, and a frequency after kHeadingFrom come to
// 35 + 9 + 5 + 9 + 6 + 12 = 76, the full width that the titles allow. Nothing is left over for a
// longer wording.
inline constexpr Text kStandardHeading{"StandardHeading", " UNUN Berechnung für die Anpassung "_cp,
                                       " UNUN design for a match of "_cp, AtMost(35)};
// German fills the 5 places with " bis ". Joined between two ratios it reads as "1:6 bis 1:16".
inline constexpr Text kHeadingTo{"HeadingTo", " bis "_cp, " to "_cp, AtMost(5)};
// The two blanks after "für" count: with them the German is exactly 44 characters. With a ratio,
// kHeadingFrom and a frequency the line comes to 44 + 9 + 6 + 12 = 71, within the 76 of a title.
inline constexpr Text kLineHeading{"LineHeading", " Leitungsübertrager UNUN für  die Anpassung "_cp,
                                   " Transmission-line UNUN for a match of "_cp, AtMost(44)};
// First half of a heading whose reactance value goes between this piece and
// kInductanceBandHeadingEnd. The German takes all of its 33 places; with the 28 of the end piece,
// 76 - 33 - 28 leaves 15 for the value.
inline constexpr Text kInductanceBandHeading{"InductanceBandHeading", " Induktivitätswerte der Reaktanz "_cp,
                                             " Inductances for a reactance of "_cp, AtMost(33)};
// Brings the unit along with the words that follow the value, so no separate unit may be written
// before it.
inline constexpr Text kInductanceBandHeadingEnd{"InductanceBandHeadingEnd", " JOhm Amateurfunkbänder "_cp,
                                                " jOhm on the amateur bands "_cp, AtMost(28)};
// Opens the heading for the opposite direction, with an inductance after it and kOnAmateurBands to
// close. The pieces may take 19 + 24 = 43 places, which leaves 33 of the 76 for the value and its
// unit.
inline constexpr Text kReactanceBandHeading{"ReactanceBandHeading", " Reaktanzwerte für "_cp,
                                            " Reactances of "_cp, AtMost(19)};
// Holds no unit, unlike kInductanceBandHeadingEnd, so the unit of the value has to be written
// before this piece.
inline constexpr Text kOnAmateurBands{"OnAmateurBands", " Amateurfunkbänder "_cp, " on the amateur bands "_cp,
                                    AtMost(24)};

// The labels of the result lines, padded with dots so that the values line up.
inline constexpr Text kCouplingReactance{"CouplingReactance", "Reaktanz der Koppelspule.......: "_cp,
                                         "Reactance of coupling coil.....: "_cp, kSameWidth};
// The label is 33 characters long like the others of this block: 31 of words and dots, then a
// colon and a blank. "Reaktanz der Hauptspule" has 23 characters and takes 8 dots; the English has
// 22 and takes 9. Change the number of dots along with the words.
inline constexpr Text kMainReactance{"MainReactance", "Reaktanz der Hauptspule........: "_cp,
                                     "Reactance of main coil.........: "_cp, kSameWidth};
// Leaves out the "der" of the reactance labels; the width is kept by the dots, here 7 in German
// and 4 in English.
inline constexpr Text kCouplingInductance{"CouplingInductance", "Induktivität Koppelspule.......: "_cp,
                                          "Inductance of coupling coil....: "_cp, kSameWidth};
// Coupling and main coil appear as a pair for reactance, inductance and turns, in the same words
// each time, so that a reader can follow one coil down the page.
inline constexpr Text kMainInductance{"MainInductance", "Induktivität Hauptspule........: "_cp,
                                      "Inductance of main coil........: "_cp, kSameWidth};
// 26 characters of words and 5 dots in German, 22 and 9 in English, again 31 before the colon.
inline constexpr Text kCouplingTurns{"CouplingTurns", "Windungsanzahl Koppelspule.....: "_cp,
                                     "Turns of coupling coil.........: "_cp, kSameWidth};
// Follows the pattern of kCouplingTurns; "Hauptspule" is one letter shorter than "Koppelspule" and
// gets one dot more.
inline constexpr Text kMainTurns{"MainTurns", "Windungsanzahl Hauptspule......: "_cp,
                                 "Turns of main coil.............: "_cp, kSameWidth};
// The 750 watts are part of the wording in this label and the three after it. Whoever changes the
// power behind the values must change all four in both languages. For scale, 750 W into 50 Ohm is
// a peak of the root of 2 * 750 * 50, about 274 V. The German fills the 31 places without a dot.
inline constexpr Text kInputPeakVoltage{"InputPeakVoltage", "HF-Uspitze Eingang bei 750 Watt: "_cp,
                                        "RF peak V input at 750 Watt....: "_cp, kSameWidth};
// The output side has the higher resistance in a step-up match and so the higher voltage at the
// same power: 750 W into 450 Ohm is about 822 V peak, three times the value at 50 Ohm.
inline constexpr Text kOutputPeakVoltage{"OutputPeakVoltage", "HF-Uspitze Ausgang bei 750 Watt: "_cp,
                                         "RF peak V output at 750 Watt...: "_cp, kSameWidth};
// An effective value, where the voltages above are peaks, so the product of the two lines is not
// the power. At 750 W and 50 Ohm the current is the root of 750 / 50, about 3.87 A.
inline constexpr Text kInputRmsCurrent{"InputRmsCurrent", "HF-Ieff Eingang bei 750 Watt...: "_cp,
                                       "RF RMS I input at 750 Watt.....: "_cp, kSameWidth};
// The current falls as the voltage rises: at 450 Ohm it is about 1.29 A, a third of that at 50
// Ohm.
inline constexpr Text kOutputRmsCurrent{"OutputRmsCurrent", "HF-Ieff Ausgang bei 750 Watt...: "_cp,
                                        "RF RMS I output at 750 Watt....: "_cp, kSameWidth};
// One label for two values, the turns of both coils, in the order coupling coil, then main coil.
// The German words fill the 31 places, so a longer wording needs a shortening elsewhere in it.
inline constexpr Text kStandardTurns{"StandardTurns", "Windungen für Koppel/Hauptspule: "_cp,
                                     "Turns of coupling/main coil....: "_cp, kSameWidth};
// "First coil" goes with the line winding, whose coils are numbered up to the fourth in
// kFourthWindingTap, not with the coupling and main coil of the labels above.
inline constexpr Text kFirstCoilReactance{"FirstCoilReactance", "Reaktanz der ersten Spule......: "_cp,
                                          "Reactance of the first coil....: "_cp, kSameWidth};
// "1.Spule" is written without a blank after the point. Adding one means taking a dot away, or the
// colon moves out of line.
inline constexpr Text kFirstCoilInductance{"FirstCoilInductance", "Induktivität 1.Spule...........: "_cp,
                                           "Inductance of 1st coil.........: "_cp, kSameWidth};
// The total belongs to the coils taken together, as against the first coil alone in the two labels
// before it.
inline constexpr Text kTotalInductance{"TotalInductance", "Gesamt Induktivität............: "_cp,
                                       "Total inductance...............: "_cp, kSameWidth};
// With 16 dots the most heavily padded German label. kFoldTurns below is shorter, at 28
// characters, because the fold stands before it: "2fach" adds 5 and the sum is the usual 33. A
// fold of two digits would push its value out of line.
inline constexpr Text kTotalReactance{"TotalReactance", "Gesamt Reaktanz................: "_cp,
                                      "Total reactance................: "_cp, kSameWidth};
// After the fold ("2fach"): the label of the line winding's turns.
inline constexpr Text kFoldTurns{"FoldTurns", "-Windungen auf dem Kern...: "_cp, " turns on the core........: "_cp,
                                 kSameWidth};
// A whole line of the page and not a label, so it ends without colon or padding. The English, at
// 27 characters, stays under the 44 of the German.
inline constexpr Text kFourthWindingTap{"FourthWindingTap", "Anzapfung bei der vierten Spule erforderlich"_cp,
                                        "The fourth coil needs a tap"_cp, kNoWider};

// The standard ratios' headings, one per output resistance.
inline constexpr Text kStandardRows300{"StandardRows300", "Daten für die Anpassung an 300 Ohm"_cp,
                                       "Data for matching to 300 Ohm"_cp, kNoWider};
// The resistances belong to the ratios that kStandardSummary names for the command line: from 50
// Ohm, 450 / 50 = 9 gives 1:9. The German says "auf" here and "an" in the other three, which makes
// this heading one character wider.
inline constexpr Text kStandardRows450{"StandardRows450", "Daten für die Anpassung auf 450 Ohm"_cp,
                                       "Data for matching to 450 Ohm"_cp, kNoWider};
// 600 / 50 = 12, the ratio 1:12.
inline constexpr Text kStandardRows600{"StandardRows600", "Daten für die Anpassung an 600 Ohm"_cp,
                                       "Data for matching to 600 Ohm"_cp, kNoWider};
// 800 / 50 = 16, the ratio 1:16. A further standard ratio would need a heading of its own here, an
// entry in kAll and a new wording of kStandardSummary.
inline constexpr Text kStandardRows800{"StandardRows800", "Daten für die Anpassung an 800 Ohm"_cp,
                                       "Data for matching to 800 Ohm"_cp, kNoWider};

// A ratio the line winding cannot make: two lines of the page.
inline constexpr Text kLineRefusalMakes{"LineRefusalMakes", "Eine 2-, 3- oder 4fach-Wicklung macht "_cp,
                                        "A 2-, 3- or 4-fold winding makes "_cp, kNoWider};
// The same words as kHeadingTo but a text of its own, bound by a different width rule, so one can
// be reworded without the other.
inline constexpr Text kLineRefusalTo{"LineRefusalTo", " bis "_cp, " to "_cp, kNoWider};
// Has no blank in front, so it can begin a line or follow a piece that ends in a blank; the ratio
// refused comes after it.
inline constexpr Text kLineRefusalNot{"LineRefusalNot", "nicht "_cp, "not "_cp, kNoWider};
// Names the menu button to use instead, in the words of kUnunChosenButton: " UNUN for " and "
// chosen Z" there, "UNUN for chosen Z" here. If the button is renamed, this hint sends the user to
// a name that is not on the menu. It begins with a semicolon, so it joins straight on to the
// ratio.
inline constexpr Text kLineRefusalInstead{"LineRefusalInstead", "; dafür gibt es den UNUN für best. Z"_cp,
                                          "; for that use UNUN for chosen Z"_cp, kNoWider};

// "2fach": a winding's fold.
inline constexpr Text kFoldSuffix{"FoldSuffix", "fach", "fold", kSameWidth};
// "160 m bei 1.82 MHz": a band with its frequency.
inline constexpr Text kBandAt{"BandAt", " bei ", " at ", kNoWider};

// The result boxes: a caption in the box's top line, a text below it.
inline constexpr Text kToroidBoxCaption{"ToroidBoxCaption", " Windungszahl bei AL= "_cp, " Turns at AL= "_cp,
                                        kNoWider};
// Goes between the two values in the box's top line, as in " Turns at AL= 1000 and L= 10 µH".
inline constexpr Text kToroidBoxAnd{"ToroidBoxAnd", " und L= "_cp, " and L= "_cp, kNoWider};
// The sentence is left open for the number of turns, and the closing blank keeps the two apart.
inline constexpr Text kToroidBoxText{"ToroidBoxText", " Die Windungszahl beträgt "_cp, " The number of turns is "_cp,
                                     kNoWider};
// Can stand where a count would, to finish the sentence of kToroidBoxText as "The number of turns
// is under 1 turn". It has no blanks of its own, so the text before it has to supply the gap.
inline constexpr Text kUnderOneTurn{"UnderOneTurn", "unter 1 Windung"_cp, "under 1 turn"_cp, kNoWider};
// Opens the caption that goes on with a reactance, kReactanceBoxAt and a frequency, so that the
// box repeats what was entered above the answer.
inline constexpr Text kReactanceBoxCaption{"ReactanceBoxCaption", " Induktivität für "_cp, " Inductance for "_cp,
                                           kNoWider};
// Carries the unit of the value before it, so none is to be written in between; " JOhm bei "
// follows the number directly.
inline constexpr Text kReactanceBoxAt{"ReactanceBoxAt", " JOhm bei "_cp, " jOhm at "_cp, kNoWider};
// Left open for the result. For scale, a reactance of 220 Ohm at 3.5 MHz is an inductance of 220 /
// (2 * pi * 3.5), about 10 µH.
inline constexpr Text kReactanceBoxText{"ReactanceBoxText", "Die Induktivität beträgt "_cp, "The inductance is "_cp,
                                        kNoWider};
// XL is the usual sign for inductive reactance, 2 * pi * f * L. With f in MHz and L in µH the
// powers of ten cancel: 10 µH at 3.5 MHz gives about 220 Ohm.
inline constexpr Text kInductanceBoxCaption{"InductanceBoxCaption", " Reaktanz (XL) für "_cp,
                                            " Reactance (XL) of "_cp, kNoWider};
// Without a unit, unlike kReactanceBoxAt, so the inductance before it needs its unit written
// separately.
inline constexpr Text kInductanceBoxAt{"InductanceBoxAt", " bei "_cp, " at "_cp, kNoWider};
// Two blanks at the end in both languages, where the sentences of the other boxes have one.
inline constexpr Text kInductanceBoxText{"InductanceBoxText", "Der Blindwiderstand beträgt  "_cp,
                                         "The reactance is  "_cp, kNoWider};

// Units the pages write; the others (nH, MHz, Ohm …) read the same in both.
inline constexpr Text kMicrohenryUnit{"MicrohenryUnit", " uH", " µH"_cp, kSameWidth};
// The same unit with a closing blank, for use inside a caption. Mixing it up with kMicrohenryUnit
// shifts what follows by one place.
inline constexpr Text kMicrohenryCaptionUnit{"MicrohenryCaptionUnit", " uH ", " µH "_cp, kSameWidth};
// Five characters in both languages; just the case of the j differs. A text added to this header
// must also be entered by hand in kAll below: nothing builds that list by itself, and a text left
// out of it is not reached by whoever walks the list.
inline constexpr Text kReactanceUnit{"ReactanceUnit", " JOhm", " jOhm", kSameWidth};

// Every text of the area, for the tests.
inline constexpr const Text* kAll[] = {
    &kTitleFirstLine,
    &kInputResistanceCaption,
    &kInputResistanceLabel,
    &kOutputResistanceCaption,
    &kOutputResistanceLabel,
    &kLowestFrequencyCaption,
    &kLowestFrequencyLabel,
    &kAlAmidonCaption,
    &kAlLowerNLabel,
    &kAlLabel,
    &kLineAlCaption,
    &kToroidAlCaption,
    &kToroidInductanceCaption,
    &kToroidInductanceLabel,
    &kReactanceCaption,
    &kReactanceLabel,
    &kInductanceCaption,
    &kInductanceLabel,
    &kFrequencyCaption,
    &kFrequencyLabel,
    &kUnunTitle,
    &kTransmissionLineTitle,
    &kToroidTitle,
    &kReactanceToInductanceTitle,
    &kInductanceToReactanceTitle,
    &kUnunHeading,
    &kHeadingFrom,
    &kStandardHeading,
    &kHeadingTo,
    &kLineHeading,
    &kInductanceBandHeading,
    &kInductanceBandHeadingEnd,
    &kReactanceBandHeading,
    &kOnAmateurBands,
    &kCouplingReactance,
    &kMainReactance,
    &kCouplingInductance,
    &kMainInductance,
    &kCouplingTurns,
    &kMainTurns,
    &kInputPeakVoltage,
    &kOutputPeakVoltage,
    &kInputRmsCurrent,
    &kOutputRmsCurrent,
    &kStandardTurns,
    &kFirstCoilReactance,
    &kFirstCoilInductance,
    &kTotalInductance,
    &kTotalReactance,
    &kFoldTurns,
    &kFourthWindingTap,
    &kStandardRows300,
    &kStandardRows450,
    &kStandardRows600,
    &kStandardRows800,
    &kLineRefusalMakes,
    &kLineRefusalTo,
    &kLineRefusalNot,
    &kLineRefusalInstead,
    &kFoldSuffix,
    &kBandAt,
    &kToroidBoxCaption,
    &kToroidBoxAnd,
    &kToroidBoxText,
    &kUnderOneTurn,
    &kReactanceBoxCaption,
    &kReactanceBoxAt,
    &kReactanceBoxText,
    &kInductanceBoxCaption,
    &kInductanceBoxAt,
    &kInductanceBoxText,
    &kMicrohenryUnit,
    &kMicrohenryCaptionUnit,
    &kReactanceUnit,
    &kToroidButton.firstLine,
    &kToroidButton.secondLine,
    &kToroidButton.hotkey,
    &kUnunChosenButton.firstLine,
    &kUnunChosenButton.secondLine,
    &kUnunChosenButton.hotkey,
    &kUnunAllButton.firstLine,
    &kUnunAllButton.secondLine,
    &kUnunAllButton.hotkey,
    &kLineButton.firstLine,
    &kLineButton.secondLine,
    &kLineButton.hotkey,
    &kReactanceToLButton.firstLine,
    &kReactanceToLButton.secondLine,
    &kReactanceToLButton.hotkey,
    &kReactanceFromLButton.firstLine,
    &kReactanceFromLButton.secondLine,
    &kReactanceFromLButton.hotkey,
    &kToolsButton.firstLine,
    &kToolsButton.hotkey,
};

}  // namespace orben::classic_texts
