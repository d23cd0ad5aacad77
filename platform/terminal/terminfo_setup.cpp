// terminfo's own set-up, apart: <term.h> defines a macro for every
// capability name.
#include "platform/terminal/terminal_caps.hpp"

// Last: its macros would rename what the headers above declare.
#include <curses.h>
#include <term.h>

namespace orben {

bool LoadTerminfo(int fd, const char* type) {
    int result = 0;
    return setupterm(type, fd, &result) == OK && result == 1;
}

void UnloadTerminfo() {
    if (cur_term == nullptr) return;
    del_curterm(cur_term);
    cur_term = nullptr;
}

}  // namespace orben
