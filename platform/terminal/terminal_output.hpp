// Inside the terminal device: what its output side keeps between updates.
#pragma once

#include <string>

#include "platform/console_device.hpp"
#include "platform/screen_differ.hpp"
#include "platform/terminal/vt_renderer.hpp"

namespace orben {

struct TerminalOutput {
    VtCapabilities caps;
    VtState state;       // what the terminal shows, as far as the renderer knows
    std::string setUp;   // sent before the first update (the line-drawing set)
    std::string buffer;  // the bytes of one update
    // The frames presented: what changed since the last one, and the
    // image the renderer is given, kept up to date cell by cell.
    ScreenDiffer differ;
    VtImage image{kScreenColumns, kScreenRows};
};

}  // namespace orben
