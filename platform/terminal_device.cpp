#include "platform/terminal_device.hpp"

#include <langinfo.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <array>
#include <charconv>
#include <climits>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <deque>
#include <iterator>
#include <ctime>
#include <string_view>
#include <vector>

#define NCURSES_WIDECHAR 1
#include <curses.h>

#include "base/cp437.hpp"
#include "platform/parallel_port.hpp"
#include "platform/script_device.hpp"
#include "platform/terminal_keys.hpp"

namespace orben {
namespace {

// Signals after which the terminal must be given back before the process
// ends as that signal: requests to end, and crashes.
constexpr int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};
constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE};

// Everything a signal handler needs to give the terminal back, prepared in
// advance so that the handler only calls write and tcsetattr: the shell's
// terminal modes and the strings that undo the program's screen settings.
// The strings are double-buffered, so a handler never sees one half-built.
struct TerminalRestore {
    int fd = -1;
    termios shellModes{};
    std::array<std::array<char, 512>, 2> reset{};
    std::array<std::size_t, 2> length{};
    volatile std::sig_atomic_t current = 0;
    volatile std::sig_atomic_t active = 0;
    volatile std::sig_atomic_t resumed = 0;  // the process was stopped and continued
    std::array<struct sigaction, std::size(kEndSignals) + std::size(kCrashSignals)> previous{};
    std::array<bool, std::size(kEndSignals) + std::size(kCrashSignals)> installed{};
    struct sigaction previousContinue{};
    bool atExitRegistered = false;
};
TerminalRestore gRestore;

void WriteAll(int fd, const char* data, std::size_t length) {
    while (length > 0) {
        const ssize_t written = ::write(fd, data, length);
        if (written < 0) {
            if (errno == EINTR) continue;
            return;
        }
        data += written;
        length -= static_cast<std::size_t>(written);
    }
}

// Async-signal-safe.
void GiveBackTerminal() {
    if (!gRestore.active) return;
    gRestore.active = 0;
    const int which = gRestore.current;
    // CAN ends an escape sequence the program may have been cut off in.
    WriteAll(gRestore.fd, "\030", 1);
    WriteAll(gRestore.fd, gRestore.reset[static_cast<std::size_t>(which)].data(),
             gRestore.length[static_cast<std::size_t>(which)]);
    ::tcsetattr(gRestore.fd, TCSANOW, &gRestore.shellModes);
}

extern "C" void GiveBackTerminalAndEnd(int signalNumber) {
    GiveBackTerminal();
    ::signal(signalNumber, SIG_DFL);
    ::raise(signalNumber);  // delivered once the handler returns: the process ends as this signal
}

extern "C" void NoteContinued(int) { gRestore.resumed = 1; }

extern "C" void GiveBackTerminalAtExit() { GiveBackTerminal(); }

void InstallSignalHandlers() {
    struct sigaction action {};
    action.sa_handler = GiveBackTerminalAndEnd;
    sigemptyset(&action.sa_mask);
    std::size_t i = 0;
    for (const int number : kEndSignals) {
        ::sigaction(number, nullptr, &gRestore.previous[i]);
        // A request to end that the caller ignores (nohup) stays ignored.
        if (gRestore.previous[i].sa_handler != SIG_IGN) {
            ::sigaction(number, &action, nullptr);
            gRestore.installed[i] = true;
        }
        ++i;
    }
    for (const int number : kCrashSignals) {
        ::sigaction(number, &action, &gRestore.previous[i]);
        gRestore.installed[i++] = true;
    }
    struct sigaction onContinue {};
    onContinue.sa_handler = NoteContinued;
    sigemptyset(&onContinue.sa_mask);
    onContinue.sa_flags = SA_RESTART;
    ::sigaction(SIGCONT, &onContinue, &gRestore.previousContinue);
}

void RemoveSignalHandlers() {
    std::size_t i = 0;
    for (const auto* list : {&kEndSignals, &kCrashSignals}) {
        for (const int number : *list) {
            if (gRestore.installed[i]) ::sigaction(number, &gRestore.previous[i], nullptr);
            gRestore.installed[i++] = false;
        }
    }
    ::sigaction(SIGCONT, &gRestore.previousContinue, nullptr);
}

