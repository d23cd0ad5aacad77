#include "pages/tool_pages.hpp"

#include <string>

#include "base/cp437.hpp"
#include "pages/choke_page.hpp"
#include "pages/core_check_page.hpp"
#include "pages/measured_core_page.hpp"
#include "pages/rank_page.hpp"
#include "pages/result_page.hpp"
#include "pages/transformer_page.hpp"
#include "ui/list_box.hpp"

namespace orben {
namespace {

constexpr std::string_view kMenuTitle = " Werkzeuge für Ringkerne "_cp;
// Room for the pages to come; the box keeps its size as entries are added.
constexpr ListBoxPlace kMenuPlace{10, 7, 71, 15, " Seite wählen "_cp};
// The entries' lines, named: clang 14 crashes on a _cp literal inside the
// table's dynamic initialisation.
constexpr std::string_view kCheckLine = " Kernprüfung    eine Wicklung auf einem Kern, Band für Band"_cp;
constexpr std::string_view kRankLine = " Rangliste      die Kerne des Katalogs für eine Aufgabe"_cp;
constexpr std::string_view kMeasuredCoresLine = " Gemessene Kerne eigene Messungen neben den Herstellerdaten"_cp;
constexpr std::string_view kTransformerLine = " Übertrager     1:49 und mehr: Verlust, SWR und Kondensator"_cp;
constexpr std::string_view kChokeLine = " Drossel        Gleichtaktdrossel und 1:1-Strombalun"_cp;

}  // namespace

const std::vector<ToolPage>& ToolPages() {
    static const std::vector<ToolPage> pages = {
        {"Kernpruefung", kCheckLine, CoreCheckLoop},
        {"Uebertrager", kTransformerLine, TransformerPageLoop},
        {"Drossel", kChokeLine, ChokeLoop},
        {"Rangliste", kRankLine, RankLoop},
        {"Gemessene Kerne", kMeasuredCoresLine, MeasuredCoresLoop},
    };
    return pages;
}

void ToolMenuLoop() {
    std::vector<ListEntry> entries;
    for (const ToolPage& page : ToolPages()) entries.push_back({std::string(page.key), std::string(page.line)});
    ListState state;
    for (;;) {
        DrawCalculationPage(kMenuTitle);
        const auto chosen = ChooseFromList(entries, kMenuPlace, state);
        if (!chosen) return;
        ToolPages()[*chosen].run();
    }
}

}  // namespace orben
