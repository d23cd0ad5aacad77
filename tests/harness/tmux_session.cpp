/*
 * Drives a tmux server through its command-line client, so that a test can type into a terminal
 * program and look at what it draws. The session's methods go through Tmux, which puts the private
 * socket in front of the arguments and hands them to RunCommand, a fork and exec that collects
 * standard output. Captures come back as plain text, which WaitFor polls, or with escapes, which
 * ParseStyledCapture turns into cells. PaneCommand makes the shell print the lines that
 * ExpectTerminalGivenBack later looks for, so the two must change together.
 */
#include "tmux_session.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "base/cp437.hpp"
#include "child_process.hpp"
#include "scenario.hpp"

namespace orben::test {

CommandResult RunCommand(const std::vector<std::string>& arguments) {
    int out[2];
    // Close-on-exec keeps both pipe ends out of the program run; the copies dup2 makes as
    // descriptors 0 to 2 lose the flag and stay open.
    if (pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        const int nullFd = open("/dev/null", O_RDWR);
        dup2(nullFd, 0);
        dup2(out[1], 1);
        dup2(nullFd, 2);
        // TMUX is set inside a tmux pane. Removing it keeps a test started from one from passing
        // that server on to the client.
        unsetenv("TMUX");
        setenv("LC_ALL", "C.UTF-8", 1);
        // execvp wants writable strings and a null at the end, so argv points into copies that
        // live until the exec.
        std::vector<std::string> copies = arguments;
        std::vector<char*> argv;
        for (auto& argument : copies) argv.push_back(argument.data());
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        // Reached only if the exec failed. _exit skips the exit handlers and buffered output
        // inherited from the test process; 127 is the shell's code for a command not found, so
        // TmuxAvailable is false without tmux.
        _exit(127);
    }
    // The parent's own write end must go, or read would never see the end of the output.
    close(out[1]);
    CommandResult result;
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(out[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        result.output.append(buffer, static_cast<std::size_t>(got));
    }
    close(out[0]);
    int status = 0;
    // Waiting comes after reading to the end: a child with more output than the pipe holds would
    // block on its write and never exit.
    waitpid(child, &status, 0);
    // Death by a signal becomes 128 plus its number as in a shell, so signal 9 gives 137.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

bool TmuxAvailable() { return RunCommand({"tmux", "-V"}).exitCode == 0; }

std::string TerminalTestName(std::string term, bool utf8) {
    // GoogleTest allows only letters, digits and underscores in the names of parameterised tests.
    for (char& ch : term)
        if (ch == '-') ch = '_';
    return term + (utf8 ? "_utf8" : "_ascii");
}

// Within single quotes the shell takes everything literally except the quote itself, so each one
// closes the quoting, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string ShellQuote(const std::string& word) {
    std::string quoted = "'";
    for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

namespace {

void ApplySgr(const std::string& parameters, StyledCell& style) {
    std::vector<int> codes;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = parameters.find(';', start);
        const std::string part = parameters.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // An empty parameter counts as 0, so a bare ESC [ m is a reset.
        codes.push_back(part.empty() ? 0 : std::stoi(part));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const int code = codes[i];
        if (code == 0) {
            // The line-drawing shift comes from the control characters 0x0E and 0x0F, not from
            // SGR, so a reset must leave it alone.
            const bool lineDrawing = style.lineDrawing;
            style = StyledCell{};
            style.lineDrawing = lineDrawing;
        } else if (code == 1) {
            style.bold = true;
        } else if (code == 22) {
            style.bold = false;
        } else if (code == 5) {
            style.blink = true;
        } else if (code == 25) {
            style.blink = false;
        } else if (code == 4) {
            style.underline = true;
        } else if (code == 24) {
            style.underline = false;
        } else if (code == 7) {
            style.reverse = true;
        } else if (code == 27) {
            style.reverse = false;
        } else if ((code >= 30 && code <= 37) || code == 39 || (code >= 90 && code <= 97)) {
            style.foreground = code;
        } else if ((code >= 40 && code <= 47) || code == 49 || (code >= 100 && code <= 107)) {
            style.background = code;
        } else if ((code == 38 || code == 48) && i + 2 < codes.size() && codes[i + 1] == 5) {
            (code == 38 ? style.foreground : style.background) = 1000 + codes[i + 2];
            // Steps over the 5 and the colour number, which would otherwise be read as codes of
            // their own: 38;5;1 would also switch on bold. 38;5;208 is stored as 1208.
            i += 2;
        }
    }
}

}  // namespace

StyledScreen ParseStyledCapture(const std::string& capture) {
    StyledScreen screen(1);
    // One style runs through the whole capture and is not reset at a line break, so a row can
    // start with the colours the row above ended in.
    StyledCell style;
    for (std::size_t pos = 0; pos < capture.size();) {
        const char c = capture[pos];
        if (c == '\n') {
            screen.emplace_back();
            ++pos;
        } else if (c == '\x0e' || c == '\x0f') {
            style.lineDrawing = c == '\x0e';
            ++pos;
        } else if (c == '\x1b') {
            if (pos + 1 < capture.size() && capture[pos + 1] == '[') {
                // A control sequence ends at the first byte from '@' to '~'. Only 'm' changes the
                // style; for ESC [ 1 ; 3 1 m it gets "1;31". An unfinished sequence puts pos past
                // the end, which ends the loop.
                std::size_t end = pos + 2;
                while (end < capture.size() && !(capture[end] >= '@' && capture[end] <= '~')) ++end;
                if (end < capture.size() && capture[end] == 'm') ApplySgr(capture.substr(pos + 2, end - pos - 2), style);
                pos = end + 1;
            } else {
                pos += 3;  // a charset designation such as ESC ( B
            }
        } else {
            const auto character = cp437::DecodeUtf8(capture, pos);
            StyledCell cell = style;
            cell.character = character ? *character : U'\uFFFD';
            screen.back().push_back(cell);
        }
    }
    // The newline after the last row has opened one row too many. Only that one goes; blank rows
    // before it stay, so row numbers still fit.
    if (!screen.empty() && screen.back().empty()) screen.pop_back();
    return screen;
}

// The new directory holds the server's socket and is also where the command starts, so sessions
// side by side share neither server nor files.
TmuxSession::TmuxSession(const std::string& shellCommand, int width, int height) {
    std::string pattern = (std::filesystem::temp_directory_path() / "orben-tmux-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    dir_ = pattern;
    socket_ = (dir_ / "socket").string();
    const CommandResult started =
        Tmux({"new-session", "-d", "-s", "probe", "-x", std::to_string(width), "-y", std::to_string(height),
              "cd " + ShellQuote(dir_.string()) + " && " + shellCommand});
    if (started.exitCode != 0) throw std::runtime_error("tmux new-session failed");
}

TmuxSession::~TmuxSession() {
    // The server goes first, as the pane's program may still be using the directory. The error
    // code keeps remove_all from throwing out of the destructor.
    Tmux({"kill-server"});
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

CommandResult TmuxSession::Tmux(std::vector<std::string> arguments) const {
    // The empty configuration file keeps the user's own tmux settings from changing what a test
    // sees.
    arguments.insert(arguments.begin(), {"tmux", "-S", socket_, "-f", "/dev/null"});
    return RunCommand(arguments);
}

std::string TmuxSession::Capture() const { return Tmux({"capture-pane", "-p", "-t", "probe"}).output; }

std::vector<std::string> TmuxSession::Rows() const {
    std::vector<std::string> rows;
    const std::string text = Capture();
    std::size_t start = 0;
    // A final newline adds no empty row: "a\nb\n" gives two rows.
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        rows.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return rows;
}

std::string TmuxSession::Row(int row) const {
    // Takes a fresh capture on every call, so two calls can see different screens.
    const auto rows = Rows();
    return row >= 1 && row <= static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(row - 1)] : "";
}

StyledScreen TmuxSession::CaptureStyled() const {
    return ParseStyledCapture(Tmux({"capture-pane", "-p", "-e", "-t", "probe"}).output);
}

void TmuxSession::SendKeys(const std::vector<std::string>& keys) const {
    std::vector<std::string> arguments = {"send-keys", "-t", "probe"};
    arguments.insert(arguments.end(), keys.begin(), keys.end());
    Tmux(arguments);
}

// With -l tmux does not look up key names: "Enter" is typed as five letters, where SendKeys would
// press the key.
void TmuxSession::SendLiteral(const std::string& text) const { Tmux({"send-keys", "-t", "probe", "-l", text}); }

void TmuxSession::SendBytes(const std::string& bytes) const {
    std::vector<std::string> arguments = {"send-keys", "-t", "probe", "-H"};
    static constexpr char kHex[] = "0123456789abcdef";
    for (const char c : bytes) {
        // Without the unsigned type a byte from 0x80 up could be negative and index before the
        // table. The byte 0x1b is sent as "1b".
        const auto byte = static_cast<unsigned char>(c);
        arguments.push_back(std::string{kHex[byte >> 4], kHex[byte & 15]});
    }
    Tmux(arguments);
}

void TmuxSession::Resize(int width, int height) const {
    Tmux({"resize-window", "-t", "probe", "-x", std::to_string(width), "-y", std::to_string(height)});
}

std::string TmuxSession::Display(const std::string& format) const {
    std::string shown = Tmux({"display-message", "-p", "-t", "probe", format}).output;
    while (!shown.empty() && shown.back() == '\n') shown.pop_back();
    return shown;
}

bool TmuxSession::WaitFor(const std::function<bool(const std::string& screen)>& holds,
                          std::chrono::milliseconds timeout) const {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // The screen is tested before the clock, so even a zero timeout gets one look.
        if (holds(Capture())) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

bool TmuxSession::WaitForText(const std::string& text, std::chrono::milliseconds timeout) const {
    return WaitFor([&](const std::string& screen) { return screen.find(text) != std::string::npos; }, timeout);
}

bool TmuxSession::WaitForRow(int row, const std::string& text, std::chrono::milliseconds timeout) const {
    return WaitFor(
        [&](const std::string& screen) {
            // Finds the row in the capture it was given: row 3 starts after the second newline.
            // The search stays inside that row, so text further down does not count.
            std::size_t start = 0;
            for (int i = 1; i < row; ++i) {
                start = screen.find('\n', start);
                if (start == std::string::npos) return false;
                ++start;
            }
            const std::size_t end = screen.find('\n', start);
            return screen.substr(start, end == std::string::npos ? std::string::npos : end - start).find(text) !=
                   std::string::npos;
        },
        timeout);
}

std::string PaneCommand(const std::string& environment, const std::string& program, const std::string& arguments) {
    // The exit status is echoed right after the program, before another command replaces it. The
    // environment and arguments go in unquoted, so the shell splits them into words. grep also
    // lets "-icanon" through, to show a mode left off. The sleep keeps the pane alive to be
    // captured.
    return "ulimit -c 0; echo shell-before; env " + environment + " " + ShellQuote(program) + " " + arguments +
           "; echo \"exit=$?\"; echo \"modes: $(stty -a | tr ' ;' '\\n\\n' | grep -xE -- '-?(icanon|echo|isig)' | "
           "tr '\\n' ' ')\"; exec sleep 600";
}

void ExpectTerminalGivenBack(const TmuxSession& session, const std::string& exitLine, bool alternateScreen) {
    // The modes are the last thing printed, so once they show, the exit line has been written too.
    ASSERT_TRUE(session.WaitForText("modes:")) << session.Capture();
    const std::string screen = session.Capture();
    EXPECT_NE(screen.find(exitLine + "\n"), std::string::npos) << screen;
    if (alternateScreen) {
        EXPECT_NE(screen.find("shell-before"), std::string::npos) << "the shell's screen is back\n" << screen;
    }
    // The 6 is the length of "modes:". A mode left off arrives as "-echo" and makes the sets
    // differ; their order does not matter.
    std::istringstream modes(screen.substr(screen.find("modes:") + 6));
    std::set<std::string> found;
    for (std::string word; modes >> word && found.size() < 3;) found.insert(word);
    EXPECT_EQ(found, (std::set<std::string>{"icanon", "echo", "isig"})) << screen;
    // Alternate screen left, cursor visible, mouse reporting off.
    EXPECT_EQ(session.Display("#{alternate_on} #{cursor_flag} #{mouse_any_flag} #{mouse_button_flag} "
                              "#{mouse_standard_flag} #{mouse_sgr_flag}"),
              "0 1 0 0 0 0");
}

char32_t CellAt(const TmuxSession& session, int column, int row) {
    // Decoding first makes the column count characters, not bytes. Past the end of the row stand
    // blanks that tmux cut off, hence the blank returned.
    const std::u32string cells = DecodeUtf8(session.Row(row));
    return column <= static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(column - 1)] : U' ';
}

bool PointerWaitsInTheCorner(const TmuxSession& session, const std::string& text) {
    return session.WaitFor([&](const std::string& screen) {
        const std::u32string cells = DecodeUtf8(screen);
        // Starts one before the final newline, so it finds the newline that ends the row above the
        // bottom one: in "ab\n?c\n" that is index 2, and index 3 holds the pointer.
        const std::size_t lastRow = cells.rfind(U'\n', cells.size() - 2);
        return screen.find(text) != std::string::npos && lastRow != std::u32string::npos &&
               cells[lastRow + 1] == U'?';
    });
}

namespace {

pid_t ParentOf(pid_t process) {
    const std::string text = ProcessFileText(process, "stat");
    if (text.rfind(')') == std::string::npos) return 0;
    // The program name in parentheses may itself contain blanks or ')', so the fields are counted
    // from the last ')': the state, then the parent.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string state;
    pid_t parent = 0;
    fields >> state >> parent;
    return parent;
}

}  // namespace

// Looks at direct children only and returns the first that /proc lists, or 0 if there is none.
// Entries that are not all digits are no processes.
pid_t ChildOf(pid_t parent) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        const pid_t process = std::stoi(name);
        if (ParentOf(process) == parent) return process;
    }
    return 0;
}

// Each value travels as one byte with 32 added: button 0 at column 10, row 5 sends the bytes 32,
// 42 and 37. Positions above 223 do not fit.
std::string X10Report(int code, int column, int row) {
    return std::string("\x1b[M") + static_cast<char>(32 + code) + static_cast<char>(32 + column) +
           static_cast<char>(32 + row);
}

// Decimal numbers lift the limit on positions, and the last letter marks a release, so the code
// can still name the button. A press of button 0 at column 10, row 5 is ESC [ < 0 ; 10 ; 5 M.
std::string SgrReport(int code, int column, int row, bool release) {
    return "\x1b[<" + std::to_string(code) + ";" + std::to_string(column) + ";" + std::to_string(row) +
           (release ? "m" : "M");
}

}  // namespace orben::test
