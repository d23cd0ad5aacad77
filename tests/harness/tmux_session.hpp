// A private tmux server with one pane running a command, for end-to-end
// tests of the terminal device: keys and mouse reports go in with
// send-keys, the pane is read back with capture-pane.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace orben::test {

struct CommandResult {
    int exitCode = -1;
    std::string output;
};

// Runs a program (no shell) and collects its standard output.
CommandResult RunCommand(const std::vector<std::string>& arguments);

bool TmuxAvailable();

// One cell of a capture with escapes: the character and the SGR state
// tmux wrote before it. Colours are SGR codes: 30-37/90-97 foreground,
// 40-47/100-107 background, 39/49 the defaults, 1000 + n for 256 colours.
struct StyledCell {
    char32_t character = U' ';
    int foreground = 39;
    int background = 49;
    bool bold = false;
    bool blink = false;
    bool reverse = false;
    bool underline = false;
    bool lineDrawing = false;  // shifted out to the alternate character set
};
using StyledScreen = std::vector<std::vector<StyledCell>>;
StyledScreen ParseStyledCapture(const std::string& capture);

class TmuxSession {
public:
    // Starts `shellCommand` (run by tmux's shell) in a detached pane.
    TmuxSession(const std::string& shellCommand, int width = 80, int height = 25);
    ~TmuxSession();
    TmuxSession(const TmuxSession&) = delete;
    TmuxSession& operator=(const TmuxSession&) = delete;

    // The pane as text, one line per row (trailing blanks cut by tmux).
    std::string Capture() const;
    std::vector<std::string> Rows() const;
    // Row 1-based, "" past the end.
    std::string Row(int row) const;
    StyledScreen CaptureStyled() const;

    void SendKeys(const std::vector<std::string>& keys) const;
    void SendLiteral(const std::string& text) const;
    void SendBytes(const std::string& bytes) const;
    void Resize(int width, int height) const;
    // A tmux format of the pane, such as "#{cursor_flag}".
    std::string Display(const std::string& format) const;

    // Polls the pane until the predicate holds; false on timeout.
    bool WaitFor(const std::function<bool(const std::string& screen)>& holds,
                 std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    bool WaitForText(const std::string& text, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    // Until the row (1-based) contains the text.
    bool WaitForRow(int row, const std::string& text,
                    std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

private:
    CommandResult Tmux(std::vector<std::string> arguments) const;

    std::filesystem::path dir_;
    std::string socket_;
};

// Quotes a word for the shell tmux starts the pane command with.
std::string ShellQuote(const std::string& word);

// A test's name for a terminal type and locale: "tmux_256color_utf8".
std::string TerminalTestName(std::string term, bool utf8);

// The pane's command: a line on the shell's screen, the program, then what
// the shell finds after it: the exit status and the terminal modes.
std::string PaneCommand(const std::string& environment, const std::string& program,
                        const std::string& arguments = "");
// After the program has ended: the exit line, the shell's screen back (on
// terminals with an alternate screen), the terminal modes cooked, the cursor
// visible, mouse reporting off.
void ExpectTerminalGivenBack(const TmuxSession& session, const std::string& exitLine, bool alternateScreen = true);

// The character in a cell of the pane (1-based).
char32_t CellAt(const TmuxSession& session, int column, int row);
// True once the screen shows `text` and the mouse pointer "?" waits in the bottom-left corner.
bool PointerWaitsInTheCorner(const TmuxSession& session, const std::string& text = "Magnetisch");
// The process the pane's shell runs.
pid_t ChildOf(pid_t parent);

// Mouse reports as a terminal sends them: xterm button code (0 left, 2
// right, 3 released, +32 moving), in the original and in the SGR encoding.
std::string X10Report(int code, int column, int row);
std::string SgrReport(int code, int column, int row, bool release);

}  // namespace orben::test