// A terminfo string without its padding ("$<5>"), for writing it raw.
std::string Unpadded(const char* capability) {
    std::string text;
    if (capability == nullptr || capability == reinterpret_cast<const char*>(-1)) return text;
    for (const char* c = capability; *c != '\0'; ++c) {
        if (c[0] == '$' && c[1] == '<') {
            const char* end = std::strchr(c, '>');
            if (end != nullptr) {
                c = end;
                continue;
            }
        }
        text += *c;
    }
    return text;
}

const char* StringCapability(const char* name) {
    char* value = tigetstr(name);
    return value == reinterpret_cast<char*>(-1) ? nullptr : value;
}

// The xterm mouse mode that also reports motion while a button is held.
// curses switches only press and release reporting on by itself.
constexpr const char* kButtonMotionOn = "\033[?1002h";
constexpr const char* kButtonMotionOff = "\033[?1002l";

// Writes a mode switch curses has no call for, after what curses holds back.
void SendAfterCurses(const char* text) {
    doupdate();
    WriteAll(STDOUT_FILENO, text, std::strlen(text));
}

std::int64_t MonotonicNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

constexpr int kConsoleToTerminal[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                       COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// Line-drawing and a few symbols that terminals without Unicode still have
// in their alternate character set.
const cchar_t* AlternateGlyph(char32_t c) {
    switch (c) {
        case U'─': case U'═': return WACS_HLINE;
        case U'│': case U'║': return WACS_VLINE;
        case U'┌': case U'╔': case U'╒': case U'╓': return WACS_ULCORNER;
        case U'┐': case U'╗': case U'╕': case U'╖': return WACS_URCORNER;
        case U'└': case U'╚': case U'╘': case U'╙': return WACS_LLCORNER;
        case U'┘': case U'╝': case U'╛': case U'╜': return WACS_LRCORNER;
        case U'├': case U'╠': case U'╞': case U'╟': return WACS_LTEE;
        case U'┤': case U'╣': case U'╡': case U'╢': return WACS_RTEE;
        case U'┬': case U'╦': case U'╤': case U'╥': return WACS_TTEE;
        case U'┴': case U'╩': case U'╧': case U'╨': return WACS_BTEE;
        case U'┼': case U'╬': case U'╪': case U'╫': return WACS_PLUS;
        case U'░': case U'▒': return WACS_CKBOARD;
        case U'▓': return WACS_BOARD;
        case U'█': case U'▄': case U'▀': case U'▌': case U'▐': case U'■': return WACS_BLOCK;
        case U'°': return WACS_DEGREE;
        case U'±': return WACS_PLMINUS;
        case U'≤': return WACS_LEQUAL;
        case U'≥': return WACS_GEQUAL;
        case U'π': return WACS_PI;
        case U'£': return WACS_STERLING;
        case U'•': case U'∙': case U'·': return WACS_BULLET;
        case U'♦': return WACS_DIAMOND;
        case U'↑': case U'▲': return WACS_UARROW;
        case U'↓': case U'▼': return WACS_DARROW;
        case U'←': case U'◄': return WACS_LARROW;
        case U'→': case U'►': return WACS_RARROW;
        default: return nullptr;
    }
}

// A plain ASCII stand-in for the letters and signs of code page 437.
char AsciiTwin(char32_t c) {
    static constexpr std::pair<std::u32string_view, char> kTwins[] = {
        {U"âäàåáª", 'a'}, {U"ÄÅ", 'A'}, {U"Çç¢", 'c'}, {U"éêëè", 'e'}, {U"É", 'E'},
        {U"ïîìí", 'i'},   {U"ôöòóº", 'o'}, {U"Ö", 'O'}, {U"üûùúµ", 'u'}, {U"Ü", 'U'},
        {U"ÿ", 'y'},      {U"¥", 'Y'},   {U"ñⁿ", 'n'}, {U"Ñ", 'N'},     {U"ß", 's'},
        {U"æ", 'a'},      {U"Æ", 'A'},   {U"ƒ", 'f'}, {U"¡‼", '!'},     {U"«", '<'},
        {U"»", '>'},      {U"÷", '/'},   {U"≈", '~'}, {U"¬", '-'},      {U"²", '2'},
        {U"\u00A0", ' '},
    };
    for (const auto& [letters, twin] : kTwins)
        if (letters.find(c) != std::u32string_view::npos) return twin;
    return '?';
}

bool LocaleCanShow(char32_t c) {
    char bytes[MB_LEN_MAX];
    std::mbstate_t state{};
    return std::wcrtomb(bytes, static_cast<wchar_t>(c), &state) != static_cast<std::size_t>(-1);
}

}  // namespace

