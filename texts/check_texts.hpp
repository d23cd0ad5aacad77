// The texts of the core check and of what every core page shares: the
// modes, the duty, the verdict's words and reasons, the self-resonance, the
// core's lines, the check's table, lines and picture, the check page, the
// shared list hints and prompts, and the messages of `orben cores` and
// `orben calc check`. UTF-8: the reports compose them, the screen takes
// them through ScreenBytes.
#pragma once

#include "texts/text.hpp"

namespace orben::check_texts {

// ---------------------------------------------------------------- modes and duty

// A mode's text; the mode list gives it 14 cells.
inline constexpr Text kKeyDown{"KeyDown", "Dauerträger", "key-down", AtMost(14)};
// The fields are the constant's name without its k, the German text, the English text and the
// width rule. A new text also needs its line in kAll at the end. The trailing space belongs to the
// text, since a value follows.
inline constexpr Text kDutyShort{"DutyShort", "Tastv. ", "duty ", kNoWider};
// The long form of kDutyShort: 15 characters against 7 in German, 11 against 5 in English.
inline constexpr Text kDutyWord{"DutyWord", "Tastverhältnis ", "duty cycle ", kNoWider};

// ---------------------------------------------------------------- the verdict

inline constexpr Text kGood{"Good", "gut", "good", AtMost(8)};
inline constexpr Text kWarm{"Warm", "warm", "warm", AtMost(8)};
inline constexpr Text kTight{"Tight", "knapp", "tight", AtMost(8)};
inline constexpr Text kHot{"Hot", "heiß", "hot", AtMost(8)};
// "schlecht" has 8 characters and fills the limit shared by the five verdict words, so no longer
// word fits without changing that limit.
inline constexpr Text kBad{"Bad", "schlecht", "bad", AtMost(8)};

// "cannot carry" uses all 12 characters allowed for a reason. It is longer than the German, which
// has 11, so the rule is a fixed limit.
inline constexpr Text kCarry{"Carry", "trägt nicht", "cannot carry", AtMost(12)};
inline constexpr Text kCurie{"Curie", "Curie", "Curie", AtMost(12)};
// Ten characters in English against nine in German; kSaturationShort takes its place where the
// column is narrow.
inline constexpr Text kSaturation{"Saturation", "Sättigung", "saturation", AtMost(12)};
inline constexpr Text kHeat{"Heat", "Wärme", "heat", AtMost(12)};
inline constexpr Text kMatch{"Match", "Anpassung", "match", AtMost(12)};
inline constexpr Text kFlux{"Flux", "Fluss", "flux", AtMost(12)};
// The reasons shortened where the screen's column is narrow.
inline constexpr Text kCarryShort{"CarryShort", "trägt n.", "no carry", kNoWider};
inline constexpr Text kSaturationShort{"SaturationShort", "Sätt.", "sat.", kNoWider};
// English keeps the full word, as "match" has only 5 characters; that is one more than "Anp.",
// hence a limit of 5 instead of kNoWider.
inline constexpr Text kMatchShort{"MatchShort", "Anp.", "match", AtMost(5)};

// "3 Windungen", "1 Windung".
inline constexpr Text kTurn{"Turn", " Windung", " turn", kNoWider};
// For every count but one; the leading space separates the word from the number before it.
inline constexpr Text kTurns{"Turns", " Windungen", " turns", kNoWider};

// ---------------------------------------------------------------- the self-resonance

inline constexpr Text kSelfResonance{"SelfResonance", "Eigenresonanz ", "Self-resonance ", AtMost(16)};
// The range is part of the wording and not a value filled in, so a different search range means
// changing both languages here.
inline constexpr Text kNoSelfResonance{"NoSelfResonance", "keine Eigenresonanz von 0.1 bis 1000 MHz",
                                       "no self-resonance from 0.1 to 1000 MHz", kNoWider};
// Opens a bracket that the text does not close; whoever appends the value has to add the ")".
inline constexpr Text kWeakestCore{"WeakestCore", " (schwächster Kern ", " (weakest core ", kNoWider};
inline constexpr Text kNone{"None", "keine", "none", kNoWider};
inline constexpr Text kEstimated{"Estimated", "geschätzt", "estimated", AtMost(10)};
inline constexpr Text kGiven{"Given", "angegeben", "given", kNoWider};
inline constexpr Text kMeasured{"Measured", "gemessen", "measured", kNoWider};
// Ends in a space because the measured value follows. Both languages come to 33 characters, within
// the limit of 40.
inline constexpr Text kFromMeasuredResonance{"FromMeasuredResonance", "aus der gemessenen Eigenresonanz ",
                                             "from the measured self-resonance ", AtMost(40)};

// ---------------------------------------------------------------- the core

inline constexpr Text kFerrite{"Ferrite", "Ferrit", "ferrite", AtMost(11)};
// Both languages have exactly 11 characters, the whole of the limit for a kind of core.
inline constexpr Text kIronPowder{"IronPowder", "Eisenpulver", "iron powder", AtMost(11)};
inline constexpr Text kCoreLead{"CoreLead", "Kern ", "Core ", kSameWidth};
// Starts with a comma because it continues the line begun with kCoreLead. German writes the noun
// with a capital, English does not; the width is 11 either way.
inline constexpr Text kMaterialLead{"MaterialLead", ", Material ", ", material ", kSameWidth};
inline constexpr Text kRevisionLead{"RevisionLead", ", Revision ", ", revision ", kSameWidth};
// Leaves its bracket open for the date, so the ")" must come after that. English needs 9
// characters against 6, which is why kNoWider would not do.
inline constexpr Text kBeforeDate{"BeforeDate", " (vor ", " (before ", AtMost(10)};
inline constexpr Text kComputed{"Computed", " berechnet", " computed", kNoWider};
// Opens the bracket that kMakerGivesNone closes; the µi value goes between the two, so they have
// to be used as a pair.
inline constexpr Text kComputedFrom{"ComputedFrom", " (berechnet aus µi ", " (computed from µi ", AtMost(20)};
// The second half of kComputedFrom: the colon follows the µi value directly and the ")" ends the
// remark. The German text fills its limit of 30 exactly.
inline constexpr Text kMakerGivesNone{"MakerGivesNone", ": der Hersteller nennt keinen)", ": the maker publishes none)",
                                      AtMost(30)};
inline constexpr Text kSaturationAt{"SaturationAt", " G bei ", " G at ", kNoWider};
// No space after the sign, so the number joins it. The English text has 13 characters but 14 bytes
// in UTF-8, so the limit of 13 has to be counted in characters.
inline constexpr Text kToleranceLead{"ToleranceLead", ", Toleranz ±", ", tolerance ±", AtMost(13)};
// The heading of `orben cores`, a column each, and its note.
inline constexpr Text kCoreHeading{"CoreHeading", "Kern", "Core", AtMost(14)};
inline constexpr Text kMakerHeading{"MakerHeading", "Hersteller", "Maker", AtMost(14)};
inline constexpr Text kPartHeading{"PartHeading", "Bestellnummer", "Part number", AtMost(14)};
// The same word in both languages still needs both fields.
inline constexpr Text kMaterialHeading{"MaterialHeading", "Material", "Material", AtMost(14)};
inline constexpr Text kRevisionHeading{"RevisionHeading", "Revision", "Revision", AtMost(14)};
// Exactly 14 characters in both languages, the full width of a heading; each "×" counts as one
// although it takes two bytes.
inline constexpr Text kRingHeading{"RingHeading", "AD × ID × H mm", "OD × ID × H mm", AtMost(14)};
inline constexpr Text kAlsoHeading{"AlsoHeading", "auch", "also", AtMost(14)};
// The star at the front is the mark being explained, so it must match the one set beside a
// computed AL value. kComputedAlHint is the shorter form for the screen.
inline constexpr Text kComputedAlNote{
    "ComputedAlNote", "* AL berechnet aus µi · Ae/le: der Hersteller nennt keinen (er gibt die Impedanz an)",
    "* AL computed from µi · Ae/le: the maker publishes none (it gives the impedance)", AtMost(100)};

// ---------------------------------------------------------------- the check's table

inline constexpr Text kZBelow{"ZBelow", "|Z| unter ", "|Z| below ", AtMost(10)};
// Begins with its own separator, so it reads as the second half of a line, as after kZBelow and
// its value.
inline constexpr Text kTooFewTurns{"TooFewTurns", " · R: zu wenig Windungen für diese Frequenz",
                                   " · R: too few turns for this frequency", AtMost(60)};
// "knapp" and "tight" repeat the verdict in kTight; a new word there has to be carried over here
// by hand. The German text takes 109 of the 120 characters.
inline constexpr Text kAboveGuideline{
    "AboveGuideline",
    "+ B über dem Richtwert: bei Ferrit nur ein Hinweis (die Wärme zählt schon der Verlust), bei Eisenpulver knapp",
    "+ B above the guideline: for ferrite only a hint (the loss already counts the heat), for iron powder tight",
    AtMost(120)};
// The screen's legend: each entry at most 31 characters.
inline constexpr Text kAboveGuidelineShort{"AboveGuidelineShort", "+ B über dem Richtwert", "+ B above the guideline",
                                           AtMost(31)};
// The "--" is the mark that the entry explains. At 27 and 25 characters both languages stay inside
// the legend's 31.
inline constexpr Text kCannotCarryPower{"CannotCarryPower", "-- trägt die Leistung nicht", "-- cannot carry the power",
                                        AtMost(31)};
// Adjacent literals join into one string, so the space that ends each first half is needed to keep
// the words apart. The lengths are 130 and 132 characters, which leaves little room under 140.
inline constexpr Text kWeakestLegend{
    "WeakestLegend",
    "a/b: a nach Datenblatt, b beim schwächsten Kern, den der Hersteller liefern darf (µ um die Toleranz kleiner), "
    "wo b das Urteil gibt",
    "a/b: a as the data sheet gives it, b for the weakest core the maker may ship (µ smaller by the tolerance), "
    "where b gives the verdict",
    AtMost(140)};
// Explains only b, as the full sentence of kWeakestLegend cannot fit in 31 characters; this takes
// 28 in German and 27 in English.
inline constexpr Text kWeakestLegendShort{"WeakestLegendShort", "a/b: b beim schwächsten Kern",
                                          "a/b: b for the weakest core", AtMost(31)};
inline constexpr Text kGuidelineHeading{"GuidelineHeading", "Richtwert", "Guideline", AtMost(12)};
// The same words as kCoreHeading, but a text of its own: it heads a loss column and has 12
// characters at most, not 14.
inline constexpr Text kCoreLossHeading{"CoreLossHeading", "Kern", "Core", AtMost(12)};
inline constexpr Text kLossHeading{"LossHeading", "Verlust", "Loss", AtMost(12)};
// The last T is a letter standing for the time; kRiseAfter is the form that ends in a space and
// takes the actual value.
inline constexpr Text kRiseAfterHeading{"RiseAfterHeading", "ΔT nach T", "ΔT after T", AtMost(12)};
inline constexpr Text kRiseAfter{"RiseAfter", "ΔT nach ", "ΔT after ", AtMost(12)};
// The verdict's column: on the screen it takes 20 cells.
inline constexpr Text kVerdictHeading{"VerdictHeading", "Urteil", "Verdict", AtMost(19)};

// ---------------------------------------------------------------- the check's lines

inline constexpr Text kAt{"At", "an ", "at ", kSameWidth};
inline constexpr Text kAmbient{"Ambient", ", Umgebung ", ", ambient ", kNoWider};
inline constexpr Text kOn{"On", " auf ", " on ", kNoWider};
// English is the longer one here, 27 characters against 25, so the rule is a limit of 30 and not
// kNoWider.
inline constexpr Text kVoltageAcross{"VoltageAcross", "Spannung an der Wicklung ", "Voltage across the winding ",
                                     AtMost(30)};
// Ends in a comma and a space because the peak value and kVoltsPeak come next. For a sine wave 100
// V RMS goes with about 141 V peak.
inline constexpr Text kVoltsRms{"VoltsRms", " V eff., ", " V RMS, ", kNoWider};
inline constexpr Text kVoltsPeak{"VoltsPeak", " V Spitze", " V peak", kNoWider};
// The semicolon continues the voltage line, so this text cannot begin one.
inline constexpr Text kHighSideAt{"HighSideAt", "; die hohe Seite an ", "; the high side at ", kNoWider};
// Brings both of its brackets along, so it can be appended whole or left out without touching the
// rest of the line.
inline constexpr Text kWhatMustStand{"WhatMustStand", " (so viel muss ein Kondensator oder die Isolation aushalten)",
                                     " (what a capacitor or the insulation must stand)", kNoWider};
inline constexpr Text kFitsOneLayer{"FitsOneLayer", "passt in eine Lage", "fits in one layer", kNoWider};
// The English has 25 characters against 24, unlike kFitsOneLayer with 17 against 18; that is why
// this one has a limit and the other kNoWider.
inline constexpr Text kFitsNotOneLayer{"FitsNotOneLayer", "passt nicht in eine Lage", "does not fit in one layer",
                                       AtMost(26)};
// The screen's wire line: "Draht 1 mm: 0.52 m je Wicklung; passt in eine Lage (23 Plätze)".
inline constexpr Text kWireLead{"WireLead", "Draht ", "Wire ", kNoWider};
// The number comes before it and one of the two "one layer" texts after it, which is what the
// closing semicolon and space are for.
inline constexpr Text kPerWinding{"PerWinding", " m je Wicklung; ", " m per winding; ", AtMost(17)};
// Only closes the bracket: the " (" and the number come from the code that builds the line, as no
// wire text for the screen opens one.
inline constexpr Text kPlaces{"Places", " Plätze)", " places)", kSameWidth};
// The text's wire lines.
inline constexpr Text kWireText{"WireText", "Draht: ", "Wire: ", kNoWider};
// Opens the bracket that kWithInsulation closes, with the wire's diameter between them.
inline constexpr Text kForTheWinding{"ForTheWinding", " m für die Wicklung (", " m for the winding (", kNoWider};
// The two leads of 5 cm, 10 cm in all, are fixed words. If the allowance for the leads changes,
// both languages here must change with it.
inline constexpr Text kWithInsulation{"WithInsulation", " mm mit Isolation, 2 × 5 cm Anschluss)",
                                      " mm with insulation, 2 × 5 cm leads)", kNoWider};
inline constexpr Text kOneLayerHolds{"OneLayerHolds", "Eine Lage fasst ", "One layer holds ", AtMost(17)};
// The two languages put the verb in different places: German has "; X gewickelt braucht sie N",
// English "; wound X it needs N". Hence "wound" stands here and "gewickelt" in kWoundAfter.
inline constexpr Text kWoundBefore{"WoundBefore", "; ", "; wound ", AtMost(8)};
// Belongs with kWoundBefore and makes sense only after it and the way of winding; the number of
// turns follows the trailing space.
inline constexpr Text kWoundAfter{"WoundAfter", " gewickelt braucht sie ", " it needs ", kNoWider};

// The check's title, in the text, the picture and on the page.
inline constexpr Text kCoreCheck{"CoreCheck", "Kernprüfung", "Core check", kNoWider};
// A classic design's checked winding, after "Kernprüfung ".
inline constexpr Text kOfCouplingWinding{"OfCouplingWinding", "der Koppelwicklung", "of the coupling winding",
                                         AtMost(24)};
// The genitive does the work of "of" in German, so English carries the preposition inside the text
// and the caller adds none.
inline constexpr Text kOfEachWinding{"OfEachWinding", "jeder Wicklung", "of each winding", AtMost(24)};
// A full sentence that takes the place of the check's results when a winding has no turn.
inline constexpr Text kNoTurnNothingToCheck{"NoTurnNothingToCheck", "Keine Windung, also nichts zu prüfen.",
                                            "No turn, so nothing to check.", kNoWider};
// Before why a core cannot be checked, in the text and on the page.
inline constexpr Text kCannotCheck{"CannotCheck", "Nicht zu prüfen: ", "Cannot be checked: ", AtMost(20)};

// ---------------------------------------------------------------- the picture

inline constexpr Text kFrequencyAxis{"FrequencyAxis", "Frequenz in MHz (logarithmisch)",
                                     "Frequency in MHz (logarithmic)", kNoWider};
// A label that stands alone, so unlike kSelfResonance it has no trailing space and a small letter
// in English, where it fills the limit of 14.
inline constexpr Text kSelfResonanceMark{"SelfResonanceMark", "Eigenresonanz", "self-resonance", AtMost(14)};
inline constexpr Text kResistanceCurve{"ResistanceCurve", "R_s (Verlust)", "R_s (loss)", kNoWider};
// Spells out all five verdict words next to their colours, so a change to kGood, kWarm, kTight,
// kHot or kBad, or to a bar's colour, has to be repeated here.
inline constexpr Text kRiseBarsCaption{
    "RiseBarsCaption",
    "Erwärmung ΔT je Band, Strich: schwächster Kern; grün gut, gelb warm oder knapp, rot heiß oder schlecht",
    "Temperature rise ΔT per band, bar: weakest core; green good, yellow warm or tight, red hot or bad", kNoWider};

// ---------------------------------------------------------------- the pages

inline constexpr Text kCheckPageTitle{"CheckPageTitle", " Kernprüfung ", " Core check ", kNoWider};
// Names the same key E in both languages, so a translation must not swap the letter. The limit of
// 31 matches that of the legend's entries.
inline constexpr Text kBackToList{"BackToList", "E oder Esc: zurück zur Liste", "E or Esc: back to the list",
                                  AtMost(31)};
// The catalogue's list box, in the width of the page.
inline constexpr Text kCatalogueListCaption{
    "CatalogueListCaption", " Kern wählen: Name, Hersteller, Teil, Revision, Größe in mm, AL in nH ",
    " Choose a core: name, maker, part, revision, size in mm, AL in nH ", kNoWider};
// The bottom band's hints: at most 76 characters a line.
inline constexpr Text kListScrollHint{"ListScrollHint",
                                      " ↑↓ Bild↑↓ Pos1 Ende: blättern   Buchstaben, Ziffern: den Namen suchen",
                                      " ↑↓ PgUp PgDn Home End: scroll   letters, digits: find the name", AtMost(76)};
// Three spaces set one hint apart from the next on the line; the other hints of the bottom band do
// the same.
inline constexpr Text kListChooseHint{"ListChooseHint", " Enter oder ein Klick: diesen Kern prüfen   Esc: Ende",
                                      " Enter or a click: check this core   Esc: end", AtMost(76)};
inline constexpr Text kComputedAlHint{"ComputedAlHint", " * AL berechnet aus µi: der Hersteller nennt keinen",
                                      " * AL computed from µi: the maker publishes none", AtMost(76)};
// The tightest of the Enter hints: the German text has 70 of the 76 characters a line allows, the
// English 68.
inline constexpr Text kPromptHint{"PromptHint",
                                  " Enter: den Wert nehmen (oder die Vorgabe)   Esc: zurück zur Kernliste",
                                  " Enter: take the value (or the default)   Esc: back to the core list", AtMost(76)};
// The mode list: its caption, hints and last entry, whose search key is T.
inline constexpr Text kModeCaption{"ModeCaption", " Betriebsart ", " Mode ", kNoWider};
// The seven letters are the same in both languages and are not simply the initials of the entries:
// K finds "Dauerträger" too. A mode added or renamed means editing this list.
inline constexpr Text kModeChooseHint{"ModeChooseHint", " ↑↓: wählen   Buchstabe: die Betriebsart (K S C F R A T)",
                                      " ↑↓: choose   letter: the mode (K S C F R A T)", AtMost(76)};
inline constexpr Text kModeTakeHint{"ModeTakeHint", " Enter oder ein Klick: nehmen   Esc: zurück zur Kernliste",
                                    " Enter or a click: take   Esc: back to the core list", AtMost(76)};
// Both languages begin with a T after the space, which fits the search key T; a new wording should
// keep that letter.
inline constexpr Text kTypeDuty{"TypeDuty", " Tastverhältnis eingeben", " Type in a duty cycle", AtMost(36)};
// The prompts: a caption over the box, a label before the field.
inline constexpr Text kDutyCaption{"DutyCaption", " Tastverhältnis: bis 1 ein Anteil, darüber in % ",
                                   " Duty cycle: up to 1 a share, above it in % ", AtMost(57)};
// The English label is padded with blanks to the German 24 characters, so the input field after it
// starts in the same column.
inline constexpr Text kDutyLabel{"DutyLabel", " Eingabe Tastverhältnis ", " Enter the duty cycle   ", kSameWidth};
inline constexpr Text kTurnsCaption{"TurnsCaption", " Windungen der Wicklung ", " Turns of the winding ", AtMost(57)};
// Padded to 19 characters in English; shortening the run of blanks would move the field.
inline constexpr Text kTurnsLabel{"TurnsLabel", " Eingabe Windungen ", " Enter the turns   ", kSameWidth};
// Longer in English, 36 characters against 32, but well inside the 57 that a caption may have.
inline constexpr Text kResistanceCaption{"ResistanceCaption", " Widerstand am Anschluss in Ohm ",
                                         " Resistance at the terminals in Ohm ", AtMost(57)};
// Both come to 27 characters, the English one with three blanks at its end.
inline constexpr Text kResistanceLabel{"ResistanceLabel", " Eingabe Widerstand in Ohm ", " Enter resistance in Ohm   ",
                                       kSameWidth};
inline constexpr Text kPowerCaption{"PowerCaption", " Leistung in Watt ", " Power in watts ", AtMost(57)};
// "Enter power in watts" needs five blanks at its end to reach the German 26.
inline constexpr Text kPowerLabel{"PowerLabel", " Eingabe Leistung in Watt ", " Enter power in watts     ", kSameWidth};
// Asks for the diameter over the insulation, the same measure that kWithInsulation names in the
// text report.
inline constexpr Text kWireCaption{"WireCaption", " Drahtdurchmesser mit Isolation in mm ",
                                   " Wire diameter with insulation in mm ", AtMost(57)};
// Both are 21 characters wide; count again after any change of wording, since the blanks at the
// end make up the difference.
inline constexpr Text kWireLabel{"WireLabel", " Eingabe Draht in mm ", " Enter wire in mm    ", kSameWidth};

// ---------------------------------------------------------------- the command line

// "--cs und --srf schließen einander aus".
inline constexpr Text kAndOption{"AndOption", " und --", " and --", AtMost(10)};
// Follows two option names joined by kAndOption. That text brings the "--" of the second name
// only, so the first needs its own.
inline constexpr Text kExcludeEachOther{"ExcludeEachOther", " schließen einander aus", " exclude each other",
                                        AtMost(30)};
// The option name goes in front. English takes 23 characters against 20, so the rule is a limit.
inline constexpr Text kOnlyWithCore{"OnlyWithCore", " gilt nur mit --core", " holds only with --core", AtMost(30)};
// A whole sentence and not kAndOption with kExcludeEachOther, because it also gives the reason why
// the two clash.
inline constexpr Text kCoreAndAl{"CoreAndAl",
                                 "--core und --al schließen einander aus: der Kern bringt seinen AL-Wert mit",
                                 "--core and --al exclude each other: the core brings its own AL value", AtMost(100)};
// "--mode x: erlaubt sind key|ssb|…", "… ferrite und iron-powder".
inline constexpr Text kAllowedAre{"AllowedAre", ": erlaubt sind ", ": allowed are ", AtMost(20)};
// Has a space on both sides, so the names it joins are passed without any.
inline constexpr Text kAnd{"And", " und ", " and ", AtMost(6)};
// By this rule 0.5 and 50 both mean 50 %, while 1 means the full 100 %; one per cent has to be
// given as 0.01.
inline constexpr Text kDutyNote{"DutyNote", "bis 1 als Anteil, darüber in Prozent",
                                "up to 1 a share, above it a per cent", AtMost(40)};
// "Kern 'X' ist nicht im Katalog (am ähnlichsten: A, B, C; alle zeigt: orben cores)".
inline constexpr Text kCoreQuoted{"CoreQuoted", "Kern '", "core '", AtMost(10)};
// The quote mark at the front closes the one opened by kCoreQuoted, and the bracket stays open for
// the names until kAllCoresShown.
inline constexpr Text kNotInCatalogueNearest{"NotInCatalogueNearest", "' ist nicht im Katalog (am ähnlichsten: ",
                                             "' is not in the catalogue (nearest: ", AtMost(50)};
// Closes the bracket of kNotInCatalogueNearest. The command's name is literal text, so renaming
// the command means changing it here.
inline constexpr Text kAllCoresShown{"AllCoresShown", "; alle zeigt: orben cores)", "; orben cores lists them all)",
                                     AtMost(40)};
// "Material 'X' ist nicht im Katalog (bekannt: 43, 61, …)".
inline constexpr Text kMaterialQuoted{"MaterialQuoted", "Material '", "material '", AtMost(12)};
// Closes the quote from kMaterialQuoted but leaves its bracket open; no text here ends it, so the
// ")" has to follow the list of materials.
inline constexpr Text kNotInCatalogueKnown{
    "NotInCatalogueKnown", "' ist nicht im Katalog (bekannt: ", "' is not in the catalogue (known: ", AtMost(50)};
inline constexpr Text kSvgNeedsName{"SvgNeedsName", "--svg braucht einen Dateinamen", "--svg needs a file name",
                                    AtMost(60)};
// "das Bild X lässt sich nicht schreiben: Grund".
inline constexpr Text kThePicture{"ThePicture", "das Bild ", "the picture ", AtMost(20)};
// The file's name stands between kThePicture and this text, and the reason for the failure comes
// after the colon and space.
inline constexpr Text kCannotBeWritten{"CannotBeWritten",
                                       " lässt sich nicht schreiben: ", " cannot be written: ", AtMost(40)};

// Every text of the area, for the tests.
inline constexpr const Text* kAll[] = {
    &kKeyDown,
    &kDutyShort,
    &kDutyWord,
    &kGood,
    &kWarm,
    &kTight,
    &kHot,
    &kBad,
    &kCarry,
    &kCurie,
    &kSaturation,
    &kHeat,
    &kMatch,
    &kFlux,
    &kCarryShort,
    &kSaturationShort,
    &kMatchShort,
    &kTurn,
    &kTurns,
    &kSelfResonance,
    &kNoSelfResonance,
    &kWeakestCore,
    &kNone,
    &kEstimated,
    &kGiven,
    &kMeasured,
    &kFromMeasuredResonance,
    &kFerrite,
    &kIronPowder,
    &kCoreLead,
    &kMaterialLead,
    &kRevisionLead,
    &kBeforeDate,
    &kComputed,
    &kComputedFrom,
    &kMakerGivesNone,
    &kSaturationAt,
    &kToleranceLead,
    &kCoreHeading,
    &kMakerHeading,
    &kPartHeading,
    &kMaterialHeading,
    &kRevisionHeading,
    &kRingHeading,
    &kAlsoHeading,
    &kComputedAlNote,
    &kZBelow,
    &kTooFewTurns,
    &kAboveGuideline,
    &kAboveGuidelineShort,
    &kCannotCarryPower,
    &kWeakestLegend,
    &kWeakestLegendShort,
    &kGuidelineHeading,
    &kCoreLossHeading,
    &kLossHeading,
    &kRiseAfterHeading,
    &kRiseAfter,
    &kVerdictHeading,
    &kAt,
    &kAmbient,
    &kOn,
    &kVoltageAcross,
    &kVoltsRms,
    &kVoltsPeak,
    &kHighSideAt,
    &kWhatMustStand,
    &kFitsOneLayer,
    &kFitsNotOneLayer,
    &kWireLead,
    &kPerWinding,
    &kPlaces,
    &kWireText,
    &kForTheWinding,
    &kWithInsulation,
    &kOneLayerHolds,
    &kWoundBefore,
    &kWoundAfter,
    &kCoreCheck,
    &kOfCouplingWinding,
    &kOfEachWinding,
    &kNoTurnNothingToCheck,
    &kCannotCheck,
    &kFrequencyAxis,
    &kSelfResonanceMark,
    &kResistanceCurve,
    &kRiseBarsCaption,
    &kCheckPageTitle,
    &kBackToList,
    &kCatalogueListCaption,
    &kListScrollHint,
    &kListChooseHint,
    &kComputedAlHint,
    &kPromptHint,
    &kModeCaption,
    &kModeChooseHint,
    &kModeTakeHint,
    &kTypeDuty,
    &kDutyCaption,
    &kDutyLabel,
    &kTurnsCaption,
    &kTurnsLabel,
    &kResistanceCaption,
    &kResistanceLabel,
    &kPowerCaption,
    &kPowerLabel,
    &kWireCaption,
    &kWireLabel,
    &kAndOption,
    &kExcludeEachOther,
    &kOnlyWithCore,
    &kCoreAndAl,
    &kAllowedAre,
    &kAnd,
    &kDutyNote,
    &kCoreQuoted,
    &kNotInCatalogueNearest,
    &kAllCoresShown,
    &kMaterialQuoted,
    &kNotInCatalogueKnown,
    &kSvgNeedsName,
    &kThePicture,
    &kCannotBeWritten,
};

}  // namespace orben::check_texts
