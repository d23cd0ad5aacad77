// The texts of the ranking of the cores: `orben calc rank` (its text, JSON
// words, picture and messages) and the ranking page. Written in UTF-8 as the
// report composes its lines; the page turns them into the screen's bytes.
// A "{}" is where a figure or a name goes (Filled).
#pragma once

#include "texts/text.hpp"

namespace orben::rank_texts {

// ---------------------------------------------------------------- the job and the order

inline constexpr Text kTransformerJobName{"TransformerJobName", "Übertrager", "Transformer", AtMost(12)};
inline constexpr Text kChokeJobName{"ChokeJobName", "Drossel", "Choke", AtMost(12)};
inline constexpr Text kWindingJobName{"WindingJobName", "Wicklung", "Winding", AtMost(12)};
// The three orders match the words --by takes, loss, rise and size; these are their readable
// forms, and the words typed on the command line stay the same in both languages.
inline constexpr Text kByLoss{"ByLoss", "nach Verlust", "by loss", AtMost(30)};
inline constexpr Text kByRise{"ByRise", "nach Erwärmung", "by temperature rise", AtMost(30)};
inline constexpr Text kBySize{"BySize", "nach Größe", "by size", AtMost(30)};

// ---------------------------------------------------------------- the columns
// The text table's headings, and the page's where they are shorter: each
// within its column's width on the page.

inline constexpr Text kPlaceHeading{"PlaceHeading", "Rang", "Rank", AtMost(12)};
inline constexpr Text kCoreHeading{"CoreHeading", "Kern", "Core", AtMost(12)};
inline constexpr Text kMaterialHeading{"MaterialHeading", "Material", "Material", AtMost(12)};
inline constexpr Text kOdHeading{"OdHeading", "AD mm", "OD mm", AtMost(12)};
// The screen's heading drops the unit: "AD mm" would need 5 of the 6 characters.
inline constexpr Text kOdScreenHeading{"OdScreenHeading", "AD", "OD", AtMost(6)};
inline constexpr Text kTurnsHeading{"TurnsHeading", "Windungen", "Turns", AtMost(12)};
// "Windungen" has 9 characters, one more than the 8 allowed here, so the German heading is
// abbreviated.
inline constexpr Text kTurnsScreenHeading{"TurnsScreenHeading", "Wdg.", "Turns", AtMost(8)};
inline constexpr Text kLayersHeading{"LayersHeading", "Lagen", "Layers", AtMost(12)};
// Neither "Lagen" (5) nor "Layers" (6) goes into 3 characters; the two-letter forms leave one to
// spare.
inline constexpr Text kLayersScreenHeading{"LayersScreenHeading", "Lg", "Ly", AtMost(3)};
inline constexpr Text kCapacitorHeading{"CapacitorHeading", "C pF", "C pF", kSameWidth};
inline constexpr Text kCapacitorScreenHeading{"CapacitorScreenHeading", "C/pF", "C/pF", kSameWidth};
inline constexpr Text kBandHeading{"BandHeading", "Band", "Band", AtMost(6)};
inline constexpr Text kLossHeading{"LossHeading", "Verlust dB", "Loss dB", AtMost(12)};
inline constexpr Text kLossScreenHeading{"LossScreenHeading", "dB", "dB", kSameWidth};
// The Ω is more than one byte in UTF-8 but one character, and DisplayWidth counts characters: this
// heading is 3 wide, not its length in bytes.
inline constexpr Text kResistanceHeading{"ResistanceHeading", "R Ω", "R Ω", kSameWidth};
inline constexpr Text kResistanceScreenHeading{"ResistanceScreenHeading", "R/Ω", "R/Ω", kSameWidth};
inline constexpr Text kHeatHeading{"HeatHeading", "Wärme W", "Heat W", AtMost(12)};
inline constexpr Text kHeatScreenHeading{"HeatScreenHeading", "P/W", "P/W", kSameWidth};
inline constexpr Text kRiseHeading{"RiseHeading", "ΔT K", "ΔT K", kSameWidth};
// CP437 has an Ω but no capital delta, so the page's heading spells the difference with a plain d,
// while the text table keeps ΔT.
inline constexpr Text kRiseScreenHeading{"RiseScreenHeading", "dT/K", "dT/K", kSameWidth};
inline constexpr Text kSwrHeading{"SwrHeading", "SWR", "SWR", kSameWidth};
inline constexpr Text kVerdictHeading{"VerdictHeading", "Urteil", "Verdict", AtMost(12)};

// ---------------------------------------------------------------- the lines above the table

inline constexpr Text kRankingOf{"RankingOf", "Rangliste der Kerne: ", "Ranking of the cores: ", AtMost(30)};
// After the job's name: the ratio, the wiring, the input, the power and the duty.
inline constexpr Text kTransformerValues{"TransformerValues", " 1:{} ({}) an {}, {} W, {}", " 1:{} ({}) at {}, {} W, {}",
                                         AtMost(40)};
// Written without brackets, as kTransformerValues has them round its second mark: "1:49
// (Spartrafo)".
inline constexpr Text kAutotransformer{"Autotransformer", "Spartrafo", "autotransformer", AtMost(20)};
inline constexpr Text kTwoWindings{"TwoWindings", "zwei Wicklungen", "two windings", AtMost(20)};
// This and the other texts that begin with a comma continue a line already begun. Such a part can
// be left out without leaving a stray comma or blank behind.
inline constexpr Text kPrimaryTurns{"PrimaryTurns", ", {} Windungen primär", ", {} primary turns", AtMost(30)};
inline constexpr Text kLeakage{"Leakage", ", Streuung {} nH", ", leakage {} nH", AtMost(30)};
// The leading blank joins it straight to the job's name: "Drossel" and this text give "Drossel mit
// 12 Windungen".
inline constexpr Text kChokeTurns{"ChokeTurns", " mit {} Windungen", " with {} turns", AtMost(30)};
// No unit follows the mark, so a unit has to come inside the value, as in " mit R ≥ 1000 Ω".
inline constexpr Text kChokeTarget{"ChokeTarget", " mit R ≥ {}", " with R ≥ {}", AtMost(30)};
// Two values, the amperes first. The second mark stands after the comma with no words of its own,
// so its value must be readable alone. kCommonModeVoltage has the same shape.
inline constexpr Text kCommonModeCurrent{"CommonModeCurrent", ", Gleichtaktstrom {} A, {}",
                                         ", common-mode current {} A, {}", AtMost(40)};
inline constexpr Text kCommonModeVoltage{"CommonModeVoltage", ", Gleichtaktspannung {} V, {}",
                                         ", common-mode voltage {} V, {}", AtMost(40)};
inline constexpr Text kCable{"Cable", ", Kabel {} mm", ", cable {} mm", AtMost(30)};
// Three values in the order of the last three of kTransformerValues. The first needs its unit
// inside the value, the second is followed by W here.
inline constexpr Text kWindingValues{"WindingValues", " an {}, {} W, {}", " at {}, {} W, {}", AtMost(30)};
// Begins with a comma where kChokeTurns begins with "mit": it goes on from a list of values, not
// from the job's name.
inline constexpr Text kWindingTurns{"WindingTurns", ", {} Windungen", ", {} turns", AtMost(30)};

// One band, a run of neighbours and a loose selection have a text each, because the noun's number
// and the count of marks differ.
inline constexpr Text kSingleBand{"SingleBand", "Band {}", "Band {}", AtMost(20)};
// Takes the two ends of the run, in the order they are to be read: "Bänder 80 bis 10".
inline constexpr Text kBandRun{"BandRun", "Bänder {} bis {}", "Bands {} to {}", AtMost(30)};
// One mark for the whole list, so the bands must be joined into one string first. Given "40" and
// "20" as two values, Filled would write "Bänder 40" and drop the second.
inline constexpr Text kBandList{"BandList", "Bänder {}", "Bands {}", AtMost(20)};
inline constexpr Text kAmbient{"Ambient", ", Umgebung {} °C", ", ambient {} °C", AtMost(30)};
inline constexpr Text kLargestOd{"LargestOd", ", AD bis {} mm", ", OD up to {} mm", AtMost(30)};
// Has no mark: the trailing blank is there for the name to be appended. Trimming it would run the
// word and the name together. kMaterials is the same for more than one name.
inline constexpr Text kOneMaterial{"OneMaterial", ", Material ", ", material ", AtMost(20)};
inline constexpr Text kMaterials{"Materials", ", Materialien ", ", materials ", AtMost(20)};
// Singular and plural are texts of their own, chosen by the number before them: "1 Kern", "108
// Kerne". Neither has a blank, so the line being composed must supply it.
inline constexpr Text kCore{"Core", "Kern", "core", AtMost(10)};
inline constexpr Text kCores{"Cores", "Kerne", "cores", AtMost(10)};
// Appended to a number with its noun, "2 Kerne" giving "2 Kerne je Stapel"; the leading blank is
// the gap.
inline constexpr Text kPerStack{"PerStack", " je Stapel", " per stack", AtMost(20)};
// The noun is fixed in the plural, so this fits a true range: equal ends would read "1 bis 1 Kerne
// je Stapel".
inline constexpr Text kStackRange{"StackRange", ", {} bis {} Kerne je Stapel", ", {} to {} cores per stack", AtMost(40)};
// After "108 Kerne": the ranked and the cores without a design.
inline constexpr Text kTried{"Tried", " versucht: {} in der Rangliste, {} ohne Entwurf", " tried: {} ranked, {} without a design",
                             AtMost(60)};

// ---------------------------------------------------------------- the cores without a design

inline constexpr Text kWithoutDesign{"WithoutDesign", "Ohne Entwurf:", "Without a design:", AtMost(30)};
inline constexpr Text kReasonHeading{"ReasonHeading", "Grund", "Reason", AtMost(12)};
// DisplayWidth counts the "{}" as two characters, so the German text measures 51. A material's
// name longer than two characters makes the filled line wider than that.
inline constexpr Text kNoPermeabilityTable{"NoPermeabilityTable", "keine Permeabilitätstabelle für Material {}: messen",
                                           "no permeability table for material {}: measure it", AtMost(64)};
// The core's own diameter comes first, the limit second: "zu groß: AD 61 mm über 36 mm". Filled
// goes by position alone, so swapped values would turn the statement round without any error.
inline constexpr Text kTooLarge{"TooLarge", "zu groß: AD {} mm über {} mm", "too large: OD {} mm above {} mm", AtMost(64)};
// Four values: the turns, the target, the highest resistance found and its frequency. Ω and MHz
// follow the last two here, while the target brings its own unit: "9 Windungen erreichen 1000 Ω
// nicht (höchstens 640 Ω bei 3.5 MHz)". The screen's shorter text keeps this order, so one list of
// values serves both.
inline constexpr Text kTurnsMissTarget{"TurnsMissTarget", "{} Windungen erreichen {} nicht (höchstens {} Ω bei {} MHz)",
                                       "{} turns do not reach {} (at most {} Ω at {} MHz)", AtMost(64)};
// The same in the room the ranking page's list leaves it.
inline constexpr Text kTurnsMissTargetScreen{"TurnsMissTargetScreen", "{} Wdg. erreichen {} nicht (max. {} Ω bei {} MHz)",
                                             "{} turns miss {} (max. {} Ω at {} MHz)", kNoWider};

// ---------------------------------------------------------------- the picture

inline constexpr Text kHeatInCore{"HeatInCore", "Wärme im Kern", "Heat in the core", AtMost(24)};
// A bare name of the quantity, which can go into the first mark of kOnWorstBand: "Verlust im
// schlechtesten Band, dB".
inline constexpr Text kLoss{"Loss", "Verlust", "Loss", AtMost(24)};
inline constexpr Text kRise{"Rise", "Erwärmung ΔT", "Temperature rise ΔT", AtMost(24)};
inline constexpr Text kVolume{"Volume", "Volumen Ve", "Volume Ve", AtMost(24)};
// The figure drawn and its unit.
inline constexpr Text kOnWorstBand{"OnWorstBand", "{} im schlechtesten Band, {}", "{} on the worst band, {}", AtMost(50)};
// Starts with a semicolon because it goes on from a caption; it cannot stand as a line by itself.
inline constexpr Text kColourKey{"ColourKey", "; grün gut, gelb knapp oder warm, rot schlecht oder heiß",
                                 "; green good, yellow marginal or warm, red bad or hot", AtMost(60)};
// Two headings in one string. Both languages have 4 letters, 2 blanks and 4 letters, so the second
// heading begins after 6 characters in either; a change of one word has to keep that place.
inline constexpr Text kPlaceAndCore{"PlaceAndCore", "Rang  Kern", "Rank  Core", kSameWidth};
// The same words as kTurnsHeading, but a separate constant: changing the table's heading leaves
// the picture's label as it is.
inline constexpr Text kTurnsLabel{"TurnsLabel", "Windungen", "Turns", AtMost(12)};

// ---------------------------------------------------------------- what the ranking refuses

inline constexpr Text kNoFrequency{"NoFrequency", "Keine Frequenz gewählt", "No frequency chosen", AtMost(60)};
// "Above 0" refuses zero itself as well as negative figures.
inline constexpr Text kFrequencyNotPositive{"FrequencyNotPositive", "Jede Frequenz muss größer als 0 sein",
                                            "Every frequency must be above 0", AtMost(60)};
// The limits 1 and 3 are words of the text, not marks. kBadStacks and kStackedLabel spell them out
// too, so a different range has to be written into all three, in both languages.
inline constexpr Text kStacksOutOfRange{"StacksOutOfRange", "Gestapelt werden 1 bis 3 Kerne", "A stack holds 1 to 3 cores",
                                        AtMost(60)};
// The second mark takes all known materials as one joined string. The text itself measures 49
// characters in English, "{}" counted as two each, and a long list widens the finished message
// well beyond that.
inline constexpr Text kUnknownMaterial{"UnknownMaterial", "Material '{}' ist nicht im Katalog (bekannt: {})",
                                       "Material '{}' is not in the catalogue (known: {})", AtMost(60)};

// ---------------------------------------------------------------- the command's messages
// Each follows "orben calc rank: ".

inline constexpr Text kUsage{"Usage", "Aufruf: orben calc rank", "Usage: orben calc rank", AtMost(30)};
// In capitals, as usage lines mark a word that the user replaces by his own.
inline constexpr Text kFileWord{"FileWord", "DATEI", "FILE", AtMost(10)};
// The option's name is part of the command and stays untranslated; the mark repeats what was typed
// after it.
inline constexpr Text kMaterialMissing{"MaterialMissing", "--material {}: ein Material fehlt",
                                       "--material {}: a material is missing", AtMost(60)};
// "choose" is a word to be typed, so the German text keeps it in English.
inline constexpr Text kOrChoose{"OrChoose", "oder choose", "or choose", AtMost(20)};
// The examples show both accepted forms, a range with a hyphen and a single number.
inline constexpr Text kBadStacks{"BadStacks", "--stacks {}: erlaubt sind 1 bis 3 Kerne je Stapel, etwa 1-3, 2 oder 1-2",
                                 "--stacks {}: 1 to 3 cores per stack are allowed, such as 1-3, 2 or 1-2", AtMost(100)};
// The dashes are in the text, so the values are bare words: "cable" gives "--cable", while
// "--cable" would give "----cable". The option comes first, the job second.
inline constexpr Text kNotForJob{"NotForJob", "--{} gilt nicht für --job {}", "--{} does not hold for --job {}",
                                 AtMost(60)};
// No mark inside, so it can be printed without Filled. The German text takes 100 of the 120
// characters, the English one 93.
inline constexpr Text kRevisionForOneCore{
    "RevisionForOneCore",
    "--revision gilt für einen Kern: die Rangliste nimmt die Daten jedes Kerns, wie der Katalog sie nennt",
    "--revision holds for one core: the ranking takes each core's data as the catalogue names them", AtMost(120)};
// Both values are option names without dashes, as in kNotForJob.
inline constexpr Text kExcludeEachOther{"ExcludeEachOther", "--{} und --{} schließen einander aus",
                                        "--{} and --{} exclude each other", AtMost(60)};
// The three words are what the command accepts and are the same in both languages. They are not
// the names shown for the jobs, such as "Drossel", which are translated.
inline constexpr Text kBadJob{"BadJob", "--job {}: erlaubt sind transformer, choke und winding",
                              "--job {}: transformer, choke and winding are allowed", AtMost(80)};
// As with the jobs, the listed words are typed as they stand; a new criterion has to be added here
// in both languages.
inline constexpr Text kBadCriterion{"BadCriterion", "--by {}: erlaubt sind loss, rise und size",
                                    "--by {}: loss, rise and size are allowed", AtMost(60)};
inline constexpr Text kSvgNeedsFile{"SvgNeedsFile", "--svg braucht einen Dateinamen", "--svg needs a file name", AtMost(60)};
// The picture's file name first, then the cause after the colon.
inline constexpr Text kCannotWritePicture{"CannotWritePicture", "das Bild {} lässt sich nicht schreiben: {}",
                                          "cannot write the picture {}: {}", AtMost(60)};

// ---------------------------------------------------------------- the page

inline constexpr Text kPageTitle{"PageTitle", " Rangliste der Kerne ", " Ranking of the cores ", AtMost(76)};
inline constexpr Text kChooseJob{"ChooseJob", " Aufgabe wählen ", " Choose a job ", AtMost(66)};
// The list of jobs: each entry's key for the search, its first letter.
inline constexpr Text kTransformerEntry{"TransformerEntry",
                                        " Übertrager   ein Verhältnis 1:N, etwa 1:49 für den Endgespeisten",
                                        " Transformer  a ratio 1:N, such as 1:49 for the end-fed antenna", AtMost(68)};
// The German entry begins with Ü, the key is the plain letter U, which every keyboard has.
inline constexpr Text kTransformerKey{"TransformerKey", "U", "T", kSameWidth};
// The description begins after 14 characters in all three entries and both languages: here 1 + 7 +
// 6 in German and 1 + 5 + 8 in English. Count characters when padding, not bytes, as an Ü is two
// bytes in UTF-8.
inline constexpr Text kChokeEntry{"ChokeEntry", " Drossel      Gleichtakt: R ab einem Zielwert auf jedem Band",
                                  " Choke        common mode: R from a target value on every band", AtMost(68)};
// The keys must differ within a language, or one letter would fit two jobs: U, D, W in German and
// T, C, W in English.
inline constexpr Text kChokeKey{"ChokeKey", "D", "C", kSameWidth};
inline constexpr Text kWindingEntry{"WindingEntry", " Wicklung     eine Wicklung an einem Widerstand R",
                                    " Winding      one winding across a resistance R", AtMost(68)};
inline constexpr Text kWindingKey{"WindingKey", "W", "W", kSameWidth};

// The hints in the bottom band, one row each.
inline constexpr Text kJobHint{"JobHint", " ↑↓: wählen   Enter oder ein Klick: diese Aufgabe   Esc: Ende",
                               " ↑↓: choose   Enter or a click: this job   Esc: end", AtMost(76)};
// The German hint takes 72 of the 76 characters, so there is room for four more before the row is
// full.
inline constexpr Text kPromptHint{"PromptHint", " Enter: den Wert nehmen (oder die Vorgabe)   Esc: zurück zu den Aufgaben",
                                  " Enter: take the value (or the default)   Esc: back to the jobs", AtMost(76)};
// Also 72 characters in German. The arrows count as one character each, though UTF-8 needs three
// bytes for one.
inline constexpr Text kChoiceHint{"ChoiceHint", " ↑↓: wählen   Enter oder ein Klick: nehmen   Esc: zurück zu den Aufgaben",
                                  " ↑↓: choose   Enter or a click: take it   Esc: back to the jobs", AtMost(76)};
inline constexpr Text kRankScrollHint{"RankScrollHint",
                                      " ↑↓ Bild↑↓ Pos1 Ende: blättern   Buchstaben, Ziffern: den Kern suchen",
                                      " ↑↓ PgUp PgDn Home End: scroll   letters, digits: find the core", AtMost(76)};
// Says that the turns found by the ranking go along to the check, so it holds only while the page
// passes them on.
inline constexpr Text kRankOpenHint{"RankOpenHint", " Enter oder ein Klick: den Kern mit diesen Windungen prüfen",
                                    " Enter or a click: check the core with these turns", AtMost(76)};
inline constexpr Text kRankBackHint{"RankBackHint", " Esc: zurück zu den Aufgaben", " Esc: back to the jobs", AtMost(76)};

// The prompts: a caption over the field, a label before it.
inline constexpr Text kRatioCaption{"RatioCaption", " Impedanzverhältnis 1:N, N ", " Impedance ratio 1:N, N ", AtMost(57)};
// The labels are padded with blanks to equal width, 11 characters here, because the input field
// starts right behind them. Trimming the English blanks would shift the field when the language
// changes.
inline constexpr Text kRatioLabel{"RatioLabel", " Eingabe N ", " Enter N   ", kSameWidth};
inline constexpr Text kPowerCaption{"PowerCaption", " Leistung in Watt ", " Power in watts ", AtMost(57)};
inline constexpr Text kPowerLabel{"PowerLabel", " Eingabe Leistung in Watt ", " Enter power in watts     ", kSameWidth};
// "From" makes the value a minimum, the same sense as "R ≥ {}" in kChokeTarget.
inline constexpr Text kTargetCaption{"TargetCaption", " Widerstand R der Drossel ab ... Ohm ",
                                     " The choke's resistance R from ... Ohm ", AtMost(57)};
// Worded without saying which resistance is meant, so it suits the caption for the choke's target
// and the one for the terminals alike.
inline constexpr Text kResistanceLabel{"ResistanceLabel", " Eingabe Widerstand in Ohm ", " Enter resistance in Ohm   ",
                                       kSameWidth};
// Zero is a valid answer here and means that no current is given.
inline constexpr Text kCurrentCaption{"CurrentCaption", " Gleichtaktstrom in A (0: keiner) ",
                                      " Common-mode current in A (0: none) ", AtMost(57)};
inline constexpr Text kCurrentLabel{"CurrentLabel", " Eingabe Strom in A ", " Enter current in A ", kSameWidth};
inline constexpr Text kResistanceCaption{"ResistanceCaption", " Widerstand am Anschluss in Ohm ",
                                         " Resistance at the terminals in Ohm ", AtMost(57)};
// The figure is in per cent: half the time is entered as 50, not as 0.5.
inline constexpr Text kDutyCaption{"DutyCaption", " Tastverhältnis in Prozent ", " Duty cycle in per cent ", AtMost(57)};
inline constexpr Text kDutyLabel{"DutyLabel", " Eingabe Tastverhältnis in % ", " Enter duty cycle in %       ",
                                 kSameWidth};
// Bands are named by wavelength, so the lowest in frequency carries the largest number: 80 m lies
// below 20 m. A check of the two entries must not compare the metres as if they were frequencies.
inline constexpr Text kLowestBandCaption{"LowestBandCaption", " Unterstes Band in m ", " Lowest band in m ", AtMost(57)};
inline constexpr Text kHighestBandCaption{"HighestBandCaption", " Oberstes Band in m ", " Highest band in m ", AtMost(57)};
// Serves the lowest and the highest band; the caption above tells which one is asked.
inline constexpr Text kBandLabel{"BandLabel", " Eingabe Band in m ", " Enter band in m   ", kSameWidth};
inline constexpr Text kAmbientCaption{"AmbientCaption", " Umgebungstemperatur in °C ", " Ambient temperature in °C ",
                                      AtMost(57)};
// Both come to 26 characters, with the ° counted as one although it is two bytes in UTF-8.
inline constexpr Text kAmbientLabel{"AmbientLabel", " Eingabe Temperatur in °C ", " Enter temperature in °C  ",
                                    kSameWidth};
// Zero lifts the limit instead of excluding every core.
inline constexpr Text kLargestOdCaption{"LargestOdCaption", " Größter Außendurchmesser in mm (0: jeder) ",
                                        " Largest outside diameter in mm (0: any) ", AtMost(57)};
inline constexpr Text kDiameterLabel{"DiameterLabel", " Eingabe Durchmesser in mm ", " Enter diameter in mm      ",
                                     kSameWidth};
// Asks for one number, the upper end, where the command's --stacks also takes a range such as 1-3.
inline constexpr Text kStackedCaption{"StackedCaption", " Höchstens so viele Kerne gestapelt ",
                                      " At most this many cores stacked ", AtMost(57)};
inline constexpr Text kStackedLabel{"StackedLabel", " Eingabe 1 bis 3 ", " Enter 1 to 3    ", kSameWidth};
// The two lists after the prompts.
inline constexpr Text kMaterialCaption{"MaterialCaption", " Material ", " Material ", AtMost(36)};
// The entry for no restriction. Its leading blank sets it off from the box's edge, like the other
// list entries.
inline constexpr Text kEveryMaterial{"EveryMaterial", " alle Materialien", " every material", AtMost(36)};
inline constexpr Text kOrderCaption{"OrderCaption", " Reihenfolge ", " Order ", AtMost(36)};

// Every text of the area, for the tests.
inline constexpr const Text* kAll[] = {
    &kTransformerJobName, &kChokeJobName, &kWindingJobName, &kByLoss, &kByRise, &kBySize,
    &kPlaceHeading, &kCoreHeading, &kMaterialHeading, &kOdHeading, &kOdScreenHeading, &kTurnsHeading,
    &kTurnsScreenHeading, &kLayersHeading, &kLayersScreenHeading, &kCapacitorHeading, &kCapacitorScreenHeading,
    &kBandHeading, &kLossHeading, &kLossScreenHeading, &kResistanceHeading, &kResistanceScreenHeading, &kHeatHeading,
    &kHeatScreenHeading, &kRiseHeading, &kRiseScreenHeading, &kSwrHeading, &kVerdictHeading,
    &kRankingOf, &kTransformerValues, &kAutotransformer, &kTwoWindings, &kPrimaryTurns, &kLeakage, &kChokeTurns,
    &kChokeTarget, &kCommonModeCurrent, &kCommonModeVoltage, &kCable, &kWindingValues, &kWindingTurns,
    &kSingleBand, &kBandRun, &kBandList, &kAmbient, &kLargestOd, &kOneMaterial, &kMaterials, &kCore, &kCores,
    &kPerStack, &kStackRange, &kTried,
    &kWithoutDesign, &kReasonHeading, &kNoPermeabilityTable, &kTooLarge, &kTurnsMissTarget, &kTurnsMissTargetScreen,
    &kHeatInCore, &kLoss, &kRise, &kVolume, &kOnWorstBand, &kColourKey, &kPlaceAndCore, &kTurnsLabel,
    &kNoFrequency, &kFrequencyNotPositive, &kStacksOutOfRange, &kUnknownMaterial,
    &kUsage, &kFileWord, &kMaterialMissing, &kOrChoose, &kBadStacks, &kNotForJob,
    &kRevisionForOneCore, &kExcludeEachOther, &kBadJob, &kBadCriterion,
    &kSvgNeedsFile, &kCannotWritePicture,
    &kPageTitle, &kChooseJob, &kTransformerEntry, &kTransformerKey, &kChokeEntry, &kChokeKey, &kWindingEntry,
    &kWindingKey, &kJobHint, &kPromptHint, &kChoiceHint, &kRankScrollHint, &kRankOpenHint, &kRankBackHint,
    &kRatioCaption, &kRatioLabel, &kPowerCaption, &kPowerLabel, &kTargetCaption, &kResistanceLabel,
    &kCurrentCaption, &kCurrentLabel, &kResistanceCaption, &kDutyCaption, &kDutyLabel, &kLowestBandCaption,
    &kHighestBandCaption, &kBandLabel, &kAmbientCaption, &kAmbientLabel, &kLargestOdCaption, &kDiameterLabel,
    &kStackedCaption, &kStackedLabel, &kMaterialCaption, &kEveryMaterial, &kOrderCaption,
};

}  // namespace orben::rank_texts