bool StandardStreamsAreTerminals() { return ::isatty(STDIN_FILENO) == 1 && ::isatty(STDOUT_FILENO) == 1; }

TerminalLook LookOfAttribute(std::uint8_t attribute, bool brightBackgrounds, int terminalColours) {
    const int foreground = attribute & 0x0F;
    int background = (attribute >> 4) & 0x07;
    TerminalLook look;
    if ((attribute & 0x80) != 0) {
        if (brightBackgrounds)
            background |= 0x08;
        else
            look.blink = true;
    }
    if (terminalColours >= 16) {
        look.foreground = kConsoleToTerminal[foreground & 7] + (foreground & 8);
        look.background = kConsoleToTerminal[background & 7] + (background & 8);
    } else if (terminalColours >= 8) {
        look.foreground = kConsoleToTerminal[foreground & 7];
        look.bold = (foreground & 8) != 0;
        look.background = kConsoleToTerminal[background & 7];  // bright backgrounds show as their dark twins
    } else {
        // Without colours: dark text on a lighter ground shows reversed, bright text bold.
        static constexpr int kLuminance[16] = {0,   19,  100, 119, 51,  70,  101, 170,
                                               85,  104, 185, 204, 136, 155, 236, 255};
        look.reverse = kLuminance[background] > kLuminance[foreground];
        look.bold = !look.reverse && (foreground & 8) != 0;
    }
    return look;
}

int CursorVisibilityOf(const CursorState& cursor) {
    if (!cursor.Visible()) return 0;
    const int start = cursor.startLine & 0x1F;
    const int end = cursor.endLine & 0x1F;
    if (start > end) return 1;
    // Scan lines count in a cell of 8 lines (colour), 14 (monochrome) or 32.
    const int cellLines = end < 8 ? 8 : end < 14 ? 14 : 32;
    return (end - start + 1) * 2 > cellLines ? 2 : 1;
}

struct TerminalDevice::Terminal {
    struct Glyph {
        wchar_t character = L' ';
        attr_t extra = A_NORMAL;
    };

    SCREEN* screen = nullptr;
    bool open = false;
    bool utf8 = false;
    int colours = 0;  // 16, 8 or 0
    bool greyOnBlackIsPairZero = false;
    std::array<Glyph, 256> glyphs{};
    std::array<int, 256> pairs{};  // terminal foreground * 16 + background; -1: none yet
    int nextPair = 1;

    // What the terminal shows.
    int lines = -1, columns = -1;
    bool fits = false;
    int left = 0, top = 0;
    std::array<std::uint16_t, kScreenColumns * kScreenRows> shown{};
    bool shownValid = false;
    bool brightShown = false;
    int cursorVisibility = -1;
    // The frame last presented, to skip all work while nothing changes.
    ScreenImage lastImage{};
    CursorState lastCursor{};
    PointerOverlay lastPointer{};

    // Input.
    std::deque<std::uint8_t> keys;
    bool mouseTried = false;
    bool mouseOn = false;
    bool mouseDisabled = false;
    bool buttonMotion = false;  // the xterm mode switched on by hand
    MouseReport mouse{};        // the latest state the terminal reported
    // The states after each change of the buttons that PollMouse has not
    // handed out yet, so that a quick click is seen pressed, then released.
    std::deque<MouseReport> unseenStates;
    bool mouseNews = false;  // wakes one WaitForInput for a state to hand out
    std::int64_t lastMousePoll = INT64_MIN / 2;

    std::int64_t startMilliseconds = 0;

