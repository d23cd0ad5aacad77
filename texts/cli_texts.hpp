// The texts of the command line: the usage of `orben --help`, the
// summaries of the calculations, and the messages of the program's start.
// UTF-8, for the terminal the program was started from.
#pragma once

#include "texts/text.hpp"

namespace orben::cli_texts {

// The usage up to the calculations' lines, and after them.
inline constexpr Text kUsageHead{"UsageHead", R"(Aufruf: orben [--lang de|en] [WORT ...]
        orben --script DATEI [--clock JJJJ-MM-TTTHH:MM:SS] [--no-mouse-driver]
              [--port-log DATEI] [--trace-files DATEI] [WORT ...]
        orben check [--script DATEI ...] [WORT ...]
        orben calc SEITE [--OPTION WERT ...] [--json]
        orben calc check [--core NAME] [--revision REV] [--turns N] [--r OHM]
                  [--rout OHM] [--power W] [--mode M | --duty D] [--ambient C]
                  [--cs PF | --srf MHZ] [--wire MM] [--bands LISTE | --f MHZ]
                  [--minutes T] [--json] [--svg DATEI]
        orben calc transformer [--core NAME] [--ratio N | --rout OHM]
                  [--np N|choose] [--leakage NH] [--cap PF]
                  [--OPTION WERT ...] [--json] [--svg DATEI]
        orben calc choke [--core NAME]... [--turns N|choose] [--cable NAME]
                  [--icm A | --ucm V] [OPTION ...] [--json] [--svg DATEI]
        orben cores [--material M] [--kind ferrite|iron-powder] [--maker NAME]
                    [--json]
        orben cores --remove NAME
        orben measure DATEI.s1p|DATEI.s2p --core NAME --turns N
                      [--fixture series|shunt] [--fixture-nh NH] [--cs PF]
                      [--save NAME] [--json] [--svg DATEI]
        orben -h | --help | -V | --version

ORBEN berechnet UNUN-Anpasstransformatoren auf Ringkernen für Langdraht-
antennen: ein Vollbildprogramm für die Textkonsole mit 80 × 25 Zeichen,
bedient mit Tastatur und Maus.

Befehlswörter (die ersten fünf zählen, groß oder klein, auf drei Zeichen
gekürzt):
  LCD   Farbtabelle für LCD-Bildschirme
  X     ohne Maus arbeiten
  CFG   nur als erstes Wort, ungekürzt: vor dem Titelbild die Farben wählen
  EN    englische Texte (DE: deutsche)

Sprache: --lang de|en bei jedem Aufruf, sonst die Befehlswörter EN oder DE,
sonst die Umgebung (LC_ALL, LC_MESSAGES, LANG; mit "en" am Anfang Englisch).

Skriptbetrieb, ohne Terminal:
  --script DATEI       Tasten, Maus und Pausen aus DATEI lesen, Bildschirme
                       in die Dateien schreiben, die das Skript nennt
  --clock ZEIT         Startzeit der virtuellen Uhr, JJJJ-MM-TTTHH:MM:SS
                       (sonst die aktuelle Ortszeit)
  --no-mouse-driver    so laufen, als sei kein Maustreiber geladen
  --port-log DATEI     Ausgaben an den Parallelport in DATEI protokollieren
  --trace-files DATEI  jedes Schreiben einer Konfigurationsdatei protokollieren

orben calc SEITE rechnet ohne Bildschirm und ohne Dateien; SEITE ist:
)",
                                 R"(Usage: orben [--lang de|en] [WORD ...]
       orben --script FILE [--clock YYYY-MM-DDTHH:MM:SS] [--no-mouse-driver]
             [--port-log FILE] [--trace-files FILE] [WORD ...]
       orben check [--script FILE ...] [WORD ...]
       orben calc PAGE [--OPTION VALUE ...] [--json]
       orben calc check [--core NAME] [--revision REV] [--turns N] [--r OHM]
                 [--rout OHM] [--power W] [--mode M | --duty D] [--ambient C]
                 [--cs PF | --srf MHZ] [--wire MM] [--bands LIST | --f MHZ]
                 [--minutes T] [--json] [--svg FILE]
       orben calc transformer [--core NAME] [--ratio N | --rout OHM]
                 [--np N|choose] [--leakage NH] [--cap PF]
                 [--OPTION VALUE ...] [--json] [--svg FILE]
       orben calc choke [--core NAME]... [--turns N|choose] [--cable NAME]
                 [--icm A | --ucm V] [OPTION ...] [--json] [--svg FILE]
       orben cores [--material M] [--kind ferrite|iron-powder] [--maker NAME]
                   [--json]
       orben cores --remove NAME
       orben measure FILE.s1p|FILE.s2p --core NAME --turns N
                     [--fixture series|shunt] [--fixture-nh NH] [--cs PF]
                     [--save NAME] [--json] [--svg FILE]
       orben -h | --help | -V | --version

ORBEN designs UNUN matching transformers on toroid cores for long-wire
antennas: a full-screen program for the 80 × 25 text console, worked with
the keyboard and the mouse.

Command words (the first five count, upper or lower case, cut to three
characters):
  LCD   the colour table for LCD screens
  X     work without the mouse
  CFG   only as the first word, whole: choose the colours before the title
  EN    English texts (DE: German)

Language: --lang de|en on every command, else the command words EN or DE,
else the environment (LC_ALL, LC_MESSAGES, LANG; one beginning with "en" is
English).

Script mode, without a terminal:
  --script FILE        read keys, mouse and pauses from FILE, write screens
                       into the files the script names
  --clock TIME         start of the virtual clock, YYYY-MM-DDTHH:MM:SS
                       (else the current local time)
  --no-mouse-driver    run as if no mouse driver were loaded
  --port-log FILE      log the writes to the parallel port in FILE
  --trace-files FILE   log every write of a configuration file

orben calc PAGE computes without a screen and without files; PAGE is:
)", LinesAtMost(80)};
// A raw literal: line breaks, blanks and the backslash of the Windows path are printed as they
// stand, and the text ends at the first closing bracket followed directly by a quote, so that pair
// must not occur inside. %APPDATA% holds percent signs, so the text is no format string for
// printf. It repeats facts held elsewhere: the defaults of the checks, the exit codes and the
// Workbench button with its key W. A change to one of those has to be made here in both languages.
inline constexpr Text kUsageTail{"UsageTail",
                                 R"(  Einheiten: --al nH/N², --l µH, --rin, --rout und --x Ohm, --fmin und --f MHz.
  Fehlende Werte nehmen die Vorgabe der Eingabe; Zahlen mit Punkt oder Komma.
  SEITE groß oder klein; jede Option höchstens einmal.
  --json gibt ein JSON-Objekt aus.
  --core NAME statt --al (toroid, unun, standard, line): der AL-Wert kommt aus
  dem Kernkatalog; unun, standard und line prüfen dann ihre Eingangswicklung
  auf dem Kern ab fmin, die hohe Seite an ihrem Ausgangswiderstand, mit den
  Optionen der Kernprüfung (--power, --mode oder --duty, --ambient, --cs oder
  --srf, --wire, --revision, --minutes).

Kernprüfung: orben calc check prüft eine Wicklung auf einem Kern auf den elf
Bändern, auf --bands (80-10 oder 80,40,20) oder bei --f (Vorgaben:
FT240-43x2, 3 Windungen, 50 Ohm, 100 W Dauerträger, 25 °C, Draht 1 mm);
--svg DATEI zeichnet sie als Bild. --mode key, ssb, cw, ft8, ft4, rtty, am
oder fm gibt das Tastverhältnis; --duty D gibt es als Zahl: bis 1 ein
Anteil, darüber in Prozent (0.5 und 50 sind gleich). --rout OHM nennt die
Spannung der hohen Seite. orben cores zeigt den Kernkatalog der Hersteller
und die eigenen gemessenen Kerne; die Seite Kernprüfung öffnet orben check
oder im Hauptmenü Werkzeuge (W).

Drossel: orben calc choke rechnet eine Gleichtaktdrossel über die Bänder
(Vorgaben: 12 Windungen RG-58 durch FT240-31x2, 1.5 pF, Gleichtaktpfad
100 Ohm); alle Optionen zeigt orben calc choke --help, die Seite Drossel
steht im Hauptmenü unter Werkzeuge (W).

Gemessene Kerne: orben measure rechnet aus dem Sweep einer Messwicklung von N
Windungen auf einem Katalogkern (Touchstone-Datei, S11, Z oder Y; S21 mit
--fixture series oder shunt) µ' und µ" über der Frequenz aus, neben denen des
Herstellers; --fixture-nh und --cs rechnen Vorrichtung und Wicklungskapazität
heraus. --save NAME speichert den Kern im Datenordner (XDG_DATA_HOME/orben,
sonst ~/.local/share/orben; unter Windows %APPDATA%\ORBEN); alle Befehle und
Seiten finden ihn dann unter NAME. orben cores --remove NAME löscht ihn.

Übertrager: orben calc transformer legt einen Übertrager (1:49, 1:64 ...) auf
einem Kern aus und zeigt je Band Verlust, Erwärmung, SWR und den Kondensator
über dem Eingang (Vorgaben: FT240-43, 1:49, 3 Primärwindungen, 100 W, 80 bis
10 m); orben calc transformer --help nennt alle Optionen, die Seite öffnet im
Hauptmenü Werkzeuge (W), dann Übertrager.

Dateien im Arbeitsverzeichnis (fehlen sie, werden sie mit Vorgaben angelegt):
  farben.col   Text- und Hintergrundfarbe
  time.cfg     Abstand der Ortszeit zur UTC in Stunden
  ao40.cfg     Daten der Bodenstation
  Rotor.cfg    Rotoreinstellung; ihr Parallelport wird beim Start auf 0 gesetzt

Rückgabewert: 0 normales Ende, 1 Startfehler, eine Ausgabe nicht geschrieben
oder zu wenig Arbeitsspeicher, 2 falsche Argumente oder fehlerhaftes Skript,
3 Skript zu Ende, während eine Taste erwartet wird.
Mehr in der Handbuchseite: man orben
)",
                                 R"(  Units: --al nH/N², --l µH, --rin, --rout and --x Ohm, --fmin and --f MHz.
  Values left out take the prompt's default; numbers with a point or a comma.
  PAGE in upper or lower case; each option at most once.
  --json writes a JSON object.
  --core NAME instead of --al (toroid, unun, standard, line): the AL value
  comes from the core catalogue; unun, standard and line then check their
  input winding on the core from fmin on, the high side at its output
  resistance, with the core check's options (--power, --mode or --duty,
  --ambient, --cs or --srf, --wire, --revision, --minutes).

