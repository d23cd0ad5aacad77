// The global display flags shared by the shell, the menus and the widgets.
#pragma once

namespace orben {

struct DisplayFlags {
    bool mouseEnabled = false;
    bool lcdMode = false;
};

DisplayFlags& Flags();

}  // namespace orben
