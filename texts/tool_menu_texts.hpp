// The texts of the second menu, behind the main menu's button Werkzeuge
// (Tools): its title, the list's caption and one line per page, with the
// key the list's search takes for it: the line's first word, written in
// ASCII. In each language the keys begin with different letters, so that
// one letter chooses a page.
#pragma once

#include "texts/text.hpp"

namespace orben::tool_menu_texts {

inline constexpr Text kMenuTitle{"MenuTitle", " Werkzeuge für Ringkerne "_cp, " Tools for toroid cores "_cp, AtMost(76)};
inline constexpr Text kChoosePage{"ChoosePage", " Seite wählen "_cp, " Choose a page "_cp, AtMost(60)};

// A page's entry: its line in the list (60 characters inside the box) and its key.
struct ToolEntryText {
    Text line;
    Text key;
};

inline constexpr ToolEntryText kCheckEntry{
    {"CheckLine", " Kernprüfung    eine Wicklung auf einem Kern, Band für Band"_cp,
     " Winding check  a winding on a core, band by band"_cp, AtMost(60)},
    {"CheckKey", "Kernpruefung", "Winding check", AtMost(20)}};
inline constexpr ToolEntryText kTransformerEntry{
    {"TransformerLine", " Übertrager     1:49, 1:64: Verlust, SWR und Kondensator"_cp,
     " Transformer    1:49, 1:64 and more: loss, SWR and capacitor"_cp, AtMost(60)},
    {"TransformerKey", "Uebertrager", "Transformer", AtMost(20)}};
inline constexpr ToolEntryText kChokeEntry{
    {"ChokeLine", " Drossel        Gleichtaktdrossel und 1:1-Strombalun"_cp,
     " Choke          common-mode choke and 1:1 current balun"_cp, AtMost(60)},
    {"ChokeKey", "Drossel", "Choke", AtMost(20)}};
inline constexpr ToolEntryText kRankEntry{
    {"RankLine", " Rangliste      die Kerne des Katalogs für eine Aufgabe"_cp,
     " Ranking        the catalogue's cores for a job"_cp, AtMost(60)},
    {"RankKey", "Rangliste", "Ranking", AtMost(20)}};
inline constexpr ToolEntryText kMeasuredCoresEntry{
    {"MeasuredCoresLine", " Gemessene Kerne eigene Messungen neben den Herstellerdaten"_cp,
     " Measured cores your own sweeps beside the maker's data"_cp, AtMost(60)},
    {"MeasuredCoresKey", "Gemessene Kerne", "Measured cores", AtMost(20)}};

// Every text of the area, for the tests.
inline constexpr const Text* kAll[] = {
    &kMenuTitle,
    &kChoosePage,
    &kCheckEntry.line,
    &kCheckEntry.key,
    &kTransformerEntry.line,
    &kTransformerEntry.key,
    &kChokeEntry.line,
    &kChokeEntry.key,
    &kRankEntry.line,
    &kRankEntry.key,
    &kMeasuredCoresEntry.line,
    &kMeasuredCoresEntry.key,
};

}  // namespace orben::tool_menu_texts