Core check: orben calc check checks a winding on a core on the eleven bands,
on --bands (80-10 or 80,40,20) or at --f (defaults: FT240-43x2, 3 turns,
50 Ohm, 100 W key-down, 25 °C, wire 1 mm); --svg FILE draws it as a picture.
--mode key, ssb, cw, ft8, ft4, rtty, am or fm gives the duty cycle; --duty D
gives it as a number: up to 1 a share, above 1 a per cent (0.5 and 50 are
the same). --rout OHM names the voltage of the high side. orben cores shows
the makers' core catalogue and your own measured cores; the check page opens
with orben check or in the main menu under Workbench (W).

Choke: orben calc choke computes a common-mode choke over the bands
(defaults: 12 turns of RG-58 through FT240-31x2, 1.5 pF, common-mode path
100 Ohm); orben calc choke --help shows every option, the choke page is in
the main menu under Workbench (W).

Measured cores: orben measure computes from the sweep of a test winding of N
turns on a catalogue core (a Touchstone file, S11, Z or Y; S21 with --fixture
series or shunt) µ' and µ" over frequency, beside the maker's; --fixture-nh
and --cs take out the fixture and the winding's capacitance. --save NAME
stores the core in the data folder (XDG_DATA_HOME/orben, else
~/.local/share/orben; on Windows %APPDATA%\ORBEN); every command and page
then finds it as NAME. orben cores --remove NAME deletes it.

