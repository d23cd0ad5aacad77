// The texts of the high-ratio transformer: its report's lines and tables
// (the command line's text, the page's lines, the picture), its page and
// the messages of `orben calc transformer`. UTF-8 throughout, as the report
// composes its lines; the page shows them through ScreenText. A "{}" takes a
// figure (Filled).
#pragma once

#include "texts/text.hpp"

namespace orben::transformer_texts {

// A line of the command line's text: it is not wrapped.
inline constexpr Fit kTextLine = AtMost(240);
// A line of the page, between the frame's edges.
inline constexpr Fit kScreenLine = AtMost(76);

// ---------------------------------------------------------------- the tables

// The columns' headings; the screen's stand over columns of fixed width.
inline constexpr Text kCoreHeading{"CoreHeading", "Kern", "Core", kSameWidth};
inline constexpr Text kCopperHeading{"CopperHeading", "Kupfer", "Copper", AtMost(12)};
inline constexpr Text kLossHeading{"LossHeading", "Verlust", "Loss", AtMost(12)};
// "SWR without C" has 13 characters: it fits the text table's 16 but not the screen's 11, for
// which there is a shorter heading.
inline constexpr Text kSwrWithoutHeading{"SwrWithoutHeading", "SWR ohne C", "SWR without C", AtMost(16)};
inline constexpr Text kSwrWithHeading{"SwrWithHeading", "SWR mit C", "SWR with C", AtMost(16)};
inline constexpr Text kHighVoltageHeading{"HighVoltageHeading", "U_hoch", "U_high", AtMost(12)};
inline constexpr Text kPeakHeading{"PeakHeading", "Spitze", "Peak", AtMost(12)};
// Allows 20 characters where most headings beside it have 12.
inline constexpr Text kVerdictHeading{"VerdictHeading", "Urteil", "Verdict", AtMost(20)};
// Over the screen's columns of 12, a blank before.
inline constexpr Text kSwrWithoutScreenHeading{"SwrWithoutScreenHeading", "SWR ohne C", "SWR w/o C", AtMost(11)};
// A column of 12 less the blank before it leaves 11; "SWR with C" takes 10 of them.
inline constexpr Text kSwrWithScreenHeading{"SwrWithScreenHeading", "SWR mit C", "SWR with C", AtMost(11)};
// The unit is in the heading, so the column's figures stand bare. This is the core's heat in
// watts, the next one its share of the power in per cent.
inline constexpr Text kCoreWattsScreenHeading{"CoreWattsScreenHeading", "Kern/W", "Core/W", kSameWidth};
inline constexpr Text kCorePercentScreenHeading{"CorePercentScreenHeading", "Kern%", "Core%", kSameWidth};

// The text's tables' captions.
inline constexpr Text kMatchCaption{
    "MatchCaption", "Anpassung: der Magnetisierungsleitwert Y_m = G_m + j·B_m der Primärseite und das SWR am Eingang",
    "Match: the magnetising admittance Y_m = G_m + j·B_m of the primary and the SWR at the input", kTextLine};
// The caption of a table. The prompt for the power has its own, kPowerPromptCaption.
inline constexpr Text kPowerCaption{
    "PowerCaption", "Leistung: wohin die Leistung des Senders geht, die Erwärmung und die Spannung der hohen Seite",
    "Power: where the transmitter's power goes, the heating and the voltage of the high side", kTextLine};

// Where the loss figures come from, under the power table.
inline constexpr Text kConventionFirst{
    "ConventionFirst",
    "Verlust dB: −10·log10 η mit η = P_Last/P, was die Last von der Leistung des Senders erhält (Kern und Kupfer "
    "abgezogen);",
    "Loss dB: −10·log10 η with η = P_load/P, what the load receives of the transmitter's power (core and copper "
    "taken off);",
    kTextLine};
inline constexpr Text kConventionSecond{
    "ConventionSecond",
    "ohne C_s, Streuung und Kupfer ist das 10·log10(1 + G_m·R_in), die Angabe mit übersetzter Last. Kern %: "
    "P_Kern/P.",
    "without C_s, leakage and copper this is 10·log10(1 + G_m·R_in), the figure with the load transformed. Core %: "
    "P_core/P.",
    kTextLine};
// The same 0.1 reads 10 % here against 9.1 % for Core %. Small shares nearly agree, large ones
// part: G_m·R_in = 1 gives 100 % here and 50 % there. The two columns must therefore not be taken
// for one figure.
inline constexpr Text kConventionThird{
    "ConventionThird",
    "G_m·R % (Anpassung) ist die eingangsangepasste Angabe: der Anteil, den der Kern nähme, läge R_in allein an der "
    "Primärseite.",
    "G_m·R % (match) is the input-matched figure: the share the core would take were R_in alone across the primary.",
    kTextLine};
// Written with the ASCII hyphen and "lg", as CP437 has no separate minus sign like the one in the
// text's line. It measures 28 of the 31 characters.
inline constexpr Text kScreenLossConvention{"ScreenLossConvention", "dB: -10 lg(PLast/P), Kern+Cu",
                                            "dB: -10 lg(PLoad/P), core+Cu", AtMost(31)};
// Explains the column headed by kCorePercentScreenHeading, so "Kern%" and "Core%" must be spelled
// alike in both places.
inline constexpr Text kScreenCoreConvention{"ScreenCoreConvention", "Kern%: PKern/P", "Core%: PCore/P", AtMost(31)};
// "GmR%" is the screen's short form of the G_m·R % that kConventionThird explains at length.
inline constexpr Text kScreenShareLegend{"ScreenShareLegend", "GmR%: Anteil eingangsangepasst",
                                         "GmR%: input-matched share", AtMost(31)};
// This and the next legend have 15 characters each; with a blank between them they fill the 31 of
// the legends above.
inline constexpr Text kScreenHighSideLegend{"ScreenHighSideLegend", "Uh: hohe Seite", "Uh: high side", AtMost(15)};
// The German text uses all 15 characters, so it cannot grow by a single letter.
inline constexpr Text kScreenPeakLegend{"ScreenPeakLegend", "Us: ihre Spitze", "Us: its peak", AtMost(15)};

// ---------------------------------------------------------------- the lines above the tables

// The ratio asked: "1:49 an 50 Ω", or the two resistances.
inline constexpr Text kAskedRatio{"AskedRatio", "{} an {}", "{} at {}", kNoWider};
// Three values: the two resistances, then what goes into the brackets. The text has no units, so
// they come with the values: "50 Ω auf 2450 Ω (1:49)".
inline constexpr Text kAskedResistances{"AskedResistances", "{} auf {} ({})", "{} to {} ({})", kNoWider};

// The turns and the wiring.
inline constexpr Text kScreenAutotransformerTurns{"ScreenAutotransformerTurns", "Spartrafo {}:{} Wdg.{}",
                                                  "Tapped {}:{} turns{}", AtMost(30)};
// No blank stands before the last mark. It takes kScreenChosen, which brings its own, or an empty
// string, and then nothing is left over: "2 Wicklungen 2:14 Wdg. gewählt" or "2 Wicklungen 2:14
// Wdg.".
inline constexpr Text kScreenTwoWindingsTurns{"ScreenTwoWindingsTurns", "2 Wicklungen {}:{} Wdg.{}",
                                              "2 windings {}:{} turns{}", AtMost(30)};
inline constexpr Text kScreenChosen{"ScreenChosen", " gewählt", " chosen", AtMost(10)};
// The longer counterpart of kScreenChosen for the unwrapped lines, again with its own leading
// blank.
inline constexpr Text kPrimaryChosen{"PrimaryChosen", " (primär gewählt)", " (primary chosen)", AtMost(20)};
// Four values: primary turns, high side's turns, the note on the choice or an empty string, and
// the tap. In "2:14 Windungen, Spartransformator (Anzapfung bei Windung 2)" the tap repeats the
// primary's turns, since those are the part of the winding below it; 2:14 gives (14/2)² = 49 as
// impedance ratio.
inline constexpr Text kAutotransformerTurns{"AutotransformerTurns",
                                            "{}:{} Windungen{}, Spartransformator (Anzapfung bei Windung {})",
                                            "{}:{} turns{}, autotransformer (tap at turn {})", kTextLine};
// One value fewer than kAutotransformerTurns, as there is no tap. The two need different lists of
// values.
inline constexpr Text kTwoWindingsTurns{"TwoWindingsTurns", "{} und {} Windungen{} auf zwei Wicklungen",
                                        "{} and {} turns{} on two windings", kTextLine};

// Put together from finished parts: what was asked, the core, the turns with the wiring, and the
// ratio reached. A part with marks of its own must go through Filled before it comes in here,
// because Filled does not look into the values it inserts.
inline constexpr Text kTitleLine{"TitleLine", "Übertrager {} auf {}: {}, erreicht {}",
                                 "Transformer {} on {}: {}, reaching {}", kTextLine};
// Seven values. The load brings its unit, while the last figure is followed by Ω here: a load of
// 2450 Ω behind 2:14 turns appears at the primary as 2450/49 = 50 Ω.
inline constexpr Text kConditionsLine{
    "ConditionsLine",
    "{} W, {}, Umgebung {} °C; Draht {} mm, eine Windung {} mm; die Last von {} erscheint an der Primärseite als {} Ω",
    "{} W, {}, ambient {} °C; wire {} mm, one turn {} mm; the load of {} appears at the primary as {} Ω", kTextLine};
// The wire on the page's line of the conditions, where it fits.
inline constexpr Text kScreenWire{"ScreenWire", "; Draht {} mm", "; wire {} mm", kNoWider};

// The primary's turns chosen: each N_p's worst level, in runs ("1–2 heiß/schlecht").
inline constexpr Text kChoiceLine{"ChoiceLine",
                                  "Primärwindungen gewählt: {}, die wenigsten mit dem besten Urteil auf jedem Band "
                                  "(N_p 1–{}: {})",
                                  "Primary turns chosen: {}, the fewest with the best verdict on every band "
                                  "(N_p 1–{}: {})",
                                  kTextLine};
// The three levels are the words of the last mark in kChoiceLine, put behind a run of turns: "1
// heiß/schlecht, 2–4 gut".
inline constexpr Text kRunGood{"RunGood", "gut", "good", AtMost(20)};
inline constexpr Text kRunWarm{"RunWarm", "warm/knapp", "warm/tight", AtMost(20)};
// A level names heating and match together, so the run does not tell which of the two spoiled it.
inline constexpr Text kRunBad{"RunBad", "heiß/schlecht", "hot/bad", AtMost(20)};

// The capacitor across the input, and the leakage inductance it is computed from.
inline constexpr Text kLargestSwrAt{"LargestSwrAt", "{} bei {} MHz", "{} at {} MHz", kNoWider};
// Takes the place of a number: an SWR grows without bound towards total reflection, and an
// infinite value has no figure to print.
inline constexpr Text kNotFinite{"NotFinite", "nicht endlich", "not finite", AtMost(20)};
// Ends without punctuation, because the lines that take it as their first value bring a comma,
// semicolon or colon themselves.
inline constexpr Text kLeakage{"Leakage", "Streuinduktivität {} nH", "Leakage inductance {} nH", AtMost(40)};
inline constexpr Text kLeakageNotGiven{"LeakageNotGiven", "Streuinduktivität nicht angegeben",
                                       "Leakage inductance not given", AtMost(40)};
// The short form for the page's lines, where kLeakageNotGiven would take too much of the 76
// characters.
inline constexpr Text kScreenLeakageMissing{"ScreenLeakageMissing", "L_k fehlt", "L_k missing", AtMost(12)};
// Two values. The second can be a filled kLargestSwrAt, which names the frequency along with the
// SWR.
inline constexpr Text kNoCapacitor{"NoCapacitor", "{}; kein Kondensator: größtes SWR {}",
                                   "{}; no capacitor: largest SWR {}", kTextLine};
inline constexpr Text kScreenNoCapacitor{"ScreenNoCapacitor", "{}, kein C: SWR bis {}", "{}, no C: SWR up to {}",
                                         kScreenLine};
// "Sie" and "It" refer back to the leakage inductance, so the first value must name it, as
// kLeakageNotGiven does. With other words there the sentence would explain the wrong thing.
inline constexpr Text kNoCapacitorComputed{
    "NoCapacitorComputed",
    "{}: kein Kondensator berechnet. Sie ist die Induktivität der Primärwicklung bei kurzgeschlossener hoher Seite: "
    "gemessen mit --leakage NH angeben",
    "{}: no capacitor computed. It is the inductance of the primary winding with the high side shorted: measure it "
    "and give it with --leakage NH",
    kTextLine};
// The German text measures 61 characters with its mark. "L_k fehlt" in place of the "{}" makes 68,
// within the 76; the 33 characters of kLeakageNotGiven would make 92.
inline constexpr Text kScreenMeasureLeakage{
    "ScreenMeasureLeakage", "{}, kein C: Primär-L bei kurzgeschlossener hoher Seite messen",
    "{}, no C: measure the primary's L with the high side shorted", kScreenLine};
// Without a leading blank, unlike kScreenChosen: kScreenCapacitor and kScreenHighSide have the
// blank before their mark.
inline constexpr Text kChosen{"Chosen", "gewählt", "chosen", AtMost(10)};
inline constexpr Text kGiven{"Given", "angegeben", "given", AtMost(10)};
inline constexpr Text kEstimated{"Estimated", "geschätzt", "estimated", AtMost(10)};
// Seven values in one line of 76 characters, so their length decides whether it fits; DisplayWidth
// has to be applied to the filled line, not to this text. The last two follow "C:" without words,
// and their units must come with them.
inline constexpr Text kScreenCapacitor{"ScreenCapacitor", "{}, C {} {}: SWR bis {} (ohne C {}); C: {}, {}",
                                       "{}, C {} {}: SWR up to {} (without C {}); C: {}, {}", kScreenLine};
// For a capacitor the worst band counts, and the one whose worst is lowest wins: SWRs of 1.5 and
// 1.5 beat 1.2 and 1.9. Of the seven values the fifth and sixth are the same voltage, effective
// and peak: 100 W across 50 Ω are 70.7 V, with a peak of 100 V.
inline constexpr Text kCapacitorChosen{
    "CapacitorChosen",
    "{}; Kondensator über dem Eingang {}, gewählt: er gibt über die Bänder das kleinste größte SWR, {} (ohne ihn {}); "
    "er muss {} ({} V Spitze) und {} aushalten",
    "{}; capacitor across the input {}, chosen: it gives the smallest largest SWR over the bands, {} (without it {}); "
    "it must withstand {} ({} V peak) and {}",
    kTextLine};
// The same seven values in the same order as kCapacitorChosen, so the caller can swap the texts.
// The wording makes no claim that the capacitor is the best one.
inline constexpr Text kCapacitorGiven{
    "CapacitorGiven",
    "{}; Kondensator über dem Eingang {}, angegeben: größtes SWR {} (ohne ihn {}); er muss {} ({} V Spitze) und {} "
    "aushalten",
    "{}; capacitor across the input {}, given: largest SWR {} (without it {}); it must withstand {} ({} V peak) and {}",
    kTextLine};

// The high side: its turns, its self-resonance and C_s.
inline constexpr Text kHighSide{"HighSide", "Hohe Seite, {} Windungen: {}, an der Primärseite {}",
                                "High side, {} turns: {}, at the primary {}", kTextLine};
// Four values: the resonance text, C_s in pF, the word for where C_s comes from, and the figure at
// the primary.
inline constexpr Text kScreenHighSide{"ScreenHighSide", "Hohe Seite: {}; C_s {} pF {}, primär {}",
                                      "High side: {}; C_s {} pF {}, primary {}", kScreenLine};
// Goes into the first mark of kScreenHighSide and has a mark itself, so it is filled first.
// kScreenNoResonance takes the same place and needs no filling.
inline constexpr Text kScreenResonance{"ScreenResonance", "Eigenresonanz {} MHz", "self-resonance {} MHz", AtMost(30)};
inline constexpr Text kScreenNoResonance{"ScreenNoResonance", "keine Eigenresonanz", "no self-resonance", AtMost(30)};

// ---------------------------------------------------------------- the picture

inline constexpr Text kPictureTitle{"PictureTitle", "Übertrager {} auf {}: {}:{} Windungen{}, erreicht {}",
                                    "Transformer {} on {}: {}:{} turns{}, reaching {}", kTextLine};
// The third value is the wiring, from kPictureAutotransformer or kPictureTwoWindings. It stands
// between semicolons because the autotransformer's text has brackets of its own.
inline constexpr Text kPictureConditions{"PictureConditions", "{} W, {}; {}; Draht {} mm", "{} W, {}; {}; wire {} mm",
                                         kTextLine};
// Without the turns, which kPictureTitle already gives; the tap still has to be filled in.
inline constexpr Text kPictureAutotransformer{"PictureAutotransformer", "Spartransformator (Anzapfung bei Windung {})",
                                              "autotransformer (tap at turn {})", kTextLine};
inline constexpr Text kPictureTwoWindings{"PictureTwoWindings", "zwei Wicklungen", "two windings", kTextLine};
// On a logarithmic axis equal ratios take equal widths: 3.5 to 7 MHz is as wide as 14 to 28 MHz.
inline constexpr Text kFrequencyAxis{
    "FrequencyAxis", "Frequenz in MHz (logarithmisch); die Bänder schattiert, die gewählten dunkler",
    "Frequency in MHz (logarithmic); the bands shaded, the chosen ones darker", kTextLine};
inline constexpr Text kSwrAxis{"SwrAxis", "SWR am Eingang", "SWR at the input", AtMost(20)};
inline constexpr Text kLossAxis{"LossAxis", "Verlust dB", "Loss dB", AtMost(20)};
// The mark takes the capacitor's value with its unit, as the text has none.
inline constexpr Text kWithCapacitorCurve{"WithCapacitorCurve", "mit C {}", "with C {}", AtMost(30)};
inline constexpr Text kWithoutCapacitorCurve{"WithoutCapacitorCurve", "ohne Kondensator", "without capacitor",
                                             AtMost(30)};
inline constexpr Text kWithoutCCurve{"WithoutCCurve", "ohne C", "without C", AtMost(30)};
inline constexpr Text kWeakestCurve{"WeakestCurve", "schwächster Kern", "weakest core", AtMost(30)};
// The formula of kConventionFirst in short, so a change of the loss convention concerns both. Half
// the power reaching the load would be drawn at 3.01 dB.
inline constexpr Text kLossCurve{"LossCurve", "Kern und Kupfer: −10·log10(P_Last/P)",
                                 "core and copper: −10·log10(P_load/P)", AtMost(40)};
// Four values; the SWR and the loss have their words here, the first and the last must speak for
// themselves.
inline constexpr Text kRowTitle{"RowTitle", "{}: SWR {}, Verlust {} dB, {}", "{}: SWR {}, loss {} dB, {}", kTextLine};

// ---------------------------------------------------------------- the page

inline constexpr Text kPageTitle{"PageTitle", " Übertrager für hohe Impedanzen ", " Transformer for high impedances ",
                                 AtMost(76)};
// The reason is appended after the trailing blank; there is no mark.
inline constexpr Text kCannotCompute{"CannotCompute", "Nicht zu berechnen: ", "Cannot compute: ", AtMost(30)};
inline constexpr Text kWiringCaption{"WiringCaption", " Wicklung ", " Winding ", AtMost(57)};
inline constexpr Text kBandsCaption{"BandsCaption", " Bänder ", " Bands ", AtMost(57)};

// The hints in the bottom band while a list waits.
inline constexpr Text kListTakeHint{"ListTakeHint", " Enter oder ein Klick: diesen Kern nehmen   Esc: zurück",
                                    " Enter or a click: take this core   Esc: back", AtMost(77)};
// The ranking has a text of the same name in its own namespace. That one leads back to the jobs,
// this one to the core list, so they cannot stand in for each other.
inline constexpr Text kChoiceHint{"ChoiceHint",
                                  " ↑↓: wählen   Enter oder ein Klick: nehmen   Esc: zurück zur Kernliste",
                                  " ↑↓: choose   Enter or a click: take   Esc: back to the core list", AtMost(77)};

// The wiring's list: the name a typed letter finds, and the entry's line.
inline constexpr Text kAutotransformerName{"AutotransformerName", "Spartransformator", "Autotransformer", AtMost(20)};
// The description begins after 21 characters in both entries and languages, here 1 + 17 + 3 in
// German and 1 + 15 + 5 in English. A longer name has to give up some of the blanks behind it.
inline constexpr Text kAutotransformerEntry{"AutotransformerEntry", " Spartransformator   eine Wicklung mit Anzapfung",
                                            " Autotransformer     one winding with a tap", AtMost(57)};
// Begins with another letter than the autotransformer's name, Z against S and T against A, so the
// first letter typed decides between the two.
inline constexpr Text kTwoWindingsName{"TwoWindingsName", "Zwei Wicklungen", "Two windings", AtMost(20)};
inline constexpr Text kTwoWindingsEntry{"TwoWindingsEntry", " Zwei Wicklungen     Primär- und Sekundärseite getrennt",
                                        " Two windings        primary and secondary apart", AtMost(57)};

// The prompts: a caption over the box, a label before the field.
inline constexpr Text kRatioCaption{"RatioCaption", " Impedanzverhältnis 1:N ", " Impedance ratio 1:N ", AtMost(57)};
// Only N is entered, not the whole ratio. The English text is padded to the German 25 characters,
// as the field follows directly.
inline constexpr Text kRatioLabel{"RatioLabel", " Eingabe N (49 für 1:49) ", " Enter N (49 for 1:49)   ", kSameWidth};
inline constexpr Text kTurnsCaption{"TurnsCaption", " Windungen der Primärseite ", " Turns of the primary ",
                                    AtMost(57)};
// Zero asks the program to choose the primary's turns; on the command line the word "choose" does
// this.
inline constexpr Text kTurnsLabel{"TurnsLabel", " Eingabe Windungen (0: wählen) ", " Enter turns (0: choose)       ",
                                  kSameWidth};
inline constexpr Text kPowerPromptCaption{"PowerPromptCaption", " Leistung in Watt ", " Power in Watt ", AtMost(57)};
inline constexpr Text kPowerLabel{"PowerLabel", " Eingabe Leistung in Watt ", " Enter power in Watt      ", kSameWidth};
// The diameter over the insulation, not that of the bare copper, as this is the room a turn takes
// on the core.
inline constexpr Text kWireCaption{"WireCaption", " Drahtdurchmesser mit Isolation in mm ",
                                   " Wire diameter with insulation in mm ", AtMost(57)};
inline constexpr Text kWireLabel{"WireLabel", " Eingabe Draht in mm ", " Enter wire in mm    ", kSameWidth};
// With the high side shorted, the inductance left at the primary is that of the flux which does
// not link both windings. Measured with the high side open, it would be the far larger magnetising
// inductance.
inline constexpr Text kLeakageCaption{"LeakageCaption", " Streuinduktivität: primär, hohe Seite kurzgeschlossen ",
                                      " Leakage inductance: primary, high side shorted ", AtMost(57)};
// Zero stands for "not measured", not for a leakage of 0 nH. The two differ in effect: without a
// measured value the report says that no capacitor is computed.
inline constexpr Text kLeakageLabel{"LeakageLabel", " Eingabe in nH (0: nicht gemessen) ",
                                    " Enter in nH (0: not measured)     ", kSameWidth};

// The other view's button beside "Ende"; E is "Ende"'s. Its key stands where
// the German one does.
inline constexpr ButtonText kMatchButton{
    {"MatchButton", "Anpassung", "Match", AtMost(9)}, kNoText, {"MatchButtonKey", "A", "M", kSameWidth}};
// The leading blank belongs to the layout: it puts L and P at the second place of the button in
// both languages. Removing it from one would move the highlighted place there. The empty second
// line is kNoText, which is why kAll lists just the first line and the hotkey.
inline constexpr ButtonText kPowerButton{
    {"PowerButton", " Leistung", " Power", AtMost(9)}, kNoText, {"PowerButtonKey", "L", "P", kSameWidth}};

// ---------------------------------------------------------------- the command

inline constexpr Text kRatioNote{"RatioNote", "N für 1:N", "N for 1:N", AtMost(40)};
// The word is typed as it stands, so it is not translated.
inline constexpr Text kTurnsNote{"TurnsNote", "oder choose", "or choose", AtMost(40)};
inline constexpr Text kLeakageNote{"LeakageNote", "die Induktivität der Primärseite bei kurzgeschlossener hoher Seite",
                                   "the inductance of the primary with the high side shorted", AtMost(80)};
// Zero is an explicit request to leave the capacitor out.
inline constexpr Text kCapacitorNote{"CapacitorNote", "0: keiner", "0: none", AtMost(40)};
// "auto" and "two" are the words the option takes; the brackets translate them for the reader.
inline constexpr Text kBadWiring{"BadWiring",
                                 "--wiring {}: erlaubt sind auto (Spartransformator) und two (zwei Wicklungen)",
                                 "--wiring {}: allowed are auto (autotransformer) and two (two windings)", AtMost(100)};
// Both options settle the ratio: with 50 Ω at the input, 2450 Ω at the output already means 1:49,
// so a second figure could contradict the first.
inline constexpr Text kRatioOrRout{"RatioOrRout", "--ratio und --rout schließen einander aus",
                                   "--ratio and --rout exclude each other", AtMost(80)};
// The values follow the sentence, --rout first and --rin second. Equal resistances are refused
// too: "50 Ω gegen 50 Ω" is not larger.
inline constexpr Text kRoutNotAbove{"RoutNotAbove", "--rout muss größer als --rin sein ({} Ω gegen {} Ω)",
                                    "--rout must be larger than --rin ({} Ω against {} Ω)", AtMost(80)};

// Every text of the area, for the tests.
inline constexpr const Text* kAll[] = {
    &kCoreHeading,
    &kCopperHeading,
    &kLossHeading,
    &kSwrWithoutHeading,
    &kSwrWithHeading,
    &kHighVoltageHeading,
    &kPeakHeading,
    &kVerdictHeading,
    &kSwrWithoutScreenHeading,
    &kSwrWithScreenHeading,
    &kCoreWattsScreenHeading,
    &kCorePercentScreenHeading,
    &kMatchCaption,
    &kPowerCaption,
    &kConventionFirst,
    &kConventionSecond,
    &kConventionThird,
    &kScreenLossConvention,
    &kScreenCoreConvention,
    &kScreenShareLegend,
    &kScreenHighSideLegend,
    &kScreenPeakLegend,
    &kAskedRatio,
    &kAskedResistances,
    &kScreenAutotransformerTurns,
    &kScreenTwoWindingsTurns,
    &kScreenChosen,
    &kPrimaryChosen,
    &kAutotransformerTurns,
    &kTwoWindingsTurns,
    &kTitleLine,
    &kConditionsLine,
    &kScreenWire,
    &kChoiceLine,
    &kRunGood,
    &kRunWarm,
    &kRunBad,
    &kLargestSwrAt,
    &kNotFinite,
    &kLeakage,
    &kLeakageNotGiven,
    &kScreenLeakageMissing,
    &kNoCapacitor,
    &kScreenNoCapacitor,
    &kNoCapacitorComputed,
    &kScreenMeasureLeakage,
    &kChosen,
    &kGiven,
    &kEstimated,
    &kScreenCapacitor,
    &kCapacitorChosen,
    &kCapacitorGiven,
    &kHighSide,
    &kScreenHighSide,
    &kScreenResonance,
    &kScreenNoResonance,
    &kPictureTitle,
    &kPictureConditions,
    &kPictureAutotransformer,
    &kPictureTwoWindings,
    &kFrequencyAxis,
    &kSwrAxis,
    &kLossAxis,
    &kWithCapacitorCurve,
    &kWithoutCapacitorCurve,
    &kWithoutCCurve,
    &kWeakestCurve,
    &kLossCurve,
    &kRowTitle,
    &kPageTitle,
    &kCannotCompute,
    &kWiringCaption,
    &kBandsCaption,
    &kListTakeHint,
    &kChoiceHint,
    &kAutotransformerName,
    &kAutotransformerEntry,
    &kTwoWindingsName,
    &kTwoWindingsEntry,
    &kRatioCaption,
    &kRatioLabel,
    &kTurnsCaption,
    &kTurnsLabel,
    &kPowerPromptCaption,
    &kPowerLabel,
    &kWireCaption,
    &kWireLabel,
    &kLeakageCaption,
    &kLeakageLabel,
    &kMatchButton.firstLine,
    &kMatchButton.hotkey,
    &kPowerButton.firstLine,
    &kPowerButton.hotkey,
    &kRatioNote,
    &kTurnsNote,
    &kLeakageNote,
    &kCapacitorNote,
    &kBadWiring,
    &kRatioOrRout,
    &kRoutNotAbove,
};

}  // namespace orben::transformer_texts