    static constexpr std::size_t kKeyBufferLimit = 256;
    static constexpr std::size_t kMouseStateLimit = 16;
    // A program that has not looked at the mouse for this long is not
    // waiting on it: the button changes of that time are forgotten.
    static constexpr std::int64_t kMousePollingMilliseconds = 1000;
};

namespace {

using Terminal = TerminalDevice::Terminal;

void BuildGlyphs(Terminal& t) {
    for (int code = 0; code < 256; ++code) {
        const char32_t unicode = cp437::ToUnicode(static_cast<std::uint8_t>(code));
        Terminal::Glyph& glyph = t.glyphs[static_cast<std::size_t>(code)];
        glyph = {static_cast<wchar_t>(unicode), A_NORMAL};
        if (t.utf8 || unicode < 0x7F) continue;
        if (const cchar_t* alternate = AlternateGlyph(unicode)) {
            wchar_t text[CCHARW_MAX + 1] = {};
            attr_t attributes = A_NORMAL;
            short pair = 0;
            if (getcchar(alternate, text, &attributes, &pair, nullptr) == OK && text[0] != 0) {
                glyph = {text[0], attributes & A_ALTCHARSET};
                continue;
            }
        }
        if (!LocaleCanShow(unicode)) glyph.character = static_cast<wchar_t>(AsciiTwin(unicode));
    }
}

void SetUpColours(Terminal& t) {
    t.pairs.fill(-1);
    if (!has_colors() || start_color() == ERR) return;
    t.colours = COLORS >= 16 ? 16 : COLORS >= 8 ? 8 : 0;
    // Where pairs are scarce (64 on an 8-colour terminal), pair 0 holds light
    // grey on black, the console's own colours, so that all 64 fit. Elsewhere
    // pair 0 keeps the terminal's own colours: curses then closes every update
    // with a shorter reset, which a keystroke's echo pays for each time.
    const bool pairsScarce = COLOR_PAIRS <= t.colours * t.colours;
    if (t.colours > 0 && pairsScarce)
        t.greyOnBlackIsPairZero = assume_default_colors(COLOR_WHITE, COLOR_BLACK) == OK;
    else if (t.colours > 0)
        use_default_colors();
}

int PairFor(Terminal& t, const TerminalLook& look) {
    if (t.colours == 0 || look.foreground < 0) return 0;
    int& pair = t.pairs[static_cast<std::size_t>(look.foreground * 16 + look.background)];
    if (pair >= 0) return pair;
    if (t.greyOnBlackIsPairZero && look.foreground == COLOR_WHITE && look.background == COLOR_BLACK) return pair = 0;
    if (t.nextPair >= COLOR_PAIRS) return pair = 0;
#if defined(NCURSES_EXT_COLORS)
    init_extended_pair(t.nextPair, look.foreground, look.background);
#else
    init_pair(static_cast<short>(t.nextPair), static_cast<short>(look.foreground),
              static_cast<short>(look.background));
#endif
    return pair = t.nextPair++;
}

void PutCell(Terminal& t, int y, int x, std::uint8_t character, const TerminalLook& look) {
    const Terminal::Glyph& glyph = t.glyphs[character];
    attr_t attributes = glyph.extra;
    if (look.bold) attributes |= A_BOLD;
    if (look.blink) attributes |= A_BLINK;
    if (look.reverse) attributes |= A_REVERSE;
    const wchar_t text[2] = {glyph.character, L'\0'};
    cchar_t cell;
    setcchar(&cell, text, attributes, static_cast<short>(PairFor(t, look)), nullptr);
    mvwadd_wch(stdscr, y, x, &cell);  // the bottom-right cell answers ERR but is drawn
}

constexpr std::string_view kTooSmall = "Terminal zu klein"_cp;
constexpr std::string_view kSizeNeeded = "nötig: "_cp;
constexpr std::string_view kSizeNow = "jetzt: "_cp;

void DrawTooSmall(Terminal& t) {
    werase(stdscr);
    const auto number = [](int value) {
        char digits[12];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        return std::string(digits, end);
    };
    const std::string lines[] = {
        std::string(kTooSmall),
        std::string(kSizeNeeded) + number(kScreenColumns) + " x " + number(kScreenRows),
        std::string(kSizeNow) + number(t.columns) + " x " + number(t.lines),
    };
    const int count = static_cast<int>(std::size(lines));
    const int width = static_cast<int>(lines[0].size());
    const int top = std::max(0, (t.lines - count) / 2);
    const int left = std::max(0, (t.columns - width) / 2);
    const TerminalLook look = LookOfAttribute(0x07, false, t.colours);
    for (int i = 0; i < count && top + i < t.lines; ++i) {
        const std::string& line = lines[i];
        for (int j = 0; j < static_cast<int>(line.size()) && left + j < t.columns; ++j)
            PutCell(t, top + i, left + j, static_cast<std::uint8_t>(line[static_cast<std::size_t>(j)]), look);
    }
}

void ShowCursor(Terminal& t, int visibility) {
    if (visibility == t.cursorVisibility) return;
    if (curs_set(visibility) == ERR && visibility == 2) curs_set(1);
    t.cursorVisibility = visibility;
}

// The strings a signal handler writes to undo the program's terminal
// settings; rebuilt whenever those settings change.
void PrepareRestore(const Terminal& t) {
    std::string text;
    if (t.mouseOn && t.buttonMotion) {
        text += kButtonMotionOff;
        const char* mouseMode = StringCapability("XM");
        text += mouseMode != nullptr ? std::string(tiparm(mouseMode, 0)) : std::string("\033[?1000l");
    }
    for (const char* name : {"sgr0", "op", "cnorm", "rmkx", "rmcup"}) text += Unpadded(StringCapability(name));
    const int next = 1 - gRestore.current;
    auto& buffer = gRestore.reset[static_cast<std::size_t>(next)];
    const std::size_t length = std::min(text.size(), buffer.size());
    std::memcpy(buffer.data(), text.data(), length);
    gRestore.length[static_cast<std::size_t>(next)] = length;
    gRestore.current = next;
}

// True when the terminal speaks the xterm mouse protocol, whose motion
// reporting curses does not switch on by itself.
bool XtermMouse() {
    const char* keyMouse = StringCapability("kmous");
    if (keyMouse == nullptr || std::strncmp(keyMouse, "\033[", 2) != 0) return false;
    const char* mouseMode = StringCapability("XM");
    return mouseMode == nullptr || (std::strstr(mouseMode, "1002") == nullptr && std::strstr(mouseMode, "1003") == nullptr);
}

void MouseOff(Terminal& t) {
    if (!t.mouseOn) return;
    if (t.buttonMotion) SendAfterCurses(kButtonMotionOff);
    mousemask(0, nullptr);
    t.mouseOn = false;
    t.buttonMotion = false;
    t.mouse = MouseReport{};
    t.unseenStates.clear();
    t.mouseNews = false;
    PrepareRestore(t);
}

void TakeMouseEvent(Terminal& t, const MEVENT& event) {
    const int column = std::clamp(event.x - t.left + 1, 1, kScreenColumns);
    const int row = std::clamp(event.y - t.top + 1, 1, kScreenRows);
    const mmask_t state = event.bstate;
    const bool pressed = (state & (BUTTON1_PRESSED | BUTTON3_PRESSED)) != 0;
    // A release where the pointer already is moves nothing: a position set
    // by the program in the meantime stands.
    if (pressed || column != t.mouse.column || row != t.mouse.row) ++t.mouse.moves;
    t.mouse.column = column;
    t.mouse.row = row;
    if (state & BUTTON1_PRESSED) t.mouse.buttons |= 1u;
    if (state & BUTTON1_RELEASED) t.mouse.buttons &= ~1u;
    if (state & BUTTON3_PRESSED) t.mouse.buttons |= 2u;
    if (state & BUTTON3_RELEASED) t.mouse.buttons &= ~2u;
    // Movements with the same buttons down merge into the latest state.
    if (!t.unseenStates.empty() && t.unseenStates.back().buttons == t.mouse.buttons)
        t.unseenStates.back() = t.mouse;
    else
        t.unseenStates.push_back(t.mouse);
    if (t.unseenStates.size() > Terminal::kMouseStateLimit) t.unseenStates.pop_front();
    t.mouseNews = true;
}

bool HandleMouse(Terminal& t) {
    // Events that came together are handed out newest first: take them
    // all, then in the order they happened.
    std::vector<MEVENT> events;
    for (MEVENT event{}; events.size() < 64 && getmouse(&event) == OK;) events.push_back(event);
    if (events.empty() || !t.mouseOn || !t.fits) return false;
    for (auto event = events.rbegin(); event != events.rend(); ++event) TakeMouseEvent(t, *event);
    return true;
}

bool QueueKey(Terminal& t, const PcKey& key) {
    if (key.count == 0 || !t.fits) return false;  // keys typed at the too-small message are dropped
    if (t.keys.size() + key.count > Terminal::kKeyBufferLimit) return false;
    t.keys.insert(t.keys.end(), key.bytes.begin(), key.bytes.begin() + static_cast<std::ptrdiff_t>(key.count));
    return true;
}

// One read of the terminal; true when it gave the program a key or a mouse report.
bool TakeInput(Terminal& t, int result, wint_t value) {
    if (result == KEY_CODE_YES) {
        const int code = static_cast<int>(value);
        if (code == KEY_MOUSE) return HandleMouse(t);
        if (code == KEY_RESIZE) return false;
        const char* name = keyname(code);
        return QueueKey(t, PcKeyForKeyCode(code, name != nullptr ? name : ""));
    }
    const char32_t character = static_cast<char32_t>(value);
    if (character == 27) {
        // Esc with a character right behind it (within the escape delay) is Alt+character.
        wint_t next = 0;
        const int nextResult = wget_wch(stdscr, &next);
        if (nextResult == OK) {
            if (const auto alt = PcAltKey(static_cast<char32_t>(next))) return QueueKey(t, *alt);
        }
        const bool escape = QueueKey(t, PcKey::Plain(27));
        const bool more = nextResult != ERR && TakeInput(t, nextResult, next);
        return escape || more;
    }
    return QueueKey(t, PcKeyForCharacter(character));
}

[[noreturn]] void TerminalLost() {
    GiveBackTerminal();
    ::signal(SIGHUP, SIG_DFL);
    ::raise(SIGHUP);
    std::_Exit(129);
}

}  // namespace