Transformer: orben calc transformer designs a transformer (1:49, 1:64 ...) on
a core and shows per band the loss, the temperature rise, the SWR and the
capacitor across the input (defaults: FT240-43, 1:49, 3 primary turns,
100 W, 80 to 10 m); orben calc transformer --help names every option, the
page opens in the main menu under Workbench (W), then Transformer.

Files in the working directory (created with defaults where missing):
  farben.col   text and background colour
  time.cfg     offset of local time from UTC in hours
  ao40.cfg     ground-station data
  Rotor.cfg    rotor setting; its parallel port is set to 0 at start-up

Exit status: 0 normal end, 1 start-up failure, an output not written or
too little memory, 2 bad arguments or a faulty script, 3 the script ran out
while a key was awaited.
More in the manual page: man orben
)",
                                 LinesAtMost(80)};
// The last line of the usage, with the language in use.
inline constexpr Text kUsageLanguageNow{"UsageLanguageNow", "Sprache jetzt: Deutsch (--lang de)\n",
                                        "Language now: English (--lang en)\n", AtMost(80)};

// What each calculation computes, after its name in the usage.
inline constexpr Text kToroidSummary{"ToroidSummary", "Windungszahl eines Ringkerns", "Turns on a toroid core",
                                     AtMost(40)};
