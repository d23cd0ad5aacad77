// The texts of the common-mode choke: its report's lines and table (the
// command line's text, the page's lines, the picture), its page and the
// messages of `orben calc choke`. UTF-8 throughout, as the report composes
// its lines; the page shows them through ScreenText. A "{}" takes a figure
// (Filled).
#pragma once

#include "texts/text.hpp"

namespace orben::choke_texts {

// A line of the command line's text: it is not wrapped.
inline constexpr Fit kTextLine = AtMost(240);
// A line of the page, between the frame's edges.
inline constexpr Fit kScreenLine = AtMost(76);

// ---------------------------------------------------------------- the table

inline constexpr Text kRejectionHeading{"RejectionHeading", "Dämpfung", "Rejection", AtMost(12)};
// Both words have four letters, so the table's columns stand alike in either language. A new
// wording has to keep the two equally wide, padded with blanks where needed.
inline constexpr Text kCoreHeading{"CoreHeading", "Kern", "Core", kSameWidth};
// Over the screen's column of 21.
inline constexpr Text kVerdictHeading{"VerdictHeading", "Urteil", "Verdict", AtMost(20)};

// The signs' legends, in the text and beside the page's button.
inline constexpr Text kBelowTargetLegend{"BelowTargetLegend", "* R unter dem Ziel", "* R below the target", AtMost(21)};
// After the legend of "*" in the text: the target's figure.
inline constexpr Text kOfTarget{"OfTarget", " von {} Ω", " of {} Ω", kNoWider};
// The sign "+" marks the same excess in B but weighs differently by material. With ferrite the
// heat already contains P, so the sign adds no second objection; with iron powder it means that
// the choke is tight. Unlike the legend of "*", this one is a long line under kTextLine's limit.
inline constexpr Text kAboveGuidelineLegend{
    "AboveGuidelineLegend",
    "+ B über dem Richtwert: bei Ferrit nur ein Hinweis (die Wärme zählt schon P), bei Eisenpulver knapp",
    "+ B above the guideline: for ferrite only a note (the heat already counts P), for iron powder tight", kTextLine};

// ---------------------------------------------------------------- the lines

// Where a row lies, and a frequency as the table gives it.
inline constexpr Text kAtFrequency{"AtFrequency", "bei {} MHz", "at {} MHz", kNoWider};
// Carries no unit, unlike kAtFrequency: the filler has to bring it, so "40 m" gives "auf 40 m" and
// a bare 40 would read as a plain number.
inline constexpr Text kOnBand{"OnBand", "auf {}", "on {}", kNoWider};

// The slot takes the diameter together with its unit, since the text names none.
inline constexpr Text kCableOfDiameter{"CableOfDiameter", "Kabel {}", "cable {}", kNoWider};

// The title: the winding, and what it faces.
inline constexpr Text kChokeLead{"ChokeLead", "Drossel: ", "Choke: ", kNoWider};
// The blanks at both ends belong to the text: it is set between two other pieces and must part
// them from itself.
inline constexpr Text kTurnsChosen{"TurnsChosen", " (gewählt) ", " (chosen) ", kNoWider};
// The English is the wider one here, 9 characters with its blanks against 7, so kNoWider would not
// fit and the limit is a number.
inline constexpr Text kThrough{"Through", " durch ", " through ", AtMost(10)};
// What the choke faces is given as a path's impedance, a current or a voltage; this text and the
// next two are the wordings for these. The figure comes without a unit, as Ω, A or V is already in
// the words.
inline constexpr Text kCommonModePath{"CommonModePath", "Gleichtaktpfad {} Ω", "common-mode path {} Ω", AtMost(40)};
inline constexpr Text kCommonModeCurrent{"CommonModeCurrent", "Gleichtaktstrom {} A", "common-mode current {} A",
                                         AtMost(40)};
inline constexpr Text kCommonModeVoltage{"CommonModeVoltage", "Gleichtaktspannung {} V", "common-mode voltage {} V",
                                         AtMost(40)};
// The same on the page, where the line has 76 characters.
inline constexpr Text kScreenCommonModePath{"ScreenCommonModePath", "Gleichtaktpfad {} Ω", "CM path {} Ω", AtMost(40)};
// The English shortens "common-mode" to "CM" while the German keeps its single word, so on the
// page it is the German that needs the most room.
inline constexpr Text kScreenCommonModeCurrent{"ScreenCommonModeCurrent", "Gleichtaktstrom {} A", "CM current {} A",
                                               AtMost(40)};
inline constexpr Text kScreenCommonModeVoltage{"ScreenCommonModeVoltage", "Gleichtaktspannung {} V", "CM voltage {} V",
                                               AtMost(40)};
// Opens with a comma and a blank, so it can only follow another piece of the line, never begin
// one.
inline constexpr Text kAmbient{"Ambient", ", Umgebung {} °C", ", ambient {} °C", kNoWider};

// The stack.
inline constexpr Text kStackOfOne{"StackOfOne", "Stapel: {} Kern, ", "Stack: {} core, ", kNoWider};
// Filling a slot changes the figure but not the noun, so singular and plural need two texts: "1
// Kern" but "2 Kerne". Both end in a comma and a blank, ready for the figures that follow.
inline constexpr Text kStackOfMany{"StackOfMany", "Stapel: {} Kerne, ", "Stack: {} cores, ", kNoWider};
// The units are fixed in the words and differ in scale, so the figures must be converted before
// they are filled in: Ae in mm² but the surface in cm² (1 cm² is 100 mm²), and Bsat in gauss,
// where 0.35 T has to arrive as 3500.
inline constexpr Text kStackFigures{"StackFigures", "Ae {} mm², Oberfläche {} cm², Bsat {} G, ",
                                    "Ae {} mm², surface {} cm², Bsat {} G, ", kNoWider};
inline constexpr Text kCuriePoint{"CuriePoint", "Curie-Punkt ", "Curie point ", kNoWider};
// The slot touches the bracket, so its filler must end with its own blank, as kCuriePoint does:
// the two together read "kein Curie-Punkt (Eisenpulver)". An iron powder core gets these words in
// place of a temperature.
inline constexpr Text kNoCurie{"NoCurie", "kein {}(Eisenpulver)", "no {}(iron powder)", kNoWider};

// The largest R over the bands and over the sweep.
inline constexpr Text kSweepLargest{"SweepLargest", "von 1 bis 60 MHz am größten bei {} MHz",
                                    "from 1 to 60 MHz largest at {} MHz", kNoWider};
// Leaves out "am größten", which makes it 27 characters instead of 38 before filling;
// kScreenLargestAt already opens with these words. The limits 1 and 60 MHz are written out here
// and in kSweepLargest, so a sweep over another range needs both texts changed.
inline constexpr Text kScreenSweepLargest{"ScreenSweepLargest", "von 1 bis 60 MHz bei {} MHz",
                                          "from 1 to 60 MHz at {} MHz", kNoWider};
// The slots go in pairs, first the place and then R there: once for the bands and once for the
// sweep. The two can differ, because the sweep also meets frequencies between the bands. The place
// must bring its own "auf" or "bei", as kOnBand and kAtFrequency do.
inline constexpr Text kLargestAt{"LargestAt", "R am größten {}: {}; im Verlauf {}: {}",
                                 "largest R {}: {}; over the sweep {}: {}", kTextLine};
inline constexpr Text kScreenLargestAt{"ScreenLargestAt", "R am größten {} ({}); {} ({})", "largest R {} ({}); {} ({})",
                                       kScreenLine};

// The turns chosen for a target.
inline constexpr Text kOnEveryBandOfTable{"OnEveryBandOfTable", "auf jedem Band der Tabelle",
                                          "on every band of the table", AtMost(30)};
// Shorter than kOnEveryBandOfTable for lines with less room. Either phrase can fill a slot that
// asks where the target holds.
inline constexpr Text kOnEveryBand{"OnEveryBand", "auf jedem Band", "on every band", AtMost(30)};
// Ends in a semicolon because the sentence goes on in kScreenShownTurns; the page needs two lines
// for what kNoTurnsReach says in one.
inline constexpr Text kScreenNoTurnsReach{"ScreenNoTurnsReach", "Keine Windungszahl bis {} gibt {} {};",
                                          "No number of turns up to {} gives {} {};", kScreenLine};
// Here the turns shown come first and the smallest R after them, whereas kNoTurnsReach names the
// shown turns last. The arguments of one text can therefore not be handed to the other in the same
// order.
inline constexpr Text kScreenShownTurns{"ScreenShownTurns", "gezeigt: {}, R am kleinsten {} {}",
                                        "shown: {}, smallest R {} {}", kScreenLine};
// Seven slots, in the same order in both languages: the highest number of turns tried, the target
// and where it should hold, the turns, their smallest R and its place, and last what is shown. A
// rewording must keep this order, since every "{}" looks alike. Missing the target does not leave
// the report empty: it still says which turns it shows.
inline constexpr Text kNoTurnsReach{"NoTurnsReach",
                                    "Keine Windungszahl bis {} erreicht {} {}: mit {} ist R am kleinsten {} {}; "
                                    "gezeigt sind {}",
                                    "No number of turns up to {} reaches {} {}: with {} the smallest R is {} {}; "
                                    "shown are {}",
                                    kTextLine};
inline constexpr Text kScreenChosenTurns{"ScreenChosenTurns", "Gewählt: {}, die wenigsten mit {} {}",
                                         "Chosen: {}, the fewest with {} {}", kScreenLine};
// The smallest R is what decides about a target that holds on every band. With 600, 450 and 800 Ω
// on three bands a target of 500 Ω is missed, because the weakest band gives only 450 Ω.
inline constexpr Text kChosenTurns{"ChosenTurns", "Gewählt: {}, die wenigsten mit {} {}; R am kleinsten {} {}",
                                   "Chosen: {}, the fewest with {} {}; smallest R {} {}", kTextLine};
inline constexpr Text kSmallestResistance{"SmallestResistance", "R am kleinsten {} {}", "smallest R {} {}",
                                          kScreenLine};
// Backs up the word "fewest": it gives the R with which a smaller number of turns falls short. The
// verb is plural in both languages, so the first slot takes the turns with their noun.
inline constexpr Text kFewerDoNotReach{"FewerDoNotReach", "{} erreichen es nicht: R {} {}",
                                       "{} do not reach it: R {} {}", kTextLine};

// The cable.
inline constexpr Text kWindingLength{"WindingLength", "{} m für die Wicklung", "{} m for the winding", kNoWider};
// The figure is the core's inner diameter, the limit that the cable exceeds, and not the cable's
// own size.
inline constexpr Text kCableTooThick{"CableTooThick", "Das Kabel passt nicht durch den Kern (Innendurchmesser {} mm)",
                                     "The cable does not pass through the core (inner diameter {} mm)", kScreenLine};
// Singular form for a layer of exactly one turn; kLayerHolds takes the other counts. The slot
// after the colon is for a further piece of text, not for a second count.
inline constexpr Text kLayerHoldsOne{"LayerHoldsOne", "Eine Lage fasst {} Windung: {}", "One layer holds {} turn: {}",
                                     kNoWider};
inline constexpr Text kLayerHolds{"LayerHolds", "Eine Lage fasst {} Windungen: {}", "One layer holds {} turns: {}",
                                  kNoWider};
inline constexpr Text kScreenCable{"ScreenCable", "Kabel ", "Cable ", kNoWider};
// The second and third slots stand together without a blank, so a prefix and the diameter join
// directly, and an empty prefix leaves no gap. The leads of 2 × 5 cm, 10 cm in all, are fixed
// words: if the length is ever calculated with other leads, this text has to follow.
inline constexpr Text kCableLine{"CableLine", "Kabel: {} ({}{} Außendurchmesser, 2 × 5 cm Anschluss)",
                                 "Cable: {} ({}{} outer diameter, 2 × 5 cm leads)", kTextLine};
// Inductance grows with the square of the turns, so at the same capacitance the resonance falls in
// inverse proportion to them: 20 MHz measured with 10 turns would be about 10 MHz with 20. One
// measured value can therefore not serve while different numbers of turns are compared.
inline constexpr Text kResonanceWhenChoosing{
    "ResonanceWhenChoosing", "Eine gemessene Eigenresonanz gilt nur für eine Windungszahl, nicht beim Wählen",
    "A measured self-resonance holds for one number of turns only, not when choosing", AtMost(100)};

// The cable list's entries.
inline constexpr Text kCoax{"Coax", "Koaxialkabel", "coax cable", kNoWider};
inline constexpr Text kTwisted{"Twisted", "verdrillt, 2 x {} mm", "twisted, 2 x {} mm", kNoWider};
// Begins with a blank like a list entry, so its first character is not a letter; kOtherName
// supplies the bare word for finding it by typing.
inline constexpr Text kOtherCable{"OtherCable", " anderes Kabel: Durchmesser eingeben",
                                  " other cable: enter its diameter", kNoWider};
// The name a typed letter finds for the last entry of the cable and mode lists.
inline constexpr Text kOtherName{"OtherName", "anderes", "other", kNoWider};

// ---------------------------------------------------------------- the picture

inline constexpr Text kPictureLargest{"PictureLargest", "R am größten bei {} MHz: {} Ω", "largest R at {} MHz: {} Ω",
                                      kTextLine};
inline constexpr Text kFrequencyAxis{"FrequencyAxis", "Frequenz in MHz (logarithmisch)",
                                     "Frequency in MHz (logarithmic)", kTextLine};
inline constexpr Text kSelfResonance{"SelfResonance", "Eigenresonanz {} MHz", "self-resonance {} MHz", AtMost(30)};
inline constexpr Text kTargetCurve{"TargetCurve", "Ziel R {} Ω", "target R {} Ω", AtMost(30)};
// R is the lossy part of the impedance, the part that turns common-mode current into heat; the
// reactance is not meant.
inline constexpr Text kResistanceCurve{"ResistanceCurve", "R (Verlust)", "R (loss)", AtMost(20)};
inline constexpr Text kRejectionPlot{"RejectionPlot", "Dämpfung im Gleichtaktpfad von {} Ω",
                                     "Rejection in a common-mode path of {} Ω", kTextLine};
// The colours are named in words, so they must agree with those the bars are drawn in: a change to
// one needs a change to the other.
inline constexpr Text kRiseBars{"RiseBars", "Erwärmung ΔT je Band: grün gut, gelb warm oder knapp, rot heiß",
                                "Rise ΔT per band: green good, yellow warm or tight, red hot", kTextLine};

// ---------------------------------------------------------------- the page

inline constexpr Text kPageTitle{"PageTitle", " Gleichtaktdrossel ", " Common-mode choke ", AtMost(76)};
// Esc here means that no further core is added; the cores already chosen stay in the stack.
inline constexpr Text kMoreListCaption{"MoreListCaption", " Weiterer Kern im Stapel? Esc: keiner ",
                                       " Another core in the stack? Esc: none ", AtMost(74)};
inline constexpr Text kCableListCaption{"CableListCaption", " Kabel wählen ", " Choose the cable ", AtMost(48)};
inline constexpr Text kModeListCaption{"ModeListCaption", " Betriebsart wählen ", " Choose the mode ", AtMost(40)};
inline constexpr Text kOtherDuty{"OtherDuty", " anderes Tastverhältnis eingeben", " enter another duty cycle",
                                 AtMost(40)};
inline constexpr Text kStackSoFar{"StackSoFar", "Stapel bisher: {}", "Stack so far: {}", kNoWider};

// The hints in the bottom band.
inline constexpr Text kListTakeHint{"ListTakeHint", " Enter oder ein Klick: diesen Kern nehmen   Esc: Ende",
                                    " Enter or a click: take this core   Esc: end", AtMost(77)};
// The same key ends differently than in kListTakeHint: there Esc leaves, here it completes the
// stack.
inline constexpr Text kMoreHint{"MoreHint", " Enter oder ein Klick: diesen Kern dazu   Esc: der Stapel ist fertig",
                                " Enter or a click: add this core   Esc: the stack is complete", AtMost(77)};
// It has 73 characters but 79 bytes in UTF-8, as each arrow takes three bytes and each umlaut two.
// It keeps the limit of 77 only when characters are counted.
inline constexpr Text kChoiceHint{"ChoiceHint",
                                  " ↑↓ Buchstaben: wählen   Enter, Klick: nehmen   Esc: zurück zur Kernliste",
                                  " ↑↓ letters: choose   Enter, click: take   Esc: back to the core list", AtMost(77)};

// The prompts: a caption over the box, a label before the field.
inline constexpr Text kTurnsCaption{"TurnsCaption", " Windungen, 0: die wenigsten für ein Ziel ",
                                    " Turns, 0: the fewest for a target ", AtMost(57)};
// The English is filled up with blanks to the German's 19 characters, so the field after the label
// starts in the same column in both languages. The other labels with kSameWidth follow the same
// rule.
inline constexpr Text kTurnsLabel{"TurnsLabel", " Eingabe Windungen ", " Enter turns       ", kSameWidth};
// Belongs to the answer 0 in kTurnsCaption: the turns are then sought for this R, which has to
// hold on every band and not just on one.
inline constexpr Text kTargetCaption{"TargetCaption", " Ziel: R auf jedem Band in Ohm ",
                                     " Target: R on every band in Ohm ", AtMost(57)};
inline constexpr Text kTargetLabel{"TargetLabel", " Eingabe Widerstand in Ohm ", " Enter resistance in Ohm   ",
                                   kSameWidth};
// Bands are named by wavelength, so the larger number is the lower frequency: 300 / 80 gives about
// 3.75 MHz, 300 / 10 gives 30 MHz.
inline constexpr Text kLowestBandCaption{"LowestBandCaption", " Unterstes Band in m ", " Lowest band in m ",
                                         AtMost(57)};
inline constexpr Text kHighestBandCaption{"HighestBandCaption", " Oberstes Band in m ", " Highest band in m ",
                                          AtMost(57)};
// One label serves both band prompts; only the caption over the box tells the lowest from the
// highest.
inline constexpr Text kBandLabel{"BandLabel", " Eingabe Band in m ", " Enter band in m   ", kSameWidth};
inline constexpr Text kCableOdCaption{"CableOdCaption", " Außendurchmesser des Kabels in mm ",
                                      " Outer diameter of the cable in mm ", AtMost(57)};
inline constexpr Text kCableOdLabel{"CableOdLabel", " Eingabe Durchmesser in mm ", " Enter diameter in mm      ",
                                    kSameWidth};
// 0 stands for "not measured" and not for a frequency. The prompts for current and voltage use 0
// in the same way, for "none given".
inline constexpr Text kResonanceCaption{"ResonanceCaption", " Gemessene Eigenresonanz in MHz, 0: keine ",
                                        " Measured self-resonance in MHz, 0: none ", AtMost(57)};
inline constexpr Text kResonanceLabel{"ResonanceLabel", " Eingabe Eigenresonanz in MHz ",
                                      " Enter self-resonance in MHz  ", kSameWidth};
inline constexpr Text kCapacitanceCaption{"CapacitanceCaption", " Wicklungskapazität in pF ",
                                          " Winding capacitance in pF ", AtMost(57)};
// Both languages reach 25 characters without padding. The German has one byte more for its "ä", so
// equal width must be judged in characters.
inline constexpr Text kCapacitanceLabel{"CapacitanceLabel", " Eingabe Kapazität in pF ", " Enter capacitance in pF ",
                                        kSameWidth};
inline constexpr Text kPathCaption{"PathCaption", " Impedanz des Gleichtaktpfads in Ohm ",
                                   " Impedance of the common-mode path in Ohm ", AtMost(57)};
inline constexpr Text kPathLabel{"PathLabel", " Eingabe Impedanz in Ohm ", " Enter impedance in Ohm  ", kSameWidth};
inline constexpr Text kCurrentCaption{"CurrentCaption", " Gleichtaktstrom in A, 0: keiner ",
                                      " Common-mode current in A, 0: none ", AtMost(57)};
inline constexpr Text kCurrentLabel{"CurrentLabel", " Eingabe Strom in A ", " Enter current in A ", kSameWidth};
inline constexpr Text kVoltageCaption{"VoltageCaption", " Gleichtaktspannung in V, 0: keine ",
                                      " Common-mode voltage in V, 0: none ", AtMost(57)};
inline constexpr Text kVoltageLabel{"VoltageLabel", " Eingabe Spannung in V ", " Enter voltage in V    ", kSameWidth};
// Asked in per cent, so half the time is entered as 50 and not as 0.5.
inline constexpr Text kDutyCaption{"DutyCaption", " Tastverhältnis in Prozent ", " Duty cycle in per cent ",
                                   AtMost(57)};
inline constexpr Text kDutyLabel{"DutyLabel", " Eingabe Tastverhältnis in % ", " Enter duty cycle in %       ",
                                 kSameWidth};
inline constexpr Text kAmbientCaption{"AmbientCaption", " Umgebungstemperatur in °C ", " Ambient temperature in °C ",
                                      AtMost(57)};
inline constexpr Text kAmbientLabel{"AmbientLabel", " Eingabe Temperatur in °C ", " Enter temperature in °C  ",
                                    kSameWidth};
// Counts pieces of the one core just chosen, not of the whole stack, which may hold other cores as
// well.
inline constexpr Text kCountCaption{"CountCaption", " Anzahl dieses Kerns im Stapel ",
                                    " Number of this core in the stack ", AtMost(57)};
inline constexpr Text kCountLabel{"CountLabel", " Eingabe Anzahl ", " Enter number   ", kSameWidth};

// ---------------------------------------------------------------- the command

inline constexpr Text kTooManyDistinct{"TooManyDistinct", "höchstens {} verschiedene Kerne in einem Stapel",
                                       "at most {} different cores in a stack", AtMost(80)};
// Limits the pieces, while kTooManyDistinct limits the different kinds. The pieces are a product:
// two from --core with --stack 3 count as six, so a short command can still exceed the limit.
inline constexpr Text kTooManyPieces{"TooManyPieces", "höchstens {} Kerne in einem Stapel (--core mal --stack)",
                                     "at most {} cores in a stack (--core times --stack)", AtMost(80)};
// The word "choose" does on the command line what 0 does at the page's turns prompt, and it
// likewise needs a target, here from --target-r.
inline constexpr Text kTurnsNote{"TurnsNote", "oder choose: die wenigsten für --target-r",
                                 "or choose: the fewest for --target-r", AtMost(80)};
// Names the way out as well: a capacitance given with --cs can be used for any number of turns,
// while a resonance fits only the choke it was measured on. The German is two literals that the
// compiler joins, so the blank before the closing quote must stay.
inline constexpr Text kResonanceNeedsTurns{
    "ResonanceNeedsTurns",
    "--srf gilt nur mit --turns N: die Eigenresonanz gehört zu einer gewickelten Drossel (zum Wählen der Windungen "
    "--cs PF)",
    "--srf holds only with --turns N: the self-resonance belongs to a wound choke (to choose the turns, --cs PF)",
    AtMost(120)};
// The first slot repeats the name that was typed, the second lists the accepted ones. A text added
// here also has to be entered in kAll below by hand: if it is left out, the code still compiles,
// but whatever walks that list does not see it.
inline constexpr Text kUnknownCable{"UnknownCable", "--cable {}: bekannt sind {} (sonst --cable-od MM)",
                                    "--cable {}: known are {} (else --cable-od MM)", AtMost(80)};

// Every text of the area, for the tests.
inline constexpr const Text* kAll[] = {
    &kRejectionHeading,
    &kCoreHeading,
    &kVerdictHeading,
    &kBelowTargetLegend,
    &kOfTarget,
    &kAboveGuidelineLegend,
    &kAtFrequency,
    &kOnBand,
    &kCableOfDiameter,
    &kChokeLead,
    &kTurnsChosen,
    &kThrough,
    &kCommonModePath,
    &kCommonModeCurrent,
    &kCommonModeVoltage,
    &kScreenCommonModePath,
    &kScreenCommonModeCurrent,
    &kScreenCommonModeVoltage,
    &kAmbient,
    &kStackOfOne,
    &kStackOfMany,
    &kStackFigures,
    &kCuriePoint,
    &kNoCurie,
    &kSweepLargest,
    &kScreenSweepLargest,
    &kLargestAt,
    &kScreenLargestAt,
    &kOnEveryBandOfTable,
    &kOnEveryBand,
    &kScreenNoTurnsReach,
    &kScreenShownTurns,
    &kNoTurnsReach,
    &kScreenChosenTurns,
    &kChosenTurns,
    &kSmallestResistance,
    &kFewerDoNotReach,
    &kWindingLength,
    &kCableTooThick,
    &kLayerHoldsOne,
    &kLayerHolds,
    &kScreenCable,
    &kCableLine,
    &kResonanceWhenChoosing,
    &kCoax,
    &kTwisted,
    &kOtherCable,
    &kOtherName,
    &kPictureLargest,
    &kFrequencyAxis,
    &kSelfResonance,
    &kTargetCurve,
    &kResistanceCurve,
    &kRejectionPlot,
    &kRiseBars,
    &kPageTitle,
    &kMoreListCaption,
    &kCableListCaption,
    &kModeListCaption,
    &kOtherDuty,
    &kStackSoFar,
    &kListTakeHint,
    &kMoreHint,
    &kChoiceHint,
    &kTurnsCaption,
    &kTurnsLabel,
    &kTargetCaption,
    &kTargetLabel,
    &kLowestBandCaption,
    &kHighestBandCaption,
    &kBandLabel,
    &kCableOdCaption,
    &kCableOdLabel,
    &kResonanceCaption,
    &kResonanceLabel,
    &kCapacitanceCaption,
    &kCapacitanceLabel,
    &kPathCaption,
    &kPathLabel,
    &kCurrentCaption,
    &kCurrentLabel,
    &kVoltageCaption,
    &kVoltageLabel,
    &kDutyCaption,
    &kDutyLabel,
    &kAmbientCaption,
    &kAmbientLabel,
    &kCountCaption,
    &kCountLabel,
    &kTooManyDistinct,
    &kTooManyPieces,
    &kTurnsNote,
    &kResonanceNeedsTurns,
    &kUnknownCable,
};

}  // namespace orben::choke_texts
