// The texts of the measured cores: `orben measure` (its text, JSON words,
// picture and messages), the Touchstone reader's errors, the stored cores'
// messages, their lines in `orben cores` and the page of the measured
// cores. Written in UTF-8 as the report composes its lines; the page turns
// them into the screen's bytes. A "{}" is where a figure or a name goes
// (Filled).
#pragma once

#include "texts/text.hpp"

namespace orben::measure_texts {

// ---------------------------------------------------------------- the sweep

inline constexpr Text kSeriesFixture{"SeriesFixture", "S21 in Reihe durch die Vorrichtung",
                                     "S21 in series through the fixture", AtMost(40)};
// The two S21 fixtures need separate names because the same S21 means a different impedance in
// each: between 50 Ω ports, an S21 of 0.5 is 100 Ω in series but 25 Ω across.
inline constexpr Text kShuntFixture{"ShuntFixture", "S21 quer über die Vorrichtung", "S21 shunt across the fixture",
                                    AtMost(40)};
// For sweeps that hold Z or Y directly instead of S. As with the other texts here, the first
// argument repeats the constant's name without the k, so a rename touches both.
inline constexpr Text kZParameters{"ZParameters", "Z-Parameter", "Z parameters", AtMost(40)};
inline constexpr Text kYParameters{"YParameters", "Y-Parameter", "Y parameters", AtMost(40)};
// Where a fixture trusts |Z|.
inline constexpr Text kRangeFrom{"RangeFrom", "ab {} Ω", "from {} Ω", AtMost(20)};
inline constexpr Text kRangeUpTo{"RangeUpTo", "bis {} Ω", "up to {} Ω", AtMost(20)};
// The unit stands once, behind the upper bound, so both figures must be given in ohms: 5 and 500
// read "5 to 500 Ω".
inline constexpr Text kRangeBetween{"RangeBetween", "{} bis {} Ω", "{} to {} Ω", AtMost(20)};

// The warning on points that are not trusted, and its reasons.
inline constexpr Text kCaution{"Caution", "Achtung: {} von {}", "Caution: {} of {}", AtMost(30)};
// Noun and verb change together, so they form one piece between kCaution and kUncertain. The
// leading blank belongs to the text, since the pieces are put end to end.
inline constexpr Text kPointIs{"PointIs", " Punkt ist", " point is", AtMost(20)};
// "Caution: 3 of 201" + " points are" + " uncertain". The German "Punkten" is the dative that
// "von" asks for, so this piece does not fit where "Punkte" is needed.
inline constexpr Text kPointsAre{"PointsAre", " Punkten sind", " points are", AtMost(20)};
inline constexpr Text kUncertain{"Uncertain", " unsicher", " uncertain", AtMost(20)};
// Near the ends of a fixture's range a small error in level becomes a large one in Z. Example: 1 Ω
// in series between 50 Ω ports damps by 0.086 dB; 0.1 dB more would read as about 2.2 Ω. The marks
// *, ! and - of this text and the two below are a legend, so they must stay the same in both
// languages.
inline constexpr Text kOutsideRange{"OutsideRange", "{} mit |Z| außerhalb {} (*: ein Zehntel dB ändert Z dort um mehr als 10 %)",
                                    "{} with |Z| outside {} (*: a tenth of a dB changes Z there by more than 10 %)",
                                    AtMost(90)};
// A passive core can only take up energy, so a negative µ″ cannot be a property of the material.
// That is why the text points to the fixture and the calibration.
inline constexpr Text kNegativeLoss{"NegativeLoss", "{} mit µ″ < 0 (!: Vorrichtung oder Kalibrierung prüfen)",
                                    "{} with µ″ < 0 (!: check the fixture or the calibration)", AtMost(90)};
// Z is voltage over current and has no value where no current flows: a reflection of exactly 1
// makes the divisor of Z = Z0 (1 + Γ) / (1 - Γ) zero.
inline constexpr Text kUndefined{"Undefined", "{} ohne Impedanz (-: Leerlauf, Kurzschluss)",
                                 "{} without an impedance (-: open, short)", AtMost(90)};
// Opens with the full stop that ends the reasons before it, so it fits only as the closing piece
// of the warning.
inline constexpr Text kOnlyReliableStored{"OnlyReliableStored",
                                          ". Nur verlässliche Punkte gehen in einen gespeicherten Kern ein.",
                                          ". Only reliable points go into a stored core.", AtMost(90)};

// The lines of `orben measure`.
inline constexpr Text kMeasurementLine{"MeasurementLine", "Messung: {} auf {}, {} an {} Ω, aus {}",
                                       "Measurement: {} on {}, {} at {} Ω, from {}", AtMost(60)};
// Takes six figures, and both languages name them in the same order, so one list of figures fits
// either. A figure added or moved in one language has to be added or moved in the other.
inline constexpr Text kCoreLine{"CoreLine", "Kern {}: Material {} ({}), Ae {} mm², le {} mm, L0 {} nH",
                                "Core {}: material {} ({}), Ae {} mm², le {} mm, L0 {} nH", AtMost(60)};
// "Then" states an order that the result depends on: the series inductance comes off the impedance
// first, and only what remains is turned into an admittance to take off the parallel capacitance.
// For scale, at 30 MHz 10 nH is about 1.9 Ω and 1 pF about 5.3 kΩ.
inline constexpr Text kTakenOut{"TakenOut", "Herausgerechnet: {} nH der Vorrichtung in Reihe, dann {} pF der Wicklung parallel",
                                "Taken out: {} nH of the fixture in series, then {} pF of the winding in parallel",
                                AtMost(90)};
// The same news as kNoMakerTable gives on the page; here it has no full stop, there it is a whole
// sentence.
inline constexpr Text kNothingToCompare{
    "NothingToCompare", "Für Material {} veröffentlicht der Hersteller keine Permeabilität: nichts zum Vergleich",
    "For material {} the maker publishes no permeability: nothing to compare with", AtMost(90)};
inline constexpr Text kStoredAs{"StoredAs", "Gespeichert als {} in {}", "Stored as {} in {}", AtMost(30)};
// Labels the maker's values beside the measured ones. It has a use only for a material with a
// published permeability; kNothingToCompare covers the others.
inline constexpr Text kMakerMuReal{"MakerMuReal", "µ′ Hersteller", "µ′ maker", AtMost(16)};
inline constexpr Text kMakerMuImag{"MakerMuImag", "µ″ Hersteller", "µ″ maker", AtMost(16)};

// The picture.
inline constexpr Text kPictureTitle{"PictureTitle", "Gemessene Permeabilität: {} auf {} (Material {})",
                                    "Measured permeability: {} on {} (material {})", AtMost(60)};
inline constexpr Text kFromFile{"FromFile", "aus {}", "from {}", AtMost(20)};
// The comma is part of this piece because --save is optional: without it the line ends after
// kFromFile, with no comma left hanging.
inline constexpr Text kSavedAs{"SavedAs", ", gespeichert als {}", ", stored as {}", AtMost(30)};
// On this axis equal factors take equal widths, so 1 to 10 MHz is as wide as 10 to 100 MHz. A
// frequency of 0 has no place on it.
inline constexpr Text kFrequencyAxis{"FrequencyAxis", "Frequenz in MHz (logarithmisch)", "Frequency in MHz (logarithmic)",
                                     AtMost(40)};
inline constexpr Text kMuRealMeasured{"MuRealMeasured", "µ′ gemessen", "µ′ measured", AtMost(20)};
inline constexpr Text kMuImagMeasured{"MuImagMeasured", "µ″ gemessen", "µ″ measured", AtMost(20)};
// Names the colour in words, so a change of the colour of these points in the picture must be
// followed here in both languages.
inline constexpr Text kGreyPoints{"GreyPoints", "grau: unsichere Punkte (nicht verlässlich, nicht gespeichert)",
                                  "grey: uncertain points (not reliable, not stored)", AtMost(70)};

// ---------------------------------------------------------------- the reader's errors

inline constexpr Text kFileTooLarge{"FileTooLarge", "die Datei ist {} Bytes groß; gelesen werden höchstens {} MiB",
                                    "the file is {} bytes large; at most {} MiB are read", AtMost(90)};
// One text for two causes: 0x00 is a control character, while 0xFF occurs nowhere in UTF-8. A µ
// written in Latin-1, the lone byte 0xB5, is not UTF-8 either.
inline constexpr Text kBinaryFile{"BinaryFile", "keine Textdatei: das Byte {} ist ein Steuerzeichen oder kein UTF-8",
                                  "not a text file: the byte {} is a control character or not UTF-8", AtMost(90)};
// The rows cannot be read without this line, which gives the frequency unit, the kind of
// parameter, the form of the numbers and the reference resistance. The example stands for hertz, S
// parameters, real and imaginary parts, and 50 Ω.
inline constexpr Text kMissingOptionLine{"MissingOptionLine", "Daten vor der Optionszeile (etwa \"# Hz S RI R 50\"): {}",
                                         "data before the option line (such as \"# Hz S RI R 50\"): {}", AtMost(90)};
// Covers an unknown word and a repeated one alike; the brackets list the four groups, of which
// each may be given once. R must be above 0 because S values are relative to it: a reference of 0
// would turn every impedance into 0.
inline constexpr Text kBadOption{
    "BadOption",
    "die Optionszeile kennt {} nicht oder hat es doppelt (erlaubt: Hz kHz MHz GHz, S Y Z, DB MA RI, R mit einer Zahl über 0)",
    "the option line does not know {} or has it twice (allowed: Hz kHz MHz GHz, S Y Z, DB MA RI, R with a number above 0)",
    AtMost(130)};
// The figures are the keyword, the count it needs and the count found, in that order.
inline constexpr Text kKeywordValues{"KeywordValues", "{} braucht {} Werte, hat aber {}", "{} needs {} values but has {}",
                                     AtMost(90)};
// One text for three causes, so the keyword itself is the only hint the user gets. Keywords are
// the bracketed words of Touchstone 2, such as [Version], and some have a fixed place: [Number of
// Ports] follows the option line.
inline constexpr Text kBadKeyword{"BadKeyword", "das Schlüsselwort {} ist falsch, ohne seinen Wert oder steht an falscher Stelle",
                                  "the keyword {} is wrong, lacks its value or stands in the wrong place", AtMost(90)};
// For input that may be correct Touchstone but lies outside what ORBEN reads, such as two ports
// with references of 50 and 75 Ω. The figure is the thing refused, and it must read as the object
// of "read" in both languages.
inline constexpr Text kUnsupported{
    "Unsupported",
    "{} liest ORBEN nicht (es liest Ein- und Zweitore mit S-, Y- oder Z-Parametern, ohne Rauschdaten, mit einem "
    "Bezugswiderstand)",
    "ORBEN does not read {} (it reads one- and two-ports with S, Y or Z parameters, without noise data, with one "
    "reference resistance)",
    AtMost(130)};
inline constexpr Text kTooManyPorts{"TooManyPorts", "{} Tore; ORBEN liest Ein- und Zweitore (.s1p, .s2p)",
                                    "{} ports; ORBEN reads one- and two-ports (.s1p, .s2p)", AtMost(90)};
// The ending of the file name also states a port count, and the two must agree: a file ending in
// .s2p that declares one port is refused with this text.
inline constexpr Text kWrongPortCount{"WrongPortCount", "{} nennt {} Tore, der Dateiname {}",
                                      "{} names {} ports, the file name {}", AtMost(90)};
// Follows a count and stands before kWhereBelong. Singular and plural are separate texts because
// the ending differs by language.
inline constexpr Text kOneNumber{"OneNumber", " Zahl", " number", AtMost(10)};
inline constexpr Text kNumbers{"Numbers", " Zahlen", " numbers", AtMost(10)};
// Completes a line such as "8 numbers where 9 belong: ...". A two-port row has nine numbers, the
// frequency and four pairs; a one-port row has three. The German comma sits in this piece because
// the English has none.
inline constexpr Text kWhereBelong{"WhereBelong", ", wo {} hingehören: {}", " where {} belong: {}", AtMost(40)};
inline constexpr Text kNotANumber{"NotANumber", "{} ist keine Zahl", "{} is not a number", AtMost(40)};
// For a well-formed number that does not fit, as 1e400 would not fit a double; text that is no
// number at all gets kNotANumber.
inline constexpr Text kNumberTooLarge{"NumberTooLarge", "die Zahl {} ist zu groß", "the number {} is too large", AtMost(40)};
inline constexpr Text kNegativeFrequency{"NegativeFrequency", "die Frequenz {} ist negativ", "the frequency {} is negative",
                                         AtMost(40)};
// Each frequency must lie strictly above the last, so a repeated one fails too: in 10, 20, 20 the
// third is refused.
inline constexpr Text kFrequencyNotRising{"FrequencyNotRising",
                                          "die Frequenz {} liegt nicht über der vorigen (die Frequenzen müssen steigen)",
                                          "the frequency {} is not above the one before (the frequencies must rise)",
                                          AtMost(90)};
// Compares a count the file declares with the rows it really has; the first figure is the entry
// that declares it.
inline constexpr Text kWrongPointCount{"WrongPointCount", "{} nennt {} Frequenzen, die Datei hat {}",
                                       "{} names {} frequencies, the file has {}", AtMost(90)};
inline constexpr Text kNoData{"NoData", "kein Messpunkt in der Datei", "no measured point in the file", AtMost(40)};
inline constexpr Text kUnreadable{"Unreadable", "unlesbar", "unreadable", AtMost(20)};
// A suffix, hence the comma in front. The stored cores' errors put the line first instead
// (kStoredLine).
inline constexpr Text kAtLine{"AtLine", ", Zeile {}", ", line {}", AtMost(20)};

// ---------------------------------------------------------------- `orben measure` and `orben cores`
// Each follows "orben measure: " or "orben cores: ".

inline constexpr Text kUsage{"Usage",
                             "Aufruf: orben measure DATEI.s1p|DATEI.s2p --core NAME --turns N [--fixture series|shunt] "
                             "[--fixture-nh NH] [--cs PF] [--save NAME] [--json] [--svg DATEI]",
                             "Usage: orben measure FILE.s1p|FILE.s2p --core NAME --turns N [--fixture series|shunt] "
                             "[--fixture-nh NH] [--cs PF] [--save NAME] [--json] [--svg FILE]",
                             AtMost(160)};
// Kept apart from kCoreNotInCatalogue because the name is known here, yet cannot serve: a
// measurement starts from a catalogue core, not from another measurement.
inline constexpr Text kMeasuredBaseCore{"MeasuredBaseCore",
                                        "--core {} ist ein gemessener Kern; gemessen wird auf einem Kern des Katalogs ({})",
                                        "--core {} is a measured core; a measurement is made on a core of the catalogue ({})",
                                        AtMost(110)};
// The bracket helps with a mistyped name by giving the nearest one and the command that lists the
// rest.
inline constexpr Text kCoreNotInCatalogue{"CoreNotInCatalogue",
                                          "Kern '{}' ist nicht im Katalog (am ähnlichsten: {}; alle zeigt: orben cores)",
                                          "Core '{}' is not in the catalogue (nearest: {}; orben cores shows them all)",
                                          AtMost(110)};
inline constexpr Text kCoreMissing{"CoreMissing", "--core NAME fehlt: der Kern, auf den die Messwicklung gewickelt ist",
                                   "--core NAME is missing: the core the test winding is wound on", AtMost(90)};
// The turns have no default because they enter squared: inductance grows with N², so giving 10 for
// a winding of 5 turns would make the permeability four times too small.
inline constexpr Text kTurnsMissing{"TurnsMissing", "--turns N fehlt: die Windungen der Messwicklung",
                                    "--turns N is missing: the turns of the test winding", AtMost(90)};
// Only two words are allowed because the choice concerns S21 alone. "reflection" is a word of the
// stored file (kFixtureWords), not of this option.
inline constexpr Text kBadFixture{"BadFixture", "--fixture {}: erlaubt sind series und shunt (für S21)",
                                  "--fixture {}: series and shunt are allowed (for S21)", AtMost(90)};
inline constexpr Text kSvgNeedsFile{"SvgNeedsFile", "--svg braucht einen Dateinamen", "--svg needs a file name", AtMost(60)};
// Gives the reason along with the refusal: for iron powder the check derives µ″ from the loss, so
// a stored measured µ″ would not be what it works with.
inline constexpr Text kIronPowderNotStored{
    "IronPowderNotStored",
    "--save: {} ist Eisenpulver; die Prüfung nimmt dessen µ″ aus dem Verlust bei der Flussdichte der Wicklung, "
    "gespeichert werden nur gemessene Ferritkerne",
    "--save: {} is iron powder; the check takes its µ″ from the loss at the winding's flux density, only measured "
    "ferrite cores are stored",
    AtMost(160)};
// The file comes first, then the reason, which has to read on after a colon.
inline constexpr Text kCannotRead{"CannotRead", "kann {} nicht lesen: {}", "cannot read {}: {}", AtMost(40)};
inline constexpr Text kIsDirectory{"IsDirectory", "{} ist ein Verzeichnis", "{} is a directory", AtMost(40)};
inline constexpr Text kWhichFile{"WhichFile", "welche Datei? Die Messung steht in einer Touchstone-Datei (.s1p, .s2p)",
                                 "which file? The measurement is a Touchstone file (.s1p, .s2p)", AtMost(90)};
inline constexpr Text kCannotWritePicture{"CannotWritePicture", "das Bild {} lässt sich nicht schreiben: {}",
                                          "cannot write the picture {}: {}", AtMost(60)};
inline constexpr Text kDeleted{"Deleted", "Gelöscht: {} ({})", "Deleted: {} ({})", AtMost(30)};
// A notice about one file and why it was passed over, file first, then the reason.
inline constexpr Text kSkipped{"Skipped", "übergangen: {}: {}", "skipped: {}: {}", AtMost(30)};

// ---------------------------------------------------------------- the stored cores

inline constexpr Text kNoDataFolder{"NoDataFolder", "kein Ordner für eigene Daten: weder XDG_DATA_HOME noch HOME ist gesetzt",
                                    "no folder for your own data: neither XDG_DATA_HOME nor HOME is set", AtMost(90)};
inline constexpr Text kStoredLine{"StoredLine", "Zeile {}: {}", "line {}: {}", AtMost(20)};
// The first line is what tells a stored core from any other file; the figure quotes the line
// expected.
inline constexpr Text kNotStoredCore{"NotStoredCore", "keine Datei eines gemessenen Kerns (die erste Zeile heißt \"{}\")",
                                     "not the file of a measured core (its first line reads \"{}\")", AtMost(90)};
// Too many points show at the first one over the count, too few only at the end (kPointsNamed).
// With 101 named, the 102nd is an error at its own line, while 90 read "101 points named, 90
// there".
inline constexpr Text kMorePoints{"MorePoints", "mehr Punkte als die {} genannten", "more points than the {} named",
                                  AtMost(60)};
// The fields stand in this order. "trusted" and "untrusted" are words of the file format and stay
// English in the German text; translating them would tell the user to write something the file
// does not take.
inline constexpr Text kPointFields{"PointFields", "ein Punkt hat 4 Felder: f µ′ µ″ trusted|untrusted",
                                   "a point has 4 fields: f µ′ µ″ trusted|untrusted", AtMost(60)};
inline constexpr Text kNotNumbers{"NotNumbers", "'{}' hält etwas anderes als Zahlen", "'{}' holds something other than numbers",
                                  AtMost(60)};
inline constexpr Text kNeitherTrusted{"NeitherTrusted", "'{}' ist weder trusted noch untrusted",
                                      "'{}' is neither trusted nor untrusted", AtMost(60)};
// Stricter than the sweep reader's kNegativeFrequency: here 0 is refused as well.
inline constexpr Text kFrequencyAboveZero{"FrequencyAboveZero", "die Frequenz muss über 0 liegen",
                                          "the frequency must be above 0", AtMost(60)};
inline constexpr Text kFrequencyDoesNotRise{"FrequencyDoesNotRise", "die Frequenz steigt nicht",
                                            "the frequency does not rise", AtMost(60)};
inline constexpr Text kKeyTwice{"KeyTwice", "{} steht zweimal da", "{} is there twice", AtMost(60)};
// Zero is allowed, only negative values and non-numbers are refused; kNeedsWholeNumber is the text
// for counts.
inline constexpr Text kNeedsNumber{"NeedsNumber", "{} braucht eine Zahl ab 0", "{} needs a number from 0", AtMost(60)};
// JJJJ and TT are the German letters for the same form, not another order: year, month and day in
// both.
inline constexpr Text kDateForm{"DateForm", "das Datum hat die Form JJJJ-MM-TT", "the date has the form YYYY-MM-DD",
                                AtMost(60)};
// The three words are the file's own and are not translated. Two of them match --fixture;
// "reflection" stands for a sweep that did not use S21.
inline constexpr Text kFixtureWords{"FixtureWords", "fixture ist reflection, series oder shunt",
                                    "fixture is reflection, series or shunt", AtMost(60)};
inline constexpr Text kNeedsWholeNumber{"NeedsWholeNumber", "{} braucht eine ganze Zahl", "{} needs a whole number",
                                        AtMost(60)};
// Added behind kNeedsWholeNumber for an entry where 0 makes no sense: "turns needs a whole number"
// + " from 1".
inline constexpr Text kFromOne{"FromOne", " ab 1", " from 1", AtMost(10)};
inline constexpr Text kUnknownEntry{"UnknownEntry", "unbekannter Eintrag '{}'", "unknown entry '{}'", AtMost(60)};
// Wraps an error that belongs to no line, such as an entry that never came (kEntryMissing) or a
// count that falls short (kPointsNamed).
inline constexpr Text kAtEnd{"AtEnd", "am Ende der Datei: {}", "at the end of the file: {}", AtMost(60)};
inline constexpr Text kFileEmpty{"FileEmpty", "die Datei ist leer", "the file is empty", AtMost(60)};
inline constexpr Text kEntryMissing{"EntryMissing", "der Eintrag {} fehlt", "the entry {} is missing", AtMost(60)};
inline constexpr Text kPointsNamed{"PointsNamed", "{} Punkte genannt, {} da", "{} points named, {} there", AtMost(60)};
// A bare reason without a subject, made to follow a file name and a colon. It is separate from the
// sweep reader's kFileTooLarge, which also gives the size.
inline constexpr Text kLargerThan{"LargerThan", "größer als {} MiB", "larger than {} MiB", AtMost(60)};
// An existing file that cannot be read is kept, not overwritten, and the user is told how to
// delete it. The advice holds only as long as --remove works without reading the file's contents.
inline constexpr Text kUnreadableThere{"UnreadableThere",
                                       "die Datei {} ist schon da, aber nicht lesbar; orben cores --remove {} löscht sie",
                                       "the file {} is there already but cannot be read; orben cores --remove {} deletes it",
                                       AtMost(110)};
inline constexpr Text kCannotMakeFolder{"CannotMakeFolder", "kann den Ordner {} nicht anlegen: {}",
                                        "cannot make the folder {}: {}", AtMost(60)};
inline constexpr Text kCannotWrite{"CannotWrite", "kann {} nicht schreiben: {}", "cannot write {}: {}", AtMost(60)};
// Catalogue cores are part of the program and not files of the user, so there is nothing to
// delete; the refusal differs from kNotStored, where the name is unknown.
inline constexpr Text kCatalogueCore{"CatalogueCore",
                                     "'{}' ist ein Kern des Katalogs ({}); löschen lassen sich nur gemessene Kerne",
                                     "'{}' is a core of the catalogue ({}); only measured cores can be deleted", AtMost(90)};
// The bracket takes kNoneStored or the filled kStoredNames, as in "no stored measured core is
// named 'x' (stored: a, b)".
inline constexpr Text kNotStored{"NotStored", "kein gespeicherter gemessener Kern heißt '{}' ({})",
                                 "no stored measured core is named '{}' ({})", AtMost(90)};
inline constexpr Text kNoneStored{"NoneStored", "keiner gespeichert", "none stored", AtMost(30)};
inline constexpr Text kStoredNames{"StoredNames", "gespeichert: {}", "stored: {}", AtMost(30)};
inline constexpr Text kCannotDelete{"CannotDelete", "kann {} nicht löschen: {}", "cannot delete {}: {}", AtMost(60)};

// ---------------------------------------------------------------- `orben cores`

inline constexpr Text kMeasuredHeading{"MeasuredHeading", "Gemessen", "Measured", AtMost(12)};
// This and the other headings of the table share one limit of 12, so a longer word in either
// language needs a wider column as well.
inline constexpr Text kOnCoreHeading{"OnCoreHeading", "auf Kern", "on core", AtMost(12)};
inline constexpr Text kMaterialHeading{"MaterialHeading", "Material", "Material", AtMost(12)};
inline constexpr Text kTurnsHeading{"TurnsHeading", "Windungen", "Turns", AtMost(12)};
inline constexpr Text kPointsHeading{"PointsHeading", "Punkte", "Points", AtMost(12)};
inline constexpr Text kDateHeading{"DateHeading", "Datum", "Date", AtMost(12)};
inline constexpr Text kSweepFileHeading{"SweepFileHeading", "Messdatei", "Sweep file", AtMost(12)};
// Explains the pair in the points column: 180/201 means that 180 of 201 points are reliable.
inline constexpr Text kOwnMeasuredCores{"OwnMeasuredCores", "Eigene gemessene Kerne (Punkte: verlässliche/alle):",
                                        "Your own measured cores (points: reliable/all):", AtMost(60)};

// ---------------------------------------------------------------- the page

inline constexpr Text kPageTitle{"PageTitle", " Gemessene Kerne ", " Measured cores ", AtMost(76)};
// The blanks at both ends belong to the title and keep its words apart from what is drawn beside
// them.
inline constexpr Text kChooseCore{"ChooseCore", " Gemessenen Kern wählen ", " Choose a measured core ", AtMost(52)};
// A list entry: the name, then where it was measured (16 characters).
inline constexpr Text kOnCore{"OnCore", "auf {}", "on {}", kNoWider};
inline constexpr Text kTitleLine{"TitleLine", "{}: gemessen auf {} (Material {}), {}, {}",
                                 "{}: measured on {} (material {}), {}, {}", kNoWider};
// A text of its own for a core without a date: leaving the fifth figure of kTitleLine empty would
// end the line in ", ".
inline constexpr Text kTitleLineWithoutDate{"TitleLineWithoutDate", "{}: gemessen auf {} (Material {}), {}",
                                            "{}: measured on {} (material {}), {}", kNoWider};
// Fills the last place of kSourceLine, hence the comma and blank in front.
inline constexpr Text kSpan{"Span", ", {} bis {} MHz", ", {} to {} MHz", kNoWider};
// No blank stands before the last figure, so it can be empty or the filled kSpan: "from a.s1p: 180
// of 201 points reliable, 1 to 30 MHz".
inline constexpr Text kSourceLine{"SourceLine", "aus {}: {} von {} Punkten verlässlich{}", "from {}: {} of {} points reliable{}",
                                  kNoWider};
// The headings of the band table, each within its column.
inline constexpr Text kBandHeading{"BandHeading", "Band", "Band", AtMost(6)};
// The headings of this table write ' and " where the other texts have ′ and ″.
inline constexpr Text kMuRealHeading{"MuRealHeading", "µ' gem.", "µ' meas", AtMost(8)};
// The German fills its column exactly: nine characters, though ten bytes in UTF-8, as µ takes two.
// One letter more would not fit.
inline constexpr Text kMakerRealHeading{"MakerRealHeading", "µ' Herst.", "µ' maker", AtMost(9)};
inline constexpr Text kRatioHeading{"RatioHeading", "Verh.", "Ratio", AtMost(6)};
inline constexpr Text kMuImagHeading{"MuImagHeading", "µ\" gem.", "µ\" meas", AtMost(8)};
inline constexpr Text kMakerImagHeading{"MakerImagHeading", "µ\" Herst.", "µ\" maker", AtMost(9)};
// Gives the direction of the division: measured 720 against the maker's 800 is 0.90, so a value
// below 1 means less than the maker states.
inline constexpr Text kRatioLegend{"RatioLegend", "Verh. = gemessen / Hersteller", "Ratio = measured / maker", kNoWider};
// Begins with a semicolon because it continues kRatioLegend. Values are not extrapolated: after a
// sweep from 1 to 30 MHz, a band at 50 MHz shows the value at 30 MHz, marked with ~.
inline constexpr Text kOutsideLegend{"OutsideLegend", "; ~ außerhalb der Messung: es gilt ihr Randwert",
                                     "; ~ outside the sweep: its edge value holds", kNoWider};
inline constexpr Text kNoMakerTable{"NoMakerTable", "Für Material {} veröffentlicht der Hersteller keine Permeabilität.",
                                    "For material {} the maker publishes no permeability.", kNoWider};
// With none stored: how to store one.
inline constexpr Text kNoneStoredYet{"NoneStoredYet", "Noch ist kein gemessener Kern gespeichert. Eine Messung speichert:",
                                     "No measured core is stored yet. A measurement stores one:", AtMost(76)};
// The shortest command that stores a core: the two required options and --save. It must stay in
// step with kUsage. The core is called CORE here, not NAME, so that NAME can mean the new entry
// alone.
inline constexpr Text kStoreCommand{"StoreCommand", "  orben measure DATEI.s1p --core KERN --turns N --save NAME",
                                    "  orben measure FILE.s1p --core CORE --turns N --save NAME", AtMost(76)};
// Explains the placeholders of kStoreCommand, so FILE, N and CORE must be spelt alike in both. The
// sentence runs on into kTouchstoneFile, hence the comma at its end.
inline constexpr Text kSweepIs{"SweepIs", "DATEI ist der Sweep einer Messwicklung von N Windungen auf KERN,",
                               "FILE is the sweep of a test winding of N turns on CORE,", AtMost(76)};
// Ends the sentence begun in kSweepIs. A text added to this area must also be entered in kAll
// below, or the tests that go through that list will not see it.
inline constexpr Text kTouchstoneFile{"TouchstoneFile", "als Touchstone-Datei (etwa aus nanovna-saver).",
                                      "as a Touchstone file (from nanovna-saver, say).", AtMost(76)};

// Every text of the area, for the tests.
inline constexpr const Text* kAll[] = {
    &kSeriesFixture, &kShuntFixture, &kZParameters, &kYParameters, &kRangeFrom, &kRangeUpTo, &kRangeBetween,
    &kCaution, &kPointIs, &kPointsAre, &kUncertain, &kOutsideRange, &kNegativeLoss,
    &kUndefined, &kOnlyReliableStored, &kMeasurementLine, &kCoreLine, &kTakenOut, &kNothingToCompare, &kStoredAs,
    &kMakerMuReal, &kMakerMuImag, &kPictureTitle, &kFromFile, &kSavedAs, &kFrequencyAxis, &kMuRealMeasured,
    &kMuImagMeasured, &kGreyPoints,
    &kFileTooLarge, &kBinaryFile, &kMissingOptionLine, &kBadOption, &kKeywordValues, &kBadKeyword, &kUnsupported,
    &kTooManyPorts, &kWrongPortCount, &kOneNumber, &kNumbers, &kWhereBelong, &kNotANumber, &kNumberTooLarge,
    &kNegativeFrequency, &kFrequencyNotRising, &kWrongPointCount, &kNoData, &kUnreadable, &kAtLine,
    &kUsage, &kMeasuredBaseCore, &kCoreNotInCatalogue, &kCoreMissing, &kTurnsMissing, &kBadFixture, &kSvgNeedsFile,
    &kIronPowderNotStored, &kCannotRead, &kIsDirectory, &kWhichFile, &kCannotWritePicture, &kDeleted, &kSkipped,
    &kNoDataFolder, &kStoredLine, &kNotStoredCore, &kMorePoints, &kPointFields, &kNotNumbers, &kNeitherTrusted,
    &kFrequencyAboveZero, &kFrequencyDoesNotRise, &kKeyTwice, &kNeedsNumber, &kDateForm, &kFixtureWords,
    &kNeedsWholeNumber, &kFromOne, &kUnknownEntry, &kAtEnd, &kFileEmpty, &kEntryMissing, &kPointsNamed,
    &kLargerThan, &kUnreadableThere, &kCannotMakeFolder, &kCannotWrite, &kCatalogueCore, &kNotStored, &kNoneStored,
    &kStoredNames, &kCannotDelete,
    &kMeasuredHeading, &kOnCoreHeading, &kMaterialHeading, &kTurnsHeading, &kPointsHeading, &kDateHeading,
    &kSweepFileHeading, &kOwnMeasuredCores,
    &kPageTitle, &kChooseCore, &kOnCore, &kTitleLine, &kTitleLineWithoutDate, &kSpan, &kSourceLine, &kBandHeading, &kMuRealHeading,
    &kMakerRealHeading, &kRatioHeading, &kMuImagHeading, &kMakerImagHeading, &kRatioLegend, &kOutsideLegend,
    &kNoMakerTable, &kNoneStoredYet, &kStoreCommand, &kSweepIs, &kTouchstoneFile,
};

}  // namespace orben::measure_texts