// Corresponds to the menu button "UNUN for chosen Z". The German takes 33 of its 40 places; the
// limit leaves the other half of an 80-column line for the indent and the calculation's name.
inline constexpr Text kUnunSummary{"UnunSummary", "UNUN für ein gewähltes Verhältnis", "UNUN for a chosen ratio",
                                   AtMost(40)};
// The four ratios are written out, so they must agree with the ones the calculation goes through.
// From 50 Ohm they lead to 300, 450, 600 and 800 Ohm, the resistances named in the headings of the
// standard page.
inline constexpr Text kStandardSummary{"StandardSummary", "UNUN für 1:6, 1:9, 1:12 und 1:16",
                                       "UNUN for 1:6, 1:9, 1:12 and 1:16", AtMost(40)};
// The menu calls this one "Magnetisch UNUN"; the command line names it by the winding instead.
inline constexpr Text kLineSummary{"LineSummary", "Leitungs-UNUN", "Transmission-line UNUN", AtMost(40)};
// This and the next summary differ just in their direction, so take care not to swap them when
// editing: here the reactance goes in and the inductance comes out.
inline constexpr Text kReactanceToInductanceSummary{"ReactanceToInductanceSummary", "Reaktanz in Induktivität",
                                                    "Reactance to inductance", AtMost(40)};
// The reverse of the line above: an inductance goes in, with a frequency, and its reactance comes
// out.
inline constexpr Text kInductanceToReactanceSummary{"InductanceToReactanceSummary", "Induktivität in Reaktanz",
                                                    "Inductance to reactance", AtMost(40)};

// The errors of the command line and of the start; each follows "orben: ".
inline constexpr Text kGivenTwice{"GivenTwice", " ist zweimal angegeben", " is given twice", AtMost(60)};
// The closing blank shows that the option is written after it: "orben: unknown option --foo".
// Texts with a leading blank, such as kGivenTwice, come after the option instead.
inline constexpr Text kUnknownOption{"UnknownOption", "unbekannte Option ", "unknown option ", AtMost(60)};
// Begins with a blank because the option stands before it, as in "--lang needs a value".
inline constexpr Text kNeedsValue{"NeedsValue", " braucht einen Wert", " needs a value", AtMost(60)};
// One message for four options, whichever of them was given. It has 80 characters in both
// languages, 87 with "orben: " in front, so the limit of 100 is no promise that a message fits on
// one terminal line. An option added to script mode belongs in this list.
inline constexpr Text kScriptOptionsAlone{
    "ScriptOptionsAlone", "--clock, --no-mouse-driver, --port-log und --trace-files gelten nur mit --script",
    "--clock, --no-mouse-driver, --port-log and --trace-files hold only with --script", AtMost(100)};
// The rejected word follows the colon and kLanguageChoices follows the word: "unknown language for
// --lang: fr (de or en)".
inline constexpr Text kUnknownLanguage{"UnknownLanguage", "unbekannte Sprache bei --lang: ",
                                       "unknown language for --lang: ", AtMost(60)};