std::unique_ptr<TerminalDevice> TerminalDevice::Open(std::string& error) {
    if (gRestore.active) {
        error = "the terminal is already in use";
        return nullptr;
    }
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");
    auto t = std::make_unique<Terminal>();
    const char* codeset = nl_langinfo(CODESET);
    t->utf8 = codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;

    gRestore.fd = ::isatty(STDOUT_FILENO) ? STDOUT_FILENO : STDIN_FILENO;
    if (::tcgetattr(gRestore.fd, &gRestore.shellModes) != 0) {
        error = "a terminal is needed";
        return nullptr;
    }
    t->screen = newterm(nullptr, stdout, stdin);
    if (t->screen == nullptr) {
        const char* type = std::getenv("TERM");
        error = std::string("cannot work with the terminal type \"") + (type != nullptr ? type : "") + "\"";
        return nullptr;
    }
    set_term(t->screen);
    if (StringCapability("cup") == nullptr) {
        // A terminal that cannot place the cursor cannot show a screen.
        endwin();
        delscreen(t->screen);
        const char* type = std::getenv("TERM");
        error = std::string("the terminal type \"") + (type != nullptr ? type : "") + "\" cannot place the cursor";
        return nullptr;
    }
    raw();  // Ctrl+C, Ctrl+S and the like arrive as keys
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    meta(stdscr, TRUE);
    nodelay(stdscr, TRUE);
    scrollok(stdscr, FALSE);
    leaveok(stdscr, FALSE);
    set_escdelay(25);
    SetUpColours(*t);
    BuildGlyphs(*t);
    t->open = true;
    t->startMilliseconds = MonotonicNow();

    PrepareRestore(*t);
    gRestore.active = 1;
    InstallSignalHandlers();
    if (!gRestore.atExitRegistered) {
        std::atexit(GiveBackTerminalAtExit);
        gRestore.atExitRegistered = true;
    }
    return std::unique_ptr<TerminalDevice>(new TerminalDevice(std::move(t)));
}

