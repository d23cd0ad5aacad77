// What the pages on the core model share: the catalogue's list box, the
// hints in the bottom band, the core above the questions, the mode list,
// the note for a core the model cannot compute, and the verdict's colours.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/cp437.hpp"
#include "calc/catalogue.hpp"
#include "calc/check_limits.hpp"
#include "calc/core_model.hpp"
#include "report/check_words.hpp"
#include "report/classic_pages.hpp"
#include "texts/text.hpp"
#include "ui/colour_roles.hpp"
#include "ui/list_box.hpp"

namespace orben {

// A text of the catalogue (UTF-8) in the screen's bytes (CP437), in the
// language in use.
std::string_view ScreenText(const Text& text);

// The catalogue as a list box over the page, one core a line.
ListBoxPlace CatalogueListPlace();
// The cores' entries: name, maker, part, revision, size and AL.
std::vector<ListEntry> CatalogueEntries(const std::vector<const ToroidCore*>& cores);
// The catalogue's cores, in its order.
std::vector<const ToroidCore*> CatalogueToroids();
// The entry of the catalogue core of that name (FindToroid's), or the
// first; the catalogue's cores come first in every list.
std::size_t CatalogueIndexOf(std::string_view name);

// The bottom band's lines (CP437), in the page's colour, after the band is cleared.
void WriteBandHints(std::span<const std::string_view> hints);
// The hint while a prompt waits (CP437).
std::string_view PromptHint();

// A prompt with a check limit's bounds.
ParameterPrompt PromptWithin(double value, std::string_view caption, std::string_view label, int width,
                             const CheckLimit& limit);
// The prompt's value, asked again until `fits` takes it (one outside the
// limits the prompt asks again itself); Esc throws CalculationAbort.
double AskParameterUntil(const ParameterPrompt& prompt, const std::function<bool(double)>& fits);
// A whole number from the prompt: a fraction is asked again.
int AskWholeNumber(const ParameterPrompt& prompt);

// The text (CP437) in lines of at most `width` cells, broken at blanks; a
// word wider than a line is cut to it.
std::vector<std::string> WrappedAtBlanks(std::string_view text, std::size_t width);

// The page titled `title` with the core above the questions: who makes it,
// its data, its size and AL, its material.
void DrawChosenCore(std::string_view title, const ToroidCore& core);
// The last row the core above the questions takes.
inline constexpr int kChosenCoreLastRow = 7;

// The mode from a list, `last` highlighted; its last entry asks for a duty
// as a factor or a per cent. Esc throws CalculationAbort.
DutyChoice AskDutyFromList(const DutyChoice& last);

// A core the model cannot compute: what is known of it, and `why` after
// `lead` ("Nicht zu prüfen: ", UTF-8), on the page with the end bar and `backHint`
// beside it.
void ShowUncomputable(std::string_view title, const ToroidCore& core, std::string_view lead, const std::string& why,
                      std::string_view backHint);

// The colour of a verdict's level.
ColourRole LevelRole(Level level);

}  // namespace orben
