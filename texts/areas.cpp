// Every area's table of texts. A new area is its file texts/NAME_texts.hpp,
// which lists its texts in kAll, and one line here.
#include <array>

#include "texts/check_texts.hpp"
#include "texts/choke_texts.hpp"
#include "texts/classic_texts.hpp"
#include "texts/cli_texts.hpp"
#include "texts/measure_texts.hpp"
#include "texts/rank_texts.hpp"
#include "texts/text.hpp"
#include "texts/tool_menu_texts.hpp"
#include "texts/transformer_texts.hpp"
#include "texts/ui_texts.hpp"

namespace orben {
namespace {

constexpr std::array<TextArea, 9> kAreas = {{
    {"classic", TextEncoding::Cp437, classic_texts::kAll},
    {"cli", TextEncoding::Utf8, cli_texts::kAll},
    {"ui", TextEncoding::Cp437, ui_texts::kAll},
    {"check", TextEncoding::Utf8, check_texts::kAll},
    {"rank", TextEncoding::Utf8, rank_texts::kAll},
    {"measure", TextEncoding::Utf8, measure_texts::kAll},
    {"tool_menu", TextEncoding::Cp437, tool_menu_texts::kAll},
    {"transformer", TextEncoding::Utf8, transformer_texts::kAll},
    {"choke", TextEncoding::Utf8, choke_texts::kAll},
}};

}  // namespace

std::span<const TextArea> TextAreas() { return kAreas; }

}  // namespace orben
