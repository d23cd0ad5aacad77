/*
 * Turns a terminal's byte stream into key and mouse events with a state machine that keeps its
 * place between calls. Add feeds Byte one byte at a time; Byte either decodes a character at once
 * or collects a sequence until its final byte, which hands it to FinishCsi, FinishSs3 or
 * FinishX10Mouse. These split the parameters, look up the key or report, and clear the held state
 * before they append events. Timeout settles what is still held when no more bytes come, since a
 * lone Esc cannot otherwise be told from the start of a sequence.
 */
#include "platform/terminal/input_decoder.hpp"

#include <charconv>

namespace orben {
namespace {

constexpr std::uint8_t kEsc = 0x1B;

// The split body of a sequence. After ParseParameters `values` holds at least one entry, so "\e[A"
// gives {-1} and "\e[1;5A" gives {1, 5}. The flags only record what was seen; the callers decide
// what to reject.
struct Parameters {
    char prefix = 0;  // a private marker: '<', '=', '>' or '?'
    std::vector<int> values;  // -1 where a value is left out
    bool intermediates = false;
    bool valid = true;

    // An index past the end and a value left out both give the fallback, so callers need not check
    // how many parameters came.
    int At(std::size_t i, int fallback) const { return i < values.size() && values[i] >= 0 ? values[i] : fallback; }
    // xterm's modifier parameter: 1 + Shift(1) + Alt(2) + Ctrl(4).
    unsigned Modifiers(std::size_t i) const {
        // 6 means 1 + Shift + Ctrl and gives 5. A value left out counts as 1, no modifier; 0 is
        // caught here because subtracting 1 from it would set all three bits.
        const int value = At(i, 1);
        return value >= 1 ? static_cast<unsigned>(value - 1) & 7u : 0u;
    }
    // Meta, Super, Hyper and the lock keys have no PC twin: such a key is unknown.
    bool ModifiersKnown(std::size_t i) const { return At(i, 1) <= 8; }
};

// The bytes between the introducer ("\e[" or "\eO") and the final byte.
Parameters ParseParameters(std::string_view body) {
    Parameters p;
    // The marker counts only as the first byte. It has to be taken off here, or the loop below
    // would find it and mark the whole body invalid.
    if (!body.empty() && body.front() >= '<' && body.front() <= '?') {
        p.prefix = body.front();
        body.remove_prefix(1);
    }
    int value = -1;
    bool inSubParameter = false;
    for (const char c : body) {
        if (c >= '0' && c <= '9') {
            // Digits after a colon are skipped until the next semicolon, so "4:3;5" gives {4, 5}
            // and the later parameters keep their positions.
            if (inSubParameter) continue;
            // Digits past 99999 no longer count, so the value stops at 999999 at most and a long
            // run of digits cannot overflow the int.
            value = value < 0 ? c - '0' : value > 99999 ? value : value * 10 + (c - '0');
        } else if (c == ';') {
            p.values.push_back(value);
            value = -1;
            inSubParameter = false;
        } else if (c == ':') {
            inSubParameter = true;  // sub-parameters (colours, key details) are not needed
        } else if (c >= 0x20 && c <= 0x2F) {
            p.intermediates = true;
        } else {
            p.valid = false;  // a marker in the middle
        }
    }
    // The last value has no semicolon after it. It is pushed even when empty, which is why
    // `values` is never empty and FinishSs3 can take size() - 1.
    p.values.push_back(value);
    return p;
}

// VT220 and rxvt number the editing and function keys: "\e[5~" is Page Up.
PcKey TildeKey(int number, unsigned modifiers) {
    switch (number) {
        case 1: case 7: return PcCursorKey(CursorKey::Home, modifiers);
        case 2: return PcCursorKey(CursorKey::Insert, modifiers);
        case 3: return PcCursorKey(CursorKey::Delete, modifiers);
        case 4: case 8: return PcCursorKey(CursorKey::End, modifiers);
        case 5: return PcCursorKey(CursorKey::PageUp, modifiers);
        case 6: return PcCursorKey(CursorKey::PageDown, modifiers);
        default: break;
    }
    // F1-F5 at 11-15, F6-F10 at 17-21, F11 and F12 at 23 and 24; rxvt's
    // Shift+F3 to Shift+F10 at 25 to 34.
    static constexpr std::pair<int, int> kFunctions[] = {
        {11, 1}, {12, 2}, {13, 3}, {14, 4}, {15, 5}, {17, 6}, {18, 7}, {19, 8}, {20, 9}, {21, 10}, {23, 11}, {24, 12},
    };
    for (const auto& [code, key] : kFunctions)
        if (code == number) return PcModifiedFunctionKey(key, modifiers);
    static constexpr std::pair<int, int> kShifted[] = {{25, 3}, {26, 4}, {28, 5}, {29, 6},
                                                       {31, 7}, {32, 8}, {33, 9}, {34, 10}};
    // These numbers carry Shift in themselves, so it is added to whatever modifiers came: 25 is
    // Shift+F3. Numbers in neither table, such as 16, 22, 27 and 30, become the unknown key.
    for (const auto& [code, key] : kShifted)
        if (code == number) return PcModifiedFunctionKey(key, modifiers | kShiftModifier);
    return PcKey::Unknown();
}

// The keys named by a final letter, in CSI and SS3 alike.
PcKey LetterKey(char final, unsigned modifiers) {
    switch (final) {
        case 'A': return PcCursorKey(CursorKey::Up, modifiers);
        case 'B': return PcCursorKey(CursorKey::Down, modifiers);
        case 'C': return PcCursorKey(CursorKey::Right, modifiers);
        case 'D': return PcCursorKey(CursorKey::Left, modifiers);
        case 'H': return PcCursorKey(CursorKey::Home, modifiers);
        case 'F': return PcCursorKey(CursorKey::End, modifiers);
        case 'E': case 'G': return PcKeypadCentre();  // G: the Linux console's keypad 5
        // The letters follow each other, so 'R' - 'P' + 1 gives F3.
        case 'P': case 'Q': case 'R': case 'S': return PcModifiedFunctionKey(final - 'P' + 1, modifiers);
        case 'Z': return PcShiftTab();
        default: return PcKey::Unknown();
    }
}

// The keypad in application mode ("\eOp" is 0, "\eOM" Enter), and rxvt's
// Ctrl+arrows ("\eOa").
PcKey Ss3Key(char final, unsigned modifiers) {
    // 'u' is five past 'p' and gives '5'. The keypad characters take no modifiers; only the cursor
    // and function keys below do.
    if (final >= 'p' && final <= 'y') return PcKey::Plain(static_cast<std::uint8_t>('0' + final - 'p'));
    switch (final) {
        case 'M': return PcKey::Plain(13);
        case 'j': return PcKey::Plain('*');
        case 'k': return PcKey::Plain('+');
        case 'l': return PcKey::Plain(',');
        case 'm': return PcKey::Plain('-');
        case 'n': return PcKey::Plain('.');
        case 'o': return PcKey::Plain('/');
        case 'X': return PcKey::Plain('=');
        case 'a': return PcCursorKey(CursorKey::Up, modifiers | kCtrlModifier);
        case 'b': return PcCursorKey(CursorKey::Down, modifiers | kCtrlModifier);
        case 'c': return PcCursorKey(CursorKey::Right, modifiers | kCtrlModifier);
        case 'd': return PcCursorKey(CursorKey::Left, modifiers | kCtrlModifier);
        default: return LetterKey(final, modifiers);
    }
}

// Turns the low two bits of the button code into the button bits of MouseEvent. The middle button
// gives 0, so pressing it only moves the pointer.
unsigned ButtonBit(int code) {
    switch (code & 3) {
        case 0: return 1u;  // left
        case 2: return 2u;  // right
        default: return 0u;  // middle, or none
    }
}

// A report in the xterm button code: bit 5 motion (the low bits then say
// which button is held), bit 6 the wheel, the low bits the button.
struct MouseReport {
    int code;
    int column;
    int row;
    bool release;
};

// Works out which buttons went down and up. The wheel bit is tested first, because the low bits of
// a wheel code give its direction and would otherwise pass for a button.
MouseEvent MouseReportOf(const MouseReport& report) {
    const int code = report.code;
    const bool release = report.release;
    MouseEvent event;
    // Cells count from 1, so a smaller coordinate in a report is raised to the first column or
    // row.
    event.column = report.column < 1 ? 1 : report.column;
    event.row = report.row < 1 ? 1 : report.row;
    if ((code & 64) != 0) return event;  // the wheel only moves the pointer
    if ((code & 32) != 0) {
        const unsigned held = ButtonBit(code);
        event.pressed = held;
        // Motion tells the whole button state, so the buttons not held are reported as released:
        // code 32 gives left pressed and right released, code 35 releases both. A release that got
        // lost is thus made good by the next motion.
        event.released = 3u & ~held;
    } else if (release || (code & 3) == 3) {
        // Low bits of 3 say that a button went up but not which one, so both are released. An SGR
        // release names its button and frees that one alone.
        event.released = (code & 3) == 3 ? 3u : ButtonBit(code);
    } else {
        event.pressed = ButtonBit(code);
    }
    return event;
}

// The pointer moves to where the report was made; a turn of the wheel also
// arrives as Ctrl+Up or Ctrl+Down, the keys that scroll a list.
void AppendMouseReport(const MouseReport& report, std::vector<InputEvent>& events) {
    // The mouse event goes first, so the pointer is already in place when the wheel's key is
    // handled.
    events.push_back(InputEvent::OfMouse(MouseReportOf(report)));
    // Ctrl with wheel up is 64 + 16 = 80 and still comes out as 64. Other wheel codes, such as 66
    // and 67, give no key.
    const int button = report.code & ~(4 | 8 | 16 | 32);  // without Shift, Meta, Ctrl and motion
    if (report.release || (button != 64 && button != 65)) return;
    events.push_back(InputEvent::OfKey(PcCursorKey(button == 64 ? CursorKey::Up : CursorKey::Down, kCtrlModifier)));
}

}  // namespace

// The key strings are searched in the order given and the first equal one wins. They are compared
// only once a CSI or SS3 sequence is complete.
InputDecoder::InputDecoder(bool utf8, std::vector<KeyString> terminalKeys)
    : utf8_(utf8), terminalKeys_(std::move(terminalKeys)) {}

// The bytes may be cut anywhere, even inside a character or a sequence: the state stays in the
// members until the next call or Timeout.
void InputDecoder::Add(std::string_view bytes, std::vector<InputEvent>& events) {
    for (const char c : bytes) Byte(static_cast<std::uint8_t>(c), events);
}

// The UTF-8 members are left alone because each lead byte sets them anew.
void InputDecoder::Reset() {
    state_ = State::Ground;
    altPrefix_ = false;
    sequence_.clear();
    overlong_ = false;
}

// Clears the sequence before the key is appended, so callers must copy what they still need from
// `sequence_` and `altPrefix_` first. The state is Ground afterwards, and a byte that cut the
// sequence off can go straight back into Byte.
void InputDecoder::Emit(PcKey key, std::vector<InputEvent>& events) {
    Reset();
    if (!key.IsNone()) events.push_back(InputEvent::OfKey(key));
}

void InputDecoder::Character(char32_t character, std::vector<InputEvent>& events) {
    const PcKey key = PcKeyForCharacter(character);
    if (!key.IsNone()) events.push_back(InputEvent::OfKey(key));
}

void InputDecoder::Byte(std::uint8_t byte, std::vector<InputEvent>& events) {
    // Past the limit bytes are still consumed but not stored, not even the final one. The Finish
    // methods must therefore test `overlong_` before they rely on the last byte held.
    const auto append = [&] {
        if (sequence_.size() < kLongestSequence)
            sequence_ += static_cast<char>(byte);
        else
            overlong_ = true;
    };
    switch (state_) {
        case State::Ground:
            if (byte == kEsc) {
                state_ = State::Escape;
                sequence_.assign(1, static_cast<char>(kEsc));
            } else if (!utf8_ || byte < 0x80) {
                // Without UTF-8 the bytes from 0x80 up come here too, each a character of its own.
                Character(byte, events);
            } else if (byte >= 0xC2 && byte <= 0xF4) {
                state_ = State::Utf8;
                // The lead byte gives the number of bytes to follow, its own value bits and the
                // smallest value allowed. "ä" is C3 A4: one more byte, 3 from the lead, then 3 <<
                // 6 | 0x24 = 0xE4.
                utf8Remaining_ = byte < 0xE0 ? 1 : byte < 0xF0 ? 2 : 3;
                utf8Value_ = byte & (byte < 0xE0 ? 0x1Fu : byte < 0xF0 ? 0x0Fu : 0x07u);
                utf8Lowest_ = byte < 0xE0 ? 0x80 : byte < 0xF0 ? 0x800 : 0x10000;
            }  // a stray continuation or an invalid lead byte is dropped
            return;
        case State::Utf8:
            if ((byte & 0xC0) != 0x80) {
                // The state has to be Ground before the byte is decoded again, or the call would
                // end up here once more without end. Decoding it again keeps an Esc or a letter
                // that follows a broken character.
                state_ = State::Ground;  // cut off: dropped
                Byte(byte, events);
                return;
            }
            utf8Value_ = utf8Value_ << 6 | (byte & 0x3Fu);
            if (--utf8Remaining_ > 0) return;
            state_ = State::Ground;
            // Drops values written longer than needed (E0 80 80 would be 0, below 0x800),
            // surrogates, and values beyond Unicode.
            if (utf8Value_ >= utf8Lowest_ && utf8Value_ <= 0x10FFFF && (utf8Value_ < 0xD800 || utf8Value_ > 0xDFFF))
                Character(utf8Value_, events);
            return;
        case State::Escape:
            AfterEscape(byte, events);
            return;
        case State::Csi:
            if (byte >= 0x40 && byte <= 0x7E) {
                append();
                // Two sequences go on after what looks like their final byte: "\e[[" has a letter
                // to come, "\e[M" three raw bytes. The match is exact, so a urxvt report, with
                // numbers before its M, goes to FinishCsi.
                if (sequence_ == "\x1b[[") {
                    state_ = State::LinuxFunction;
                } else if (sequence_ == "\x1b[M") {
                    state_ = State::X10Mouse;
                } else {
                    FinishCsi(events);
                }
            } else if (byte == '$' && sequence_.size() > 2 &&
                       sequence_.find_first_not_of("0123456789", 2) == std::string::npos) {
                append();  // rxvt's Shift: "\e[2$" ends the sequence
                FinishCsi(events);
            } else if (byte >= 0x20 && byte <= 0x3F) {
                append();
            } else {
                // A control in the middle cuts the sequence off; the control stands.
                Emit(PcKey::Unknown(), events);
                Byte(byte, events);
            }
            return;
        case State::LinuxFunction:
            if (byte < 0x20 || byte > 0x7E) {
                Emit(PcKey::Unknown(), events);
                Byte(byte, events);
                return;
            }
            Emit(byte >= 'A' && byte <= 'E' ? PcModifiedFunctionKey(byte - 'A' + 1, 0) : PcKey::Unknown(), events);
            return;
        case State::Ss3:
            if (byte >= 0x40 && byte <= 0x7E) {
                append();
                FinishSs3(events);
            } else if ((byte >= '0' && byte <= '9') || byte == ';') {
                append();
            } else {
                Emit(PcKey::Unknown(), events);
                Byte(byte, events);
            }
            return;
        case State::String:
            // Ends with BEL or ST (Esc \); CAN and SUB cancel it.
            if (byte == 0x07 || byte == 0x18 || byte == 0x1A) {
                Emit(PcKey::Unknown(), events);
            } else if (byte == kEsc) {
                state_ = State::StringEscape;
            } else {
                // The text is never looked at. Storing it lets Timeout tell a string that has
                // begun from a bare introducer.
                append();
            }
            return;
        case State::StringEscape:
            if (byte == '\\') {
                Emit(PcKey::Unknown(), events);
            } else {
                // An Esc that is not ST ends the string and starts a sequence of its own.
                Emit(PcKey::Unknown(), events);
                state_ = State::Escape;
                sequence_.assign(1, static_cast<char>(kEsc));
                AfterEscape(byte, events);
            }
            return;
        case State::X10Mouse:
            // The three bytes are raw values, so even an Esc or a control among them belongs to
            // the report. Six is the Esc, "[", "M" and these three.
            sequence_ += static_cast<char>(byte);
            if (sequence_.size() == 6) FinishX10Mouse(events);
            return;
    }
}

void InputDecoder::AfterEscape(std::uint8_t byte, std::vector<InputEvent>& events) {
    switch (byte) {
        case '[':
            state_ = State::Csi;
            sequence_ += '[';
            return;
        case 'O':
            state_ = State::Ss3;
            sequence_ += 'O';
            return;
        case ']': case 'P': case '_': case '^': case 'X':
            state_ = State::String;
            sequence_ += static_cast<char>(byte);
            return;
        case kEsc:
            // Esc Esc: Alt with the sequence that follows, or two Escs.
            if (altPrefix_) events.push_back(InputEvent::OfKey(PcKey::Plain(27)));
            altPrefix_ = true;
            return;
        default:
            EscapeAndCharacter(byte, events);
            return;
    }
}

void InputDecoder::EscapeAndCharacter(std::uint8_t byte, std::vector<InputEvent>& events) {
    // Esc and a character: Alt+character, or Esc and the character.
    if (altPrefix_) events.push_back(InputEvent::OfKey(PcKey::Plain(27)));
    // Must come before Byte below, which has to start from Ground. A byte without an Alt key, such
    // as a control or a UTF-8 lead byte, is decoded there after the Esc key.
    Reset();
    if (byte < 0x80) {
        if (const auto alt = PcAltKey(byte)) {
            events.push_back(InputEvent::OfKey(*alt));
            return;
        }
    }
    events.push_back(InputEvent::OfKey(PcKey::Plain(27)));
    Byte(byte, events);
}

void InputDecoder::FinishCsi(std::vector<InputEvent>& events) {
    // Copies, because Emit and Reset clear the members while the parts are still needed.
    const std::string sequence = sequence_;
    const bool alt = altPrefix_;
    const bool overlong = overlong_;
    const char final = sequence.back();
    const Parameters p = ParseParameters(std::string_view(sequence).substr(2, sequence.size() - 3));
    if (overlong || !p.valid) return Emit(PcKey::Unknown(), events);
    // Mouse reports: SGR "\e[<b;x;yM" (m on release), urxvt "\e[b;x;yM".
    if ((final == 'M' || final == 'm') && (p.prefix == '<' || (p.prefix == 0 && final == 'M'))) {
        Reset();
        // A malformed report is dropped without a key, as it did not come from the keyboard.
        if (p.values.size() != 3 || p.intermediates) return;
        int code = p.At(0, 0);
        // urxvt adds 32 to the button code, SGR does not: "\e[32;10;5M" and "\e[<0;10;5M" are both
        // the left button at column 10, row 5.
        if (p.prefix == 0) code -= 32;
        AppendMouseReport({.code = code, .column = p.At(1, 1), .row = p.At(2, 1), .release = final == 'm'}, events);
        return;
    }
    // The terminal's own strings go before the common forms, which may read the same bytes
    // differently. They name a finished key with no room for Alt, so after Esc Esc only the common
    // forms are used.
    if (!alt) {
        for (const KeyString& known : terminalKeys_)
            if (known.sequence == sequence) return Emit(known.key, events);
    }
    // Keeps a terminal's replies from passing for keys: "\e[?1;2c" ends in 'c' and would otherwise
    // be read as an arrow.
    if (p.prefix != 0 || (p.intermediates && final != '$') || !p.ModifiersKnown(1))
        return Emit(PcKey::Unknown(), events);
    // Combined with the bits from Modifiers, so the modifier constants must use the same values,
    // Shift 1, Alt 2 and Ctrl 4.
    const unsigned altBit = alt ? kAltModifier : 0;
    switch (final) {
        case '~': return Emit(TildeKey(p.At(0, 0), p.Modifiers(1) | altBit), events);
        case '^': return Emit(TildeKey(p.At(0, 0), kCtrlModifier | altBit), events);
        case '@': return Emit(TildeKey(p.At(0, 0), kCtrlModifier | kShiftModifier | altBit), events);
        case '$': return Emit(TildeKey(p.At(0, 0), kShiftModifier | altBit), events);
        case 'a': return Emit(PcCursorKey(CursorKey::Up, altBit), events);  // rxvt's Shift+arrows
        case 'b': return Emit(PcCursorKey(CursorKey::Down, altBit), events);
        case 'c': return Emit(PcCursorKey(CursorKey::Right, altBit), events);
        case 'd': return Emit(PcCursorKey(CursorKey::Left, altBit), events);
        default: return Emit(LetterKey(final, p.Modifiers(1) | altBit), events);
    }
}

void InputDecoder::FinishSs3(std::vector<InputEvent>& events) {
    const std::string sequence = sequence_;
    const bool alt = altPrefix_;
    if (overlong_) return Emit(PcKey::Unknown(), events);
    if (!alt) {
        for (const KeyString& known : terminalKeys_)
            if (known.sequence == sequence) return Emit(known.key, events);
    }
    const Parameters p = ParseParameters(std::string_view(sequence).substr(2, sequence.size() - 3));
    // The last value is the modifier, whether it stands alone or after another: "\eO5A" and
    // "\eO1;5A" both give Ctrl+Up. With no digits the value is left out and means no modifier.
    if (!p.valid || !p.ModifiersKnown(p.values.size() - 1)) return Emit(PcKey::Unknown(), events);
    // Old xterms put the modifier alone: "\eO5A".
    const unsigned modifiers = p.Modifiers(p.values.size() - 1) | (alt ? kAltModifier : 0);
    Emit(Ss3Key(sequence.back(), modifiers), events);
}

void InputDecoder::FinishX10Mouse(std::vector<InputEvent>& events) {
    // Read as unsigned, so bytes from 128 up do not turn negative; the largest column or row is
    // 255 - 32 = 223.
    const auto at = [&](std::size_t i) { return static_cast<int>(static_cast<std::uint8_t>(sequence_[i])); };
    // This encoding has no release mark of its own: a release comes as button 3, which
    // MouseReportOf handles. The report is built before Reset empties the bytes it is read from.
    const MouseReport report{.code = at(3) - 32, .column = at(4) - 32, .row = at(5) - 32, .release = false};
    Reset();
    AppendMouseReport(report, events);
}

// The state is copied and cleared first, so each case below only appends what the held bytes
// meant.
void InputDecoder::Timeout(std::vector<InputEvent>& events) {
    const State state = state_;
    const bool alt = altPrefix_;
    const std::string sequence = sequence_;
    Reset();
    switch (state) {
        case State::Ground:
        case State::Utf8:
        case State::X10Mouse:
            return;  // a cut-off character or report is dropped
        case State::Escape:
            // After Esc Esc two keys are held, and both are sent.
            if (alt) events.push_back(InputEvent::OfKey(PcKey::Plain(27)));
            events.push_back(InputEvent::OfKey(PcKey::Plain(27)));
            return;
        case State::Csi:
        case State::Ss3:
        case State::String:
            if (sequence.size() == 2) {
                // Only the introducer came: it was Alt with "[", "O" or the like.
                altPrefix_ = alt;
                EscapeAndCharacter(static_cast<std::uint8_t>(sequence[1]), events);
                return;
            }
            events.push_back(InputEvent::OfKey(PcKey::Unknown()));
            return;
        case State::LinuxFunction:
        case State::StringEscape:
            events.push_back(InputEvent::OfKey(PcKey::Unknown()));
            return;
    }
}

}  // namespace orben
