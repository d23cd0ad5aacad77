// Inside the terminal device: what its output side keeps between updates.
#pragma once

#include <string>

#include "platform/console_device.hpp"
#include "platform/vt_renderer.hpp"

namespace orben {

struct TerminalOutput {
    VtCapabilities caps;
    VtState state;       // what the terminal shows, as far as the renderer knows
    std::string setUp;   // sent before the first update (the line-drawing set)
    std::string buffer;  // the bytes of one update
    // The frame last presented, to skip all work while nothing changes.
    bool framePresented = false;
    ScreenImage lastImage{};
    CursorState lastCursor{};
    PointerOverlay lastPointer{};
    bool lastBright = false;
};

}  // namespace orben