// The choices are written out by hand. A further language would have to be added here and in the
// "de|en" of the usage.
inline constexpr Text kLanguageChoices{"LanguageChoices", " (de oder en)", " (de or en)", AtMost(30)};
// A sentence in two halves around the script's name, because German puts its verb at the end:
// "kann das Skript X nicht lesen: " against "cannot read the script X: ".
inline constexpr Text kCannotReadScript{"CannotReadScript", "kann das Skript ", "cannot read the script ",
                                        AtMost(60)};
// The second half of kCannotReadScript. In English nothing but the colon is left, since the verb
// already stands in the first half. The reason comes after it, so both languages must end in a
// colon and a blank.
inline constexpr Text kCannotReadScriptEnd{"CannotReadScriptEnd", " nicht lesen: ", ": ", AtMost(30)};
// Begins a sentence that takes the script's name and then one of the two endings below: "the
// script X is a directory" or "the script X is larger than" a limit.
inline constexpr Text kTheScript{"TheScript", "das Skript ", "the script ", AtMost(30)};
// The leading blank sets it off from the name before it. kIsAFolder further down says much the
// same without that blank, as a reason after a colon, so the two cannot stand in for each other.
inline constexpr Text kIsDirectory{"IsDirectory", " ist ein Verzeichnis", " is a directory", AtMost(30)};
// Left open for the size limit, which has to be written after it along with its unit.
inline constexpr Text kIsLargerThan{"IsLargerThan", " ist größer als ", " is larger than ", AtMost(30)};
// The text the user gave follows, then kClockForm with the form that is expected.
inline constexpr Text kBadClock{"BadClock", "falsche Startzeit bei --clock: ", "bad start time for --clock: ",
                                AtMost(60)};
// The German form has three T in a row: two stand for the day (TT), the third is the letter T that
// separates date and time, as in English after DD. Taking one away as a slip would describe a form
// that is not meant. Both languages are 22 characters long.
inline constexpr Text kClockForm{"ClockForm", " (JJJJ-MM-TTTHH:MM:SS)", " (YYYY-MM-DDTHH:MM:SS)", kSameWidth};
// Ends in a colon, so a reason has to follow, such as one of the file errors below.
// kOutputNotWritten is the form without a reason.
inline constexpr Text kCannotWriteOutput{"CannotWriteOutput", "kann nicht auf die Standardausgabe schreiben: ",
                                         "cannot write to standard output: ", AtMost(60)};
// The command words are those of the usage: LCD, X, CFG, EN and DE. Options with dashes do not
// count among them.
inline constexpr Text kBrowserWordsOnly{"BrowserWordsOnly", "im Browser gelten nur Befehlswörter",
                                        "in the browser only command words hold", AtMost(60)};
// The options of `orben calc` and the other commands, and their values.
inline constexpr Text kUsagePrefix{"UsagePrefix", "Aufruf: ", "Usage: ", AtMost(10)};
// The placeholder for a file name, the same word that the usage prints after --script. Keep the
// two alike, or the short usage lines and the full help disagree.
inline constexpr Text kFileWord{"FileWord", "DATEI", "FILE", AtMost(10)};
// The calculation's name goes after this and kOptionValue after the name: "Usage: orben calc
// toroid [--OPTION VALUE]... [--json]". The German uses 19 of the 20 places.
inline constexpr Text kCalcUsage{"CalcUsage", "Aufruf: orben calc ", "Usage: orben calc ", AtMost(20)};
// The leading blank separates it from the name. --json stands apart from the repeated part because
// it takes no value.
inline constexpr Text kOptionValue{"OptionValue", " [--OPTION WERT]... [--json]", " [--OPTION VALUE]... [--json]",
                                   AtMost(40)};
// A complete message of its own, for when no calculation has been named; compare
// kUnknownCalculation, which needs the name that was given.
inline constexpr Text kWhichCalculation{"WhichCalculation", "welche Berechnung?", "which calculation?", AtMost(40)};
// The closing blank leaves room for the word that was not recognised.
inline constexpr Text kUnknownCalculation{"UnknownCalculation", "unbekannte Berechnung ", "unknown calculation ",
                                          AtMost(40)};
