/*
 * Holds the one shared set of flags, both off at first.
 */
#include "ui/display_flags.hpp"

namespace orben {

DisplayFlags& Flags() {
    static DisplayFlags flags;
    return flags;
}

}  // namespace orben
