#include "shell/usage.hpp"

#include <algorithm>
#include <cstdio>

#include "base/exit_codes.hpp"
#include "base/version.hpp"
#include "report/calculations.hpp"

namespace orben {

namespace {

constexpr std::string_view kUsageHead = R"(Aufruf: orben [WORT ...]
        orben --script DATEI [--clock JJJJ-MM-TTTHH:MM:SS] [--no-mouse-driver]
              [--port-log DATEI] [--trace-files DATEI] [WORT ...]
        orben check [--script DATEI ...] [WORT ...]
        orben calc SEITE [--OPTION WERT ...] [--json]
        orben calc check [--core NAME] [--revision REV] [--turns N] [--r OHM]
                  [--rout OHM] [--power W] [--mode M | --duty D] [--ambient C]
                  [--cs PF | --srf MHZ] [--wire MM] [--bands LISTE | --f MHZ]
                  [--minutes T] [--json] [--svg DATEI]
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

Skriptbetrieb, ohne Terminal:
  --script DATEI       Tasten, Maus und Pausen aus DATEI lesen, Bildschirme
                       in die Dateien schreiben, die das Skript nennt
  --clock ZEIT         Startzeit der virtuellen Uhr, JJJJ-MM-TTTHH:MM:SS
                       (sonst die aktuelle Ortszeit)
  --no-mouse-driver    so laufen, als sei kein Maustreiber geladen
  --port-log DATEI     Ausgaben an den Parallelport in DATEI protokollieren
  --trace-files DATEI  jedes Schreiben einer Konfigurationsdatei protokollieren

orben calc SEITE rechnet ohne Bildschirm und ohne Dateien; SEITE ist:
)";

constexpr std::string_view kUsageTail = R"(  Einheiten: --al nH/N², --l µH, --rin, --rout und --x Ohm, --fmin und --f MHz.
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

Gemessene Kerne: orben measure rechnet aus dem Sweep einer Messwicklung von N
Windungen auf einem Katalogkern (Touchstone-Datei, S11, Z oder Y; S21 mit
--fixture series oder shunt) µ' und µ" über der Frequenz aus, neben denen des
Herstellers; --fixture-nh und --cs rechnen Vorrichtung und Wicklungskapazität
heraus. --save NAME speichert den Kern im Datenordner (XDG_DATA_HOME/orben,
sonst ~/.local/share/orben; unter Windows %APPDATA%\ORBEN); alle Befehle und
Seiten finden ihn dann unter NAME. orben cores --remove NAME löscht ihn.

Dateien im Arbeitsverzeichnis (fehlen sie, werden sie mit Vorgaben angelegt):
  farben.col   Text- und Hintergrundfarbe
  time.cfg     Abstand der Ortszeit zur UTC in Stunden
  ao40.cfg     Daten der Bodenstation
  Rotor.cfg    Rotoreinstellung; ihr Parallelport wird beim Start auf 0 gesetzt

Rückgabewert: 0 normales Ende, 1 Startfehler oder eine Ausgabe nicht
geschrieben, 2 falsche Argumente oder fehlerhaftes Skript, 3 Skript zu Ende,
während eine Taste erwartet wird.
Mehr in der Handbuchseite: man orben
)";

constexpr std::size_t kPageNameWidth = 11;

// "  toroid     Windungszahl eines Ringkerns: --al, --l"
std::string HelpLine(const CalculationCommand& command) {
    std::string line = "  " + std::string(command.name);
    line.resize(std::max(line.size() + 1, kPageNameWidth + 2), ' ');
    line += command.summary;
    for (std::size_t i = 0; i < command.options.size(); ++i)
        line += (i == 0 ? ": --" : ", --") + std::string(command.options[i].option);
    return line + '\n';
}

}  // namespace

std::string UsageText() {
    std::string text(kUsageHead);
    for (const CalculationCommand& command : CalculationCommands()) text += HelpLine(command);
    return text += kUsageTail;
}

std::string VersionText() { return std::string("orben ") + ORBEN_VERSION + "\n"; }

int PrintToStandardOutput(std::string_view text) {
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    if (std::fflush(stdout) != 0 || !written) {
        std::fputs("orben: kann nicht auf die Standardausgabe schreiben\n", stderr);
        return kExitFailure;
    }
    return kExitNormal;
}

}  // namespace orben