// For a word in a place where none is expected, in contrast to kUnknownOption, which speaks of an
// option. The word is written after the blank.
inline constexpr Text kUnexpectedArgument{"UnexpectedArgument", "unerwartetes Argument ", "unexpected argument ",
                                          AtMost(40)};
// The opposite of kNeedsValue, for options that act as a switch, such as --json. The option's name
// goes before it.
inline constexpr Text kTakesNoValue{"TakesNoValue", " nimmt keinen Wert", " takes no value", AtMost(40)};
// Names a lower limit that is itself not allowed: "above 0 to 100" shuts out 0, while "1 to 100"
// lets 1 in. Leaving the word out would tell the user that the limit may be entered.
inline constexpr Text kAbove{"Above", "über ", "above ", AtMost(10)};
// Joins the two ends of a range, with blanks on both sides so that the numbers can be set directly
// against it.
inline constexpr Text kTo{"To", " bis ", " to ", AtMost(10)};
// Starts the description of a range for whole numbers and is completed with kTo: "a whole number
// from 1 to 100".
inline constexpr Text kWholeNumberFrom{"WholeNumberFrom", "eine ganze Zahl von ", "a whole number from ", AtMost(30)};
// Opens a bracket that this text does not close. After the allowed range a closing bracket has to
// be written: "abc is no number (allowed: above 0 to 100)". The same holds for the two texts that
// follow.
inline constexpr Text kIsNoNumber{"IsNoNumber", " ist keine Zahl (erlaubt: ", " is no number (allowed: ", AtMost(30)};
// For an option that counts something, such as turns: 2.5 is a number, but not one that can be
// taken here.
inline constexpr Text kIsNoWholeNumber{
    "IsNoWholeNumber", " ist keine ganze Zahl (erlaubt: ", " is no whole number (allowed: ", AtMost(40)};
// The value could be read as a number but lies beyond its range; the two texts above are for input
// that could not be read as the kind of number needed. The German is the longest of the three and
// nearly uses up its 40 places.
inline constexpr Text kOutsideLimits{
    "OutsideLimits", " liegt außerhalb der Grenzen (erlaubt: ", " lies outside the limits (allowed: ", AtMost(40)};
// Gives neither a file name nor a reason, so it is a whole message and ends without colon or
// blank.
inline constexpr Text kOutputNotWritten{"OutputNotWritten", "die Ausgabe lässt sich nicht schreiben",
                                        "the output cannot be written", AtMost(60)};
// Why a file could not be read or written, after the file's name.
inline constexpr Text kFileNotFound{"FileNotFound", "Datei oder Verzeichnis nicht gefunden", "no such file or folder",
                                    AtMost(50)};
// The case that POSIX calls ENOTDIR: a name in the middle of the path is an ordinary file. The
// last name of the path may still be spelled correctly, which is why the text speaks of a part.
inline constexpr Text kPathNotFolder{"PathNotFolder", "ein Teil des Pfades ist kein Verzeichnis",
                                     "a part of the path is no folder", AtMost(50)};
// The reverse case: a file was wanted and the path names a folder. As a reason it has no leading
// blank, so what stands before it must bring the separator.
inline constexpr Text kIsAFolder{"IsAFolder", "ist ein Verzeichnis", "is a folder", AtMost(50)};
// Kept apart from kNotAllowed as POSIX keeps EACCES from EPERM: here the rights on the file or
// folder are lacking.
inline constexpr Text kNoPermission{"NoPermission", "keine Berechtigung", "permission denied", AtMost(50)};
// For an operation that is refused as such, so that changing the file's rights need not help the
// user.
inline constexpr Text kNotAllowed{"NotAllowed", "nicht erlaubt", "not allowed", AtMost(50)};
// The disk as a whole is full. kQuotaExceeded is for the user's own share, where the disk may
// still have room, so the two call for different remedies.
inline constexpr Text kDiskFull{"DiskFull", "kein Platz mehr auf dem Datenträger", "no space left on the disk",
                                AtMost(50)};
// Here freeing space that belongs to other users does not help; the user's own files count.
inline constexpr Text kQuotaExceeded{"QuotaExceeded", "Speicherkontingent erschöpft", "disk quota exceeded",
                                     AtMost(50)};
