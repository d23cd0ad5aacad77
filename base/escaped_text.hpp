// A message's text as it may reach a terminal: whatever bytes a file name,
// an argument or a script line brought into it, the message can only show
// them, never move the cursor, clear the screen or set the window's title.
#pragma once

#include <string>
#include <string_view>

namespace orben {

// The text with every byte that a terminal could take as a command written
// as "\x" and two lower-case hex digits: the control characters (below
// 0x20, 0x7F, and U+0080 to U+009F, byte by byte) and each byte that is not
// part of well-formed UTF-8. Printable UTF-8 stays as it is, and so does a
// backslash, so escaping twice changes nothing.
std::string EscapedText(std::string_view text);

}  // namespace orben
