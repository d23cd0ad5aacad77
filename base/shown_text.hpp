// Text from outside (a script's words, a file name, an argument) as a
// message shows it: whatever bytes it brought, the message reaches the
// terminal whole and can only show them, never move the cursor, clear the
// screen or set the window's title. Every message goes through it where it
// is written (shell/main.cpp); a message may quote a piece so already.
#pragma once

#include <string>
#include <string_view>

namespace orben {

// The text with every byte a terminal could take as a command written as
// "\x" and two lower-case hex digits: the control characters (below 0x20,
// 0x7F, and U+0080 to U+009F, byte by byte) and each byte that is not part
// of well-formed UTF-8. Printable UTF-8 stays as it is, and so does a
// backslash, so that showing a text twice changes nothing.
std::string ShownText(std::string_view text);

}  // namespace orben
