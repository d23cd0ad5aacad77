// The renderer's capabilities of the terminal in use, read from terminfo.
// The terminal must have been set up (setupterm or newterm) before.
#pragma once

#include <string>

#include "platform/terminal/vt_renderer.hpp"

namespace orben {

// `utf8`: the locale's character set is UTF-8. Otherwise the glyphs come
// from the terminal's line-drawing set, the locale's own characters and
// plain ASCII stand-ins, in that order.
VtCapabilities CapabilitiesFromTerminfo(bool utf8);

// A terminfo string capability without its padding ("$<5>"); empty when
// the terminal lacks it.
std::string TerminfoString(const char* name);

}  // namespace orben

namespace orben {

// Loads the terminfo entry of `type` ($TERM when null) for the terminal on
// `fd`; false when there is none.
bool LoadTerminfo(int fd, const char* type = nullptr);
// Frees what LoadTerminfo loaded.
void UnloadTerminfo();

}  // namespace orben
