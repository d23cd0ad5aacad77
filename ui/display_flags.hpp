// The global display flags shared by the shell, the menus and the widgets.
#pragma once

namespace orben {

struct DisplayFlags {
    bool MouseEnabled = false;
    bool LcdMode = false;
};

DisplayFlags& Flags();

}  // namespace orben
