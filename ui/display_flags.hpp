// The three global display flags shared by the shell, the menus and the editor.
#pragma once

namespace orben {

struct DisplayFlags {
    bool MouseEnabled = false;
    bool LcdMode = false;
    bool EscapePressed = false;
};

DisplayFlags& Flags();

}  // namespace orben