TerminalDevice::TerminalDevice(std::unique_ptr<Terminal> terminal) : terminal_(std::move(terminal)) {}

TerminalDevice::~TerminalDevice() { Finish(); }

void TerminalDevice::Finish() {
    Terminal& t = *terminal_;
    if (!t.open) return;
    // The last frame (shutdown leaves it cleared) stays on terminals
    // without an alternate screen.
    Present();
    t.open = false;
    MouseOff(t);
    endwin();
    gRestore.active = 0;
    RemoveSignalHandlers();
    delscreen(t.screen);
    t.screen = nullptr;
}

void TerminalDevice::Present() {
    Terminal& t = *terminal_;
    if (!t.open) return;
    if (gRestore.resumed) {
        // Back from a stop: curses has set its own mouse mode again.
        gRestore.resumed = 0;
        if (t.buttonMotion) SendAfterCurses(kButtonMotionOn);
        clearok(curscr, TRUE);
    }
    if (LINES != t.lines || COLS != t.columns) {
        t.lines = LINES;
        t.columns = COLS;
        t.fits = t.columns >= kScreenColumns && t.lines >= kScreenRows;
        t.left = t.fits ? (t.columns - kScreenColumns) / 2 : 0;
        t.top = t.fits ? (t.lines - kScreenRows) / 2 : 0;
        t.shownValid = false;
        werase(stdscr);
        clearok(curscr, TRUE);
        if (!t.fits) {
            DrawTooSmall(t);
            t.mouse.buttons = 0;  // no release can be seen while the screen is away
            t.unseenStates.clear();
        }
    }
    if (!t.fits) {
        ShowCursor(t, 0);
        wrefresh(stdscr);
        return;
    }
    const Frame frame = CurrentFrame();
    if (frame.image == nullptr) return;
    const auto samePointer = [](const PointerOverlay& a, const PointerOverlay& b) {
        return a.shown == b.shown && a.column == b.column && a.row == b.row && a.screenMask == b.screenMask &&
               a.pointerMask == b.pointerMask;
    };
    const auto sameCursor = [](const CursorState& a, const CursorState& b) {
        return a.column == b.column && a.row == b.row && a.startLine == b.startLine && a.endLine == b.endLine;
    };
    if (t.shownValid && frame.brightBackgrounds == t.brightShown && *frame.image == t.lastImage &&
        sameCursor(frame.cursor, t.lastCursor) && samePointer(frame.pointer, t.lastPointer))
        return;
    t.lastImage = *frame.image;
    t.lastCursor = frame.cursor;
    t.lastPointer = frame.pointer;
    if (frame.brightBackgrounds != t.brightShown) t.shownValid = false;
    for (int row = 1; row <= kScreenRows; ++row) {
        for (int column = 1; column <= kScreenColumns; ++column) {
            const ShownCell cell = CellAsShown(frame, column, row);
            const auto key = static_cast<std::uint16_t>(cell.attribute << 8 | cell.character);
            auto& shown = t.shown[static_cast<std::size_t>((row - 1) * kScreenColumns + column - 1)];
            if (t.shownValid && shown == key) continue;
            shown = key;
            PutCell(t, t.top + row - 1, t.left + column - 1, cell.character,
                    LookOfAttribute(cell.attribute, frame.brightBackgrounds, t.colours));
        }
    }
    t.shownValid = true;
    t.brightShown = frame.brightBackgrounds;
    ShowCursor(t, CursorVisibilityOf(frame.cursor));
    wmove(stdscr, t.top + std::clamp(frame.cursor.row, 1, kScreenRows) - 1,
          t.left + std::clamp(frame.cursor.column, 1, kScreenColumns) - 1);
    wrefresh(stdscr);
}

