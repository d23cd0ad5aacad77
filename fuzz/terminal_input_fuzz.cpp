// Any bytes from a terminal. Whatever arrives, the decoder must give
// well-formed PC key bytes (an extended key is 0 and a second code, a plain
// key is never 0) and mouse reports on the screen; it must give the same
// whether the bytes come at once or one by one; and after the Esc delay it
// must hold nothing and read the next plain key as itself, so that no input
// can leave it stuck.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/terminal/input_decoder.hpp"

namespace {

void CheckWellFormed(const orben::InputEvent& event) {
    if (event.kind == orben::InputEvent::Kind::Mouse) {
        const orben::MouseEvent& m = event.mouse;
        if (m.column < 1 || m.row < 1 || m.pressed > 3 || m.released > 3 || (m.pressed & m.released) != 0)
            std::abort();
        return;
    }
    // A key is never none, and a plain key is never the 0 that starts an extended one.
    const orben::PcKey& key = event.key;
    if (key.IsNone() || (key.IsPlain() && key.Code() == 0)) std::abort();
}

std::vector<orben::KeyString> XtermKeys() {
    return {{"\x1bOA", orben::PcKey::Extended(72)}, {"\x1b[H", orben::PcKey::Extended(71)},
            {"\x1b[15~", orben::PcKey::Extended(63)}, {"\x1b[1;5D", orben::PcKey::Extended(115)}};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const bool utf8 = (data[0] & 1) != 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

    orben::InputDecoder whole(utf8, XtermKeys());
    std::vector<orben::InputEvent> atOnce;
    whole.Add(bytes, atOnce);

    orben::InputDecoder single(utf8, XtermKeys());
    std::vector<orben::InputEvent> oneByOne;
    for (const char c : bytes) single.Add(std::string_view(&c, 1), oneByOne);
    if (oneByOne != atOnce || single.Waiting() != whole.Waiting()) std::abort();

    whole.Timeout(atOnce);
    if (whole.Waiting()) std::abort();
    if (atOnce.size() > bytes.size() + 2) std::abort();
    for (const auto& event : atOnce) CheckWellFormed(event);

    std::vector<orben::InputEvent> after;
    whole.Add("a", after);
    if (after.size() != 1 || after[0] != orben::InputEvent::OfKey(orben::PcKey::Plain('a'))) std::abort();
    return 0;
}