// Concerns the size of the one file, not the space left on the disk.
inline constexpr Text kFileTooLarge{"FileTooLarge", "Datei zu groß", "file too large", AtMost(50)};
// The whole file system refuses writing, so another name in the same place fails as well, unlike
// with kNoPermission.
inline constexpr Text kReadOnlyFileSystem{"ReadOnlyFileSystem", "Dateisystem nur lesbar", "read-only file system",
                                          AtMost(50)};
// The general text for a fault of the device or of the transfer; it says nothing about which of
// reading and writing failed, and so fits both.
inline constexpr Text kInputOutputError{"InputOutputError", "Ein-/Ausgabefehler", "input/output error", AtMost(50)};
// About the length of the name, not about its characters, for which kBadFileName stands.
inline constexpr Text kNameTooLong{"NameTooLong", "Dateiname zu lang", "file name too long", AtMost(50)};
// Used without the name itself, since the messages have already written it before the reason.
inline constexpr Text kBadFileName{"BadFileName", "ungültiger Dateiname", "invalid file name", AtMost(50)};
// The case of a program at the other end of a pipe that has ended, as when output goes to a pager
// and the pager is closed early. It can come up with standard output as well as with a named file.
inline constexpr Text kPipeHasNoReader{"PipeHasNoReader", "die Pipe hat keinen Leser mehr", "the pipe has no reader",
                                       AtMost(50)};
// In practice often a ring of links that point at one another, which POSIX reports as ELOOP once
// it has followed too many.
inline constexpr Text kTooManyLinks{"TooManyLinks", "zu viele symbolische Verweise", "too many symbolic links",
                                    AtMost(50)};
// The file exists and may be allowed, but is in use at the moment, so a later attempt can succeed.
inline constexpr Text kFileBusy{"FileBusy", "Datei belegt", "file busy", AtMost(50)};
// The text does not tell a limit of the process from one of the whole system, so it holds for
// either.
inline constexpr Text kTooManyOpenFiles{"TooManyOpenFiles", "zu viele offene Dateien", "too many open files",
                                        AtMost(50)};
// The fallback for an error that none of the texts above describes. The closing blank shows that
// something must follow to identify the error; alone the message would tell the user nothing.
inline constexpr Text kSystemError{"SystemError", "Systemfehler ", "system error ", AtMost(50)};
// The terminal's faults at the start.
inline constexpr Text kTraceNotWritten{"TraceNotWritten", "kann das Dateiprotokoll nicht in ",
                                       "cannot write the file log into ", AtMost(40)};
// The end of kTraceNotWritten, after the file's name: "kann das Dateiprotokoll nicht in X
// schreiben: " against "cannot write the file log into X: ". As with kCannotReadScriptEnd, the
// German verb is what forces the split.
inline constexpr Text kWriteBecause{"WriteBecause", " schreiben: ", ": ", AtMost(20)};
// For a TERM that is missing altogether; a TERM with an unsuitable value is the subject of
// kUnknownTerminalType. The 88 characters of the German come close to the limit of 100.
inline constexpr Text kNoTermVariable{
    "NoTermVariable", "die Umgebungsvariable TERM ist nicht gesetzt; sie nennt den Terminaltyp, etwa TERM=xterm",
    "the environment variable TERM is not set; it names the terminal type, as TERM=xterm", AtMost(100)};
// A complete message. It names no terminal and no other program, so nothing is added to it.
inline constexpr Text kTerminalInUse{"TerminalInUse", "das Terminal ist schon in Gebrauch",
                                     "the terminal is in use already", AtMost(60)};
// The name found in TERM goes after this, then kUnknownTerminalTypeEnd. Neither half makes sense
// without the other.
inline constexpr Text kUnknownTerminalType{"UnknownTerminalType", "kann mit dem Terminaltyp ",
                                           "cannot work with the terminal type ", AtMost(40)};