bool TerminalDevice::ReadPending() {
    Terminal& t = *terminal_;
    if (!t.open) return false;
    bool came = false;
    for (;;) {
        wint_t value = 0;
        const int result = wget_wch(stdscr, &value);
        if (result == ERR) break;
        came = TakeInput(t, result, value) || came;
    }
    return came;
}

bool TerminalDevice::AwaitInput(int timeoutMilliseconds) {
    Terminal& t = *terminal_;
    const std::int64_t deadline = timeoutMilliseconds < 0 ? INT64_MAX : MonotonicNow() + timeoutMilliseconds;
    bool hungUp = false;
    for (;;) {
        Present();
        if (ReadPending()) return true;
        if (LINES != t.lines || COLS != t.columns) continue;  // show the new size before waiting on
        if (hungUp) TerminalLost();
        int wait = -1;
        if (timeoutMilliseconds >= 0) {
            const std::int64_t remaining = deadline - MonotonicNow();
            if (remaining <= 0) return false;
            wait = static_cast<int>(std::min<std::int64_t>(remaining, INT_MAX));
        }
        pollfd input{STDIN_FILENO, POLLIN, 0};
        const int ready = ::poll(&input, 1, wait);
        if (ready == 0 && MonotonicNow() >= deadline) return false;
        if (ready > 0 && (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) hungUp = true;
        // A signal (a resize) ends the poll early; the loop shows and reads what it brought.
    }
}

bool TerminalDevice::KeyAvailable() {
    Present();
    ReadPending();
    return terminal_->fits && !terminal_->keys.empty();
}

std::uint8_t TerminalDevice::ReadKey() {
    Terminal& t = *terminal_;
    while (!KeyAvailable()) AwaitInput(-1);
    const std::uint8_t key = t.keys.front();
    t.keys.pop_front();
    return key;
}

void TerminalDevice::WaitForInput(int timeoutMilliseconds) {
    Terminal& t = *terminal_;
    if (KeyAvailable()) return;
    // A mouse state to hand out ends one wait only, so a loop that never
    // looks at the mouse still sleeps.
    if (t.mouseNews) {
        t.mouseNews = false;
        return;
    }
    AwaitInput(timeoutMilliseconds);
    t.mouseNews = false;
}

void TerminalDevice::Sleep(int milliseconds) {
    const std::int64_t deadline = MonotonicNow() + std::max(milliseconds, 0);
    if (milliseconds <= 0) Present();
    for (std::int64_t remaining = milliseconds; remaining > 0; remaining = deadline - MonotonicNow())
        AwaitInput(static_cast<int>(remaining));
}

std::int64_t TerminalDevice::MonotonicMilliseconds() { return MonotonicNow() - terminal_->startMilliseconds; }

WallClock TerminalDevice::Now() { return RealLocalTime(); }

void TerminalDevice::EnsureMouse() {
    Terminal& t = *terminal_;
    if (t.mouseTried || t.mouseDisabled || !t.open) return;
    t.mouseTried = true;
    mouseinterval(0);  // presses and releases as they come, no clicks made of them
    const mmask_t wanted =
        BUTTON1_PRESSED | BUTTON1_RELEASED | BUTTON3_PRESSED | BUTTON3_RELEASED | REPORT_MOUSE_POSITION;
    if (mousemask(wanted, nullptr) == 0 || !has_mouse()) {
        mousemask(0, nullptr);
        return;
    }
    t.mouseOn = true;
    if (XtermMouse()) {
        SendAfterCurses(kButtonMotionOn);
        t.buttonMotion = true;
    }
    PrepareRestore(t);
}

bool TerminalDevice::MouseDriverPresent() {
    EnsureMouse();
    return terminal_->mouseOn;
}

MouseReport TerminalDevice::PollMouse() {
    Terminal& t = *terminal_;
    EnsureMouse();
    Present();
    ReadPending();
    const std::int64_t now = MonotonicNow();
    if (now - t.lastMousePoll > Terminal::kMousePollingMilliseconds && t.unseenStates.size() > 1)
        t.unseenStates.erase(t.unseenStates.begin(), t.unseenStates.end() - 1);
    t.lastMousePoll = now;
    if (!t.mouseOn) return MouseReport{};
    if (t.unseenStates.empty()) return t.mouse;
    const MouseReport next = t.unseenStates.front();
    t.unseenStates.pop_front();
    t.mouseNews = !t.unseenStates.empty();
    return next;
}

void TerminalDevice::DisableMouse() {
    Terminal& t = *terminal_;
    t.mouseDisabled = true;
    if (t.open) MouseOff(t);
}

void TerminalDevice::WriteParallelPort(unsigned index, std::uint8_t value) { WriteParallelPortData(index, value); }

}  // namespace orben
