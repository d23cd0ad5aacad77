// The terminal's input bytes as keys and mouse reports. Pure and fed by
// hand: bytes go in with Add, and Timeout says that the short Esc delay
// passed with nothing more. Every CSI, SS3, OSC and DCS sequence is taken
// whole: one the program knows becomes its key or mouse report, any other
// an extended key that chooses nothing. A lone Esc stays Esc.
//
// Known are the terminal's own key strings (from terminfo) and the common
// forms of xterm, VT220, rxvt and the Linux console, so that keys still
// work under a mismatched TERM; mouse reports in SGR (1006), urxvt (1015)
// and the original X10 encoding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/terminal/terminal_keys.hpp"

namespace orben {

// A mouse report in terminal cells (1-based). Button bits: 1 left, 2 right.
struct MouseEvent {
    int column = 1;
    int row = 1;
    unsigned pressed = 0;
    unsigned released = 0;
    bool operator==(const MouseEvent&) const = default;
};

struct InputEvent {
    enum class Kind { Key, Mouse };
    Kind kind = Kind::Key;
    PcKey key;
    MouseEvent mouse;
    static InputEvent OfKey(const PcKey& k) { return {Kind::Key, k, {}}; }
    static InputEvent OfMouse(const MouseEvent& m) { return {Kind::Mouse, {}, m}; }
    bool operator==(const InputEvent&) const = default;
};

// A key string of the terminal (terminfo's kcuu1 and the like) and its key.
struct KeyString {
    std::string sequence;
    PcKey key;
};

class InputDecoder {
public:
    // `utf8`: characters arrive in UTF-8, else one byte each (Latin-1).
    explicit InputDecoder(bool utf8 = true, std::vector<KeyString> terminalKeys = {});

    // Decodes the bytes; complete keys and reports are appended to `events`.
    void Add(std::string_view bytes, std::vector<InputEvent>& events);
    // The Esc delay passed: what is held is settled (a lone Esc is Esc).
    void Timeout(std::vector<InputEvent>& events);
    // True while bytes are held that only more input or a timeout settles.
    bool Waiting() const { return state_ != State::Ground; }

    // Longer sequences are still taken whole, but as unknown keys.
    static constexpr std::size_t kLongestSequence = 64;

private:
    enum class State { Ground, Escape, Csi, LinuxFunction, Ss3, String, StringEscape, X10Mouse, Utf8 };

    void Byte(std::uint8_t byte, std::vector<InputEvent>& events);
    void Character(char32_t character, std::vector<InputEvent>& events);
    void AfterEscape(std::uint8_t byte, std::vector<InputEvent>& events);
    void EscapeAndCharacter(std::uint8_t byte, std::vector<InputEvent>& events);
    void FinishCsi(std::vector<InputEvent>& events);
    void FinishSs3(std::vector<InputEvent>& events);
    void FinishX10Mouse(std::vector<InputEvent>& events);
    // A sequence ended: its key, with Alt when an Esc came before it.
    void Emit(PcKey key, std::vector<InputEvent>& events);
    void Reset();

    bool utf8_;
    std::vector<KeyString> terminalKeys_;
    State state_ = State::Ground;
    bool altPrefix_ = false;   // Esc Esc: the sequence after the second one is an Alt key
    std::string sequence_;     // the bytes of the sequence so far, from the Esc
    bool overlong_ = false;
    char32_t utf8Value_ = 0;
    int utf8Remaining_ = 0;
    char32_t utf8Lowest_ = 0;  // the smallest value the sequence's length may carry
};

}  // namespace orben