// The English starts with the semicolon and no blank, so it closes up to the terminal's name; the
// German has to finish its verb first and starts with a blank. Blanks added by the calling code
// would therefore be wrong in one of the languages.
inline constexpr Text kUnknownTerminalTypeEnd{
    "UnknownTerminalTypeEnd", " nicht arbeiten; TERM muss einen Typ nennen, den terminfo kennt, etwa TERM=xterm",
    "; TERM must name a type terminfo knows, as TERM=xterm", AtMost(100)};
// Begins the sentence that kCannotPlaceCursor ends, with the terminal's name between them.
inline constexpr Text kTerminalType{"TerminalType", "der Terminaltyp ", "the terminal type ", AtMost(30)};
// Differs from the unknown type above: here the type is known but lacks the ability to put the
// cursor at a given place, without which a full-screen page cannot be drawn.
inline constexpr Text kCannotPlaceCursor{"CannotPlaceCursor", " kann den Cursor nicht setzen",
                                         " cannot place the cursor", AtMost(40)};
// Written as it stands when memory runs out.
inline constexpr Text kOutOfMemory{"OutOfMemory", "orben: nicht genug Arbeitsspeicher\n",
                                   "orben: not enough memory\n", AtMost(80)};
// Follows "orben: ", so the program's name serves as the subject: "orben: needs a terminal". It
// has neither that prefix nor a line end in it, unlike kOutOfMemory, which holds both. The hint to
// --script names the way to run without a terminal that the usage describes.
inline constexpr Text kNeedsTerminal{"NeedsTerminal",
                                     "braucht ein Terminal; ohne Terminal ein Skript mit --script DATEI ausführen",
                                     "needs a terminal; without one, run a script with --script FILE", AtMost(100)};
// The same advice with "console" in place of "terminal"; change both together. A new message also
// needs an entry in kAll below, where the order does not have to follow the declarations:
// kBrowserWordsOnly already stands near the end there.
inline constexpr Text kNeedsConsole{"NeedsConsole",
                                    "braucht eine Konsole; ohne Konsole ein Skript mit --script DATEI ausführen",
                                    "needs a console; without one, run a script with --script FILE", AtMost(100)};

// Every text of the area, for the tests.
inline constexpr const Text* kAll[] = {
    &kUsageHead,
    &kUsageTail,
    &kUsageLanguageNow,
    &kToroidSummary,
    &kUnunSummary,
    &kStandardSummary,
    &kLineSummary,
    &kReactanceToInductanceSummary,
    &kInductanceToReactanceSummary,
    &kGivenTwice,
    &kUnknownOption,
    &kNeedsValue,
    &kScriptOptionsAlone,
    &kUnknownLanguage,
    &kLanguageChoices,
    &kCannotReadScript,
    &kCannotReadScriptEnd,
    &kTheScript,
    &kIsDirectory,
    &kIsLargerThan,
    &kBadClock,
    &kClockForm,
    &kCannotWriteOutput,
    &kUsagePrefix,
    &kFileWord,
    &kCalcUsage,
    &kOptionValue,
    &kWhichCalculation,
    &kUnknownCalculation,
    &kUnexpectedArgument,
    &kTakesNoValue,
    &kAbove,
    &kTo,
    &kWholeNumberFrom,
    &kIsNoNumber,
    &kIsNoWholeNumber,
    &kOutsideLimits,
    &kOutputNotWritten,
    &kFileNotFound,
    &kPathNotFolder,
    &kIsAFolder,
    &kNoPermission,
    &kNotAllowed,
    &kDiskFull,
    &kQuotaExceeded,
    &kFileTooLarge,
    &kReadOnlyFileSystem,
    &kInputOutputError,
    &kNameTooLong,
    &kBadFileName,
    &kPipeHasNoReader,
    &kTooManyLinks,
    &kFileBusy,
    &kTooManyOpenFiles,
    &kSystemError,
    &kTraceNotWritten,
    &kWriteBecause,
    &kNoTermVariable,
    &kTerminalInUse,
    &kUnknownTerminalType,
    &kUnknownTerminalTypeEnd,
    &kTerminalType,
    &kCannotPlaceCursor,
    &kBrowserWordsOnly,
    &kOutOfMemory,
    &kNeedsTerminal,
    &kNeedsConsole,
};

}  // namespace orben::cli_texts
